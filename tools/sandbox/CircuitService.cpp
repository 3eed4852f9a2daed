// The career: the stage table that every club shares (the leagues, the legend copies and the all-star
// groups), the club's records on them, its first clears, the full-star card flips, and the two reward
// players of the first league; and what a won stage changes in the club.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "Career.h"
#include "Clubs.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The three crown thresholds of each league type 1 to 15; a league holds as many stages as its third
// threshold needs at three stars each.
constexpr std::array<int, 45> kCrowns = {20, 40, 60, 18, 36, 54, 20, 40, 60, 20, 40, 60, 20, 40, 60,
                                         14, 28, 42, 20, 40, 60, 20, 40, 60, 21, 22, 63, 25, 50, 75,
                                         6,  12, 18, 6,  12, 18, 6,  12, 18, 6,  12, 18, 6,  12, 18};
constexpr int kLeagueTypes = 15;
// The reward players of league 1's last stage, its clearing card then its domination card: the last two
// footballers of the catalogue.
json leagueOneRewardPlayers(const World& world) {
    json ids = json::array();
    for (const auto& row : world.tables().rows("t_player")) {
        if (auto id = row.number("playerId", 0); id > 0) ids.push_back(id);
    }
    while (ids.size() > 2) ids.erase(ids.begin());
    return ids;
}

}  // namespace

int Career::rivalOf(const std::string& teamName) {
    const int n = Clubs::computerNameIndex(teamName);
    return n >= 0 && n < Clubs::kStageNames ? n : -1;
}

