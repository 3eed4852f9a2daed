/*
 * Builds clubs as JSON objects and keeps their derived figures in step: catalogue rows become
 * cards, cards fill lineups, and the lineup in use gives the club its strength and salary.
 * newClub, giveFirstSquad and makeVeteran follow that path from pickPlayers through card to
 * fillLineups, which ends in countLineupInUse. What links the steps is a card's currPosition, a
 * slot from 1 to 11 or 0 for the bench, so it must be set before strength is counted. Computer
 * clubs are made on first request, scaled to a target strength and found again by account name.
 * Stamina, daily counts and the online gift run on no timer: they are brought up to the world's
 * clock when their functions are called. The counters for card ids and computer names live in the
 * world's state, shared by all clubs.
 */
#include "Clubs.h"

#include "Equipment.h"

#include "Career.h"
#include "Competitions.h"
#include "World.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace sandbox {
namespace {

using nlohmann::json;

// The catalogue's players as plain objects, read by column name with the positions as fallback.
json cataloguePlayers(const World& world) {
    json list = json::array();
    // The table is walked afresh on each call and the result is a new array, so a caller that
    // needs several lookups should keep the list, as makeVeteran does. Rows without a positive id
    // are left out.
    for (const auto& row : world.tables().rows("t_player")) {
        auto id = row.number("playerId", 0);
        if (id <= 0) {
            continue;
        }
        json p = {{"playerId", id},
                  {"name", row.text("name", 1)},
                  {"position", row.number("position", 5)},
                  {"height", row.text("height", 6)},
                  {"weight", row.text("weight", 7)},
                  {"quality", row.number("quality", 20)},
                  {"logoId", row.number("logoId", 23)},
                  {"type", row.number("type", 25)},
                  {"number", row.number("number", 27)},
                  {"price", row.number("price", 28)},
                  {"salary", row.number("salary", 29)}};
        const char* attributes[] = {"shoot",        "breakThrough", "attack",  "pass", "velocity", "organize",
                                    "interception", "slideTackle",  "defense", "save", "hitOut",   "goalkeep"};
        // The fallback column follows the order of the names: shoot is column 8, breakThrough 9,
        // and so on to goalkeep at 19, just before quality at 20. Reordering the names would read
        // the wrong columns wherever the fallback is used.
        for (std::size_t i = 0; i < std::size(attributes); ++i) {
            p[attributes[i]] = row.number(attributes[i], 8 + i);
        }
        list.push_back(std::move(p));
    }
    return list;
}

// The team record, in two versions chosen by the grade alone: from kVeteranGrade up the rich one,
// below it that of a beginner. The strength and salary fields cap, maxCap and playerSalary start
// at 0 because the squad does not exist yet; countLineupInUse writes them once the lineups are
// filled.
json team(std::int64_t teamId, const std::string& account, const std::string& name, int grade, World& world) {
    bool veteran = grade >= Clubs::kVeteranGrade;
    auto now = world.now();
    return {{"teamId", teamId},
            {"openId", account},
            {"teamName", name},
            {"grade", grade},
            {"exp", veteran ? 12000 : 0},
            {"maxExp", veteran ? 50000 : 100},
            {"fk", veteran ? Clubs::kVeteranCoupons : 100},
            {"fp", veteran ? Clubs::kVeteranCoins : 20000},
            {"trainPoint", veteran ? 5000 : 0},
            {"cap", 0},
            {"maxCap", 0},
            {"appeal", veteran ? 900 : 10},
            {"tacticalIntegral", veteran ? 3000 : 0},
            {"energy", 100},
            {"vip", veteran ? 5 : 0},  // the top level of the VIP table, which its charge total reaches
            {"saffraVip", false},
            {"saffraYearVip", false},
            {"saffraVipLevel", 0},
            {"nickName", name},
            {"adult", true},
            {"property", 0},
            // The logos of rows 112 and 101 of the logo table; a computer club wears one that no player's club
            // starts in, chosen by its id, so that no two clubs on one list share a crest.
            {"logoId", veteran                      ? 9012
                       : Clubs::isComputer(account) ? Clubs::computerLogo(teamId)
                                                    : 9001},
            // The manager's picture, at the web side's resource root (made absolute as it is sent).
            {"figureurl", Clubs::figureOf(teamId)},
            {"pvpWinCount", veteran ? 320 : 0},
            {"pvpLoseCount", veteran ? 85 : 0},
            {"coachMask", 0},
            {"searchTimes", 0},
            {"occupyTrain", 0},
            {"currLineup", 1},
            {"substituteCount", veteran ? 60 : 20},  // places for every card but the babies
            {"boostRate", 0},
            {"boostStopTime", 0},
            {"bonusPoints", veteran ? 4200 : 0},
            {"unionId", veteran ? 1 : 0},
            {"unionRole", veteran ? 1 : 0},
            {"unionName", veteran ? "夜灯联盟" : ""},
            {"unionContribution", veteran ? 1800 : 0},
            {"unionBadge", veteran ? 3 : 0},
            {"unionGrade", veteran ? 5 : 0},
            {"unionAbbreviation", veteran ? "夜灯" : ""},
            {"lastLoginTime", now},
            {"isOnline", true},
            {"offlineTime", 0},
            {"dailyFirstLoginTime", now},
            {"chargeTotal", veteran ? 12800 : 0},
            {"maxBonusPoints", veteran ? 5000 : 0},
            {"isOldPlayer", veteran ? 1 : 0},
            {"createTime", now},
            {"updateTime", now},
            {"unionEnterTime", veteran ? now : 0},
            {"achievePoint", veteran ? 750 : 0},
            {"unionMaxContribution", veteran ? 2000 : 0},
            {"unionMaxBadge", veteran ? 5 : 0},
            {"totalSalaryCap", veteran ? 900 : 150},
            {"playerSalary", 0},
            {"achieveCount", veteran ? 40 : 0},
            {"selfSalaryCapCount", 0},
            {"selfSalaryCap", 0},
            {"baseSalaryCap", veteran ? 900 : 150},
            {"autoBadge", 0},
            {"lastUpdateSkillTime", 0},
            {"beginPkTime", 0},
            {"initPositionType", 0},
            {"BrioVip", false},
            {"signStatus", 0},
            {"signAwardStatus", 0},
            {"capRank", 0},
            {"battleNetPoint", veteran ? 1500 : 0},
            {"babyMaxCount", 10},
            {"changeNameStatus", 0},
            {"unionChargePoint", 0},
            {"unionChargeAwardStatus", 0}};
}

// The club's counters and progress. challengeTimes and battleNetChallengeCount start at 0 here and
// are raised to their full daily number by settleDay, so a new record has to go through settleDay
// before the club is used.
json stat(std::int64_t teamId, bool veteran, std::int64_t now) {
    return {{"unionPKState", 0},
            {"teamId", teamId},
            // The veteran plays league 4, the first top circuit and the first super circuit.
            {"circuitSchedule", veteran ? 60 : 0},
            {"circuitWorldSchedule", veteran ? Career::firstStageOf(6) + 9 : 0},
            {"circuitSuperSchedule", veteran ? Career::firstStageOf(11) + 3 : 0},
            {"circuitFBSchedule", veteran ? 1008 : 0},
            {"friendContWinGameCount", 0},
            {"totalOnlineTime", veteran ? 360000000 : 0},
            {"dailyMissionCount", 0},
            {"dailyFriendGameCount", Clubs::kFriendlyMatchesADay},
            {"dailyQuickFinishedCount", 0},
            {"challengeTimes", 0},
            {"challengeCount", Clubs::kArenaRefillsADay},
            {"upgradeAward", json::object()},
            {"dailyPackageAward", json::object()},
            {"exchangeItems", json::array()},
            {"leagueState", 0},
            {"leagueWinTimes", 0},
            {"topLeagueWinTimes", 0},
            {"nextRecoverFBTime", 0},
            {"equipProviderState", 0},
            {"storageSize", veteran ? 24 : 5},
            {"freeAttainEquip", 1},
            {"dailyOnlineCount", 0},
            {"dailyOnlineRewardtime", 0},
            {"dailyCompeteTimes", 0},
            {"competeGroup", 0},
            {"winGameTotal", veteran ? 320 : 0},
            {"firstChargeState", veteran ? 2 : 0},
            {"dailyNormalCard", veteran ? 1 : 0},  // a new club has drawn nothing yet
            {"normalCardTime", now},
            {"extremeCardTimes", 0},
            {"sponsorCount", 0},
            {"dailyUpdateTime", now},
            {"maxPower", 100},
            {"power", 100},
            {"dailyFillPowerCount", 0},
            {"nextRecoverPowertime", 0},
            {"circuitDominate", 0},
            {"circuitFBDominate", 0},
            // League 1 cleared and its clearing card taken; its full stars are still to win.
            {"circuitRewardStatus", veteran ? 1 : 0},
            // Rows of the logo table that the club has unlocked.
            {"logoIds", veteran ? json::array({101, 105, 112}) : json::array({101})},
            {"worldCupPkFkNum", 0},
            {"worldCupPkNum", 0},
            {"battleNetChallengeCount", 0},
            {"unionExchangeStatus", json::array()},
            {"refreshMysteryShopCount", 0},
            {"guessPoints", veteran ? 300 : 0}};
}

// Picks up to count catalogue players spread over the positions, the chance source deciding ties.
json pickPlayers(World& world, const json& catalogue, std::size_t count, bool best) {
    json pool = catalogue;
    std::vector<std::size_t> order(pool.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // A full shuffle from the back: place i - 1 swaps with an index drawn from 0 to i - 1. It
    // takes one draw fewer than the pool has players, whatever count asks for, so a longer
    // catalogue moves the world's chance source further on.
    for (std::size_t i = order.size(); i > 1; --i) {
        std::swap(order[i - 1], order[static_cast<std::size_t>(world.random(0, static_cast<long long>(i) - 1))]);
    }
    // The sort has to be stable: it orders by quality and leaves players of equal quality in their
    // shuffled order, which is what lets chance decide the ties.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        auto qa = pool[a]["quality"].get<long long>(), qb = pool[b]["quality"].get<long long>();
        return best ? qa > qb : qa < qb;
    });
    json picked = json::array();
    // Round-robin over positions, so a squad has keepers, backs, midfielders and forwards.
    std::map<long long, std::vector<std::size_t>> byPosition;
    // The map keeps positions in rising order, and each list inherits the quality order, so index
    // 0 of a list is the best or plainest player of that position, as `best` asks.
    for (auto i : order) {
        byPosition[pool[i]["position"].get<long long>()].push_back(i);
    }
    // Round r takes the player at index r of each position. With four positions of at least three
    // players each, a count of 11 gives 4 + 4 + 3, that is three of each of the first three
    // positions and two of the last.
    for (std::size_t round = 0; picked.size() < count; ++round) {
        bool any = false;
        for (auto& [position, indices] : byPosition) {
            if (round < indices.size() && picked.size() < count) {
                picked.push_back(pool[indices[round]]);
                any = true;
            }
        }
        // A round that adds nobody means the pool is used up. The result is then shorter than
        // count; without this exit the loop would not end.
        if (!any) {
            break;
        }
    }
    return picked;
}

