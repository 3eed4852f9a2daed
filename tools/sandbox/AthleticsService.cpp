// The arena: the club's rank and points, its five rivals (clubs of computer accounts, made on first use),
// the top ten (the world's strongest clubs), the day's challenges with their refill, a new set of rivals and a spell of
// double points. A won challenge marks its rival, adds points (twice as many while double points run) and lifts the
// rank.
#include <algorithm>
#include <string>

#include "Clubs.h"
#include "Competitions.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The arena's refusals, each with the game's own wording: coupons short, no refill left today, no challenge
// left today, a rival that cannot be challenged, double points bought while they run.
constexpr int kNotEnough = 400004, kNoRefill = 2300006, kNoChallenge = 2300001, kBeaten = 2300003, kNotNow = 2300005;
constexpr long long kHour = 3600 * 1000, kDay = 24 * kHour;
constexpr const char* kRivalNames[] = {"雷霆竞技", "海风联", "金狮俱乐部", "蓝焰城", "北方之星"};

std::int64_t rivalClub(World& world, int i) {
    const std::string account = "arena-" + std::to_string(i + 1);
    const auto& accounts = world.state()["accounts"];
    if (accounts.contains(account) && !accounts[account].value("teams", json::array()).empty())
        return accounts[account]["teams"][0].get<std::int64_t>();
    return world.createClub(account, kRivalNames[i], 1 + i % 3);
}

json rivalsFresh(World& world) {
    json rivals = json::array();
    for (int i = 0; i < 5; ++i) rivals.push_back({{"teamId", rivalClub(world, i)}, {"result", 0}});
    return rivals;
}

int price(Call& call, const char* key) {
    return call.world.setting(28).value(key, 0);
}

void pay(Call& call, int coupons) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0) < coupons) throw ServiceError{kNotEnough, "not enough coupons"};
    team["fk"] = team.value("fk", 0) - coupons;
    call.push("TeamService.userTeamUpdated", team);
}

// The next daily reward: 21:00 in the servers' time (China's).
std::int64_t nextReward(std::int64_t now) {
    const std::int64_t local = now + 8 * kHour;
    std::int64_t at = local - local % kDay + 21 * kHour;
    if (at <= local) at += kDay;
    return at - 8 * kHour;
}

const Services::Answer getAthleticsInfo("AthleticsService.getAthleticsInfo", [](Call& call) {
    if (Clubs::settleDay(call.world, call.club())) call.push("TeamService.userTeamStatUpdated", call.club()["stat"]);
    auto& arena = Competitions::arenaOf(call);
    const auto& team = call.club()["team"];
    const int rank = arena.value("rank", 57);
    json rivals = json::array();
    for (const auto& r : arena["rivals"]) {
        const auto* other = call.world.club(r.value("teamId", 0LL));
        if (!other) continue;
        const auto& t = (*other)["team"];
        rivals.push_back({{"teamId", r["teamId"]},
                          {"teamName", t.value("teamName", "")},
                          {"teamLogo", t.value("logoId", 1)},
                          {"grade", t.value("grade", 1)},
                          {"cap", t.value("cap", 0)},
                          {"currLineup", t.value("currLineup", 1)},
                          {"result", r.value("result", 0)}});
    }
    json top = json::array();
    for (int i = 0, shown = 0; shown < 10; ++i) {
        const int place = shown + 1;
        if (place == rank) {
            top.push_back({{"teamId", team.value("teamId", 0)},
                           {"teamName", team.value("teamName", "")},
                           {"tacticalIntegral", arena.value("points", 0)},
                           {"rank", place}});
        } else {
            // The world's strongest clubs, whose cards open from the list.
            const auto& other = Clubs::fieldClub(call.world, i);
            top.push_back({{"teamId", other.value("teamId", 0)},
                           {"teamName", other.value("teamName", "")},
                           {"tacticalIntegral", 5000 - 230 * place},
                           {"rank", 0}});  // the client numbers the list itself
        }
        ++shown;
    }
    const std::int64_t now = call.world.now();
    return json{{"info",
                 {{"tacticalIntegral", arena.value("points", 0)},
                  {"rank", rank},
                  {"refreshTimes", 0},
                  {"resetTimes", arena.value("resets", 0)},
                  {"sweepReward", 0},
                  {"receiveTime", nextReward(now)},
                  {"doubleEndTime", arena.value("doubleEndTime", 0LL)},
                  {"rivals", std::move(rivals)},
                  {"topTeams", std::move(top)},
                  {"situations", json::array()}}}};
});

