// The union match's season: the own union's and club's standing, the club's log of matches, the club and
// union rankings, and cheering for a union, open on Mondays of the sandbox clock (or when the state says
// so under "unionMatch": {"cheerOpen": true}); "state" there sets the season's state (2 while the rewards
// go out).
#include "Clubs.h"
#include "Services.h"
#include "Unions.h"
#include "World.h"

#include <algorithm>
#include <ctime>

namespace sandbox {

using json = nlohmann::json;

namespace {

// Both prices go out in enterBattleUnion's reply and are charged by cheer, so the price shown and
// the price paid come from the same constants.
constexpr int kCheerFk = 20, kCheerFp = 50000;
constexpr int kErrNotCheerTime = 2700006, kErrCheered = 2700007, kErrShort = 2700008;

// Returns a live reference into the world's state. A missing or non-object entry is replaced by an
// empty object, so callers can use value and contains on it without a check of their own.
json& season(World& world) {
    auto& s = world.state()["unionMatch"];
    if (!s.is_object()) s = json::object();
    return s;
}

// The club's own season record, made with its starting numbers on first use, so even a plain look
// can write to the club. An existing object is returned untouched: a field added to these defaults
// does not reach clubs that already have a record.
json& record(json& club) {
    auto& r = club["unionMatch"];
    if (!r.is_object())
        r = {{"reputation", 120},      {"winNumChallenge", 3},  {"winNumChallenged", 1},   {"failNumChallenge", 2},
             {"failNumChallenged", 0}, {"logs", json::array()}, {"cheered", json::array()}};
    return r;
}

// One row in the shape of the club ranking. The rank is left at 0 here, and enterBattleUnion fills
// it in on its own copy.
json userTeam(json& club) {
    const auto& t = club["team"];
    auto& r = record(club);
    return {{"teamId", t.value("teamId", 0)},
            {"unionId", t.value("unionId", 0)},
            {"logoId", t.value("logoId", 1)},
            {"teamName", t.value("teamName", "")},
            {"reputation", r["reputation"]},
            {"winNumChallenge", r["winNumChallenge"]},
            {"winNumChallenged", r["winNumChallenged"]},
            {"failNumChallenge", r["failNumChallenge"]},
            {"failNumChallenged", r["failNumChallenged"]},
            {"showAi", 0},
            {"rank", 0},
            {"rankLast", 0}};
}

// The clubs of the season by honour, the own club among them.
json teamRanks(Call& call) {
    // Honour falls by 90 a place, so i = 0 holds 900 and i = 8 holds 180; a fresh club with 120
    // starts below them. The clubs are dealt over unions 1 to 4 in turn.
    json list = json::array();
    for (int i = 0; i < kSeasonClubs; ++i) {
        const auto& t = seasonClub(call.world, i);
        list.push_back({{"teamId", t.value("teamId", 0LL)},
                        {"unionId", i % 4 + 1},
                        {"logoId", t.value("logoId", 1)},
                        {"teamName", t.value("teamName", "")},
                        {"reputation", 900 - i * 90}});
    }
    // Added last on purpose: the stable sort keeps equal rows in order, so an own club at 180
    // stands behind the season club with 180.
    list.push_back(userTeam(call.club()));
    std::stable_sort(list.begin(), list.end(),
                     [](const json& a, const json& b) { return a["reputation"] > b["reputation"]; });
    return list;
}

// The same unions for every club, but battleCheer depends on who asks: it is true for the unions
// in the caller's own cheered list.
json unionRanks(Call& call) {
    json list = json::array();
    const auto& cheered = record(call.club())["cheered"];
    for (const auto& u : unionsOf(call.world)) {
        const auto id = u.value("unionId", 0);
        list.push_back({{"battleCheer", std::find(cheered.begin(), cheered.end(), id) != cheered.end()},
                        {"battleReputation", u.value("battleReputation", 0)},
                        {"brLastUpdateTime", ""},
                        {"teamId", 0},
                        {"grade", u.value("grade", 1)},
                        {"unionAbbreviation", u.value("unionAbbreviation", "")},
                        {"unionId", id},
                        {"unionName", u.value("unionName", "")}});
    }
    // Highest honour first. A row's position is its rank for enterBattleUnion, and unions with
    // equal honour keep the order of unionsOf.
    std::stable_sort(list.begin(), list.end(),
                     [](const json& a, const json& b) { return a["battleReputation"] > b["battleReputation"]; });
    return list;
}

bool cheerTime(World& world) {
    const auto& s = season(world);
    // The setting wins in both directions: true opens cheering on any day, false closes it on a
    // Monday too.
    if (s.contains("cheerOpen")) return s["cheerOpen"].get<bool>();
    // The world clock runs in milliseconds and time_t here in seconds: 345600000 becomes 345600,
    // which is Monday 5 January 1970 in UTC. The weekday is read in the host's local time zone,
    // and tm_wday counts from Sunday as 0.
    const std::time_t t = static_cast<std::time_t>(world.now() / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm.tm_wday == 1;
}

const Services::Answer isOpen("BattleUnionService.isOpen", [](Call& call) {
    return json{{"isOpen", call.club()["team"].value("unionId", 0LL) > 0}};
});

const Services::Answer enterBattleUnion("BattleUnionService.enterBattleUnion", [](Call& call) {
    auto& club = call.club();
    const auto id = club["team"].value("unionId", 0LL);
    // Stays null when the club's union is not in the list; the reply then gives a union honour of
    // 0 instead of failing.
    const json* own = nullptr;
    for (const auto& u : unionsOf(call.world))
        if (u.value("unionId", 0LL) == id) own = &u;
    const auto unions = unionRanks(call);
    // Ranks count from 1, so the row at index 2 is rank 3, and 0 means the union was not found.
    int unionRank = 0;
    for (std::size_t i = 0; i < unions.size(); ++i)
        if (unions[i]["unionId"] == id) unionRank = static_cast<int>(i + 1);
    // The club's place is found by matching teamId in the sorted list, which already holds the own
    // club.
    auto user = userTeam(club);
    const auto teams = teamRanks(call);
    for (std::size_t i = 0; i < teams.size(); ++i)
        if (teams[i]["teamId"] == user["teamId"]) user["rank"] = static_cast<int>(i + 1);
    // No earlier rank is stored: unionRankLast is worked out from the present one, so a union at
    // rank 3 is shown as coming from 4.
    json data = {
        {"activity", true},
        {"unionId", id},
        {"unionReputation", own ? own->value("battleReputation", 0) : 0},
        {"unionRank", unionRank},
        {"unionRankLast", unionRank + 1},
        {"state", season(call.world).value("state", 1)},
        {"team", club["team"]},
        {"userTeam", user},
        {"descriptin", "公会成员每场胜利为自己和公会赢得荣誉，负场也有少量荣誉。\n赛季结束按荣誉排名发放奖励。"},
        {"cheerFkNum", kCheerFk},
        {"cheerFpNum", kCheerFp}};
    if (season(call.world).contains("lastRewards")) data["lastBattleRewards"] = season(call.world)["lastRewards"];
    // Reported although this is a look, because season and record may just have created their
    // entries.
    call.world.changed();
    return json{{"data", data}};
});

const Services::Answer logs("BattleUnionService.logs", [](Call& call) {
    auto& club = call.club();
    auto& r = record(club);
    // The season's first look shows the matches its counts tell of: one won as the challenged club, one lost.
    if (!r.value("logsSeeded", false)) {
        // The flag lives in the saved record, so the two rows are added once. They go to the end
        // of the log, behind matches that recordUnionMatch has put at the front, and they move no
        // honour or counter.
        r["logsSeeded"] = true;
        const auto& t = club["team"];
        const auto now = call.world.now();
        // winFlag tells the challenger's result. Here the rival challenged and lost, so 0 means a
        // win for the own club, which gains 30.
        r["logs"].push_back({{"battleTime", now - 3600 * 1000},
                             {"teamId", seasonClub(call.world, 2).value("teamId", 0LL)},
                             {"teamName", seasonClub(call.world, 2).value("teamName", "")},
                             {"teamIdChallenged", t.value("teamId", 0)},
                             {"teamNameChallenged", t.value("teamName", "")},
                             {"reputation", 610},
                             {"reputationChallenged", 120},
                             {"winFlag", 0},
                             {"winReputation", -10},
                             {"winReputationChallenged", 30}});
        // Here the own club is the challenger, so the same 0 is its loss, 26 hours back.
        r["logs"].push_back({{"battleTime", now - 26 * 3600 * 1000},
                             {"teamId", t.value("teamId", 0)},
                             {"teamName", t.value("teamName", "")},
                             {"teamIdChallenged", seasonClub(call.world, 0).value("teamId", 0LL)},
                             {"teamNameChallenged", seasonClub(call.world, 0).value("teamName", "")},
                             {"reputation", 90},
                             {"reputationChallenged", 900},
                             {"winFlag", 0},
                             {"winReputation", -10},
                             {"winReputationChallenged", 30}});
        call.world.changed();
    }
    return json{{"logs", r["logs"]}};
});

const Services::Answer ranks("BattleUnionService.ranks", [](Call& call) {
    return json{{"ranks", {{"teamRanks", teamRanks(call)}, {"unionRanks", unionRanks(call)}}}};
});

const Services::Answer cheerRanks("BattleUnionService.cheerRanks", [](Call& call) {
    return json{{"ranks", {{"unionRanks", unionRanks(call)}}}};
});

// The reply key is spelled inCherrTime; correcting the spelling would change what the caller
// receives.
const Services::Answer isInCheerTime("BattleUnionService.isInCheerTime", [](Call& call) {
    return json{{"inCherrTime", cheerTime(call.world)}};
});

// All the refusals come before the first write, so a refused cheer costs nothing and leaves no
// mark.
const Services::Answer cheer("BattleUnionService.cheer", [](Call& call) {
    auto& club = call.club();
    // This reference is taken before record may add a key to the club. It stays valid because
    // nlohmann::json keeps objects in a std::map, whose insertions do not move other entries.
    auto& team = club["team"];
    if (!cheerTime(call.world)) throw ServiceError{kErrNotCheerTime, "not the cheering day"};
    auto& cheered = record(club)["cheered"];
    const auto unionId = call.number("unionId");
    // The limit is one cheer for each union, not one in all: another union can still be cheered,
    // at the full price again.
    if (std::find(cheered.begin(), cheered.end(), unionId) != cheered.end()) throw ServiceError{kErrCheered, "cheered"};
    // Type 1 pays 50000 fp; any other type pays 20 fk.
    const char* purse = call.number("type") == 1 ? "fp" : "fk";
    const long long price = call.number("type") == 1 ? kCheerFp : kCheerFk;
    // A purse holding exactly the price is enough and ends at 0; a missing purse counts as 0.
    if (team.value(purse, 0LL) < price) throw ServiceError{kErrShort, "not enough"};
    team[purse] = team.value(purse, 0LL) - price;
    cheered.push_back(unionId);
    call.push("TeamService.userTeamUpdated", team);
    call.world.changed();
    return json::object();
});

}  // namespace

const json& seasonClub(World& world, int i) {
    // Keeps any index inside the name table: -1 gives the first club, and one past the end gives
    // the last.
    i = std::clamp(i, 0, kSeasonClubs - 1);
    // Names no other club of the world and no union has.
    static const char* const kNames[kSeasonClubs] = {"联盟守卫", "星光卫士", "红狮",     "蓝鲸",    "铁壁卫士",
                                                     "金靴竞技", "晨曦竞技", "风暴竞技", "银河流星"};
    // The key and the strength follow the index as well: i = 0 is "union-1" at 188000, i = 8 is
    // "union-9" at 116000.
    const std::string name = kNames[i];
    // As strong as a club of the union's members' levels, each a little below the one before.
    return Clubs::computerClub(world, "union-" + std::to_string(i + 1), name, 188000 - 9000LL * i,
                               Clubs::computerLogo(i), 1 + i % 3);
}

// Books one match in which the club was the challenger, so only the two Challenge counters can
// move. The honour is signed and is added as given to both the club and its union.
void recordUnionMatch(World& world, json& club, bool won, const json& rival, int honour) {
    auto& r = record(club);
    const auto& t = club["team"];
    // Raised before the log row is built, so the row shows the standing after the match: 120 with
    // an honour of 30 is logged as 150.
    r["reputation"] = r.value("reputation", 0) + honour;
    const char* counter = won ? "winNumChallenge" : "failNumChallenge";
    r[counter] = r.value(counter, 0) + 1;
    // Put at the front, which keeps the newest match first.
    r["logs"].insert(r["logs"].begin(), json{{"battleTime", world.now()},
                                             {"teamId", t.value("teamId", 0)},
                                             {"teamName", t.value("teamName", "")},
                                             {"teamIdChallenged", rival.value("teamId", 0)},
                                             {"teamNameChallenged", rival.value("teamName", "")},
                                             {"reputation", r["reputation"]},
                                             {"reputationChallenged", 640},
                                             {"winFlag", won ? 1 : 0},
                                             // The club's change is what its result showed.
                                             {"winReputation", honour},
                                             {"winReputationChallenged", won ? -honour : honour}});
    // The loop takes references because the union's honour is changed in place. When no union
    // matches, only the club's own record moves.
    for (auto& u : unionsOf(world))
        if (u.value("unionId", 0LL) == t.value("unionId", 0LL))
            u["battleReputation"] = u.value("battleReputation", 0) + honour;
    world.changed();
}

}  // namespace sandbox