// Hands out the stored number and saves the next one in the world's state, so ids run on across
// clubs, beginning at 500001. Cards and the veteran's missions draw from the same counter.
std::int64_t nextCardId(World& world) {
    auto& state = world.state();
    auto id = state.value("nextCardId", std::int64_t{500001});
    state["nextCardId"] = id + 1;
    return id;
}

json catalogueRows(World& world, const char* table, const char* idColumn, std::size_t limit) {
    json list = json::array();
    for (const auto& row : world.tables().rows(table)) {
        auto id = row.number(idColumn, 0);
        if (id > 0 && list.size() < limit) {
            list.push_back(id);
        }
    }
    return list;
}

// Roles of slots 1 to 11 by formation type (4-3-3, 4-4-2, 5-4-1): 0 keeper, 1 back, 2 midfield, 3 forward.
const int kSlotRoles[3][11] = {
    {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}};

// The three lineups of a squad, each slot taken by a card of its role when one is left, else by any
// card left; a card's currPosition is its slot in the lineup in use.
void fillLineups(const World& world, json& club) {
    auto teamId = club["team"]["teamId"];
    auto current = club["team"].value("currLineup", 1);
    auto& players = club["players"];
    // The lineups are built anew at grade 1, so calling this on a club whose lineups have been
    // raised would lose those grades. It belongs where a squad is first dealt or wholly replaced.
    club["lineups"] = json::array();
    for (int type = 1; type <= 3; ++type) {
        json position = json::object();
        // Marks are kept per formation: one card may stand in all three lineups, but takes only
        // one slot within each.
        std::vector<bool> used(players.size(), false);
        for (int slot = 1; slot <= 11; ++slot) {
            int role = kSlotRoles[type - 1][slot - 1];
            std::optional<std::size_t> chosen;
            for (std::size_t i = 0; i < players.size() && !chosen; ++i) {
                if (!used[i] && players[i].value("position", -1) == role) {
                    chosen = i;
                }
            }
            // Second pass for a role that has run out: the first unused card in list order steps
            // in, whatever its position. The order of the players array therefore decides both who
            // starts and who fills the gaps.
            for (std::size_t i = 0; i < players.size() && !chosen; ++i) {
                if (!used[i]) {
                    chosen = i;
                }
            }
            // No unused card is left, so the later slots would find none either. A squad of fewer
            // than eleven gives a lineup with its last slots empty.
            if (!chosen) {
                break;
            }
            used[*chosen] = true;
            position[std::to_string(players[*chosen]["id"].get<std::int64_t>())] = slot;
        }
        // Only the lineup in use writes currPosition. Cards outside it get 0, which also clears
        // the starting value that card() puts there, the footballer's position, since that would
        // otherwise read as a slot number.
        if (type == current) {
            for (auto& card : players) {
                card["currPosition"] = position.value(std::to_string(card["id"].get<std::int64_t>()), 0);
            }
        }
        club["lineups"].push_back(
            {{"teamId", teamId}, {"type", type}, {"grade", 1}, {"playerPosition", std::move(position)}});
    }
    Clubs::countLineupInUse(world, club);
}

}  // namespace

// Weighs the four attribute groups for one role: 0.3 for the role's own group, 0.05 for the group
// least related to it, 0.1 for the other two. With attack group 90, organize 60, defence 30 and
// keeping 30, a forward gets 1.5 + 27 + 9 = 37.5, rounded up to 38. Role -1 stands for the card's
// own position, and a role outside 0 to 3 gives 0.
long long Clubs::cardStrength(const json& card, int role) {
    if (role == -1) role = card.value("position", -1);
    // Each group is a whole number; the weighing is done in reals, left to right, and rounded up.
    auto group = [&](std::initializer_list<const char*> names) {
        long long total = 0;
        for (const char* n : names) total += card.value(n, 0LL);
        return static_cast<double>(total);
    };
    const double a = group({"shoot", "breakThrough", "attack"}), o = group({"pass", "velocity", "organize"}),
                 d = group({"interception", "slideTackle", "defense"}), g = group({"save", "hitOut", "goalkeep"});
    double weighted = 0;
    switch (role) {
        case 0: weighted = a * 0.05 + g * 0.3 + (d + o) * 0.1; break;
        case 1: weighted = g * 0.05 + d * 0.3 + (a + o) * 0.1; break;
        case 2: weighted = g * 0.05 + o * 0.3 + (d + a) * 0.1; break;
        case 3: weighted = g * 0.05 + a * 0.3 + (d + o) * 0.1; break;
        default: return 0;
    }
    return static_cast<long long>(std::ceil(weighted));
}

