// The base of every state of the match's state machines.
//
// One instance of each state class serves every entity of its pitch that is in that state, so a state
// keeps nothing for an entity from one call to the next: what lasts lives on the entity. The scratch
// members hold meaning only inside one callback.
#pragma once

#include "soccerengine/state/StateContext.h"
#include "soccerengine/util/Region.h"
#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class AbstractState {
public:
    AbstractState() = default;
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;
    virtual ~AbstractState() = default;

    // No state is ever copied; kept so every state answers the same questions.
    virtual AbstractState* clone() { return nullptr; }
    virtual void execute(StateContext& sctx) {}
    virtual void enter(StateContext& sctx) {}
    virtual void exit(StateContext& sctx) {}

    Vector3D tmpVec;
    Vector3D tmp1Vec;
    Region tmpRegion{0, 0, 0, 0, -1};
};

}  // namespace soccerengine
