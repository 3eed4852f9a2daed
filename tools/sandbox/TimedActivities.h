// The timed activities of the activity centre: what each one's configuration holds, and how a prize of
// theirs reaches the club (written to it and carried by one update push).
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;
class World;

struct TimedActivities {
    // The configuration text of a timed activity, by activity id; "{}" for one that has none.
    static std::string config(World& world, int activityId);
    // Adds a reward object ({fp, fk, propList, playerIdsList, playerChipList}) to the calling club and fills
    // the update push's parts with what changed; the caller pushes "PushService.updateInfo".
    static void grant(Call& call, const nlohmann::json& reward, nlohmann::json& update);
    // The catalogue name of a prize, for the prize records.
    static std::string nameOf(World& world, const nlohmann::json& reward);
    // The club's own record of the timed activities.
    static nlohmann::json& record(Call& call);
    // The club's part of the spend reward ({points, costMoney, costPoints}), with what it had spent before
    // the reward began.
    static nlohmann::json& spendRecord(Call& call);
    // The club's part of the cumulative recharge ({rmb, claimed}), with what it had recharged since the
    // activity began.
    static nlohmann::json& rechargeRecord(nlohmann::json& club);
    // Money the club paid for coupons: it counts toward the cumulative recharge.
    static void recharged(nlohmann::json& club, long long paid);
    // Coupons the club spent: each earns a point of the spend reward.
    static void spent(Call& call, long long coupons);
};

}  // namespace sandbox
