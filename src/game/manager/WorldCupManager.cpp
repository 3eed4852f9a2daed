/*
 * Turns the codes and counts of a world-cup run into names, prizes, difficulties and picture
 * names. The name tables and title counts are static and so shared by all instances, while the
 * current run and the touch lock belong to one instance. init() must fill the tables before the
 * name lookups can answer; until then they return an empty text or no value. Most lookups turn a
 * number counted from one into an index and clamp it, with the two special stage codes mapped by
 * hand first.
 */
#include "game/manager/WorldCupManager.h"

#include <algorithm>

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/core/Num.h"

namespace dugout {

namespace {
// The group matches and the semi-final and final share their names with texts of other meanings in the
// language table, so the world cup words them under ids of its own.
constexpr std::int64_t kGroupMatch = 50000324, kSemiFinal = 50000325, kFinal = 50000326;

// An id of 0 marks a hole in a table and gives an empty text without a lookup.
std::string words(std::int64_t id) {
    return id > 0 ? LanguageBag::getWords(id) : std::string();
}

std::vector<std::string> table(std::initializer_list<std::int64_t> ids) {
    std::vector<std::string> out;
    for (auto id : ids) out.push_back(words(id));
    return out;
}

// The size must be at least 1, or the bounds handed to std::clamp would cross; callers therefore
// test their table for emptiness first, except for the fixed prize rows.
int clampIndex(int index, int size) {
    return std::clamp(index, 0, size - 1);
}
}  // namespace

const std::vector<WorldCupManager::StagePrize>& WorldCupManager::award() {
    static const std::vector<StagePrize> rows = {
        {1, 50000, 1001, 1},  {2, 100000, 1001, 2}, {3, 150000, 1002, 1},
        {4, 200000, 1002, 2}, {5, 250000, 1003, 1}, {6, 300000, 1003, 2},
    };
    return rows;
}

void WorldCupManager::init() {
    worldCuplevel = table({60000004, 60000005, 60000006});
    // The third difficulty is 50000323 and the fourth 50000322.
    difficulty = table({50000320, 50000321, 50000323, 50000322});
    // The order is the lookup key: getRanks uses the stage less one as index. The two zeros hold
    // places 7 and 8, so that the entries after them keep their index.
    ranks = table({50000312, 103621, 103622, 50000313, 50000314, 50000315, 50000316, 0, 0, kSemiFinal, kFinal});
    // Matches one to seven sit at 0 to 6; the last entry, index 7, is the third-place match.
    pkCounts = table({kGroupMatch, kGroupMatch, kGroupMatch, 50000317, 50000318, kSemiFinal, kFinal, 50000319});
}

void WorldCupManager::setTeamWinNum(std::map<int, int> map) {
    teamWinNum_ = std::move(map);
}

// Counts from zero and is not clamped: a number outside the table gives an empty text rather than
// the nearest name.
std::string WorldCupManager::getLevelName(int winNum) {
    if (winNum < 0 || winNum >= static_cast<int>(worldCuplevel.size())) return "";
    return worldCuplevel[static_cast<std::size_t>(winNum)];
}

// Stage 3 reads index 2, or index 3 with `next`. The codes 10 and 11 lie outside that count, so
// they are set to 3 or 4 and 5 or 6. Stage 0 would give -1 and is clamped to the first name.
std::optional<std::string> WorldCupManager::getRanks(int cj, bool next) {
    int index = 0;
    if (cj == CJ_THIRD_PLACE)
        index = next ? 4 : 3;
    else if (cj == CJ_FINAL)
        index = next ? 6 : 5;
    else
        index = next ? cj : cj - 1;
    if (ranks.empty()) return std::nullopt;
    index = clampIndex(index, static_cast<int>(ranks.size()));
    // The two places that no stage code reaches have no name.
    if (index == 7 || index == 8) return std::nullopt;
    return ranks[static_cast<std::size_t>(index)];
}

std::optional<std::string> WorldCupManager::headerStage(int cj) {
    // This kFinal hides the file's constant of the same name; the id is the same, but here it is a
    // TextId.
    constexpr TextId kFinal{50000326}, kThirdPlace{50000319};
    if (cj == CJ_FINAL) return LanguageBag::getWords(kFinal);
    if (cj == CJ_THIRD_PLACE) return LanguageBag::getWords(kThirdPlace);
    return getRanks(cj);
}

// The final's path gives the sixth and last row with or without `next`. Stage 7 gives index 6,
// which the clamp also brings back to that row.
WorldCupManager::StagePrize WorldCupManager::getAward(int cj, bool next) {
    int index = 0;
    if (cj == CJ_THIRD_PLACE)
        index = next ? 4 : 3;
    else if (cj == CJ_FINAL)
        index = 5;
    else
        index = next ? cj : cj - 1;
    return award()[static_cast<std::size_t>(clampIndex(index, static_cast<int>(award().size())))];
}

std::string WorldCupManager::getPkCounts(int count, int cj) {
    int index = count - 1;
    // Both closing matches are number seven, so the count alone cannot tell them apart; the stage
    // code picks index 7 for third place and 6 for the final.
    if (count == 7 && cj == CJ_THIRD_PLACE) index = 7;
    if (count == 7 && cj == CJ_FINAL) index = 6;
    if (pkCounts.empty()) return "";
    return pkCounts[static_cast<std::size_t>(clampIndex(index, static_cast<int>(pkCounts.size())))];
}

std::string WorldCupManager::getDifficultyStr(int dif) {
    if (difficulty.empty()) return "";
    return difficulty[static_cast<std::size_t>(clampIndex(dif - 1, static_cast<int>(difficulty.size())))];
}

// A team missing from the title counts has won none. A table difficulty of 4 shows as 2 without a
// title, as 3 with one and as 4 from two on; the reduced values never fall below 1.
int WorldCupManager::getCurDifficulty(int curDifficulty) const {
    auto it = teamWinNum_.find(curData["id"].asInt());
    const int titles = it == teamWinNum_.end() ? 0 : it->second;
    if (titles == 0) return std::max(1, curDifficulty - 2);
    if (titles == 1) return std::max(1, curDifficulty - 1);
    return curDifficulty;
}

// With `next` it answers for the stage after this one: 6 becomes 7 and is the champion's, while on
// the final's path `next` alone decides.
bool WorldCupManager::isChampion(int cj, bool next) {
    if (cj == CJ_FINAL) return next;
    return (next ? cj + 1 : cj) == CJ_CHAMPION;
}

std::optional<std::string> WorldCupManager::getSourcePath(int teamId, int type) {
    const std::string id = std::to_string(teamId);
    switch (type) {
        case 0: return "wc_" + id;
        case 1:
        case 3: return "t_" + id;
        case 2: return "wc_" + id + "_2";
        default: return std::nullopt;
    }
}

std::shared_ptr<Player> WorldCupManager::getPlayer(const std::map<int, std::shared_ptr<Player>>* pds, int pId) {
    if (!pds) return nullptr;
    auto it = pds->find(pId);
    return it == pds->end() ? nullptr : it->second;
}

std::vector<std::string> WorldCupManager::getPlayerName(const std::map<int, std::shared_ptr<Player>>* pds,
                                                        const std::vector<std::string>& pIds, bool isNeedTwo) {
    std::vector<std::string> names;
    for (const auto& id : pIds) {
        if (isNeedTwo && names.size() >= 2) break;
        auto p = getPlayer(pds, Value(id).asInt());
        // An unknown player still adds an empty name, so that each name stays at the index of its
        // id.
        names.push_back(p ? p->name : std::string());
    }
    return names;
}

bool WorldCupManager::myTeamPlayerOnPitch(const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& mtps,
                                          const std::vector<std::string>& pIds) {
    for (const auto& card : mtps) {
        if (!card) continue;
        for (const auto& id : pIds) {
            // The table gives the ids as texts; an empty one names nobody.
            if (!id.empty() && Value(id).asInt() == card->playerId) return true;
        }
    }
    return false;
}

void WorldCupManager::lockStage(bool locked) {
    // Only a change reaches the game, so destroy() sends no release when this manager holds no
    // lock.
    if (locked_ == locked) return;
    locked_ = locked;
    Game* game = gm.word ? gm.word : Game::instance();
    if (game) game->lockWord(locked);
}

void WorldCupManager::destroy() {
    lockStage(false);
}

int WorldCupManager::cheerBonus(const Value& run) {
    if (run["gw"].asInt() != 1) return 0;
    // A strength of 1000 gives 1000 * 20 / 100 = 200.
    return toInt(run["zl"].asNumber() * inspireadd / 100);
}

}  // namespace dugout
