// The referee of a shoot-out: judges each kick (a goal, a ball out of play, a ball at rest after the kick)
// and ends the match once one side cannot be caught; the round after an undecided kick sets up the next.
#pragma once

#include "soccerengine/state/AbstractState.h"

namespace soccerengine {
class SoccerPitch;
}

namespace soccerengine::states {

class RefereePenaltyShoot final : public AbstractState {
public:
    void enter(StateContext& sctx) override;
    void execute(StateContext& sctx) override;

    // Ends the match, and says so, when one side's total can no longer be caught: within the first five kicks
    // each by the kicks the other has left, after them at the end of a pair of kicks.
    static bool checkGameOver(SoccerPitch& pitch);
};

}  // namespace soccerengine::states