namespace {

// The combinations of the player-combination table that the eleven completes, as a fraction: type 1 counts
// always, types 5, 6 and 7 only in formation 1, 2 and 3.
double combinationBonus(const World& world, const std::set<long long>& footballers, int type) {
    double bonus = 0;
    for (const auto& row : world.tables().rows("t_player_group_config")) {
        // Parsed with exceptions off: text that is not valid JSON gives a discarded value, which
        // is no array, so the row is passed over instead of stopping the count.
        const json players = json::parse(row.text("players", 2), nullptr, false);
        if (!players.is_array()) continue;
        const bool complete = std::all_of(players.begin(), players.end(), [&](const json& p) {
            return p.is_number() && footballers.count(p.get<long long>()) > 0;
        });
        const long long kind = row.number("type", 3);
        // Values are percentages and add up rather than compound: two completed combinations of 5
        // and 3 give 0.08. A type is matched through 4 + formation, so formation 2 takes in types
        // 1 and 6.
        if (complete && (kind == 1 || kind == 4 + type)) bonus += static_cast<double>(row.number("value", 4)) / 100;
    }
    return bonus;
}

}  // namespace

// Gives a copy of the card with the values of its worn equipment added. The stored card keeps its
// bare attributes; writing the sums back would add the equipment again at the next count.
json Clubs::withEquipment(const World& world, const json& club, const json& card) {
    json copy = card;
    const long long cardId = card.value("id", 0LL);
    if (cardId <= 0 || !club.contains("equipments") || !club["equipments"].is_array()) return copy;
    const json rate = world.setting(44);
    const bool haveRate = rate.is_object() && rate.contains("rate");
    static const char* const kAttributes[] = {"breakThrough", "hitOut",      "interception", "pass",
                                              "save",         "slideTackle", "shoot",        "velocity"};
    for (const auto& worn : club["equipments"]) {
        // On a piece of equipment playerId holds the id of the card that wears it, not the
        // footballer's catalogue number. exclusivePlayerId below is the catalogue number, which is
        // why it is compared with the card's playerId instead.
        if (worn.value("playerId", 0LL) != cardId) continue;
        // Settled on a copy, because the club is read-only here and the stored piece must stay as
        // it is.
        json piece = worn;
        Equipment::settle(world, piece);
        const bool exclusive = haveRate && piece.value("exclusivePlayerId", 0LL) != 0 &&
                               piece.value("exclusivePlayerId", 0LL) == card.value("playerId", 0LL);
        for (const char* a : kAttributes) {
            const double value = static_cast<double>(piece.value(a, 0LL));
            const double had = static_cast<double>(copy.value(a, 0LL));
            // The rate is in thousandths and applies only to the footballer the piece is reserved
            // for. With 100 on the card, 20 on the piece and a rate of 1500, he gets 100 + 30 =
            // 130 and another wearer 120. The fraction is cut off attribute by attribute, before
            // the card's strength is weighed.
            copy[a] = static_cast<long long>(exclusive ? had + value * rate.value("rate", 1000) / 1000 : had + value);
        }
    }
    return copy;
}

// Strength of the eleven that cardOnSlot supplies, so a caller can count a lineup other than the
// stored one. Cards are weighed with their equipment, summed by role, multiplied by formation and
// lineup grade, then raised by boost, coach and combinations in that order. An unknown formation
// gives 0.
long long Clubs::elevenStrength(const World& world, const json& club,
                                const std::function<const json*(int)>& cardOnSlot) {
    // Goalkeeper, backs, midfielders, forwards: 1 + 0.055 over the slots of that role, to five decimals.
    static constexpr double kWeights[3][4] = {
        {1.055, 1.01375, 1.01833, 1.01833}, {1.055, 1.01375, 1.01375, 1.0275}, {1.055, 1.011, 1.01375, 1.055}};
    // Each formation draws on one value of the coach: 4-3-3 on attack, 4-4-2 on organize, 5-4-1 on
    // defend. The coach's key is "defend", while the cards use "defense".
    static const char* const kCoachValue[3] = {"attack", "organize", "defend"};
    const auto& team = club["team"];
    const int type = team.value("currLineup", 1);
    if (type < 1 || type > 3) return 0;
    int level = 1;
    for (const auto& lineup : club.value("lineups", json::array()))
        if (lineup.value("type", 0) == type) level = lineup.value("grade", 1);
    double sums[4] = {0, 0, 0, 0};
    std::set<long long> footballers;
    for (int slot = 1; slot <= 11; ++slot) {
        const json* card = cardOnSlot(slot);
        // An empty slot adds nothing to strength and no footballer to the combinations, so short
        // squads are counted without special care.
        if (!card) continue;
        footballers.insert(card->value("playerId", 0LL));
        const json copy = withEquipment(world, club, *card);
        // The role comes from the slot, not from the card: a forward placed in a back's slot is
        // weighed as a back, which mostly counts his defence.
        const int role = kSlotRoles[type - 1][slot - 1];
        sums[role] += static_cast<double>(cardStrength(copy, role));
    }
    // Each lineup grade above the first adds 0.06 to all four role multipliers: at grade 3 the
    // keeper's 1.055 becomes 1.175.
    const double grade = 0.06 * (level - 1);
    const double* m = kWeights[type - 1];
    const double coach = club.contains("coach") && club["coach"].is_object()
                             ? static_cast<double>(club["coach"].value(kCoachValue[type - 1], 0))
                             : 0;
    // The terms are added from forwards to keeper. The order of a sum of doubles can change its
    // last digits, and the rounding up that follows can turn such a difference into a whole point.
    const double weighted =
        (m[3] + grade) * sums[3] + (m[2] + grade) * sums[2] + (m[1] + grade) * sums[1] + (m[0] + grade) * sums[0];
    // boostRate counts in percent and the coach's value in tenths of a percent. A weighted sum of
    // 1000 with a boost of 10 and a coach value of 30 gives 1000 × 113 / 100 = 1130.
    auto strength = static_cast<long long>(
        static_cast<int>(std::ceil(weighted * (100 + team.value("boostRate", 0) + coach / 10) / 100)));
    // The combination bonus applies to the figure already rounded up, and this time the fraction
    // is dropped: 1130 with a bonus of 0.08 is 1220.4 and becomes 1220.
    strength = static_cast<int>(static_cast<double>(strength) * (1 + combinationBonus(world, footballers, type)));
    return strength;
}

// Ends a boost when its time has come or, with matchOver, at once, and tells whether one ended.
// The moment boostStopTime itself counts as past. The team's cap is not touched here and still
// includes the boost until countLineupInUse runs.
bool Clubs::endBoost(json& club, long long now, bool matchOver) {
    auto& team = club["team"];
    if (team.value("boostRate", 0) <= 0) return false;
    if (!matchOver && now < team.value("boostStopTime", 0LL)) return false;
    team["boostRate"] = 0;
    team["boostStopTime"] = 0;
    // The rate is held in up to three places: the team, the coach in use and that coach's entry in
    // the list of coaches. They are cleared together so that none goes on showing a spent boost.
    // The object test lets a null coach pass.
    auto spent = [](json& coach) {
        if (coach.is_object()) coach["boostRate"] = 0;
    };
    if (club.contains("coach")) spent(club["coach"]);
    if (club.contains("coaches") && club["coaches"].is_array())
        for (auto& c : club["coaches"])
            if (c.value("status", 0) == 1) spent(c);
    return true;
}

// Writes the figures that follow from currPosition: strength and salary of the cards in slots 1 to
// 11, bench excluded. To be called after a change to slots, attributes, equipment, coach or boost,
// since these stored figures do not follow by themselves.
void Clubs::countLineupInUse(const World& world, json& club) {
    long long salary = 0;
    for (const auto& card : club["players"]) {
        const int slot = card.value("currPosition", 0);
        if (slot >= 1 && slot <= 11) salary += card.value("salary", 0LL);
    }
    // Looks the card up by its slot and hands out a pointer into the players array, good only
    // while that array is unchanged. If two cards claimed one slot, the first would be used for
    // strength, while the salary loop above counts both.
    const auto cap = elevenStrength(world, club, [&](int slot) -> const json* {
        for (const auto& card : club["players"])
            if (card.value("currPosition", 0) == slot) return &card;
        return nullptr;
    });
    auto& team = club["team"];
    team["cap"] = cap;
    // The best strength reached only rises here. A caller that wants it to start again has to
    // clear it first, as strengthenTo does.
    team["maxCap"] = std::max(cap, team.value("maxCap", 0LL));
    team["playerSalary"] = salary;
}

