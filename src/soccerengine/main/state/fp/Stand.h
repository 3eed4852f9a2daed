// A player who has taken his place in a set piece: he stands until his side hands back to open play. Each
// restart names its own waiting state after it.
#pragma once

#include "soccerengine/main/state/StateSupport.h"

namespace soccerengine::states {

class Stand : public AbstractState {
public:
    void execute(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_STOP); }
};

}  // namespace soccerengine::states
