/*
 * Fills a pitch's sixteen state registries, the argument's registry type selecting the `install`
 * overload that builds each set.
 */
#include "soccerengine/state/MatchStates.h"

#include "soccerengine/main/state/StateInstall.h"

namespace soccerengine {

void installMatchStates(SoccerPitch& pitch) {
    using states::install;
    // These states look up their successors in `fpStates` when they change, not when built, so
    // `chaseBall` can be made before `dribble`.
    install(pitch, pitch.fpStates);
    install(pitch, pitch.fpCornerBallStates);
    install(pitch, pitch.fpFoulBallStates);
    install(pitch, pitch.fpFreeKickStates);
    install(pitch, pitch.fpGKControlStates);
    install(pitch, pitch.fpGoalKickStates);
    install(pitch, pitch.fpGoalStates);
    install(pitch, pitch.fpKickOffStates);
    install(pitch, pitch.fpOffSideStates);
    install(pitch, pitch.fpPenaltyKickStates);
    install(pitch, pitch.fpPenaltyShootStates);
    install(pitch, pitch.fpQuickFreeKickStates);
    install(pitch, pitch.gkStates);
    install(pitch, pitch.pitchStates);
    install(pitch, pitch.refereeStates);
    install(pitch, pitch.teamStates);
}

}  // namespace soccerengine