namespace {

// Places and nicknames of the computer clubs' names. No place begins a name that the sandbox gives a club of
// its own (the friends, the field, the arena, the tower, the unions' own members), so that no generated name
// meets one of those.
constexpr const char* kPlaces[] = {"河畔", "钢城", "北港", "山城", "南湾", "东郊", "西岭", "古堡", "青石", "碧水",
                                   "红崖", "金谷", "银湖", "杉林", "云岭", "雪原", "江城", "枫林", "星河", "翠湖",
                                   "黑岩", "丹霞", "秋风", "铁山", "蓝湖", "石桥", "沙洲", "月湾", "朝阳", "凤凰",
                                   "龙泉", "鹰嘴", "狮峰", "临海", "清河", "桃源", "玉门", "天山", "落霞", "锦城"};
constexpr const char* kNicknames[] = {"联",   "竞技", "水手", "雄狮", "海鸥", "铁军",
                                      "猎豹", "骑士", "流星", "飞鹰", "巨人", "勇士"};
constexpr int kPlaceCount = static_cast<int>(std::size(kPlaces)),
              kNicknameCount = static_cast<int>(std::size(kNicknames));
// Ties the tables to the public constant: 40 places times 12 nicknames. A place or nickname added
// without changing kComputerNames stops the build; otherwise names would go unused or repeat.
static_assert(kPlaceCount * kNicknameCount == Clubs::kComputerNames);

}  // namespace

std::string Clubs::computerName(int n) {
    // The double remainder brings any number into the range, negative ones too: -1 becomes 479,
    // where a plain remainder would stay -1 and index before the tables.
    n = ((n % kComputerNames) + kComputerNames) % kComputerNames;
    // Place n mod 40; the nickname turns one on with each round of the places, so that the first names run
    // through different nicknames as well as places.
    const int place = n % kPlaceCount, round = n / kPlaceCount;
    // Number 41 is place 1 in round 1, so its nickname is number 2, giving 钢城水手. For a fixed place
    // the 12 rounds go through 12 different nicknames, so no two numbers below 480 share a name.
    return std::string(kPlaces[place]) + kNicknames[(place + round) % kNicknameCount];
}

// Undoes computerName: 钢城水手 has place 1 and nickname 2, so the round is (2 - 1 + 12) % 12 = 1 and
// the number 1 + 40 × 1 = 41. The rest of the name must equal a nickname exactly, so a name with a
// number added, such as freshComputerName can give, yields -1, as does any name outside the table.
int Clubs::computerNameIndex(const std::string& name) {
    for (int place = 0; place < kPlaceCount; ++place) {
        if (!name.starts_with(kPlaces[place])) continue;
        const std::string rest = name.substr(std::string(kPlaces[place]).size());
        for (int nick = 0; nick < kNicknameCount; ++nick)
            if (rest == kNicknames[nick])
                return place + kPlaceCount * ((nick - place % kNicknameCount + kNicknameCount) % kNicknameCount);
    }
    return -1;
}

std::string Clubs::freshComputerName(World& world) {
    // Names held by any club count, players' clubs included, so a new computer club does not take
    // a name somebody chose.
    std::set<std::string> taken;
    for (const auto& [id, club] : world.state()["clubs"].items())
        if (club.is_object() && club.contains("team")) taken.insert(club["team"].value("teamName", std::string()));
    auto& state = world.state();
    // The first kStageNames entries are kept out of the rotation: the search goes round the
    // numbers from kStageNames to kComputerNames - 1, and at most once round in a call.
    constexpr int kFresh = kComputerNames - kStageNames;
    int next = state.value("nextComputerName", kStageNames);
    for (int tries = 0; tries < kFresh; ++tries) {
        const int n = kStageNames + (next - kStageNames) % kFresh;
        // The counter moves on past taken names too and is stored for the next call, so the search
        // resumes where it stopped and a name given up is reused only after the others have had
        // their turn.
        ++next;
        if (!taken.count(computerName(n))) {
            state["nextComputerName"] = next;
            world.changed();
            return computerName(n);
        }
    }
    // Every name of the table is held: the next comes with a number.
    state["nextComputerName"] = next;
    // The counter has gone past the table; computerName wraps it and the quotient becomes the
    // number. 480 gives the first name with a 1, 500 the name at 20 with a 1. Remainder and
    // quotient together fix the counter, which only grows, so two calls that end here give
    // different names.
    return computerName(next) + std::to_string(next / kComputerNames);
}

int Clubs::computerLogo(long long n) {
    // Rows 9001 to 9008 are the crests a new club chooses from and 9012 the veteran's; the table ends at 9040.
    constexpr int kFirst = 9009, kVeteran = 9012;
    // Brings n into range, negative values included, then steps over the veteran's crest: k = 2
    // gives 9011, while k = 3 would land on 9012 and gives 9013.
    const auto k = static_cast<int>(((n % kComputerLogos) + kComputerLogos) % kComputerLogos);
    const int logo = kFirst + k;
    return logo >= kVeteran ? logo + 1 : logo;
}

// Finds the club of a computer account or makes it. For an account that already has one, the name,
// strength, logo and lineup passed in are ignored, so the first call settles what the club is.
const json& Clubs::computerClub(World& world, const std::string& account, const std::string& name, long long strength,
                                int logoId, int lineupId) {
    const auto& accounts = world.state()["accounts"];
    if (accounts.contains(account) && !accounts[account].value("teams", json::array()).empty()) {
        if (auto* club = world.club(accounts[account]["teams"][0].get<std::int64_t>())) return (*club)["team"];
    }
    std::int64_t teamId = 0;
    // Folds the account name into a number that seeds the club's own draws. Unsigned arithmetic
    // wraps on overflow, so a long name is no problem, and the same name gives the same squad.
    // Changing the start value or the factor would deal different squads to clubs made afterwards.
    std::uint64_t stream = 0x636c7562ULL;
    for (char c : account) stream = stream * 131 + static_cast<unsigned char>(c);
    // Made apart from the world's draws: the club is the same whichever screen first asks for it.
    world.drawApart(stream, [&] { teamId = world.createClub(account, name, lineupId); });
    auto& club = *world.club(teamId);
    // Follows creation because it scales cards that must already be there and counted in a lineup.
    strengthenTo(world, club, strength);
    club["team"]["logoId"] = logoId;
    world.changed();
    return club["team"];
}

// The i-th club of the ranked field, made the first time it is asked for. An index out of range
// gives the first or last club rather than an error. Accounts count from 1, so index 0 is
// "ranked-1".
const json& Clubs::fieldClub(World& world, int i) {
    static const char* const kNames[kFieldSize] = {"皇家王朝", "银河战舰", "红魔之师", "蓝月竞技",
                                                   "斑马军团", "米兰之光", "巴伐利亚", "橙衣风暴",
                                                   "南美雄鹰", "东方巨龙", "极光竞技", "沙漠之鹰"};
    i = std::clamp(i, 0, kFieldSize - 1);
    const std::string account = "ranked-" + std::to_string(i + 1);
    const auto& accounts = world.state()["accounts"];
    std::int64_t teamId = 0;
    if (accounts.contains(account) && !accounts[account].value("teams", json::array()).empty()) {
        teamId = accounts[account]["teams"][0].get<std::int64_t>();
    } else {
        // Made apart from the world's draws: the field is the same whichever screen first asks for it, and
        // asking for it changes no match or draw that follows.
        world.drawApart(0x6669656c64ULL + static_cast<std::uint64_t>(i),
                        [&] { teamId = world.createClub(account, kNames[i], 1 + i % 3); });
        // A squad as strong as its place: a ranking, its card and a match against it show one figure.
        strengthenTo(world, *world.club(teamId), 260000 - 17000 * i);
        // Set at creation only, so what the club gains or loses later is kept. The figures fall
        // evenly with the place: index 0 has strength target 260000, 9800000 coins and grade 80;
        // index 11 has 73000, 2650000 and 58.
        auto& team = (*world.club(teamId))["team"];
        team["fp"] = 9800000 - 650000 * i;
        team["grade"] = 80 - 2 * i;
        team["logoId"] = computerLogo(i);
        world.changed();
    }
    return (*world.club(teamId))["team"];
}

