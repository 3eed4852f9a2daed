// Granting a reward bundle to the calling club: coins, coupons, club experience with its level-ups, training
// and tactical points, prestige, player experience, props, fragments, cards and equipment, written to the
// club and pushed to the client as the updates that carry gains.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;

class Rewards {
public:
    // A bundle of the reward table's shape: {fp, fk, teamExp, playerExp, trainPoint, tacticalIntegral,
    // prestige, unionContribution, props: [{id, count}], playerChip: [{id, count}], equipment: [{id, count}],
    // player: [catalogue ids]}. Player experience goes to each card of the eleven in use; an absent member
    // gives nothing. Everything is pushed in one "PushService.updateInfo".
    static void grant(Call& call, const nlohmann::json& bundle);
    // The row of the reward table with that id, as a bundle; empty when there is none.
    static nlohmann::json fromTable(Call& call, long long rewardId);
    // Adds experience to a club record ({exp, grade, maxExp, totalSalaryCap}): every level reached needs 100
    // more than the one before and raises the salary cap.
    static void gainExperience(nlohmann::json& team, long long experience);
};

}  // namespace sandbox
