#include "soccerengine/state/MatchStates.h"

#include <memory>

#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/state/AbstractState.h"

namespace soccerengine {

namespace {

// Gives every slot of a registry its own state object, so that each slot can be told apart by identity.
template <class Registry>
void fill(SoccerPitch& pitch, Registry& registry) {
    constexpr std::size_t slots = sizeof(Registry) / sizeof(AbstractState*);
    auto* slot = reinterpret_cast<AbstractState**>(&registry);
    for (std::size_t i = 0; i < slots; ++i) slot[i] = pitch.adoptState(std::make_unique<AbstractState>());
}

}  // namespace

// Until the match's own states take their slots, every slot holds an idle state: the world can be built,
// stepped and inspected, but nobody plays.
void installMatchStates(SoccerPitch& pitch) {
    fill(pitch, pitch.fpStates);
    fill(pitch, pitch.fpCornerBallStates);
    fill(pitch, pitch.fpFoulBallStates);
    fill(pitch, pitch.fpFreeKickStates);
    fill(pitch, pitch.fpGKControlStates);
    fill(pitch, pitch.fpGoalKickStates);
    fill(pitch, pitch.fpGoalStates);
    fill(pitch, pitch.fpKickOffStates);
    fill(pitch, pitch.fpOffSideStates);
    fill(pitch, pitch.fpPenaltyKickStates);
    fill(pitch, pitch.fpPenaltyShootStates);
    fill(pitch, pitch.fpQuickFreeKickStates);
    fill(pitch, pitch.gkStates);
    fill(pitch, pitch.pitchStates);
    fill(pitch, pitch.refereeStates);
    fill(pitch, pitch.teamStates);
}

}  // namespace soccerengine