// Places the world's clubs by the given score, highest first, as pairs of team id and place
// counted from 1. Equal scores do not share a place.
std::vector<std::pair<std::int64_t, int>> Clubs::ranked(World& world,
                                                        const std::function<long long(const json& team)>& score) {
    // The first ten of the field are made before the clubs are walked, so the list has rivals even
    // in a new world, and no club is added to the container during the walk.
    for (int i = 0; i < 10; ++i) fieldClub(world, i);
    std::vector<std::tuple<long long, std::int64_t>> clubs;
    for (const auto& [id, club] : world.state()["clubs"].items()) {
        if (!club.is_object() || !club.contains("team")) continue;
        clubs.emplace_back(score(club["team"]), club["team"].value("teamId", 0LL));
    }
    // The lower team id goes first on equal scores. Without this second key, tied clubs could
    // change places between two calls, as std::sort does not keep the order of equals.
    std::sort(clubs.begin(), clubs.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) > std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    std::vector<std::pair<std::int64_t, int>> places;
    for (std::size_t i = 0; i < clubs.size(); ++i) places.emplace_back(std::get<1>(clubs[i]), static_cast<int>(i) + 1);
    return places;
}

// Place by the current strength, cap, not by the best one reached. 0 means that the club is not in
// the world.
int Clubs::strengthPlace(World& world, std::int64_t teamId) {
    for (const auto& [id, place] : ranked(world, [](const json& t) { return t.value("cap", 0LL); }))
        if (id == teamId) return place;
    return 0;
}

// Scales all attributes of all cards, bench included, by target over present strength. Attributes
// are rounded to whole numbers and equipment is not scaled, so the result comes close to the
// target without having to meet it.
void Clubs::strengthenTo(const World& world, json& club, long long target) {
    // The stored cap may be out of date, and the factor is only right against the strength of the
    // cards as they are now.
    countLineupInUse(world, club);
    const long long now = club["team"].value("cap", 0LL);
    // A strength of 0 would divide by zero, and a target of 0 or less would wipe out the
    // attributes; in both cases the cards stay as they are.
    if (now <= 0 || target <= 0) return;
    const double k = static_cast<double>(target) / static_cast<double>(now);
    static const char* const kAttributes[] = {"shoot",    "breakThrough", "attack",       "pass",
                                              "velocity", "organize",     "interception", "slideTackle",
                                              "defense",  "save",         "hitOut",       "goalkeep"};
    for (auto& card : club["players"]) {
        for (const char* a : kAttributes) {
            // With strength 2000 and target 3000 the factor is 1.5, and an attribute of 31 becomes
            // 46.5, rounded to 47.
            card[a] = std::llround(static_cast<double>(card.value(a, 0LL)) * k);
            // The key of the attribute's maximum: "shoot" becomes "maxShoot". The letter
            // arithmetic needs a lower-case first letter, which all names in the list have. The
            // maximum is only lifted where the new value exceeds it.
            const std::string most = std::string("max") + static_cast<char>(a[0] - 'a' + 'A') + (a + 1);
            card[most] = std::max(card.value(most, 0LL), card[a].get<long long>());
        }
        card["cap"] = cardStrength(card);
        card["maxCap"] = std::max(card.value("maxCap", 0LL), card["cap"].get<long long>());
    }
    // Cleared so that the recount sets it to the new strength; after scaling down, the higher
    // figure of the old squad would otherwise remain.
    club["team"]["maxCap"] = 0;
    countLineupInUse(world, club);
}

json Clubs::card(World& world, std::int64_t teamId, const json& p, int grade) {
    static const char* attributes[] = {"shoot",        "breakThrough", "attack",  "pass", "velocity", "organize",
                                       "interception", "slideTackle",  "defense", "save", "hitOut",   "goalkeep"};
    auto now = world.now();
    // Makes one card of a catalogue player and uses up one card id. currPosition holds the
    // footballer's position only for the moment: the caller has to run fillLineups or set a slot
    // itself, or the value would be taken for a slot.
    json c = {{"id", nextCardId(world)},
              {"playerId", p["playerId"]},
              {"teamId", teamId},
              {"name", p["name"]},
              {"position", p["position"]},
              {"currPosition", p["position"]},
              {"height", p["height"]},
              {"weight", p["weight"]},
              {"logoId", p["logoId"]},
              {"number", p["number"]},
              {"price", p["price"]},
              {"salary", p["salary"]},
              {"grade", grade},
              // Experience is counted from grade 1: reaching grade g takes 100 × (g − 1) in all.
              {"exp", 100 * (grade - 1)},
              {"maxExp", 100 * grade},
              {"outExp", outExp(p, grade)},
              {"maxLevel", std::max(grade, 30)},
              {"trainPoint", 0},
              {"updateType", 0},
              {"isHold", 0},
              {"createTime", now},
              // A footballer's age, 18 to 34, the same for every card of him.
              {"age", 18 + p.value("playerId", 0LL) * 7 % 17},
              {"shootSkill", 1},
              {"maxShootSkill", 5},
              {"practicePosition", 0},
              {"finishPracticeTime", 0},
              {"practiceTimes", json::array({0, 0, 0, 0})},
              {"breakCount", 0},
              {"replaceStatus", 0}};
    // An attribute grows by a sixtieth of its catalogue value for each grade above the first, in
    // whole numbers: 120 at grade 31 is 120 + 120 × 30 / 60 = 180. The maximum is twice the
    // catalogue value, which this growth would reach at grade 61.
    for (const char* a : attributes) {
        long long base = p.value(a, 0LL);
        c[a] = base + base * (grade - 1) / 60;
        c[std::string("max") + static_cast<char>(a[0] - 'a' + 'A') + (a + 1)] = base * 2;
    }
    // A new card wears nothing.
    c["cap"] = cardStrength(c);
    c["maxCap"] = c["cap"].get<long long>() * 2;
    return c;
}

json Clubs::newClub(World& world, const std::string& account, std::int64_t teamId, const std::string& teamName,
                    int lineupId) {
    auto now = world.now();
    // A beginner's club, returned to the caller and not entered in the world's clubs here, though
    // it has already taken card ids and draws from the world. The empty arrays are there so that
    // later code can append to them directly.
    json club = {{"account", account},
                 {"lineupId", lineupId},
                 {"team", team(teamId, account, teamName, 1, world)},
                 {"stat", stat(teamId, false, now)},
                 {"first", true},
                 {"isPking", false},
                 {"players", json::array()},
                 {"chips", json::array()},
                 {"circuitInfos", json::array()},
                 {"timerServices", json::array()},
                 {"unionServices", json::array()},
                 {"giftPackage", json::array()},
                 {"countDownData",
                  {{"maxCount", false},
                   {"rewardDesc", "在线10分钟可领取1000金币"},
                   {"beginMenites", 10},
                   {"canGetReward", false},
                   {"activity", true},
                   {"fp", 1000}}},
                 {"props", json::array()},
                 {"equipments", json::array()}};
    // The style chosen at creation stays with the club: the training field opens its spots by it.
    club["team"]["initPositionType"] = lineupId;
    // A starting eleven of the plainest cards.
    for (const auto& p : pickPlayers(world, cataloguePlayers(world), 11, false)) {
        club["players"].push_back(card(world, teamId, p, 1));
    }
    fillLineups(world, club);
    // The record has no countsDay yet, so this counts as the day it is made: the daily numbers are
    // filled and today is noted.
    settleDay(world, club);
    return club;
}

