// The European club tower: the floor the club stands on and its best, as a won floor leaves them; the day's
// refreshes back to floor 1 (one free, one more bought) and the skips over floors already beaten.
#include <algorithm>
#include <string>

#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The tower's refusals in its own wording: no refresh left (挑战次数不足), the refresh already bought, a skip to a
// floor that is not the skip's (比赛层数与当前层数不符), and coins or coupons short.
constexpr int kNoRefresh = 2700013, kBought = 2700014, kCannotSkip = 2700011, kShortOfCoins = 400003,
              kShortOfCoupons = 400004;

json& towerOf(Call& call) {
    auto& tower = call.club()["tower"];
    if (!tower.is_object()) tower = json::object();
    return tower;
}

json stat(Call& call) {
    const auto& tower = towerOf(call);
    return json{{"teamEuropeClubStat",
                 {{"currentLayer", tower.value("currentLayer", 1)},
                  {"highestLayer", tower.value("highestLayer", 0)},
                  {"refreshTimes", tower.value("refreshTimes", 0)},
                  {"buyTimesFlag", tower.value("buyTimesFlag", 0)}}}};
}

void pay(Call& call, const char* currency, long long amount) {
    auto& team = call.club()["team"];
    if (team.value(currency, 0LL) < amount)
        throw ServiceError{std::string(currency) == "fp" ? kShortOfCoins : kShortOfCoupons, "not enough"};
    team[currency] = team.value(currency, 0LL) - amount;
    call.push("TeamService.userTeamUpdated", team);
}

const Services::Answer getTeamEuropeClubStat("EuropeClubService.getTeamEuropeClubStat",
                                             [](Call& call) { return stat(call); });

// Back to floor 1: the free refresh of the day, then the bought one.
const Services::Answer refresh("EuropeClubService.refresh", [](Call& call) {
    auto& tower = towerOf(call);
    const int used = tower.value("refreshTimes", 0), allowed = 1 + tower.value("buyTimesFlag", 0);
    if (used >= allowed) throw ServiceError{kNoRefresh, "no refresh left"};
    tower["refreshTimes"] = used + 1;
    tower["currentLayer"] = 1;
    call.world.changed();
    return stat(call);
});

// One more refresh for the day, paid in coupons at the setting's price.
const Services::Answer buyTimes("EuropeClubService.buyTimes", [](Call& call) {
    auto& tower = towerOf(call);
    if (tower.value("buyTimesFlag", 0) == 1) throw ServiceError{kBought, "already bought"};
    pay(call, "fk", call.world.setting(47).value("buyTimesCostFp", 0));
    tower["buyTimesFlag"] = 1;
    call.world.changed();
    return stat(call);
});

// Past the floors up to `layer`: coins for the coin skip's floor, coupons for the coupon skip's.
const Services::Answer skipLayer("EuropeClubService.skipLayer", [](Call& call) {
    const auto settings = call.world.setting(47);
    const long long layer = call.number("layer");
    auto& tower = towerOf(call);
    const int current = tower.value("currentLayer", 1), highest = tower.value("highestLayer", 0);
    const bool coins = layer == settings.value("skipCostFpLayer", 0);
    const bool coupons = layer == settings.value("skipCostFkLayer", 0);
    if ((!coins && !coupons) || current > layer || highest < layer) throw ServiceError{kCannotSkip, "cannot skip"};
    if (coins)
        pay(call, "fp", settings.value("skipCostFp", 0));
    else
        pay(call, "fk", settings.value("skipCostFk", 0));
    tower["currentLayer"] = layer + 1;
    call.world.changed();
    return json::object();
});

}  // namespace
}  // namespace sandbox
