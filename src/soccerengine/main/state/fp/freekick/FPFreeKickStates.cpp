// The free kick's players: the taker at his run-up spot, a team-mate beside the ball who may run over it as
// a dummy, the wall and its attackers, and the defenders between ball and goal. The kick is a shot.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

// Sprints to the target his side gave him, then stands.
class FreeKickPlace : public AbstractState {
public:
    void enter(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_STOP); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        sprintThen(p, p.getPitch()->fpFreeKickStates.freeKickWait);
    }
};

class FreeKickKickReady final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(1);
        behave(p, Steer::BEHAVIOR_STOP);
        if (p.isHomePlayer()) p.getPitch()->setEvent1(SoccerEvent::EVENT_FREE_BALL_WAIT_PLAYER, 0, 0, 0, 0, 0, 0, 0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        } else if (!ready(pitch)) {
            behave(p, Steer::BEHAVIOR_STOP);
        } else if (p.getStopRound() > 0) {
            // One round's pause lets the dummy runner go first.
            p.setStopRound(p.getStopRound() - 1);
        } else {
            p.changeState(pitch.fpFreeKickStates.freeKickKick);
        }
    }
};

class FreeKickKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getBall()->getPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
            return;
        }
        behave(p, Steer::BEHAVIOR_FREE_KICK_SHOT);
        p.getBall()->setKickType(SoccerBall::KICK_TYPE_FREE_KICK);
        p.changeState(pitch.fpFreeKickStates.freeKickWait);
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
    }
};

// The team-mate beside the ball: on arrival a dummy run with chance 0.6.
class FreeKickSupply final : public AbstractState {
public:
    void enter(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_STOP); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        int r = pitch.nextInt(100);
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        } else {
            p.changeState(r < 60 ? pitch.fpFreeKickStates.freeKickFalseRun : pitch.fpFreeKickStates.freeKickWait);
        }
    }
};

// Runs over the ball to a point 20 beyond it when the referee calls everyone ready, without playing it.
class FreeKickFalseRun final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        const Vector3D& ball = p.getBall()->getPos();
        tmpVec.newClone1(ball).minus(p.getPos()).normalize().mul(20).add(ball);
        tmpVec.z = ball.z;
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!ready(pitch)) return;
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
        } else {
            p.changeState(pitch.fpFreeKickStates.freeKickWait);
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// The fouling side's forwards go back to where they stood at the last kick-off.
class FreeKickReturnInit final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getInitPos());
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, arrived(p) ? Steer::BEHAVIOR_STOP : Steer::BEHAVIOR_SPRINT_TO_POINT);
    }
};

class FreeKickAttackingWall final : public FreeKickPlace {};
class FreeKickDefendWall final : public FreeKickPlace {};
class FreeKickDefend final : public FreeKickPlace {};
class FreeKickWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPFreeKickStates& r) {
    r.freeKickSupply = make<FreeKickSupply>(pitch);
    r.freeKickKick = make<FreeKickKick>(pitch);
    r.freeKickWait = make<FreeKickWait>(pitch);
    r.freeKickDefend = make<FreeKickDefend>(pitch);
    r.freeKickDefendWall = make<FreeKickDefendWall>(pitch);
    r.freeKickAttackingWall = make<FreeKickAttackingWall>(pitch);
    r.freeKickKickReady = make<FreeKickKickReady>(pitch);
    r.freeKickFalseRun = make<FreeKickFalseRun>(pitch);
    r.freeKickReturnInit = make<FreeKickReturnInit>(pitch);
}

}  // namespace soccerengine::states
