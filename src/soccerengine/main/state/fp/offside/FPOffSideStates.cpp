// The offside restart's players: the taker walks to the spot and passes once the referee calls it ready;
// the other side goes back to its formation positions.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

class OffSideKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getPitch()->getPlaceKickPos());
        p.setStopRound(0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        p.setStopRound(p.getStopRound() + 1);
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
        } else if (p.getStopRound() >= 20 && ready(pitch)) {
            behave(p, Steer::BEHAVIOR_SHORT_PASS);
            pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
            p.changeState(pitch.fpOffSideStates.offSideWait);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// Like the other restarts' run to position, but the code of the previous state stays until the first round.
class OffSideDefend final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getDefaultPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        runThen(p, p.getPitch()->fpOffSideStates.offSideWait);
    }
};

class OffSideWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPOffSideStates& r) {
    r.offSideKick = make<OffSideKick>(pitch);
    r.offSideWait = make<OffSideWait>(pitch);
    r.offSideDefend = make<OffSideDefend>(pitch);
}

}  // namespace soccerengine::states
