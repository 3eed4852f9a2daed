// Fills each registry of a pitch with that pitch's own instances of its states. One function a registry,
// each defined beside the states it makes; installMatchStates calls them all when the pitch is made.
#pragma once

#include <memory>
#include <utility>

#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/state/AbstractState.h"
#include "soccerengine/state/StateRegistries.h"

namespace soccerengine::states {

// A new state owned by the pitch, for as long as the pitch lives.
template <class T, class... Args>
T* make(SoccerPitch& pitch, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* state = owned.get();
    pitch.adoptState(std::move(owned));
    return state;
}

void install(SoccerPitch& pitch, FPStates& r);
void install(SoccerPitch& pitch, FPCornerBallStates& r);
void install(SoccerPitch& pitch, FPFoulBallStates& r);
void install(SoccerPitch& pitch, FPFreeKickStates& r);
void install(SoccerPitch& pitch, FPGKControlStates& r);
void install(SoccerPitch& pitch, FPGoalKickStates& r);
void install(SoccerPitch& pitch, FPGoalStates& r);
void install(SoccerPitch& pitch, FPKickOffStates& r);
void install(SoccerPitch& pitch, FPOffSideStates& r);
void install(SoccerPitch& pitch, FPPenaltyKickStates& r);
void install(SoccerPitch& pitch, FPPenaltyShootStates& r);
void install(SoccerPitch& pitch, FPQuickFreeKickStates& r);
void install(SoccerPitch& pitch, GKStates& r);
void install(SoccerPitch& pitch, PitchStates& r);
void install(SoccerPitch& pitch, RefereeStates& r);
void install(SoccerPitch& pitch, TeamStates& r);

}  // namespace soccerengine::states