// The club on the longest run of arena wins, for the tip above the standings; none while no club is on a run.
// A run ends when the club is beaten, so the tip never names a club just beaten as still winning.
const Services::Answer getLastWinStreakTip("AthleticsService.getLastWinStreakTip", [](Call& call) {
    auto& arena = Competitions::arenaOf(call);
    std::int64_t teamId = 0;
    int longest = 0;
    for (const auto& [id, run] : arena["runs"].items()) {
        if (run.get<int>() > longest && call.world.club(std::stoll(id))) {
            longest = run.get<int>();
            teamId = std::stoll(id);
        }
    }
    if (teamId == 0) return json{{"info", {{"teamId", 0}, {"teamName", ""}, {"athleticsContWinGameCount", 0}}}};
    return json{{"info",
                 {{"teamId", teamId},
                  {"teamName", (*call.world.club(teamId))["team"].value("teamName", "")},
                  {"athleticsContWinGameCount", longest}}}};
});

// A new set of rivals: the same clubs, none beaten. Free after all were beaten, else paid.
const Services::Answer resetAthletics("AthleticsService.resetAthletics", [](Call& call) {
    auto& arena = Competitions::arenaOf(call);
    const bool allBeaten = std::all_of(arena["rivals"].begin(), arena["rivals"].end(),
                                       [](const json& r) { return r.value("result", 0) == 1; });
    if (!allBeaten) pay(call, price(call, "fkForReset"));
    arena["rivals"] = rivalsFresh(call.world);
    arena["resets"] = arena.value("resets", 0) + 1;
    call.world.changed();
    return json::object();
});

// A refill: the day's challenges back to the full count, paid per challenge. The counts go out as the
// team statistics; the reply carries nothing.
const Services::Answer resetChallengeTimes("AthleticsService.resetChallengeTimes", [](Call& call) {
    auto& stat = call.club()["stat"];
    if (stat.value("challengeCount", 0) < 1) throw ServiceError{kNoRefill, "no refill left today"};
    const int times = price(call, "maxTimes");
    pay(call, times * price(call, "fkPerTime"));
    stat["challengeTimes"] = times;
    stat["challengeCount"] = stat.value("challengeCount", 0) - 1;
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    return json::object();
});

// Two hours of double points, at the arena activity's price while it runs.
const Services::Answer startDoubleValues("AthleticsService.startDoubleValues", [](Call& call) {
    auto& arena = Competitions::arenaOf(call);
    const std::int64_t now = call.world.now();
    if (arena.value("doubleEndTime", 0LL) > now) throw ServiceError{kNotNow, "double points are running"};
    int cost = price(call, "fkForDouble");
    for (const auto& a : call.world.state().value("activityConfigs", json::array()))
        if (a.value("openActivity", 0) == 128 && a.value("openStartTime", 0LL) < now &&
            a.value("openEndTime", 0LL) > now)
            cost = json::parse(a.value("activityConfig", std::string("{}")), nullptr, false).value("activity", cost);
    pay(call, cost);
    arena["doubleEndTime"] = now + 2 * kHour;
    call.world.changed();
    return json{{"doubleEndTime", arena["doubleEndTime"]}};
});

}  // namespace

json& Competitions::arenaRecord(json& club) {
    auto& arena = club["arena"];
    if (!arena.is_object()) arena = {{"rank", 57}, {"points", 1820}, {"doubleEndTime", 0}, {"resets", 0}};
    return arena;
}

json& Competitions::arenaOf(Call& call) {
    auto& arena = arenaRecord(call.club());
    if (!arena.contains("rivals") || arena["rivals"].empty()) {
        arena["rivals"] = rivalsFresh(call.world);
        call.world.changed();
    }
    // The runs of arena wins the rivals are on when the club first meets them: 雷霆竞技 six, 金狮俱乐部 three.
    if (!arena["runs"].is_object()) {
        arena["runs"] = {{std::to_string(rivalClub(call.world, 0)), 6}, {std::to_string(rivalClub(call.world, 2)), 3}};
        call.world.changed();
    }
    return arena;
}

int Competitions::arenaPoints(Call& call, bool won) {
    const bool doubled = arenaOf(call).value("doubleEndTime", 0LL) > call.world.now();
    return (won ? 30 : 5) * (doubled ? 2 : 1);
}

void Competitions::beforeArenaMatch(Call& call, long long rivalId) {
    auto& arena = arenaOf(call);
    if (call.club()["stat"].value("challengeTimes", 0) < 1) throw ServiceError{kNoChallenge, "no challenge left"};
    for (const auto& r : arena["rivals"])
        if (r.value("teamId", 0LL) == rivalId && r.value("result", 0) == 1)
            throw ServiceError{kBeaten, "already beaten"};
}

}  // namespace sandbox
