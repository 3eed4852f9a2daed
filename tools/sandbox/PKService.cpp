// Matches: starting one of each kind, the two sides as the match screens need them, the goals the client
// reports, and the result, built from those goals, with its rewards paid into the club.
//
// The user's club is always at home, with the eleven of its lineup in use in orders 1 to 11. A rival is
// made from catalogue players of the plainest quality, scaled to the stage's strength: early stages are
// clearly weaker than a new club, since a side only a little weaker can hardly score. Its cards carry the
// qualities of a club of that strength, so that it does not take the field all in the plainest colour.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "Career.h"
#include "Clubs.h"
#include "Competitions.h"
#include "Missions.h"
#include "Rewards.h"
#include "Services.h"
#include "Unions.h"
#include "World.h"
#include "WorldCup.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kNoMatch = 1300001;
constexpr long long kTopQuality = 8;   // the catalogue's highest quality (彩色)
constexpr long long kGeneralCard = 1;  // the catalogue's type of the footballers' ordinary cards
constexpr int kNoEleven = 1300002;
constexpr int kRounds = 2000;                 // a match's rounds, as the client counts them for a skip
constexpr int kGiftCoins = 2;                 // a half-pass gift of coins
constexpr int kGiftCoupons = 6;               // and of coupons
constexpr long long kSecondFlipCoupons = 10;  // the price of a second flip
constexpr int kNoStamina = 400005, kNoCoupons = 400004, kNoMoreFlips = 1000010;
constexpr int kSkipSetting = 30;  // the grade up to which a skip is free, and its coupons above it
constexpr int kModeLegend = 1, kModeAllStar = 2, kModeTower = 3,
              kTowerFloors = 10;                                 // the tower's stages and how many floors it has
constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);  // read by column name only

// Game types as the result screen tells them apart.
constexpr int kTypeCircuit = 1, kTypeLegend = 2, kTypeAthletics = 3, kTypeFriend = 4, kTypeAllStar = 14,
              kTypeBattleNet = 15, kTypeBoss = 16, kTypeUnion = 17, kTypeWorldCup = WorldCup::kGameType,
              kTypeTower = 18;
// What a tower floor drops: a small bag of coins, and on every tenth floor a player pack besides.
constexpr long long kCoinBagProp = 49, kPlayerPackProp = 202;

// The attribute names of a card, and the side's description as the match screens read it.
// The coach a club brings to a match, named as the client's language file names the six (in their order); a
// club without one brings the empty coach.
json matchCoach(const json& club) {
    static const char* const kNames[] = {"老汤姆", "周指导", "哈维尔", "卡斯特罗", "范德莱", "莫雷蒂"};
    const json* coach = club.contains("coach") && club["coach"].is_object() ? &club["coach"] : nullptr;
    const int id = coach ? coach->value("coachId", 0) : 0;
    if (id < 1 || id > static_cast<int>(std::size(kNames))) return {{"coachId", 0}, {"name", ""}, {"grade", 0}};
    return {{"coachId", id}, {"name", kNames[id - 1]}, {"grade", coach->value("grade", 1)}};
}

json pkPlayer(const json& card, int order) {
    return {{"id", card.value("id", 0LL)},
            {"playerId", card.value("playerId", 0)},
            {"salary", card.value("salary", 0)},
            {"grade", card.value("grade", 1)},
            {"order", order},
            {"position", card.value("position", 0)},
            {"name", card.value("name", "")},
            {"quality", card.value("quality", 0)},
            // The card's strength as the squad holds it: the match shows it as a card does, divided by 100.
            {"cap", card.value("cap", 0LL)},
            {"logoId", card.value("logoId", 0)},
            {"shoot", card.value("shoot", 0)},
            {"breakThrough", card.value("breakThrough", 0)},
            {"pass", card.value("pass", 0)},
            {"speed", card.value("velocity", 0)},
            {"interception", card.value("interception", 0)},
            {"slideTackle", card.value("slideTackle", 0)},
            {"save", card.value("save", 0)},
            {"hitOut", card.value("hitOut", 0)},
            {"breakCount", card.value("breakCount", 0)},
            {"replaceStatus", card.value("replaceStatus", 0)}};
}

// The user's eleven: the cards on slots 1 to 11 of the lineup in use, slot order being match order.
long long catalogueQuality(const World& world, long long playerId) {
    for (const auto& row : world.tables().rows("t_player"))
        if (row.number("playerId", kNoColumn) == playerId) return std::max(0LL, row.number("quality", kNoColumn));
    return 0;
}

json homeClub(const World& world, const json& club) {
    const auto& team = club["team"];
    const int current = team.value("currLineup", 1);
    json slots = json::object();
    for (const auto& lineup : club.value("lineups", json::array())) {
        if (lineup.value("type", 0) == current) slots = lineup.value("playerPosition", json::object());
    }
    // A borrowed player plays on the place that the positions sent with him leave free.
    const json* assist = club.contains("assist") && club["assist"].is_object() ? &club["assist"] : nullptr;
    if (assist) slots = (*assist)["positions"];
    json players = json::array();
    std::map<int, const json*> eleven;
    static const json kNoCards = json::array();
    const json& cards = club.contains("players") ? club["players"] : kNoCards;
    for (int slot = 1; slot <= 11; ++slot) {
        for (const auto& card : cards) {
            if (slots.value(std::to_string(card.value("id", 0LL)), 0) == slot) {
                eleven[slot] = &card;
                break;
            }
        }
        if (!eleven.count(slot) && assist) {
            eleven[slot] = &(*assist)["card"];
            assist = nullptr;
        }
        if (!eleven.count(slot)) continue;
        // A card's quality is its footballer's, in the catalogue: the line-up boards dress each man in it.
        json card = *eleven[slot];
        if (!card.contains("quality")) card["quality"] = catalogueQuality(world, card.value("playerId", 0LL));
        players.push_back(pkPlayer(card, slot));
    }
    // The strength that the club's record shows, counted for the eleven that plays: the same figure on
    // the challenge, the prologue and the result.
    const long long strength = Clubs::elevenStrength(world, club, [&](int slot) -> const json* {
        auto it = eleven.find(slot);
        return it == eleven.end() ? nullptr : it->second;
    });
    return {{"isHome", true},
            {"teamId", team["teamId"]},
            {"teamName", team["teamName"]},
            {"teamLogo", team.value("logoId", 1)},
            {"grade", team.value("grade", 1)},
            {"lineupModel", current},
            {"tactics", 0},
            {"actualStrength", strength},
            {"playerList", std::move(players)},
            {"coach", matchCoach(club)}};
}