namespace {

int stagesOf(int type) {
    return kCrowns[static_cast<std::size_t>(type - 1) * 3 + 2] / 3;
}

void addOtherModes(const World& world, json& list);
int lastStageOf(int type);

// Stage ids run on from 1 across the fifteen league types; each next stage's rival is stronger.
json stageTable(const World& world) {
    json list = json::array();
    int id = 1;
    for (int type = 1; type <= kLeagueTypes; ++type) {
        const int count = stagesOf(type);
        for (int order = 1; order <= count; ++order, ++id) {
            json stage = {{"circuitId", id},
                          {"teamId", 900000 + id},
                          // Each stage its own club: a name met on two stages would be one club at two strengths.
                          {"teamName", Clubs::computerName(id)},
                          {"clubName", Clubs::computerName(id)},
                          {"teamCap", Career::rivalStrength(world, id)},
                          {"teamLogoId", Clubs::computerLogo(id)},
                          {"teamCurrLineup", 1 + id % 3},
                          {"teamCurrLineipGrade", 1 + id / 20},
                          {"circuitMode", 0},
                          {"circuitType", type},
                          {"circuitOrder", order},
                          {"costPower", type <= 5 ? 5 : 10},
                          {"pkCountDay", type <= 5 ? 0 : 5},
                          {"rewardPlayers", json::array()}};
            // What a league match pays: coins and experience, and a baby card for a clear win.
            stage["circuitInfo"] = "金币、经验、球员卡";
            if (type == 1 && order == count) stage["rewardPlayers"] = leagueOneRewardPlayers(world);
            if (order % 4 == 0) {
                stage["pkArardTimes"] = 5;
                stage["pkTimesArard"] = 1;
            }
            list.push_back(std::move(stage));
        }
    }
    addOtherModes(world, list);
    return list;
}

// Legend copy n holds the stages n x 1000 + 1 to + 8, as many as its third crown (24 stars) needs at three
// stars each; each copy's rivals are stronger than the last's.
constexpr int kLegendCopies = 4, kLegendStages = 8, kLeagueMode = 0, kLegendMode = 1;
constexpr std::array<const char*, kLegendCopies> kLegendRivals = {"黄金一代", "铁血军团", "桑巴之魂", "无冕之王"};
// The all-star groups, by the code of the activity that opens each, with their stage counts; their ids
// lie below the legend copies' so they are never taken for one.
constexpr std::array<std::pair<int, int>, 3> kAllStarGroups = {{{4, 3}, {5, 2}, {6, 3}}};
constexpr int kAllStarFirstId = 901, kAllStarMode = 2;
constexpr long long kDayMs = 24LL * 3600 * 1000;
// The European club tower's floors are the circuits 501 to 510, as the tower's setting lists them; its rivals
// are the great clubs, each floor a little stronger.
constexpr int kTowerFirstId = 501, kTowerFloors = 10, kModeTower = 3;
constexpr std::array<const char*, kTowerFloors> kTowerRivals = {
    "阿尔卑斯竞技", "多瑙河联",   "莱茵铁卫",   "伊比利亚之星", "亚平宁雄鹰",
    "塞纳河流浪者", "泰晤士炮手", "巴尔干勇士", "北海维京",     "地中海之王"};

json rival(int id, int mode, int type, int order, long long cap, const std::string& name) {
    return {{"circuitId", id},
            {"teamId", 900000 + id},
            {"teamName", name},
            {"clubName", name},
            {"teamCap", cap},
            {"teamLogoId", Clubs::computerLogo(id)},
            {"teamCurrLineup", 1 + id % 3},
            {"teamCurrLineipGrade", 1 + order / 3},
            {"circuitMode", mode},
            {"circuitType", type},
            {"circuitOrder", order},
            {"costPower", mode == 1 ? 6 : 8},
            {"pkCountDay", mode == 1 ? 3 : 0},
            {"rewardPlayers", json::array()}};
}

void addOtherModes(const World& world, json& list) {
    int id = kAllStarFirstId;
    for (const auto& [type, count] : kAllStarGroups) {
        for (int order = 1; order <= count; ++order, ++id) {
            // Each group's rivals a little stronger than the last's, each stage than the one before.
            const auto cap = Career::rivalStrength(world, 15 + 10 * order + 5 * (type - kAllStarGroups[0].first));
            // Named after the league stages, from the same table.
            json stage = rival(id, 2, type, order, cap,
                               Clubs::computerName(lastStageOf(kLeagueTypes) + 1 + id - kAllStarFirstId));
            stage["circuitInfo"] = "金币、经验、球员卡";
            list.push_back(std::move(stage));
        }
    }
    for (int floor = 1; floor <= kTowerFloors; ++floor) {
        // Between the strengths of two league stages, so that no great club reads as a copy of a league rival.
        const auto cap = (Career::rivalStrength(world, 2 * floor) + Career::rivalStrength(world, 2 * floor + 1)) / 2;
        json stage = rival(kTowerFirstId + floor - 1, kModeTower, 1, floor, cap,
                           kTowerRivals[static_cast<std::size_t>(floor - 1)]);
        stage["circuitInfo"] = "金币、道具、经验";
        list.push_back(std::move(stage));
    }
    for (int copy = 1; copy <= kLegendCopies; ++copy) {
        for (int order = 1; order <= kLegendStages; ++order) {
            const int sid = copy * 1000 + order;
            // A fifth stronger than the league stage of its place, each copy a league's twenty stages further on.
            const auto cap = Career::rivalStrength(world, 20 * (copy - 1) + order) * 6 / 5;
            json stage = rival(sid, 1, copy, order, cap,
                               std::string(kLegendRivals[static_cast<std::size_t>(copy - 1)]) + std::to_string(order));
            stage["circuitInfo"] = "传奇球员碎片×" + std::to_string(order);
            list.push_back(std::move(stage));
        }
    }
}

int lastStageOf(int type) {
    int last = 0;
    for (int t = 1; t <= type; ++t) last += stagesOf(t);
    return last;
}

// The frontier of a league type's group: the leagues, the top circuits or the super circuits.
const char* scheduleField(int type) {
    return type <= 5 ? "circuitSchedule" : type <= 10 ? "circuitWorldSchedule" : "circuitSuperSchedule";
}

const Services::Answer queryCircuitData("CircuitService.queryCircuitData", [](Call& call) {
    json reply = {{"list", stageTable(call.world)}};
    reply["firstlist"] = call.club().value("firstCircuits", json::array());
    return reply;
});

// The club's records on the stages of one league, as the stage list counts them won.
// A club's record of a stage: its own when it has played it, else, for a stage behind its frontier (a
// club made further on, as the veteran), one won with stars that follow the stage.
json recordOf(const json& club, int circuitId, int type, bool behindFrontier) {
    for (const auto& record : club.value("circuits", json::array()))
        if (record.value("circuitId", 0) == circuitId) return record;
    if (!behindFrontier) return nullptr;
    return {{"circuitId", circuitId}, {"teamId", club["team"].value("teamId", 0)},
            {"npcLeagueType", type},  {"star", 1 + (circuitId * 7) % 3},
            {"pkCount", 0},           {"pkTotalCount", 1 + circuitId % 4},
            {"allStarTimes", 0}};
}

int scheduleOf(const json& stat, int type) {
    return stat.value(scheduleField(type), 0);
}

const Services::Answer queryListByType("CircuitService.queryListByType", [](Call& call) {
    const auto type = static_cast<int>(call.number("leagueType"));
    auto& club = call.club();
    const int frontier = scheduleOf(club["stat"], type);
    json list = json::array();
    for (const auto& stage : stageTable(call.world)) {
        if (stage["circuitMode"] != 0 || stage["circuitType"] != type) continue;
        const int id = stage["circuitId"];
        if (auto record = recordOf(club, id, type, id < frontier); !record.is_null())
            list.push_back(Career::withToday(call.world, club, std::move(record)));
    }
    return json{{"list", list}};
});

// The club's records of the legend stages: those it has played, and every stage behind its legend frontier.
const Services::Answer queryCircuitFBListByStart("CircuitService.queryCircuitFBListByStart", [](Call& call) {
    auto& club = call.club();
    const int frontier = club["stat"].value("circuitFBSchedule", 0);
    json list = json::array();
    for (const auto& stage : stageTable(call.world)) {
        if (stage["circuitMode"] != 1) continue;
        const int id = stage["circuitId"];
        if (auto record = recordOf(club, id, stage["circuitType"], id < frontier); !record.is_null())
            list.push_back(Career::withToday(call.world, club, std::move(record)));
    }
    return json{{"list", list}};
});

// The club's all-star records: only the stages it has played.
const Services::Answer queryAllStarData("CircuitService.queryAllStarData", [](Call& call) {
    json list = json::array();
    for (const auto& record : call.club().value("circuits", json::array()))
        if (record.value("circuitId", 0) >= kAllStarFirstId && record.value("circuitId", 0) < 1000)
            list.push_back(Career::withToday(call.world, call.club(), record));
    return json{{"list", list}};
});

// The card-flip gifts of a circuit's full stars: five cards of coins and coupons, of which a flip names one.
constexpr int kGiftCoins = 2, kGiftCoupons = 6;
constexpr int kSecondFlipCoupons = 10, kFlipsPerReward = 2;
json fullStarGifts(int circuitId) {
    json cards = json::array();
    const std::array<std::pair<int, int>, 5> gifts = {
        {{kGiftCoins, 20000}, {kGiftCoupons, 50}, {kGiftCoins, 50000}, {kGiftCoupons, 100}, {kGiftCoins, 100000}}};
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        cards.push_back({{"id", circuitId * 10 + static_cast<int>(i)},
                         {"giftType", gifts[i].first},
                         {"giftValue", gifts[i].second},
                         {"acquireRate", 20}});
    }
    return cards;
}