void Clubs::giveFirstSquad(World& world, json& club) {
    // The plainest cards: an eleven for the 4-3-3 the club starts with (a keeper, four backs, three
    // midfielders, three forwards) and a back, a midfielder and a better forward on the bench.
    const auto catalogue = cataloguePlayers(world);
    const auto teamId = club["team"]["teamId"].get<std::int64_t>();
    // The earlier cards go, and the new ones carry new ids. Lineups name cards by id, so the old
    // lineups fit nothing until fillLineups has run at the end.
    club["players"] = json::array();
    for (long long role : {0, 1, 2, 3}) {
        // Cards per role, 14 in all: eleven starters and three for the bench. The fourth forward
        // is counted here but picked separately below.
        static constexpr std::size_t kPerRole[] = {1, 5, 4, 4};
        json ofRole = json::array();
        for (const auto& p : catalogue) {
            if (p["position"].get<long long>() == role) ofRole.push_back(p);
        }
        // The eleven takes each role's first cards in list order, the bench its last. The forward on the
        // bench is of the quality above the others, so that he still betters the eleven's forwards once
        // the first matches and tasks have given them experience: the lineup lesson brings him on in a
        // forward's slot, and the side is the stronger for it.
        const bool forwards = role == 3;
        std::set<long long> picked;
        // The pool holds one role only, so the round over positions comes down to taking the
        // plainest in order, with chance among equals.
        for (const auto& p : pickPlayers(world, ofRole, kPerRole[role] - (forwards ? 1 : 0), false)) {
            picked.insert(p["playerId"].get<long long>());
            club["players"].push_back(card(world, teamId, p, 1));
        }
        if (forwards) {
            json rest = json::array(), better = json::array();
            long long plainest = std::numeric_limits<long long>::max();
            for (const auto& p : ofRole) {
                if (picked.count(p["playerId"].get<long long>())) continue;
                rest.push_back(p);
            }
            // Measured over all forwards, not only those left. With qualities 1, 1, 1, 2 and 3 the
            // three plain ones are already picked; against 1 both others count as better and the 2
            // is taken, whereas the lowest of the rest would be 2 and leave only the 3.
            for (const auto& p : ofRole) plainest = std::min(plainest, p["quality"].get<long long>());
            for (const auto& p : rest) {
                if (p["quality"].get<long long>() > plainest) better.push_back(p);
            }
            // If all remaining forwards are of the plainest quality, one of them is taken, so the
            // bench still gets its forward. Only an empty rest leaves the squad one card short.
            for (const auto& p : pickPlayers(world, better.empty() ? rest : better, 1, false)) {
                club["players"].push_back(card(world, teamId, p, 1));
            }
        }
    }
    fillLineups(world, club);
}

void Clubs::makeVeteran(World& world) {
    // Two rival clubs of computer accounts, to be the veteran's friends.
    std::vector<std::int64_t> rivals;
    for (const char* name : {"蓝湾猎鹰", "北岸铁卫"}) {
        auto account = "rival-" + std::to_string(rivals.size() + 1);
        if (!world.state()["accounts"].contains(account)) {
            rivals.push_back(world.createClub(account, name, 1));
        }
    }
    auto teamId = world.createClub(kVeteran, "夜灯竞技", 1);
    auto& club = *world.club(teamId);
    auto now = world.now();
    // The club was created as an ordinary one; its team and stat records are replaced whole, while
    // the fields set only at creation, such as the style in lineupId, stay.
    club["team"] = team(teamId, kVeteran, "夜灯竞技", kVeteranGrade, world);
    // He has come in three days running, today's gift taken: the sign-in screen shows days 1 to 3 done.
    club["team"]["signStatus"] = kVeteranSignStreak;
    club["team"]["signAwardStatus"] = kVeteranSignStreak;
    club["stat"] = stat(teamId, true, now);
    // With today's date still noted, settleDay would return at once and leave the new stat
    // record's daily counts at 0. Without any date it treats the club as just made, which fills
    // the counts and also keeps the free draw already marked as used.
    club.erase("countsDay");
    settleDay(world, club);
    club["first"] = false;
    auto catalogue = cataloguePlayers(world);
    club["players"] = json::array();
    for (const auto& p : pickPlayers(world, catalogue, 30, true)) {
        // Grades from the draw go straight into card(), which sets the level cap to the grade or
        // 30, whichever is higher. A card drawn at 34 is therefore at its cap, one drawn at 25 is
        // not; the search for the strongest card below depends on this.
        club["players"].push_back(card(world, teamId, p, static_cast<int>(world.random(20, 40))));
    }
    fillLineups(world, club);
    club["chips"] = json::array();
    for (const auto& p : pickPlayers(world, catalogue, 6, false)) {
        club["chips"].push_back({{"teamId", teamId}, {"playerId", p["playerId"]}, {"count", world.random(3, 25)}});
    }
    club["friends"] = json::array();
    for (auto rivalId : rivals) {
        const auto& rival = (*world.club(rivalId))["team"];
        club["friends"].push_back({{"teamId", teamId},
                                   {"friendId", rivalId},
                                   {"friendName", rival["teamName"]},
                                   {"type", 1},
                                   {"summary", ""},
                                   {"vip", 0},
                                   {"grade", rival["grade"]},
                                   {"figureurl", rival.value("figureurl", std::string())},
                                   {"maxCap", rival["maxCap"]},
                                   {"pkCount", 0},
                                   {"teamScore", 0},
                                   {"friendScore", 0},
                                   {"isOnline", false},
                                   {"teamName", rival["teamName"]},
                                   {"logoId", rival["logoId"]},
                                   {"nickName", rival["nickName"]},
                                   {"BrioFriend", false},
                                   {"capRank", 0},
                                   {"powerStatus", 0}});
    }
    // Of his two friends only 北岸铁卫 beat him while he was away (his log of friendly challenges says so).
    // His purse stands at what it held before those; the login that tells him of them pays them.
    club["gameTip"] = {{"teamId", teamId},
                       {"athleticsIntegral", kVeteranAwayArenaPoints},
                       {"assistFp", kVeteranAssistCoins},
                       {"loseFp", kVeteranLostCoins},
                       {"friendName1", "北岸铁卫"}};
    // The reverse of what settleAwayReport does: it adds the assist coins and takes off the lost
    // ones, which brings the purse back to exactly kVeteranCoins.
    club["team"]["fp"] = kVeteranCoins - kVeteranAssistCoins + kVeteranLostCoins;
    // The stars of every league he has played, as his records of the stages behind his frontiers count.
    club["circuitInfos"] = json::array();
    // Leagues without a star get no entry, so readers must take a missing type as 0 stars.
    for (int type = 1; type <= 15; ++type) {
        if (int stars = Career::leagueStars(world, club, type); stars > 0)
            club["circuitInfos"].push_back({{"type", type}, {"star", stars}});
    }
    auto day = std::int64_t{24} * 3600 * 1000;
    club["timerServices"] =
        json::array({{{"teamId", teamId}, {"serviceId", 1}, {"startTime", now - day}, {"endTime", now + 30 * day}},
                     {{"teamId", teamId}, {"serviceId", 2}, {"startTime", now - day}, {"endTime", now + 2 * day}}});
    club["unionServices"] = json::array({{{"serviceId", 1}, {"serviceGrade", 3}, {"teamId", teamId}, {"unionId", 1}}});
    club["giftPackage"] = json::array({{{"id", 900001},
                                        {"limitGrade", 1},
                                        {"limitCodeId", 0},
                                        {"rewardId", 0},
                                        {"reward", {{"fp", 50000}, {"fk", 100}}},
                                        {"description", "感谢一路相伴，老队员专属礼包。"},
                                        {"name", "老友礼包"},
                                        {"iconIndex", 192},
                                        {"type", 0},
                                        {"daily", false},
                                        {"limitValue", 0},
                                        {"limitCodeName", ""}}});
    // The coach in use: the second of the six, halfway up its third level.
    club["coach"] = {{"teamId", teamId},
                     {"coachId", 2},
                     {"status", 1},
                     {"grade", 3},
                     {"exp", 450},
                     {"maxExp", 900},
                     {"attack", 30},
                     {"organize", 20},
                     {"defend", 25},
                     {"morale", 80},
                     {"boostRate", 0},
                     {"maxFkBoost", Clubs::kCouponBoosts},
                     {"maxFpBoost", Clubs::kCoinBoosts},
                     {"createTime", now - 30 * day},
                     {"updateTime", now - day},
                     {"taskStatus", json::array({1, 1, 0, 0, 0, 0})},
                     {"maxTrainPoint", 120},
                     {"upgradeStatus", 0}};
    club["countDownData"] = {{"maxCount", false},  {"rewardDesc", "在线30分钟可领取5000金币"},
                             {"beginMenites", 30}, {"canGetReward", false},
                             {"activity", true},   {"fp", 5000}};
    club["props"] = json::array();
    for (const auto& id : catalogueRows(world, "t_prop", "id", 20)) {
        club["props"].push_back({{"id", id}, {"propId", id}, {"teamId", teamId}, {"count", world.random(1, 30)}});
    }
    club["missions"] = json::array();
    int n = 0;
    for (const auto& row : world.tables().rows("t_mission_define")) {
        auto id = row.number("id", 0);
        // n goes up before the body runs, so the eight missions see 1 to 8, and the third and
        // sixth get status 2.
        if (id > 0 && n++ < 8) {
            club["missions"].push_back({{"id", nextCardId(world)},
                                        {"teamId", teamId},
                                        {"missionDefineId", id},
                                        {"missionCategory", row.number("category", 1)},
                                        {"status", n % 3 == 0 ? 2 : 1},
                                        {"progress", 0}});
        }
    }
    // Comes before the search for the strongest card, so whatever this does to the cards' cap
    // counts in that choice.
    Equipment::furnishVeteran(world, club);
    // Two spare first-level copies of his strongest card at its level cap wait on the bench: the duplicates
    // its first break-through takes.
    const json* best = nullptr;
    for (const auto& c : club["players"]) {
        // Only a card that has reached its level cap and has not been broken through qualifies. If
        // none does, best stays null, the footballer becomes 0 and no spare cards are added.
        if (c.value("grade", 0) < c.value("maxLevel", 0) || c.value("breakCount", 0) != 0) continue;
        if (!best || c.value("cap", 0LL) > best->value("cap", 0LL)) best = &c;
    }
    // The number is copied out before cards are appended: push_back may move the array's storage,
    // and best would then point at freed memory.
    const long long footballer = best ? best->value("playerId", 0LL) : 0;
    for (const auto& p : catalogue) {
        if (footballer == 0 || p.value("playerId", 0LL) != footballer) continue;
        for (int copy = 0; copy < 2; ++copy) {
            // fillLineups does not run again after this, so the bench slot is set by hand. Left as
            // card() made it, a back's currPosition of 1 would place the spare in slot 1 at the
            // next count.
            json spare = card(world, teamId, p, 1);
            spare["currPosition"] = 0;  // on the bench, in no lineup
            club["players"].push_back(std::move(spare));
        }
        break;
    }
}

