/*
 * Builds a player's match skills and speeds from his input attributes and both sides' strength.
 * Attributes are first clamped and scaled, then the velocity skill and any strength lead form one
 * bonus shared by both speeds.
 */
#include "soccerengine/domain/PKPlayerAbility.h"

#include <algorithm>

#include <fmt/format.h>

#include "soccerengine/domain/TeamPlayer.h"
#include "soccerengine/util/PKUtil.h"

namespace soccerengine::domain {

namespace {
// An attribute of 500 to 25000 becomes a skill of 101 to 150.
double skill(int attribute) {
    int clamped = std::clamp(attribute, PKPlayerAbility::MIN_ABILITY, PKPlayerAbility::MAX_ABILITY);
    // The 50.0 keeps the division in floating point: 12500 gives 125.
    return 100 + clamped * 50.0 / 25000;
}
}  // namespace

PKPlayerAbility PKPlayerAbility::create(const TeamPlayer& tp, int myTeamCap, int oppTeamCap, const PKUtil* log) {
    PKPlayerAbility a;
    a.pkVelocity_ = skill(tp.velocity);
    a.pkPass_ = skill(tp.pass);
    a.pkShoot_ = skill(tp.shoot);
    a.pkIntercept_ = skill(tp.interception);
    a.pkSave_ = skill(tp.save);
    a.pkHitOut_ = skill(tp.hitOut);

    // Only the stronger side gets the strength part of the bonus.
    double bonus = 0;
    // The cast avoids integer division, which would drop the fraction. Caps of 1000 against 800
    // add 0.1.
    if (myTeamCap > oppTeamCap) bonus += (static_cast<double>(myTeamCap) - oppTeamCap) / myTeamCap * 0.5;
    // Adds 0.01 to 0.5. A velocity skill of 125 adds 0.25, so with the 0.1 above he runs at 1.65
    // and dribbles at 1.85.
    bonus += (a.pkVelocity_ - 100) / 50 * 0.5;
    a.pkRunOffBallSpeed_ = 1.3 + bonus;
    a.pkDribbleSpeed_ = 1.5 + bonus;

    if (log != nullptr && log->LOG_ENABLE) {
        log->print(fmt::format(
            "PKPlayerAbility myTeamCap:{},oppTeamCap:{},PkRunOffBallSpeed:{:.2f},pkDribbleSpeed:{:.2f},pkPass:{:.1f},"
            "pkShoot:{:.1f},pkInterception:{:.1f},pkSave:{:.1f},pkhitOut:{:.1f},pkVelocity:{},{}",
            myTeamCap, oppTeamCap, a.pkRunOffBallSpeed_, a.pkDribbleSpeed_, a.pkPass_, a.pkShoot_, a.pkIntercept_,
            a.pkSave_, a.pkHitOut_, a.pkVelocity_, tp.toString()));
    }
    return a;
}

}  // namespace soccerengine::domain
