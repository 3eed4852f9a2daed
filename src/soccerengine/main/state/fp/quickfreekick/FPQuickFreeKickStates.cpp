// The quick free kick's players: the nearest attacker goes to the ball and plays a short pass after a
// short pause, without waiting for anyone; the fouling side walks back to its formation positions.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

class QuickFreeKickKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getPitch()->getPlaceKickPos());
        p.setStopRound(5);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
            return;
        }
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() > 0) {
            behave(p, Steer::BEHAVIOR_STOP);
            return;
        }
        // Nobody judges readiness here: the taker calls it himself as he plays the ball.
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_READY);
        behave(p, Steer::BEHAVIOR_SHORT_PASS);
        p.changeState(pitch.fpQuickFreeKickStates.quickFreeKickWait);
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
    }
};

class QuickFreeKickDefend final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getDefaultPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(p.getPitch()->fpQuickFreeKickStates.quickFreeKickWait);
        } else {
            behave(p, Steer::BEHAVIOR_WALK);
        }
    }
};

class QuickFreeKickWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPQuickFreeKickStates& r) {
    r.quickFreeKickKick = make<QuickFreeKickKick>(pitch);
    r.quickFreeKickWait = make<QuickFreeKickWait>(pitch);
    r.quickFreeKickDefend = make<QuickFreeKickDefend>(pitch);
}

}  // namespace soccerengine::states