const Services::Answer queryFullStarAward("CircuitService.queryFullStarAward", [](Call& call) {
    return json{{"halfPass", fullStarGifts(static_cast<int>(call.number("circuitId")))}};
});

// A flip takes the reward: the circuit's bit of the domination field is set (the legend copies' field for
// a legend stage) and the statistics go out before the answer, so the mark does not come back. The first
// flip is free, the second costs coupons, and there is no third; the gift drawn is paid into the club.
const Services::Answer getFullStarAward("CircuitService.getFullStarAward", [](Call& call) {
    const auto circuitId = static_cast<int>(call.number("circuitId"));
    auto& club = call.club();
    auto& stat = club["stat"];
    auto& team = club["team"];
    const bool legend = circuitId >= 1000;
    int bit = legend ? circuitId / 1000 : 0;
    if (!legend) {
        for (const auto& stage : stageTable(call.world))
            if (stage["circuitId"] == circuitId) bit = stage["circuitType"];
    }
    if (bit == 0) throw ServiceError{1200004, "no such circuit"};
    auto& flips = club["fullStarFlips"][std::to_string(circuitId)];
    const int done = flips.is_number() ? flips.get<int>() : 0;
    if (done >= kFlipsPerReward) throw ServiceError{1200005, "no flips left"};
    if (done == 1) {
        if (team.value("fk", 0LL) < kSecondFlipCoupons) throw ServiceError{1200006, "not enough coupons"};
        team["fk"] = team.value("fk", 0LL) - kSecondFlipCoupons;
    }
    flips = done + 1;
    const char* field = legend ? "circuitFBDominate" : "circuitDominate";
    stat[field] = stat.value(field, 0) | (1 << bit);
    const auto cards = fullStarGifts(circuitId);
    const auto& gift = cards[static_cast<std::size_t>(call.world.random(0, static_cast<long long>(cards.size()) - 1))];
    const char* purse = gift["giftType"] == kGiftCoins ? "fp" : "fk";
    team[purse] = team.value(purse, 0LL) + gift["giftValue"].get<long long>();
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    call.push("TeamService.userTeamUpdated", team);
    return json{{"hf", gift}};
});