// The coach a rival brings against `home`: one of the six by the rival's id, passing over the coach in use
// by `home`.
int rivalCoach(const json& home, long long teamId) {
    const int own = home.contains("coach") && home["coach"].is_object() ? home["coach"].value("coachId", 0) : 0;
    const auto pick = static_cast<int>(((teamId % 5) + 5) % 5);  // 0 to 4: five coaches besides the home one
    int id = 1 + pick;
    if (own >= 1 && id >= own) ++id;
    return id;
}

// The qualities a rival of `strength` fields, order by order: those of the home club's eleven best cards,
// a grade lower for each halving of strength below the home side's (a grade higher for each doubling above
// it), so that a rival dresses in the colours of a club of its standing rather than all in the plainest.
std::array<long long, 11> rivalQualities(const World& world, const json& home, long long strength) {
    std::array<long long, 11> qualities{};
    std::vector<std::pair<long long, long long>> cards;  // strength, quality
    for (const auto& card : home.value("players", json::array()))
        cards.emplace_back(Clubs::cardStrength(card), catalogueQuality(world, card.value("playerId", 0LL)));
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (cards.size() > qualities.size()) cards.resize(qualities.size());
    long long own = 0;
    for (const auto& c : cards) own += c.first;
    if (cards.empty() || own <= 0 || strength <= 0) return qualities;
    const auto shift = std::lround(std::log2(static_cast<double>(own) / static_cast<double>(strength)));
    for (std::size_t i = 0; i < qualities.size(); ++i) {
        const long long q = cards[std::min(i, cards.size() - 1)].second;
        qualities[i] = std::clamp<long long>(q - shift, 0, kTopQuality);
    }
    return qualities;
}

