// What the main face asks of the server beyond the login snapshot: the online-time
// gift's claim, which pays the gift's coins and offers the next gift of the day until the last is taken, and
// the purchases of salary cap and of a full stamina bar.
#include "Clubs.h"
#include "Services.h"
#include "World.h"

#include <algorithm>

namespace sandbox {
namespace {

using nlohmann::json;

constexpr int kNoGift = 1300101;

struct Gift {
    int minutes;
    int fp;
};
// The day's gifts after the one of the login snapshot, in the order they come.
constexpr Gift kNextGifts[] = {{30, 5000}, {60, 10000}};

// Salary cap bought by the club: setting 24 gives the cap a purchase adds and the price of each purchase in
// turn; the first is paid in coins, the later ones in coupons.
const Services::Answer addSelfSalary("TeamService.addSelfSalary", [](Call& call) {
    const json rule = call.world.setting(24);
    auto& team = call.club()["team"];
    const auto costs = rule.value("salaryCost", json::array());
    const auto bought = team.value("selfSalaryCapCount", 0LL);
    if (bought < 0 || bought >= static_cast<long long>(costs.size())) {
        throw ServiceError{ErrorCode::kBadParameter, "no salary cap left to buy"};
    }
    const auto price = costs[static_cast<std::size_t>(bought)].get<long long>();
    const char* currency = bought == 0 ? "fp" : "fk";
    if (team.value(currency, 0LL) < price) throw ServiceError{ErrorCode::kBadParameter, "not enough to pay"};
    const auto added = rule.value("addSalary", 0LL);
    team[currency] = team.value(currency, 0LL) - price;
    team["selfSalaryCapCount"] = bought + 1;
    team["selfSalaryCap"] = team.value("selfSalaryCap", 0LL) + added;
    team["totalSalaryCap"] = team.value("totalSalaryCap", 0LL) + added;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return json{{"result", 0}};
});

// The stamina bar filled for coupons: setting 1 prices each of the day's refills in turn ("fkForFill", by
// purchase number from 1); a day has as many as it prices.
const Services::Answer fillFullPower("TeamService.fillFullPower", [](Call& call) {
    const json prices = call.world.setting(1).value("fkForFill", json::object());
    auto& club = call.club();
    auto& stat = club["stat"];
    auto& team = club["team"];
    const auto bought = stat.value("dailyFillPowerCount", 0LL);
    const auto key = std::to_string(bought + 1);
    if (!prices.is_object() || !prices.contains(key) || !prices[key].is_number()) {
        throw ServiceError{ErrorCode::kBadParameter, "no refill left today"};
    }
    const auto price = prices[key].get<long long>();
    if (team.value("fk", 0LL) < price) throw ServiceError{ErrorCode::kBadParameter, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - price;
    stat["dailyFillPowerCount"] = bought + 1;
    stat["power"] = std::max(stat.value("power", 0LL), stat.value("maxPower", 0LL));
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    call.push("TeamService.userTeamUpdated", team);
    return json{{"result", 0}};
});

const Services::Answer countDownReward("TeamService.getCountDownReward", [](Call& call) {
    auto& club = call.club();
    auto& gift = club["countDownData"];
    if (!gift.is_object() || gift.value("maxCount", false) || !gift.value("activity", false)) {
        throw ServiceError{kNoGift, "no online gift is running"};
    }
    auto& team = club["team"];
    team["fp"] = team.value("fp", 0) + gift.value("fp", 0);
    int taken = club.value("countDownTaken", 0) + 1;
    club["countDownTaken"] = taken;
    int next = taken - 1;
    if (next < static_cast<int>(std::size(kNextGifts))) {
        const Gift& g = kNextGifts[next];
        gift = {{"maxCount", false},
                {"rewardDesc", "在线" + std::to_string(g.minutes) + "分钟可领取" + std::to_string(g.fp) + "金币"},
                {"beginMenites", g.minutes},
                {"canGetReward", false},
                {"activity", true},
                {"fp", g.fp}};
        Clubs::offerOnlineGift(call.world, club, g.minutes);
    } else {
        gift = {{"maxCount", true},      {"rewardDesc", ""},  {"beginMenites", 0},
                {"canGetReward", false}, {"activity", false}, {"fp", 0}};
    }
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    return json{{"countDown", gift}};
});

}  // namespace
}  // namespace sandbox