// A claim of league 1's reward players: kind 1 once the league is cleared, kind 2 once it is dominated.
// The new reward bits go out before the answer, so the client does not offer the same card again.
const Services::Answer getCircuitReward("CircuitService.getCircuitReward", [](Call& call) {
    auto& club = call.club();
    auto& stat = club["stat"];
    const auto kind = call.number("type");
    if (kind != 1 && kind != 2) throw ServiceError{1200001, "no such reward"};
    const int bit = 1 << (kind - 1);
    const int status = stat.value("circuitRewardStatus", 0);
    if (status & bit) throw ServiceError{1200002, "reward already claimed"};
    const bool due = kind == 1 ? stat.value("circuitSchedule", 0) > lastStageOf(1) : [&] {
        for (const auto& info : club.value("circuitInfos", json::array()))
            if (info.value("type", 0) == 1) return info.value("star", 0) >= kCrowns[2];
        return false;
    }();
    if (!due) throw ServiceError{1200003, "reward not earned"};
    stat["circuitRewardStatus"] = status | bit;
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    return json{{"result", 0}};
});

}  // namespace

int Career::shownStars(const World& world, const json& club, int circuitId) {
    const json row = stage(world, circuitId);
    if (row.is_null()) return 0;
    const int mode = row.value("circuitMode", 0), type = row.value("circuitType", 1);
    const auto& stat = club["stat"];
    const int frontier = mode == 0   ? scheduleOf(stat, type)
                         : mode == 1 ? stat.value("circuitFBSchedule", 0)
                                     : stat.value("circuitSchedule", 0);
    const json record = recordOf(club, circuitId, type, circuitId < frontier);
    return record.is_null() ? 0 : record.value("star", 0);
}

int Career::firstStageOf(int type) {
    return lastStageOf(type - 1) + 1;
}

int Career::leagueStars(const World& world, const json& club, int type) {
    const int frontier = scheduleOf(club["stat"], type);
    int stars = 0;
    for (const auto& stage : stageTable(world)) {
        if (stage["circuitMode"] != 0 || stage["circuitType"] != type) continue;
        const int id = stage["circuitId"];
        if (auto record = recordOf(club, id, type, id < frontier); !record.is_null()) stars += record.value("star", 0);
    }
    return stars;
}

