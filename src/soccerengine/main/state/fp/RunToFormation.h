// A player who runs to his formation position for a restart and then hands over to the state in `next`,
// a registry slot of the pitch read when he arrives.
#pragma once

#include "soccerengine/main/state/StateSupport.h"

namespace soccerengine::states {

class RunToFormation : public AbstractState {
public:
    explicit RunToFormation(AbstractState* const* next) : next_(next) {}

    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getDefaultPos());
        behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
    }
    void execute(StateContext& sctx) override { runThen(sctx.entity<SoccerPlayer>(), *next_); }

private:
    AbstractState* const* next_;
};

}  // namespace soccerengine::states
