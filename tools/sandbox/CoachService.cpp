// The club's coach in use; a club without one gets no `coach`.
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

const Services::Answer getUsedCoach("CoachService.getUsedCoach", [](Call& call) {
    nlohmann::json reply = nlohmann::json::object();
    if (call.club().contains("coach")) {
        reply["coach"] = call.club()["coach"];
    }
    return reply;
});

}  // namespace
}  // namespace sandbox

namespace sandbox {
namespace {

constexpr int kNoCoach = 1500001;
constexpr int kNoBoostLeft = 1500002;
constexpr int kShort = 1500003;
constexpr int kAtCeiling = 1500004;
// What a boost adds to the rate for each outcome the reply names by `increase`.
constexpr int kRise[3] = {1, 3, 6};

// Mode 1 pays 2 coupons, mode 2 pays 200 coins; the rate rises by chance, never above the coach's morale.
const Services::Answer boostTeam("CoachService.boostTeam", [](Call& call) {
    auto& club = call.club();
    if (!club.contains("coach")) throw ServiceError{kNoCoach, "no coach in use"};
    auto& coach = club["coach"];
    auto& team = club["team"];
    const bool coupons = call.number("mode") == 1;
    const char* left = coupons ? "maxFkBoost" : "maxFpBoost";
    const char* money = coupons ? "fk" : "fp";
    const long long price = coupons ? 2 : 200;
    if (coach.value(left, 0) < 1) throw ServiceError{kNoBoostLeft, "no boosts left"};
    if (team.value(money, 0LL) < price) throw ServiceError{kShort, "not enough money"};
    const int morale = coach.value("morale", 0);
    const int rate = coach.value("boostRate", 0);
    if (rate >= morale) throw ServiceError{kAtCeiling, "morale at its ceiling"};
    const int increase = static_cast<int>(call.world.random(0, 2));
    coach[left] = coach.value(left, 0) - 1;
    coach["boostRate"] = std::min(morale, rate + kRise[increase]);
    team[money] = team.value(money, 0LL) - price;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return nlohmann::json{{"increase", increase}};
});

const Services::Answer finishBoostTeam("CoachService.finishBoostTeam",
                                       [](Call& call) { return nlohmann::json::object(); });

}  // namespace
}  // namespace sandbox