// Goes by the account's prefix alone. fieldClub makes "ranked-" accounts and makeVeteran "rival-"
// ones; a computer account with another prefix would be treated as a player's, and team() would
// give it the starting crest.
bool Clubs::isComputer(const std::string& account) {
    return account.starts_with("rival-") || account.starts_with("arena-") || account.starts_with("ranked-");
}

// Pictures are numbered from 1, hence the 1 added to the remainder. The same club keeps the same
// face without anything being stored.
std::string Clubs::figureOf(std::int64_t teamId) {
    return "/res/assets/dynamicAssets/img/manager_" + std::to_string(1 + teamId % kManagerFaces) + ".png";
}

// Credits the stamina points that have fallen due since the last call. Reading power without
// calling this first may show too little. With no period set nothing changes.
void Clubs::settleStamina(World& world, json& club) {
    auto& stat = club["stat"];
    const long long period = world.setting(1).value("timePerRecover", 0LL) * 60 * 1000;
    const int most = stat.value("maxPower", 100);
    int power = stat.value("power", 0);
    if (period <= 0) return;
    // A full bar needs no recovery time, and stamina above the maximum is left as it is.
    if (power >= most) {
        stat["nextRecoverPowertime"] = 0;
        return;
    }
    const auto now = world.now();
    long long next = stat.value("nextRecoverPowertime", 0LL);
    // No time is running, so the bar has just dropped below full: the first point comes a whole
    // period from now.
    if (next <= 0) next = now + period;
    // Steps from one due time to the next instead of counting from now, so part of a period is not
    // lost. With a period of 300000, next at 100000 and now at 700000, three points are added and
    // next becomes 1000000.
    while (power < most && next <= now) {
        ++power;
        next += period;
    }
    stat["power"] = power;
    stat["nextRecoverPowertime"] = power >= most ? 0 : next;
}

bool Clubs::settleDay(World& world, json& club) {
    constexpr long long kDayMs = 24LL * 3600 * 1000;
    // Days are whole 24-hour blocks of the world's clock in milliseconds, so the change of day
    // does not follow a local time zone.
    const long long today = world.now() / kDayMs;
    const bool making = !club.contains("countsDay");
    // Makes repeated calls on one day harmless, and also does nothing if the clock has gone back
    // to an earlier day. The return value tells whether a new day was begun.
    if (!making && club.value("countsDay", 0LL) >= today) return false;
    club["countsDay"] = today;
    auto& stat = club["stat"];
    // The day's free draws of the normal pack start again; a club keeps those it was made with.
    if (!making) stat["dailyNormalCard"] = 0;
    // Fills a count up to its daily number without cutting what is above it: with a daily 5, a
    // count of 2 becomes 5 and one of 7 stays 7. The refill and friendly counts below are set
    // outright, so nothing of them carries over.
    const auto atLeast = [&](const char* key, int full) { stat[key] = std::max(stat.value(key, 0), full); };
    atLeast("challengeTimes", world.setting(28).value("maxTimes", 0));
    atLeast("battleNetChallengeCount", world.setting(2001).value("max_times", 0));
    stat["challengeCount"] = kArenaRefillsADay;
    stat["dailyFriendGameCount"] = kFriendlyMatchesADay;
    stat["dailyFillPowerCount"] = 0;
    world.changed();
    return true;
}

namespace {

// The seconds the online gift still needs, counted up to `until` when a count runs.
long long onlineGiftLeft(const json& club, long long until) {
    const auto& gift = club["countDownData"];
    // countDownLeft, in seconds, is the exact figure once it exists; beginMenites is in whole
    // minutes and only serves as the start.
    long long left =
        club.contains("countDownLeft") ? club.value("countDownLeft", 0LL) : gift.value("beginMenites", 0LL) * 60;
    // Milliseconds are cut to whole seconds: 600 left, started at 10000 and read at 100500 leaves
    // 510. An `until` before the start counts as no time passed, so a clock set back does not
    // lengthen the wait.
    if (club.contains("countDownSince")) left -= std::max(0LL, until - club.value("countDownSince", 0LL)) / 1000;
    return std::max(0LL, left);
}

}  // namespace

// Starts the count for a connection, after settling what earlier time online has earned. The club
// then remembers the connection, so that only this one can stop the count.
void Clubs::startOnlineGift(World& world, json& club, std::uint64_t connection) {
    auto& gift = club["countDownData"];
    if (!gift.is_object()) return;
    const long long now = world.now();
    // A count still open means the last connection was not stopped in the usual way. It is
    // credited only up to the last sign of life, not up to now, since otherwise time spent away
    // would count as online.
    if (club.contains("countDownSince")) {
        const long long seen = std::max(club.value("countDownSince", 0LL), club.value("countDownSeen", 0LL));
        club["countDownLeft"] = onlineGiftLeft(club, std::min(now, seen));
    } else {
        club["countDownLeft"] = onlineGiftLeft(club, now);
    }
    const long long left = club.value("countDownLeft", 0LL);
    if (!gift.value("maxCount", false) && gift.value("activity", false)) {
        // Seconds are rounded up to minutes: 61 shows as 2, 60 as 1 and only 0 as 0, so the
        // display does not reach 0 before the gift can be taken.
        gift["beginMenites"] = (left + 59) / 60;
        gift["canGetReward"] = left == 0;
    }
    club["countDownSince"] = now;
    club["countDownSeen"] = now;
    club["countDownConnection"] = connection;
    world.changed();
}

