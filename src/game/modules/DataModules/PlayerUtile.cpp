/*
 * Computes strength in layers: worn pieces are added to a copy of each starting card, the copy is
 * weighed for the role of its slot, and the role sums are scaled by formation, lineup grade, boost
 * and coach, then by player combinations. getTeamCap drives these steps and leaves its result in
 * team.cap, while getBaseCap reads just the card it is given. Rounding happens between layers, so
 * reordering them can change the total.
 */
#include "game/modules/DataModules/PlayerUtile.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "platform/core/Num.h"

namespace dugout::DataModules {

namespace {

// Forwards, midfielders, backs, goalkeeper: 1 + 0.055 over the slots of that role, to five decimals.
constexpr double kMultipliers[3][4] = {
    {1.01833, 1.01833, 1.01375, 1.055}, {1.0275, 1.01375, 1.01375, 1.055}, {1.055, 1.01375, 1.011, 1.055}};

// Writes into the card it is given, so pass a copy: on a held card the same equipment would be
// added again at every recalculation.
void addEquipment(TeamPlayer& copy) {
    if (!TeamPlayer::wornEquipment) return;
    const bool haveRate = ConfigCofObj::dataHash.contains(ConfigData::EXCLUSIVE_RATE);
    for (const auto& e : TeamPlayer::wornEquipment(copy.id)) {
        // The catalogue entry names the piece's own footballer, not the record the server sent of it.
        auto base = EquipCofObj::dataHash.find(e->equipmentId);
        bool exclusive = haveRate && base != EquipCofObj::dataHash.end() && base->second &&
                         base->second->exclusivePlayerId == copy.playerId;
        // Per mille: at a rate of 1200, an exclusive piece worth 50 adds 60.
        double rate = exclusive ? ConfigCofObj::getExclusiveRate() : 1000;
        auto add = [&](int& attribute, int value) {
            attribute = exclusive ? toInt(attribute + value * rate / 1000) : attribute + value;
        };
        add(copy.breakThrough, e->breakThrough);
        add(copy.hitOut, e->hitOut);
        add(copy.interception, e->interception);
        add(copy.pass, e->pass);
        add(copy.save, e->save);
        add(copy.shoot, e->shoot);
        add(copy.slideTackle, e->slideTackle);
        add(copy.velocity, e->velocity);
    }
}

}  // namespace

int PlayerUtile::getBaseCap(const TeamPlayer& tp, int pos) {
    const int role = pos == -1 ? tp.position : pos;
    const int A = tp.shoot + tp.breakThrough + tp.attack;
    const int O = tp.pass + tp.velocity + tp.organize;
    const int D = tp.interception + tp.slideTackle + tp.defense;
    const int G = tp.save + tp.hitOut + tp.goalkeep;
    double cap = 0;
    switch (role) {
        case 0: cap = A * 0.05 + G * 0.3 + (D + O) * 0.1; break;
        case 1: cap = G * 0.05 + D * 0.3 + (A + O) * 0.1; break;
        case 2: cap = G * 0.05 + O * 0.3 + (D + A) * 0.1; break;
        case 3: cap = G * 0.05 + A * 0.3 + (D + O) * 0.1; break;
        default: return 0;
    }
    // Midfielder example: O 200, A 101, D 100, G 0 give 60 + 20.1 = 80.1, rounded up to 81.
    return toInt(std::ceil(cap));
}

int PlayerUtile::getTeamCap(Team& team, const Squad& squad) {
    const int type = team.currLineup;
    // Both role tables are indexed with type - 1, so any other lineup type must leave here.
    if (type < 1 || type > 3) {
        team.cap = 0;
        return 0;
    }
    double sums[4] = {0, 0, 0, 0};
    std::set<int> footballers;
    for (const auto& [slot, cardId] : squad.slots) {
        auto held = squad.card ? squad.card(cardId) : nullptr;
        // The range check also keeps slot - 1 inside the eleven columns of lineUpArr.
        if (!held || slot < 1 || slot > 11) continue;
        footballers.insert(held->playerId);
        auto copy = held->copy();
        addEquipment(*copy);
        int role = lineUpArr[type - 1][slot - 1];
        sums[role] += getBaseCap(*copy, role);
    }
    const double grade = 0.06 * (squad.lineupGrade - 1);
    const double* m = kMultipliers[type - 1];
    const double k = squad.coach ? squad.coach->valueForLineup(type) : 0;
    // The columns of m run from forwards to goalkeeper, while sums is indexed by role from
    // goalkeeper 0 to forward 3, hence the reversed pairing.
    double weighted =
        (m[0] + grade) * sums[3] + (m[1] + grade) * sums[2] + (m[2] + grade) * sums[1] + (m[3] + grade) * sums[0];
    // boostRate is in percent and the coach value in per mille: 10 and 50 give a factor of 1.15.
    int strength = toInt(std::ceil(weighted * (100 + team.boostRate + k / 10) / 100));

    double bonus = 0;
    for (const auto& group : PlayerGropCofObj::dataList()) {
        bool active =
            std::all_of(group->players.begin(), group->players.end(), [&](int p) { return footballers.contains(p); });
        if (active) bonus += group->getAddByLineUp(type) / 100.0;
    }
    // Combination bonuses are summed before they apply: 5 and 3 percent give 1.08, not 1.05 times
    // 1.03.
    strength = toInt(strength * (1 + bonus));
    team.cap = strength;
    return strength;
}

}  // namespace dugout::DataModules