json Career::stage(const World& world, int circuitId) {
    for (auto& stage : stageTable(world)) {
        if (stage.value("circuitId", 0) == circuitId) return stage;
    }
    return nullptr;
}

long long Career::rivalStrength(const World& world, int circuitId) {
    // A new club's eleven is of the catalogue's plainest players; the first stages' rivals are a third
    // weaker than that, and each stage adds 1.3 % of it.
    static const char* kAttributes[] = {"shoot",        "breakThrough", "attack",  "pass", "velocity", "organize",
                                        "interception", "slideTackle",  "defense", "save", "hitOut",   "goalkeep"};
    constexpr auto kByName = static_cast<std::size_t>(-1);
    long long plainest = -1;
    for (const auto& row : world.tables().rows("t_player")) {
        if (row.number("playerId", kByName) <= 0) continue;
        const auto q = row.number("quality", kByName);
        if (plainest < 0 || q < plainest) plainest = q;
    }
    double sum = 0;
    int count = 0;
    for (const auto& row : world.tables().rows("t_player")) {
        if (row.number("playerId", kByName) <= 0 || row.number("quality", kByName) != plainest) continue;
        nlohmann::json card = {{"position", row.number("position", kByName)}};
        for (const char* a : kAttributes) card[a] = row.number(a, kByName);
        sum += static_cast<double>(Clubs::cardStrength(card));
        ++count;
    }
    const double eleven = count > 0 ? 11 * sum / count : 11000;
    return std::lround(eleven * (0.67 + 0.013 * (circuitId - 1)));
}

namespace {

// The club's record of a stage, made (no stars yet) when it has none: a league stage's first record also counts
// as its first clear.
json& recordFor(json& club, const json& stage) {
    const int circuitId = stage.value("circuitId", 0);
    auto& records = club["circuits"];
    if (!records.is_array()) records = json::array();
    for (auto& r : records) {
        if (r.value("circuitId", 0) == circuitId) return r;
    }
    records.push_back({{"circuitId", circuitId},
                       {"teamId", club["team"]["teamId"]},
                       {"npcTeamId", stage["teamId"]},
                       {"npcTeamName", stage["teamName"]},
                       {"npcLeagueType", stage.value("circuitType", 1)},
                       {"npcLeagueOrder", stage["circuitOrder"]},
                       {"pkCount", 0},
                       {"pkTotalCount", 0},
                       {"star", 0},
                       {"allStarTimes", 0}});
    if (stage.value("circuitMode", 0) == 0) {
        auto& firsts = club["firstCircuits"];
        if (!firsts.is_array()) firsts = json::array();
        firsts.push_back(circuitId);
    }
    return records.back();
}

}  // namespace

int Career::fightsToday(const World& world, const json& club, int circuitId) {
    if (!club.contains("stageFights") || !club["stageFights"].is_object()) return 0;
    const auto& fights = club["stageFights"];
    const auto it = fights.find(std::to_string(circuitId));
    if (it == fights.end() || !it->is_object() || it->value("day", -1LL) != world.now() / kDayMs) return 0;
    return it->value("count", 0);
}

json Career::withToday(const World& world, const json& club, json record) {
    if (!record.is_object()) return record;
    const int circuitId = record.value("circuitId", 0);
    if (circuitId >= kAllStarFirstId && circuitId < 1000)
        record["allStarTimes"] = fightsToday(world, club, circuitId);
    else
        record["pkCount"] = fightsToday(world, club, circuitId);
    return record;
}

void Career::countFight(Call& call, int circuitId) {
    auto& club = call.club();
    // The day's fights of the stage, counted won or lost, start again on each new day of the server clock.
    const int today = fightsToday(call.world, club, circuitId) + 1;
    club["stageFights"][std::to_string(circuitId)] = {{"day", call.world.now() / kDayMs}, {"count", today}};
    call.world.changed();
}