void Clubs::stopOnlineGift(World& world, json& club, std::uint64_t connection) {
    // A connection that was replaced by a newer one may close later. Its number no longer matches,
    // so its closing leaves the newer count running.
    if (!club.contains("countDownSince") || club.value("countDownConnection", std::uint64_t{0}) != connection) return;
    club["countDownLeft"] = onlineGiftLeft(club, world.now());
    club.erase("countDownSince");
    club.erase("countDownSeen");
    club.erase("countDownConnection");
    world.changed();
}

void Clubs::offerOnlineGift(World& world, json& club, int minutes) {
    club["countDownLeft"] = static_cast<long long>(minutes) * 60;
    // A running count starts again from now. With the old start kept, the time already spent on
    // the previous gift would be taken off the new one too.
    if (club.contains("countDownSince")) {
        club["countDownSince"] = world.now();
        club["countDownSeen"] = world.now();
    }
    world.changed();
}

void Clubs::seenOnline(World& world, json& club) {
    // The sign of life that startOnlineGift relies on when a count was left open: the longer the
    // gap between calls, the more online time such a break can lose.
    if (club.contains("countDownSince")) club["countDownSeen"] = world.now();
}

// Pays what the report of the time away lists: coins won less coins lost, never below an empty
// purse, and arena points if there are any. The report itself stays in the club, so a second call
// would pay again; the caller must see to it that it runs once.
void Clubs::settleAwayReport(json& club) {
    if (!club.contains("gameTip")) return;
    const auto& tip = club["gameTip"];
    auto& team = club["team"];
    const long long coins = tip.value("assistFp", 0LL) - tip.value("loseFp", 0LL);
    team["fp"] = std::max(0LL, team.value("fp", 0LL) + coins);
    if (const long long points = tip.value("athleticsIntegral", 0LL); points > 0) {
        auto& arena = Competitions::arenaRecord(club);
        arena["points"] = arena.value("points", 0LL) + points;
    }
}

// Gathers copies, so later changes to the club do not reach a snapshot already made. Lists that
// are absent go out as empty arrays, but team, stat and countDownData must exist: reading a
// missing key of a const object has no defined result. gameTip is sent only when there is one.
json Clubs::snapshot(World& world, const json& club) {
    json info = {{"configs", world.state()["settings"]},
                 {"team", club["team"]},
                 {"stat", club["stat"]},
                 {"first", club.value("first", false)},
                 {"circuitInfos", club.value("circuitInfos", json::array())},
                 {"playerList", club.value("players", json::array())},
                 {"playerChipList", club.value("chips", json::array())},
                 {"unionServices", club.value("unionServices", json::array())},
                 {"giftPackage", club.value("giftPackage", json::array())},
                 {"countDownData", club["countDownData"]}};
    if (club.contains("gameTip")) {
        info["gameTip"] = club["gameTip"];
    }
    return {{"info", std::move(info)},
            {"isPking", club.value("isPking", false)},
            {"timerServices", club.value("timerServices", json::array())}};
}

// Experience the card yields when given up. At quality 4 and grade 3 an ordinary card gives 50 × 5
// × 3 = 750; a baby gives 300 × 5 = 1500 at any grade. A grade below 1 counts as 1.
long long Clubs::outExp(const json& p, int grade) {
    constexpr long long kBabyType = 2;
    const long long q = p.value("quality", 0LL);
    return p.value("type", 1LL) == kBabyType ? 300 * (q + 1) : 50 * (q + 1) * std::max(grade, 1);
}

void Clubs::valueCards(World& world, json& club) {
    if (!club["players"].is_array()) return;
    std::map<long long, json> rows;
    for (auto& card : club["players"]) {
        if (card.value("outExp", 0LL) > 0) continue;
        // The catalogue is read only when the first card without a value turns up, then kept for
        // the rest of the loop. A club whose cards all have their value costs no table read.
        if (rows.empty())
            for (const auto& p : cataloguePlayers(world)) rows[p.value("playerId", 0LL)] = p;
        auto row = rows.find(card.value("playerId", 0LL));
        if (row != rows.end()) card["outExp"] = outExp(row->second, card.value("grade", 1));
    }
}

// Total experience at which a grade begins, the same scale card() writes: grade 1 at 0, grade 4 at
// 300. Both places have to change together, or new cards would start with a wrong bar.
long long Clubs::gradeExp(int grade) {
    return grade <= 1 ? 0 : 100LL * (grade - 1);
}

int Clubs::growCard(World& world, const json& club, json& card, long long experience) {
    json p;
    for (const auto& row : cataloguePlayers(world))
        if (row.value("playerId", 0LL) == card.value("playerId", 0LL)) p = row;
    // A footballer missing from the catalogue has no base values to grow from: the card stays
    // untouched, the experience is not added, and the result 0 reads like no grade gained.
    if (p.is_null()) return 0;
    json base = json::object();
    for (const auto& row : world.tables().rows("t_player_config")) {
        // If several rows share the quality, the last readable one counts. If none fits, base
        // stays an empty object and the defaults below apply.
        if (row.number("quality", 1) != p.value("quality", 0LL)) continue;
        auto parsed = json::parse(row.text("baseData", 2), nullptr, false);
        if (parsed.is_object()) base = parsed;
    }
    const int grade = card.value("grade", 1);
    const int maxLevel = card.value("maxLevel", 30);
    long long exp = card.value("exp", 0LL) + std::max(0LL, experience);
    // With 200 experience a grade 1 card passes the 100 of grade 2 but only equals the 200 of
    // grade 3, so it stops at 2; 201 would take it to 3.
    int reach = grade;
    // A total exactly at a threshold stays below it, as the training screen previews it.
    while (reach < maxLevel && exp > gradeExp(reach + 1)) ++reach;
    // At the level cap the card keeps all it was given, as the training screen previews it: a card whose
    // bar stood full one level below its cap gains its last level and the whole of the vice cards'
    // experience, not a level for "+0". What lies past the cap counts once a break-through raises it.
    // Each group value grows by its share of the growth up to the base maximum grade.
    const int m = std::max(base.value("maxGrade", 30) - 1, 1);
    // The ratio is in thousandths: 1500 means half as much again over all grades. With a maximum
    // grade of 30, a catalogue value of 580 and three grades gained, the attribute rises by 3 ×
    // 0.5 × 580 / 29 = 30.
    const double r = base.value("upgradeCapRatio", 1500) / 1000.0 - 1;
    // Growth is reckoned from the catalogue value, not from the card's present one, so it is
    // linear and what other sources have added to the card is kept without being multiplied.
    for (const char* a : {"attack", "organize", "defense", "goalkeep"}) {
        const double b = p.value(a, 0.0);
        card[a] = card.value(a, 0LL) + std::llround((reach - grade) * r * b / m);
    }
    card["grade"] = reach;
    card["exp"] = exp;
    // At the level cap the bar's end follows the experience when that lies beyond the last
    // threshold, so the bar shows full instead of overrunning.
    card["maxExp"] = reach >= maxLevel ? std::max(gradeExp(maxLevel), exp) : gradeExp(reach + 1);
    card["outExp"] = outExp(p, reach);
    // Last, because the strength has to be taken from the grade and attributes just written. The
    // club is passed along for what the card wears.
    Equipment::recountCap(world, club, card);
    return reach - grade;
}

json Clubs::catalogue(const World& world) {
    return cataloguePlayers(world);
}

}  // namespace sandbox
