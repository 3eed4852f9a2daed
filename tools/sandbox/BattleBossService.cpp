// The world boss: whether it is out, and its event. It appears every evening from eight to nine, server
// time, unless a test has set "worldBossOpen" in the state. Its health and the goal ranking are shared by
// every club; each club has five challenges and a minute's cool-down after each. A test may set
// "worldBossStartsIn" (seconds) for an event that has not begun yet.
#include <algorithm>

#include "Competitions.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer isOpen("BattleBossService.isOpen", [](Call& call) {
    const auto& state = call.world.state();
    if (state.contains("worldBossOpen")) return nlohmann::json{{"isOpen", state["worldBossOpen"].get<bool>()}};
    const auto hour = (call.world.now() / 3600000 + 8) % 24;  // the servers keep China's time
    return nlohmann::json{{"isOpen", hour == 20}};
});

const Services::Answer enterBattleBoss("BattleBossService.enterBattleBoss", [](Call& call) {
    using json = nlohmann::json;
    auto& club = call.club();
    const auto& team = club["team"];
    const auto& mine = Competitions::bossOfClub(call);
    const auto teamId = team.value("teamId", 0LL);
    const auto ranks = Competitions::bossRanks(call.world);
    json own = {{"rank", 101},
                {"teamName", team.value("teamName", "")},
                {"goals", Competitions::bossGoalsOf(call.world, teamId)}};
    for (const auto& r : ranks)
        if (r.value("teamName", "") == own["teamName"]) own["rank"] = r["rank"];
    const long long cd = std::max<long long>(0, (mine.value("cdUntil", 0LL) - call.world.now() + 999) / 1000);
    const auto state = Competitions::bossState(call.world);
    return json{{"data",
                 {{"rankTeams", ranks},
                  {"userTeam", own},
                  {"battleBossState", state},
                  {"countDownSeconds", call.world.state().value("worldBossStartsIn", 0)},
                  {"realTimeLogs", Competitions::bossLogs(call.world)},
                  {"userCDSeconds", cd},
                  {"userBattleChanceNum", mine.value("chances", 5)},
                  {"battleEnd", state.value("bossIsDie", false)},
                  {"battleBossConfig",
                   {{"fk4ResetCDTime", Competitions::kBossResetCoupons},
                    {"fk4OneBattleChance", Competitions::kBossChanceCoupons},
                    {"battleBossDesc", "全球精英赛每晚20:00开启，所有球队共同挑战世界首领，按进球数排名发放奖励。"}}},
                  {"bossTeam",
                   {{"teamId", Competitions::kBossTeamId},
                    {"teamName", "世界首领"},
                    {"logoId", 9005},
                    {"cap", team.value("cap", 0LL) * 11 / 10},
                    {"currLineup", 2}}},
                  {"bossLineupGrade", 5}}}};
});

}  // namespace
}  // namespace sandbox
