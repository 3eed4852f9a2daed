/*
 * Previews what a set of vice cards would do for the main card, then sends the upgrade. The growth
 * rows, fetched by queryPlayerConfig and indexed by quality, drive the curve of unbroken cards,
 * the gains and the coin cost; PlayerConfigCofobj supplies the thresholds after a break-through.
 * modificationArr refreshes the stored expendExe_ and currentToLevel_, while gradeExps works the
 * level out anew on each call. A successful reply swaps in the returned card, empties the
 * selection and publishes the old and new cards together.
 */
#include "game/manager/PlayersTrainingManager.h"

#include <algorithm>
#include <cmath>

#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/PlayerManager.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"
#include "platform/core/Log.h"
#include "services/TeamPlayerService.h"

namespace dugout {

namespace {
constexpr std::string_view kTag = "training";
constexpr int kTextTooManyViceCards = 104970;
constexpr int kTextNoMainCard = 104971;
constexpr int kTextNoViceCard = 104972;

// Half up, towards positive infinity: -2.5 gives -2.
int roundHalfUp(double v) {
    // std::round would not do here: it rounds halves away from zero and gives -3 for -2.5.
    return static_cast<int>(std::floor(v + 0.5));
}
}  // namespace

PlayersTrainingManager::PlayersTrainingManager(PlayerManager& playerManager) : playerManager_(playerManager) {}

// The view opens without waiting for the growth rows, so it must cope with hasGrowthRows() being
// false until GROWTH_ROWS_ARRIVED.
void PlayersTrainingManager::openPlayerTrainingView(Card card) {
    selectPlayer_ = std::move(card);
    queryPlayerConfig();
    if (playerManager_.ports.openView) playerManager_.ports.openView(UIType::PLAYERS_TRAINING_VIEW);
}

void PlayersTrainingManager::queryPlayerConfig() {
    if (!NetManager::teamPlayerService) return;
    NetManager::teamPlayerService->queryPlayerConfig(
        ServiceManager::Reply(this, &PlayersTrainingManager::onPlayerConfig));
}

void PlayersTrainingManager::onPlayerConfig(const Value& message) {
    growthRows_ = PlayerCon::createPlayerConList(message["rsp"]["playerConfig"]);
    // A list chosen before the rows arrived had no preview; give it one now.
    if (teamPlayer_ && !viceCardArr_.empty()) currentToLevel_ = gradeExps();
    // Fired after the level is refreshed, so a listener reading currentToLevel() gets the new
    // value.
    EventDrive::doEvent(GROWTH_ROWS_ARRIVED);
}

// The vice cards and expendExe_ stay as they are; the stored level remains 0 until modificationArr
// or onPlayerConfig works it out for the new card.
void PlayersTrainingManager::setTeamPlayer(Card card) {
    teamPlayer_ = std::move(card);
    currentToLevel_ = 0;
}

// Null without a main card, before the rows arrive, or for a quality outside the list, so callers
// must test it. The pointer leads into growthRows_ and is void once onPlayerConfig or destroy
// changes that list.
const PlayerCon* PlayersTrainingManager::growthRow() const {
    if (!teamPlayer_) return nullptr;
    const int quality = teamPlayer_->quality();
    if (quality < 0 || quality >= static_cast<int>(growthRows_.size())) return nullptr;
    return &growthRows_[static_cast<std::size_t>(quality)];
}

void PlayersTrainingManager::toast(int textId) const {
    if (playerManager_.ports.toast) playerManager_.ports.toast(LanguageBag::getWords(std::int64_t{textId}));
}

bool PlayersTrainingManager::modificationArr(const Card& card) {
    if (!card) return false;
    const auto before = viceCardArr_.size();
    // Matched by id, not by pointer, so another object for the same card still counts as listed.
    std::erase_if(viceCardArr_, [&](const Card& c) { return c->id == card->id; });
    // An unchanged size means the card was not listed and is to be added. The cap is tested only
    // here, so a card can still be removed when five are chosen.
    if (viceCardArr_.size() == before) {
        if (viceCardArr_.size() >= MAX_VICE_CARDS) {
            toast(kTextTooManyViceCards);
            return false;
        }
        viceCardArr_.push_back(card);
    }
    expendExe_ = 0;
    for (const auto& c : viceCardArr_) expendExe_ += c->outExp;
    currentToLevel_ = teamPlayer_ ? gradeExps() : 0;
    return true;
}

void PlayersTrainingManager::clearViceCard() {
    viceCardArr_.clear();
    expendExe_ = 0;
    currentToLevel_ = 0;
}

int PlayersTrainingManager::getGradeExp(int g) const {
    if (g == 0 || !teamPlayer_) return 0;
    const auto& card = *teamPlayer_;
    if (card.breakCount == 0) {
        const auto* row = growthRow();
        // Without the growth rows there is no curve: callers see no preview rather than a made-up one.
        if (!row) return 0;
        // The ratios are in thousandths. With A = 2000, B = 3000 and C = 0, level 10 needs 2 * 100
        // + 3 * 10 = 230.
        const double gg = g;
        return roundHalfUp(row->upgradeExpRatioA / 1000.0 * gg * gg + row->upgradeExpRatioB / 1000.0 * gg +
                           row->upgradeExpRatioC / 1000.0);
    }
    // The five levels each break-through adds take their thresholds from the break table, counted on
    // from the previous break-throughs' keys.
    const int key = (card.breakCount - 1) * 5 + (g - (card.maxLevel - 5));
    // With breakCount 2 and maxLevel 50, levels 46 to 50 give keys 6 to 10; the first
    // break-through used 1 to 5.
    return PlayerConfigCofobj::getLevelUpExpByBreakCount(card.quality(), key);
}

// An unbroken card without its row must leave early: getGradeExp would return 0 for each level,
// and any positive total would climb to maxLevel.
int PlayersTrainingManager::gradeExps() const {
    if (!teamPlayer_) return 0;
    const auto& card = *teamPlayer_;
    // The curve of an unbroken card needs the growth rows; until they arrive nothing is reachable.
    if (card.breakCount == 0 && !growthRow()) return card.grade;
    int level = card.grade;
    if (level >= card.maxLevel) return card.maxLevel;
    const long long total = static_cast<long long>(card.exp) + expendExe_;
    // Thresholds are cumulative and must be exceeded, not just met. At grade 3 with thresholds 100
    // and 180 for levels 4 and 5, a total of 180 gives level 4 and 181 gives level 5.
    while (total > getGradeExp(level + 1)) {
        ++level;
        // Stops before a threshold beyond maxLevel is asked for.
        if (level >= card.maxLevel) return card.maxLevel;
    }
    return level;
}

std::array<int, 12> PlayersTrainingManager::getAddPropertyByOrder() const {
    std::array<int, 12> gains{};
    const auto* row = growthRow();
    if (!row || !teamPlayer_) return gains;
    auto base = teamPlayer_->player();
    const int m = row->maxGrade - 1;
    // A quality whose base maximum is level 1 has no growth curve to share out.
    if (!base || m <= 0) return gains;
    // Each level gained brings an equal share of the full growth. With upgradeCapRatio 1500,
    // maxGrade 21, four levels gained and attack 80, the gain is 4 * 0.5 * 80 / 20 = 8.
    const double n = gradeExps() - teamPlayer_->grade;
    const double r = row->upgradeCapRatio / 1000.0 - 1;
    gains[0] = roundHalfUp(n * r * base->attack / m);
    gains[3] = roundHalfUp(n * r * base->organize / m);
    gains[6] = roundHalfUp(n * r * base->defense / m);
    gains[9] = roundHalfUp(n * r * base->goalkeep / m);
    return gains;
}

int PlayersTrainingManager::expendFp() const {
    const auto* row = growthRow();
    if (!row) return 0;
    // A row exists only when there is a main card, so teamPlayer_ needs no test. The cost follows
    // the present grade, not the levels gained: grade 12, three vice cards and ratio 50 cost 1800.
    return teamPlayer_->grade * static_cast<int>(viceCardArr_.size()) * row->upgradeFpRatio;
}

// Charged per level gained, so vice cards that bring no new level cost nothing here.
int PlayersTrainingManager::expendFk() const {
    if (!teamPlayer_) return 0;
    const int f = PlayerConfigCofobj::getUpgradeFkRatio(teamPlayer_->quality(), teamPlayer_->breakCount);
    return f * (gradeExps() - teamPlayer_->grade);
}

std::string PlayersTrainingManager::viceIds() const {
    std::string ids;
    for (const auto& c : viceCardArr_) {
        if (!ids.empty()) ids += ',';
        ids += std::to_string(c->id);
    }
    return ids;
}

void PlayersTrainingManager::upgradePlayer() {
    if (!teamPlayer_) {
        toast(kTextNoMainCard);
        return;
    }
    if (viceCardArr_.empty()) {
        toast(kTextNoViceCard);
        return;
    }
    // Without the growth rows the screen has shown no level, gain or cost: nothing to confirm yet.
    if (!hasGrowthRows()) {
        // The tap is not repeated when the rows arrive; the player has to confirm again.
        log::debug(kTag, "upgrade before the growth rows arrived");
        queryPlayerConfig();
        return;
    }
    // Must come before the flag is set: with no request sent, no reply would clear it.
    if (!NetManager::teamPlayerService) return;
    // A copy, so the event can show the card as it was even if the shared object changes
    // meanwhile.
    oldTeamPlayer_ = teamPlayer_->copy();
    isPlayingAnimation = true;
    NetManager::teamPlayerService->upgradePlayer(teamPlayer_->id, viceIds(),
                                                 ServiceManager::Reply(this, &PlayersTrainingManager::onUpgrade),
                                                 ServiceManager::Reply(this, &PlayersTrainingManager::onUpgradeError));
}

void PlayersTrainingManager::onUpgrade(const Value& message) {
    if (setGuideStep) setGuideStep(GUIDE_TRAINING_STEP);
    teamPlayer_ = DataModules::TeamPlayer::getData(message["rsp"]["teamPlayer"]);
    viceCardArr_ = {};
    expendExe_ = 0;
    currentToLevel_ = 0;
    // The old card comes first, the new one second. isPlayingAnimation stays true for the code
    // that shows the result to clear.
    EventDrive::doEvent(UPGRADE_PLAYER_SUCCEED, std::vector<Card>{oldTeamPlayer_, teamPlayer_});
}

void PlayersTrainingManager::onUpgradeError(const Value& message) {
    // No result will be shown, so nothing may stay waiting for one; the server's text is shown as for
    // any other refused request.
    isPlayingAnimation = false;
    // The main card and vice cards are kept, so the same upgrade can be tried again.
    if (NetManager::serviceManager) NetManager::serviceManager->handleException(message);
}

void PlayersTrainingManager::destroy() {
    expendExe_ = 0;
    currentToLevel_ = 0;
    oldTeamPlayer_.reset();
    selectPlayer_.reset();
    teamPlayer_.reset();
    viceCardArr_.clear();
    // hasGrowthRows() is false again until the rows are next fetched.
    growthRows_.clear();
    isPlayingAnimation = false;
}

}  // namespace dugout