void Career::recordFight(Call& call, int circuitId, bool won, int stars) {
    const json stage = Career::stage(call.world, circuitId);
    if (stage.is_null()) return;
    const int mode = stage.value("circuitMode", 0);
    if (mode != kLeagueMode && mode != kLegendMode && mode != kAllStarMode) return;
    countFight(call, circuitId);
    auto& club = call.club();
    // A league stage: a win makes or raises its record, which then carries the day's count; a loss leaves the
    // records as they were, and the stage list shows the count when it next asks for them.
    if (mode == kLeagueMode) {
        if (won) recordWin(call, circuitId, stars);
        return;
    }
    if (mode == kLegendMode) {
        if (won) return recordWin(call, circuitId, stars);
        // A lost legend fight makes no record (a record is a cleared stage); the record the club holds, its own
        // or one behind its legend frontier, goes out with the day's count.
        const int frontier = club["stat"].value("circuitFBSchedule", 0);
        if (auto r = recordOf(club, circuitId, stage.value("circuitType", 1), circuitId < frontier); !r.is_null())
            call.push("CircuitService.circuitUpdated", withToday(call.world, club, std::move(r)));
        return;
    }
    // An all-star stage keeps its best stars and the day's plays, and nothing else of the club moves.
    auto& record = recordFor(club, stage);
    record["pkTotalCount"] = record.value("pkTotalCount", 0) + 1;
    if (won) record["star"] = std::max(record.value("star", 0), std::clamp(stars, 1, 3));
    record = withToday(call.world, club, record);
}

void Career::recordWin(Call& call, int circuitId, int stars) {
    const json stage = Career::stage(call.world, circuitId);
    if (stage.is_null()) return;
    auto& club = call.club();
    const int type = stage.value("circuitType", 1);
    json* record = &recordFor(club, stage);
    const bool legend = stage.value("circuitMode", 0) == kLegendMode;
    // The day's fights, won or lost, are counted by recordFight; the record carries them.
    (*record)["pkTotalCount"] = record->value("pkTotalCount", 0) + 1;
    (*record)["star"] = std::max(record->value("star", 0), std::clamp(stars, 1, 3));
    if (stars >= 3 && !legend) (*record)["allStarTimes"] = record->value("allStarTimes", 0) + 1;
    *record = withToday(call.world, club, *record);

    auto& stat = club["stat"];
    if (stage.value("circuitMode", 0) == kLegendMode) {
        // A legend stage moves only the legend frontier: on to the next stage, or past a copy's last stage to
        // the next copy's first; the last copy's last stage stays the frontier. The career is not touched.
        const int copy = circuitId / 1000, order = circuitId % 1000;
        const int next = order < kLegendStages  ? circuitId + 1
                         : copy < kLegendCopies ? (copy + 1) * 1000 + 1
                                                : circuitId;
        stat["circuitFBSchedule"] = std::max(stat.value("circuitFBSchedule", 0), next);
        call.world.changed();
        call.push("CircuitService.circuitUpdated", *record);
        return;
    }
    const char* schedule = scheduleField(type);
    stat[schedule] = std::max(stat.value(schedule, 0), circuitId + 1);
    const int leagueStars = Career::leagueStars(call.world, club, type);
    auto& infos = club["circuitInfos"];
    if (!infos.is_array()) infos = json::array();
    bool found = false;
    for (auto& info : infos) {
        if (info.value("type", 0) == type) {
            info["star"] = leagueStars;
            found = true;
        }
    }
    if (!found) infos.push_back({{"type", type}, {"star", leagueStars}});
    call.world.changed();
    call.push("CircuitService.circuitInfosUpdated", infos);
    call.push("CircuitService.circuitFirstsUpdated", club["firstCircuits"]);
}

}  // namespace sandbox