// A rival of `strength` (the displayed sum of its eleven), met by `home`: for each role, plain catalogue players
// that `home` does not hold (so that no name on either side is the other's; all of them when it holds every
// one), each attribute scaled so that the eleven add up to it. Each career rival takes its own run of the
// pool, so that no footballer plays for two of them; any other club takes the run its id falls on. A great
// club of the tower (`towerFloor` 1 and up) fields footballers of its own from beyond that pool instead.
json rivalClub(const World& world, const json& home, long long teamId, const std::string& name, int logo,
               int lineupModel, long long strength, int towerFloor = 0) {
    static const int kRoles[11] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    static const int kPerRole[4] = {1, 4, 3, 3};
    static const char* kAttributes[] = {"shoot",        "breakThrough", "pass", "velocity",
                                        "interception", "slideTackle",  "save", "hitOut"};
    // Enough plain players of a role for eight clubs' worth before the pool takes the next quality up.
    constexpr std::size_t kClubsApart = 8;
    std::set<long long> heldIds;
    std::set<std::string> heldNames;
    if (home.contains("players")) {
        for (const auto& card : home["players"]) {
            heldIds.insert(card.value("playerId", 0LL));
            heldNames.insert(card.value("name", std::string()));
        }
    }
    // Nor the footballers that other clubs last offered to lend: a friend's player met one match earlier
    // would come back in a stranger's shirt.
    for (const auto& offer : home.value("assistOffers", json::array())) heldIds.insert(offer.value("plyId", 0LL));
    const auto held = [&](const Tables::Row& row) {
        return heldIds.count(row.number("playerId", kNoColumn)) > 0 || heldNames.count(row.text("name", kNoColumn)) > 0;
    };
    const auto& rows = world.tables().rows("t_player");
    // Footballers of the general cards only (a table without the column holds nothing else): a baby card is
    // training material (its 足球宝贝 keeps no goal), a coin card is money, an activity card is a prize.
    const auto ordinary = [](const Tables::Row& row) {
        return row.text("type", kNoColumn).empty() || row.number("type", kNoColumn) == kGeneralCard;
    };
    const auto cardOf = [](const Tables::Row& row, std::size_t role) {
        json card = {{"playerId", row.number("playerId", kNoColumn)},
                     {"name", row.text("name", kNoColumn)},
                     {"position", static_cast<long long>(role)},
                     {"logoId", row.number("logoId", kNoColumn)},
                     {"quality", 0},
                     {"grade", 1}};
        for (const char* a : kAttributes) card[a] = row.number(a, kNoColumn);
        return card;
    };
    const auto pool = [&](bool skipHeld) {
        // Each role's players, plainest quality first (catalogue order within one), cut after the quality
        // that brings the role's pool to eight clubs' worth.
        std::array<std::vector<std::pair<long long, const Tables::Row*>>, 4> byRole;
        for (const auto& row : rows) {
            const auto role = row.number("position", kNoColumn), quality = row.number("quality", kNoColumn);
            if (role < 0 || role > 3 || quality < 0 || row.number("playerId", kNoColumn) <= 0) continue;
            if (!ordinary(row) || (skipHeld && held(row))) continue;
            byRole[static_cast<std::size_t>(role)].emplace_back(quality, &row);
        }
        std::array<std::vector<json>, 4> plain;
        for (std::size_t role = 0; role < 4; ++role) {
            auto& list = byRole[role];
            std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            const std::size_t want = kClubsApart * static_cast<std::size_t>(kPerRole[role]);
            for (std::size_t i = 0; i < list.size(); ++i) {
                if (plain[role].size() >= want && list[i].first != list[i - 1].first) break;
                plain[role].push_back(cardOf(*list[i].second, role));
            }
        }
        return plain;
    };
    const auto unheld = pool(true);
    const auto any = pool(false);
    // The tower's great clubs: each floor its own run of the footballers above the plain pool's qualities (the
    // league rivals' and the cards a new club starts with), plainest first, so that no footballer plays on two
    // floors. One the home club holds gives way to the next that no floor before the last takes.
    std::array<std::vector<json>, 4> great;
    if (towerFloor > 0) {
        for (std::size_t role = 0; role < 4; ++role) {
            long long plainTop = -1;
            // The plain pool without the home club's cards reaches further up: above both.
            for (const auto* plain : {&any[role], &unheld[role]})
                for (const auto& card : *plain)
                    plainTop = std::max(plainTop, catalogueQuality(world, card.value("playerId", 0LL)));
            std::vector<std::pair<long long, const Tables::Row*>> above;
            for (const auto& row : rows) {
                if (row.number("position", kNoColumn) != static_cast<long long>(role)) continue;
                if (row.number("playerId", kNoColumn) <= 0 || !ordinary(row)) continue;
                if (const auto q = row.number("quality", kNoColumn); q > plainTop) above.emplace_back(q, &row);
            }
            std::stable_sort(above.begin(), above.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            const std::size_t per = static_cast<std::size_t>(kPerRole[role]);
            const std::size_t first = static_cast<std::size_t>(towerFloor - 1) * per;
            const std::size_t spare = static_cast<std::size_t>(kTowerFloors) * per;
            std::set<long long> taken;
            for (std::size_t j = 0; j < per && !above.empty(); ++j) {
                std::size_t at = first + j;
                for (std::size_t tries = 0; tries < above.size(); ++tries) {
                    const auto& row = *above[at % above.size()].second;
                    if (!held(row) && !taken.count(row.number("playerId", kNoColumn))) break;
                    // Past its own run, a floor takes from the footballers no floor's run holds.
                    at = at < spare ? spare : at + 1;
                }
                const auto& row = *above[at % above.size()].second;
                taken.insert(row.number("playerId", kNoColumn));
                great[role].push_back(cardOf(row, role));
            }
        }
    }
    const int careerRival = Career::rivalOf(name);
    const long long squad = careerRival >= 0 ? careerRival : teamId;
    json players = json::array();
    const long long each = std::max<long long>(1, strength / 11);
    const auto qualities = rivalQualities(world, home, strength);
    int inRole[4] = {0, 0, 0, 0};
    for (int order = 1; order <= 11; ++order) {
        const auto role = static_cast<std::size_t>(kRoles[order - 1]);
        const auto& plainPool = unheld[role].empty() ? any[role] : unheld[role];
        const bool ofItsOwn = !great[role].empty();
        const auto& pool = ofItsOwn ? great[role] : plainPool;
        const auto at = static_cast<std::size_t>(ofItsOwn ? inRole[role]++ : squad * kPerRole[role] + inRole[role]++);
        if (pool.empty()) continue;
        json card = pool[at % pool.size()];
        card["id"] = teamId * 100 + order;
        // Its attributes scaled so that its strength is its share of the club's: the club's strength is the
        // weighted sum of its cards' strengths, in the same units.
        const auto natural = Clubs::cardStrength(card);
        const double k = natural > 0 ? static_cast<double>(each) / static_cast<double>(natural) : 1;
        for (const char* a : kAttributes) card[a] = std::lround(card.value(a, 0) * k);
        card["cap"] = Clubs::cardStrength(card);
        card["quality"] = qualities[static_cast<std::size_t>(order - 1)];
        players.push_back(pkPlayer(card, order));
    }
    return {{"isHome", false},
            {"teamId", teamId},
            {"teamName", name},
            {"teamLogo", logo},
            {"grade", 1},
            {"lineupModel", lineupModel},
            {"tactics", 0},
            // The strength the challenge showed, not the sum of the eleven's whole shares of it.
            {"actualStrength", strength},
            {"playerList", std::move(players)},
            // A rival's bench has a coach too, one of the six by its id, at the first level; never the coach
            // of the club it meets, who cannot stand on both benches.
            {"coach", matchCoach({{"coach", {{"coachId", rivalCoach(home, teamId)}, {"grade", 1}}}})}};
}

long long homeStrength(const World& world, const json& club) {
    return homeClub(world, club).value("actualStrength", 0LL);
}

// Opens a match for the calling club against `rival`; the client then asks for it with pkMain.
json start(Call& call, int gameType, json rival, json extra = json::object()) {
    auto& club = call.club();
    if (homeClub(call.world, club)["playerList"].size() < 11)
        throw ServiceError{kNoEleven, "the lineup is not complete"};
    auto& state = call.world.state();
    const auto gameId = state.value("nextGameId", 1LL);
    state["nextGameId"] = gameId + 1;
    club["match"] = {{"gameId", gameId}, {"gameType", gameType}, {"away", std::move(rival)},
                     {"homeGoal", 0},    {"awayGoal", 0},        {"extra", std::move(extra)}};
    club["isPking"] = true;
    call.world.changed();
    return json::object();
}

json& currentMatch(Call& call) {
    auto& club = call.club();
    if (!club.contains("match") || club["match"].is_null()) throw ServiceError{kNoMatch, "no match is running"};
    return club["match"];
}

// Another club as a rival, at its own strength.
json clubRival(Call& call, long long teamId) {
    const auto* other = call.world.club(teamId);
    if (!other) throw ServiceError{ErrorCode::kNoSuchTeam, "no such team"};
    json side = homeClub(call.world, *other);
    side["isHome"] = false;
    return side;
}

// A career match costs the stage's stamina when it starts, as the stage's button says; the change is pushed
// before the match opens.
void payStamina(Call& call, const json& stage) {
    auto& stat = call.club()["stat"];
    const int cost = stage.value("costPower", 0);
    if (cost <= 0) return;
    Clubs::settleStamina(call.world, call.club());
    if (stat.value("power", 0) < cost) throw ServiceError{kNoStamina, "not enough stamina"};
    stat["power"] = stat.value("power", 0) - cost;
    // Spent below the maximum, the first point comes back a period from now.
    Clubs::settleStamina(call.world, call.club());
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
}

const Services::Answer startCircuit("PKService.startCircuit", [](Call& call) {
    const auto id = static_cast<int>(call.number("circuitId"));
    const json stage = Career::stage(call.world, id);
    if (stage.is_null()) throw ServiceError{ErrorCode::kBadParameter, "no such stage"};
    if (homeClub(call.world, call.club())["playerList"].size() >= 11) payStamina(call, stage);
    return start(call, kTypeCircuit,
                 rivalClub(call.world, call.club(), stage.value("teamId", 0LL), stage.value("teamName", ""),
                           stage.value("teamLogoId", 1), stage.value("teamCurrLineup", 1),
                           Career::rivalStrength(call.world, id)),
                 {{"circuitId", id}});
});

// A legend stage or an all-star stage: the rival of the stage's own row, as its challenge dialog shows it (name,
// crest, lineup and strength).
json startOwnStage(Call& call, int gameType, int mode) {
    const auto id = static_cast<int>(call.number("circuitId"));
    const json stage = Career::stage(call.world, id);
    if (stage.is_null() || stage.value("circuitMode", -1) != mode)
        throw ServiceError{ErrorCode::kBadParameter, "no such stage"};
    if (homeClub(call.world, call.club())["playerList"].size() >= 11) payStamina(call, stage);
    return start(call, gameType,
                 rivalClub(call.world, call.club(), stage.value("teamId", 0LL), stage.value("teamName", ""),
                           stage.value("teamLogoId", 1), stage.value("teamCurrLineup", 1), stage.value("teamCap", 1LL)),
                 {{"circuitId", id}});
}
const Services::Answer startCircuitFB("PKService.startCircuitFB",
                                      [](Call& call) { return startOwnStage(call, kTypeLegend, kModeLegend); });
const Services::Answer startAllStarFB("PKService.startAllStarFB",
                                      [](Call& call) { return startOwnStage(call, kTypeAllStar, kModeAllStar); });
// A floor of the European club tower: its own rival, at the strength its floor's row shows on the challenge
// (rising with the floor from well below a young club's).
const Services::Answer startEuropeMatch("PKService.startEuropeMatch", [](Call& call) {
    const auto id = static_cast<int>(call.number("circuitId"));
    const json floor = Career::stage(call.world, id);
    if (floor.is_null() || floor.value("circuitMode", 0) != kModeTower)
        throw ServiceError{ErrorCode::kBadParameter, "no such floor"};
    const int layer = floor.value("circuitOrder", 1);
    // A floor is a stage like any other: its challenge dialog quotes its stamina, which the start takes.
    if (homeClub(call.world, call.club())["playerList"].size() >= 11) payStamina(call, floor);
    return start(call, kTypeTower,
                 rivalClub(call.world, call.club(), floor.value("teamId", 0LL), floor.value("teamName", ""),
                           floor.value("teamLogoId", 1), floor.value("teamCurrLineup", 1), floor.value("teamCap", 1LL),
                           std::max(1, layer)),
                 {{"circuitId", id}, {"layer", layer}});
});

const Services::Answer startAthletics("PKService.startAthletics", [](Call& call) {
    Competitions::beforeArenaMatch(call, call.number("teamId"));
    return start(call, kTypeAthletics, clubRival(call, call.number("teamId")));
});
const Services::Answer startFriendPK("PKService.startFriendPK", [](Call& call) {
    return start(call, kTypeFriend, clubRival(call, call.number("friendId")));
});
// The ladder page: the club's own place, and the four clubs ranked just above it that it may challenge, each
// by its rank's id as a ladder match takes it. An award of the last settlement waits while `beforeRank` is
// above 0. The page's time is kept: a challenge from a page older than ten minutes finds the ranks moved.
json ladderPage(Call& call) {
    auto& club = call.club();
    const auto& team = club["team"];
    const long long rank = club.value("ladderRank", 5210LL);
    // The ladder settles every day at its settlement hour (the ladder setting's reward_hour): a club whose
    // last page is older than the last settlement held its rank through it, and that place's award waits.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000, kHour = 3600LL * 1000, kSettlementHour = 21;
    std::int64_t settled = call.world.now() / kDay * kDay + kSettlementHour * kHour;
    if (settled > call.world.now()) settled -= kDay;
    const std::int64_t seen = club.value("ladderPageAt", 0LL);
    if (seen > 0 && seen < settled && club.value("ladderBeforeRank", 0LL) <= 0) club["ladderBeforeRank"] = rank;
    auto entry = [&](long long teamId, const std::string& name, long long at, long long cap, int logo) {
        return Competitions::ladderTeam(teamId, Competitions::serverOf(call, teamId), name, at, cap, logo,
                                        10 + (at % 7) * 5);
    };
    json list = json::array();
    for (long long at = std::max<long long>(1, rank - 4); at < rank; ++at) {
        const auto& other = Competitions::ladderClubAt(call, at);
        list.push_back(entry(other.value("teamId", 0LL), other.value("teamName", ""), at, other.value("cap", 0LL),
                             other.value("logoId", 1)));
    }
    json own = entry(team.value("teamId", 0LL), team.value("teamName", ""), rank, homeStrength(call.world, club),
                     team.value("logoId", 1));
    own["beforeRank"] = club.value("ladderBeforeRank", 0LL);
    club["ladderPageAt"] = call.world.now();
    call.world.changed();
    return json{{"result", {{"team", std::move(own)}, {"teamList", std::move(list)}}}};
}
const Services::Answer enterBattleNetMatch("PKService.enterBattleNetMatch",
                                           [](Call& call) { return ladderPage(call); });
const Services::Answer refreshBattleNetMatch("PKService.refreshBattleNetMatch",
                                             [](Call& call) { return ladderPage(call); });
// A challenge of a club above: refused without a challenge left, and with 2700002 when the page it was
// chosen on is stale, unless the client accepts the club now at that place (`ignore` 1).
const Services::Answer startBattleNetMatch("PKService.startBattleNetMatch", [](Call& call) {
    auto& club = call.club();
    const long long index = call.number("index");
    if (club["stat"].value("battleNetChallengeCount", 0) < 1) throw ServiceError{10008, "no challenge left", 2};
    if (index >= club.value("ladderRank", 5210LL) || index < 1)
        throw ServiceError{ErrorCode::kBadParameter, "not above"};
    constexpr long long kStale = 10 * 60 * 1000;
    const long long pageAt = club.value("ladderPageAt", 0LL);
    if (call.number("ignore") != 1 && pageAt > 0 && call.world.now() - pageAt > kStale)
        throw ServiceError{2700002, "the rank has changed", 2};
    // The club at that place, at its own strength as the page showed it.
    const json other = Competitions::ladderClubAt(call, index);
    return start(call, kTypeBattleNet,
                 rivalClub(call.world, call.club(), other.value("teamId", 0LL), other.value("teamName", ""),
                           other.value("logoId", 1), 2, other.value("cap", 0LL)),
                 {{"index", index}});
});
// The union season's 联盟守卫, a club of the world at its own strength, as its rankings list it.
const Services::Answer startBattleUnionMatch("PKService.startBattleUnionMatch", [](Call& call) {
    const auto& rival = seasonClub(call.world, 0);
    return start(call, kTypeUnion, clubRival(call, rival.value("teamId", 0LL)));
});
// The run's due fixture, against the national team the draw gave it.
const Services::Answer startMyWorldCup("PKService.startMyWorldCup", [](Call& call) {
    const auto rival = WorldCup::nextOpponent(call);
    const auto strength =
        static_cast<long long>(static_cast<double>(homeStrength(call.world, call.club())) * rival.strength);
    return start(call, kTypeWorldCup,
                 rivalClub(call.world, call.club(), rival.teamId, rival.name, static_cast<int>(rival.teamId),
                           rival.lineupType, std::max<long long>(11, strength)),
                 {{"knockout", rival.knockout}});
});
const Services::Answer pkMain("PKService.pkMain", [](Call& call) {
    auto& match = currentMatch(call);
    return json{{"pkMain",
                 {{"gameId", match["gameId"]},
                  {"gameType", match["gameType"]},
                  {"gameSeasonId", 0},
                  {"homeGoal", 0},
                  {"awayGoal", 0},
                  {"homeClub", homeClub(call.world, call.club())},
                  {"awayClub", match["away"]},
                  {"play", ""},
                  {"knockout", match["extra"].is_object() && match["extra"].value("knockout", false)}}}};
});

// The score after each goal, as the client's engine saw it, and in a shoot-out the shoot-out's own score
// beside the score of play. Scores only rise.
const Services::Answer goal("PKService.goal", [](Call& call) {
    auto& match = currentMatch(call);
    match["homeGoal"] = std::max(match.value("homeGoal", 0LL), call.number("homeScore"));
    match["awayGoal"] = std::max(match.value("awayGoal", 0LL), call.number("awayScore"));
    match["homePenalty"] = std::max(match.value("homePenalty", 0LL), call.number("homePenalty"));
    match["awayPenalty"] = std::max(match.value("awayPenalty", 0LL), call.number("awayPenalty"));
    call.world.changed();
    return json::object();
});

// The experience multiple of a VIP level, in hundredths (100 without a bonus).
long long vipExpMultiple(World& world, long long level) {
    for (const auto& row : world.tables().rows("t_vip_config"))
        if (row.number("level", 1) == level) return std::max(100LL, row.number("exp_multiple", 17));
    return 100;
}

// Puts the plainest baby card of the catalogue on the club's baby bench and pushes it; nothing when the bench
// is full or the catalogue has none.
std::optional<json> dropBaby(Call& call) {
    constexpr long long kBabyType = 2;
    auto& club = call.club();
    json plainest;
    std::set<long long> babies;
    for (const auto& p : Clubs::catalogue(call.world)) {
        if (p.value("type", 1LL) != kBabyType) continue;
        babies.insert(p.value("playerId", 0LL));
        if (plainest.is_null() || p.value("quality", 0LL) < plainest.value("quality", 0LL)) plainest = p;
    }
    const auto held = std::count_if(club["players"].begin(), club["players"].end(),
                                    [&](const json& c) { return babies.count(c.value("playerId", 0LL)) > 0; });
    if (plainest.is_null() || held >= club["team"].value("babyMaxCount", 0)) return std::nullopt;
    json card = Clubs::card(call.world, club["team"].value("teamId", std::int64_t{0}), plainest, 1);
    card["currPosition"] = 0;
    club["players"].push_back(card);
    json entry = card;
    entry["updateType"] = 1;
    call.push("PushService.updateInfo", {{"teamPlayers", json::array({entry})}});
    return card;
}

// Puts props into the club's bag and pushes them; the entries as a match drop lists them.
json dropProps(Call& call, std::initializer_list<std::pair<long long, long long>> props) {
    auto& club = call.club();
    const auto teamId = club["team"].value("teamId", std::int64_t{0});
    auto& bag = club["props"];
    if (!bag.is_array()) bag = json::array();
    json changed = json::array(), dropped = json::array();
    for (const auto& [id, count] : props) {
        auto it = std::find_if(bag.begin(), bag.end(),
                               [&](const json& own) { return own.value("propId", own.value("id", 0LL)) == id; });
        int updateType = 3;
        if (it == bag.end()) {
            bag.push_back({{"id", id}, {"propId", id}, {"teamId", teamId}, {"count", 0}});
            it = bag.end() - 1;
            updateType = 1;
        }
        (*it)["count"] = it->value("count", 0LL) + count;
        changed.push_back({{"propId", id}, {"teamId", teamId}, {"count", (*it)["count"]}, {"updateType", updateType}});
        dropped.push_back({{"id", id}, {"count", count}, {"rate", 100}, {"quality", 1}});
    }
    call.push("PushService.updateInfo", {{"userProps", changed}});
    return dropped;
}

// Pays the result into the club and pushes the changed records; the reply carries the result.
json finish(Call& call) {
    auto& club = call.club();
    json match = currentMatch(call);
    const auto home = match.value("homeGoal", 0LL), away = match.value("awayGoal", 0LL);
    // A knockout level at full time was decided from the spot.
    const auto homePens = match.value("homePenalty", 0LL), awayPens = match.value("awayPenalty", 0LL);
    const bool won = home > away || (home == away && homePens > awayPens);
    auto& team = club["team"];
    const int grade = team.value("grade", 1);
    // The VIP level's experience multiple (in hundredths) adds its bonus to what the match pays, and the
    // result names the bonus part.
    // A union match pays its honour alone: its result counts the honour where a drop would count coins and
    // experience, so what else it paid would arrive unshown.
    const bool unionMatch = match.value("gameType", 0) == kTypeUnion;
    // An arena match pays its points and coins: its result counts the points where it would count the
    // experience, so it pays none, and the points it names are those the arena adds.
    const bool arenaMatch = match.value("gameType", 0) == kTypeAthletics;
    const int arenaPoints = arenaMatch ? Competitions::arenaPoints(call, home > away) : 0;
    const int earned = unionMatch || arenaMatch ? 0 : won ? 20 + grade * 2 : 5 + grade;
    const int vipBonus = static_cast<int>(earned * (vipExpMultiple(call.world, team.value("vip", 0)) - 100) / 100);
    const int experience = earned + std::max(0, vipBonus);
    const int coins = unionMatch ? 0 : won ? 500 + grade * 50 : 100;
    json homeSide = {{"teamId", team["teamId"]},
                     {"teamName", team["teamName"]},
                     {"teamLogo", team.value("logoId", 1)},
                     {"score", home},
                     {"penalty", homePens},
                     {"experience", experience},
                     {"isDoubleExperience", false},
                     {"winBonus", won ? coins : 0},
                     {"enterBonus", won ? 0 : coins},
                     {"attachBonus", 0},
                     {"mvpBonus", 0},
                     {"reputation", won ? 2 : 0},
                     {"tacticsAddValue", 0},
                     {"propMap", json::object()}};
    // A union match drops nothing: its result screen counts the honour in the drop's two counters, and a
    // drop, counted after it, would stand in the honour's place. Any other match, won or lost, drops what it
    // pays, so that its result counts it.
    if (!unionMatch) {
        // A match pays no prestige: the result shows the coins where it would show prestige.
        homeSide["dropReward"] = {{"fp", coins},       {"fk", 0},
                                  {"exp", experience}, {"tacIntegral", arenaPoints},
                                  {"prestige", 0},     {"expAdd", std::max(0, vipBonus)},
                                  {"fpAdd", 0}};
        // A win by two goals or more drops the plainest baby card, the card that training feeds on, while the
        // club has a free place for it.
        if (won && home - away >= 2) {
            if (auto baby = dropBaby(call)) homeSide["dropReward"]["teamPlayer"] = json::array({*baby});
        }
        // A tower floor won pays a prop besides its coins and experience, and every tenth floor a player pack
        // as well: what the tower's rules promise ("金钱、道具、经验", "每10关更有特殊奖励").
        if (won && match.value("gameType", 0) == kTypeTower) {
            const bool tenth = match["extra"].value("layer", 1) % 10 == 0;
            homeSide["dropReward"]["prop"] = tenth ? dropProps(call, {{kCoinBagProp, 1}, {kPlayerPackProp, 1}})
                                                   : dropProps(call, {{kCoinBagProp, 1}});
        }
    }
    // A career stage won: three face-down gifts to flip for, kept for the flips of this result.
    club.erase("halfPass");
    const int gameType = match.value("gameType", 0);
    const bool stageMatch = gameType == kTypeCircuit || gameType == kTypeLegend || gameType == kTypeAllStar;
    if (won && stageMatch) {
        homeSide["halfPass"] =
            json::array({{{"id", 1}, {"giftType", kGiftCoins}, {"giftValue", 500}, {"acquireRate", 40}},
                         {{"id", 2}, {"giftType", kGiftCoupons}, {"giftValue", 10}, {"acquireRate", 20}},
                         {{"id", 3}, {"giftType", kGiftCoins}, {"giftValue", 1000}, {"acquireRate", 40}}});
        club["halfPass"] = {{"gameId", match["gameId"]}, {"gifts", homeSide["halfPass"]}, {"flips", 0}};
    }
    const auto& away_ = match["away"];
    json awaySide = {{"teamId", away_["teamId"]},     {"teamName", away_["teamName"]},
                     {"teamLogo", away_["teamLogo"]}, {"score", away},
                     {"penalty", awayPens},           {"experience", 0},
                     {"propMap", json::object()}};
    // The strengths the two sides played at, for a result that no match on screen came before (a quick match).
    homeSide["teamCap"] = homeStrength(call.world, club);
    awaySide["teamCap"] = away_.value("actualStrength", 0LL);

    // The club's coins, experience and levels.
    team["fp"] = team.value("fp", 0LL) + coins;
    const long long gradeBefore = team.value("grade", 1LL);
    Rewards::gainExperience(team, experience);
    auto& stat = club["stat"];
    stat["winGameTotal"] = stat.value("winGameTotal", 0) + (won ? 1 : 0);

    // A career stage played: one of its day's fights, won or lost; won, its stars, the next stage opened and the
    // league's stars counted.
    const int circuitId = match["extra"].value("circuitId", 0);
    if (match.value("gameType", 0) == kTypeCircuit && circuitId > 0) {
        Career::recordFight(call, circuitId, won, static_cast<int>(std::min<long long>(3, home - away)));
        if (won) Missions::stagePassed(call, circuitId);
    }
    // A legend or all-star fight, won or lost: the stage's count of the day, and on a win its record (and for a
    // legend stage the legend frontier, the record pushed); the career stays as it was.
    if ((gameType == kTypeLegend || gameType == kTypeAllStar) && circuitId > 0)
        Career::recordFight(call, circuitId, won, static_cast<int>(std::min<long long>(3, home - away)));
    if (match.value("gameType", 0) == kTypeCircuit) Missions::advance(call, kLeagueMatchesProperty);
    if (match.value("gameType", 0) == kTypeAthletics) Missions::advance(call, kArenaMatchesProperty);
    if (match.value("gameType", 0) == kTypeFriend) Missions::advance(call, kFriendlyMatchesProperty);
    // A tower floor won: the club stands one floor up, the top floor being as high as it goes.
    if (match.value("gameType", 0) == kTypeTower && won) {
        auto& tower = club["tower"];
        const int layer = match["extra"].value("layer", 1);
        tower["currentLayer"] = std::min(layer + 1, kTowerFloors);
        tower["highestLayer"] = std::max(tower.value("highestLayer", 0), layer);
    }
    // A friendly match: the pair's score, and one of the day's challenges used.
    if (match.value("gameType", 0) == kTypeFriend) {
        club["friendScores"][std::to_string(match["away"].value("teamId", 0LL))] = {{"mine", home}, {"theirs", away}};
        stat["dailyFriendGameCount"] = std::max(0, stat.value("dailyFriendGameCount", 0) - 1);
    }
    // A union match: the honour both ways, and the server's word on the club's best player.
    json extra = nullptr;
    if (unionMatch) {
        long long best = 0;
        const json* star = nullptr;
        for (const auto& card : club["players"])
            if (!star || card.value("cap", 0LL) > best) {
                star = &card;
                best = card.value("cap", 0LL);
            }
        extra = {{"aiFlag", won ? 1 : 6},
                 {"playerId", star ? star->value("playerId", 0) : 0},
                 {"logoId", team.value("logoId", 1)},
                 {"aiMsg", won ? "本场表现出色，公会为你骄傲！" : "未能取胜，下一个对手正在等你。"},
                 {"reputation", won ? 30 : 10}};
        recordUnionMatch(call.world, club, won, match["away"], won ? 30 : 10);
    }
    Competitions::matchFinished(call, match, home, away);
    if (match.value("gameType", 0) == kTypeWorldCup) WorldCup::matchFinished(call, home, away, homePens, awayPens);
    club["match"] = nullptr;
    club["isPking"] = false;
    club.erase("assist");
    // The morale boost was for this match.
    if (Clubs::endBoost(club, call.world.now(), true)) {
        Clubs::countLineupInUse(call.world, club);
        call.push("TeamService.userTeamUpdated", club["team"]);
        if (club.contains("coach")) call.push("CoachService.userCoachUpdated", json::array({club["coach"]}));
    }
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    call.push("TeamService.userTeamStatUpdated", stat);
    Missions::levelled(call, gradeBefore);
    json result = {
        {"gameId", match["gameId"]},       {"gameType", match["gameType"]},  {"sessionId", 0}, {"mvpPlayer", 0},
        {"homeTeam", std::move(homeSide)}, {"awayTeam", std::move(awaySide)}};
    if (!extra.is_null()) result["obj"] = std::move(extra);
    return json{{"result", std::move(result)}};
}

const Services::Answer finishPK("PKService.finishPK", [](Call& call) { return finish(call); });

// A skipped match: the rest of it is played out here, each side scoring by its share of the strength. Above
// the free grade of the skip setting the skip costs its coupons, as the skip dialog quoted them; the coupons
// go out with the club's update that follows the result.
const Services::Answer quickFinished("PKService.quickFinished", [](Call& call) {
    auto& match = currentMatch(call);
    const json skip = call.world.setting(kSkipSetting);
    auto& team = call.club()["team"];
    if (team.value("grade", 1LL) > skip.value("free_grade", 0LL)) {
        const long long price = skip.value("fkPerTime", 0LL);
        if (team.value("fk", 0LL) < price) throw ServiceError{kNoCoupons, "not enough coupons"};
        team["fk"] = team.value("fk", 0LL) - price;
    }
    // A shoot-out cut short is no result: the knockout draws its winner when it ends level.
    match.erase("homePenalty");
    match.erase("awayPenalty");
    const double left = std::clamp<double>(static_cast<double>(call.number("lastRound")) / kRounds, 0, 1);
    const double mine = static_cast<double>(std::max<long long>(1, homeStrength(call.world, call.club())));
    const double theirs = static_cast<double>(std::max<long long>(1, match["away"].value("actualStrength", 1LL)));
    const double share = mine / (mine + theirs);
    const int chances = static_cast<int>(std::lround(6 * left));
    for (int i = 0; i < chances; ++i) {
        const bool ours = call.world.random(0, 999) < share * 1000;
        if (call.world.random(0, 99) < (ours ? 60 : 30))
            match[ours ? "homeGoal" : "awayGoal"] = match.value(ours ? "homeGoal" : "awayGoal", 0) + 1;
    }
    // A knockout skipped to a level end is decided here from the spot, as its fixture and result then show.
    const bool knockout = match["extra"].is_object() && match["extra"].value("knockout", false);
    if (knockout && match.value("homeGoal", 0) == match.value("awayGoal", 0)) {
        long long mine = 0, theirs = 0;
        while (mine == theirs) {
            mine = call.world.random(2, 5);
            theirs = call.world.random(2, 5);
        }
        match["homePenalty"] = mine;
        match["awayPenalty"] = theirs;
    }
    return finish(call);
});

// A flip of the won match's cards: one of the gifts they showed, drawn by their rates. The first flip is
// free, the second costs ten coupons, and there is no third.
const Services::Answer halfPass("PKService.halfPass", [](Call& call) {
    auto& club = call.club();
    auto& pass = club["halfPass"];
    if (!pass.is_object() || pass["gifts"].empty() || pass.value("gameId", 0LL) != call.number("gameId")) {
        throw ServiceError{kNoMatch, "no cards to flip"};
    }
    const int flips = pass.value("flips", 0);
    if (flips >= 2) throw ServiceError{kNoMoreFlips, "no flips left"};
    auto& team = club["team"];
    if (flips == 1) {
        if (team.value("fk", 0LL) < kSecondFlipCoupons) throw ServiceError{kNoCoupons, "not enough coupons"};
        team["fk"] = team.value("fk", 0LL) - kSecondFlipCoupons;
    }
    int total = 0;
    for (const auto& gift : pass["gifts"]) total += std::max(0, gift.value("acquireRate", 0));
    int roll = static_cast<int>(call.world.random(0, std::max(1, total) - 1));
    json won = pass["gifts"].back();
    for (const auto& gift : pass["gifts"]) {
        roll -= std::max(0, gift.value("acquireRate", 0));
        if (roll < 0) {
            won = gift;
            break;
        }
    }
    const long long value = won.value("giftValue", 0LL);
    if (won.value("giftType", 0) == kGiftCoins) team["fp"] = team.value("fp", 0LL) + value;
    if (won.value("giftType", 0) == kGiftCoupons) team["fk"] = team.value("fk", 0LL) + value;
    pass["flips"] = flips + 1;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return json{{"hf", won}};
});

// The sweep of a career stage won with three stars: the club pays the stage's stamina and gets the
// winner's share at once.
const Services::Answer sdCircuit("PKService.sdCircuit", [](Call& call) {
    const auto circuitId = call.number("circuitId");
    const json stage = Career::stage(call.world, static_cast<int>(circuitId));
    if (stage.is_null()) throw ServiceError{ErrorCode::kBadParameter, "no such stage"};
    auto& club = call.club();
    // The stars the stage list shows, behind the frontier of the stage's own group: a top circuit's stage
    // is measured against the top circuits' frontier, not the leagues'.
    const int star = Career::shownStars(call.world, club, static_cast<int>(circuitId));
    if (star < 3) throw ServiceError{1300101, "three stars needed to sweep"};
    // The stage's stamina, as its match would cost, counted with what has come back since it was last spent:
    // the client shows the stamina so, and lets the sweep be asked for by it.
    payStamina(call, stage);
    // A sweep counts as one of the day's fights on the stage; a swept legend or all-star stage also keeps its
    // record as a won fight does.
    if (stage.value("circuitMode", 0) == 0)
        Career::countFight(call, static_cast<int>(circuitId));
    else
        Career::recordFight(call, static_cast<int>(circuitId), true, star);
    auto& team = club["team"];
    const int coins = 800 + static_cast<int>(circuitId) * 20;
    // The experience it shows is paid too, with the VIP level's bonus as a match has it.
    constexpr int kSweepExperience = 30;
    const int vipBonus =
        static_cast<int>(kSweepExperience * (vipExpMultiple(call.world, team.value("vip", 0)) - 100) / 100);
    const int experience = kSweepExperience + std::max(0, vipBonus);
    team["fp"] = team.value("fp", 0) + coins;
    const long long gradeBefore = team.value("grade", 1LL);
    Rewards::gainExperience(team, experience);
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    Missions::levelled(call, gradeBefore);
    json home = {{"teamId", team.value("teamId", 0)},
                 {"teamName", team.value("teamName", "")},
                 {"teamCap", homeStrength(call.world, club)},
                 {"teamLogo", team.value("logoId", 0)},
                 {"score", 3},
                 {"experience", experience},
                 {"winBonus", coins},
                 {"dropReward",
                  {{"fp", coins}, {"fk", 0}, {"exp", experience}, {"expAdd", std::max(0, vipBonus)}, {"prestige", 0}}},
                 {"halfPass", json::array()}};
    json away = {{"teamId", stage.value("teamId", 900000 + circuitId)},
                 {"teamName", stage.value("teamName", "")},
                 {"teamCap", Career::rivalStrength(call.world, static_cast<int>(circuitId))},
                 {"teamLogo", stage.value("teamLogoId", 0)},
                 {"score", 0}};
    return json{{"result", {{"homeTeam", home}, {"awayTeam", away}, {"gameType", 1}, {"gameId", 0}}}};
});

// A match against the world boss is played out at once: the reply is its result, as the quick match shows
// it. Each side scores by its share of the strength.
const Services::Answer startBattleBossMatch("PKService.startBattleBossMatch", [](Call& call) {
    Competitions::beforeBossMatch(call);
    const auto mine = homeStrength(call.world, call.club());
    start(call, kTypeBoss,
          rivalClub(call.world, call.club(), Competitions::kBossTeamId, "世界首领", 9005, 2, mine * 11 / 10));
    auto& match = currentMatch(call);
    for (int i = 0; i < 6; ++i) {
        const bool ours = call.world.random(0, 999) < 476;
        if (call.world.random(0, 99) < (ours ? 60 : 30))
            match[ours ? "homeGoal" : "awayGoal"] = match.value(ours ? "homeGoal" : "awayGoal", 0) + 1;
    }
    // A knockout skipped to a level end is decided here from the spot, as its fixture and result then show.
    const bool knockout = match["extra"].is_object() && match["extra"].value("knockout", false);
    if (knockout && match.value("homeGoal", 0) == match.value("awayGoal", 0)) {
        long long mine = 0, theirs = 0;
        while (mine == theirs) {
            mine = call.world.random(2, 5);
            theirs = call.world.random(2, 5);
        }
        match["homePenalty"] = mine;
        match["awayPenalty"] = theirs;
    }
    return finish(call);
});

}  // namespace
}  // namespace sandbox
