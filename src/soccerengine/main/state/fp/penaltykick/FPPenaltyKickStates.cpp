// The penalty's players: the taker goes to his run-up spot and, once the referee calls everyone ready, runs
// at the ball and shoots; the others of both sides stand outside the box.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

class PenaltyKickReady final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        const Vector3D& spot = pitch.getPlaceKickPos();
        tmpVec.newClone1(spot);
        tmpVec.x = towardHalfway(spot.x, 20);
        // The offset runs from -19 to 20, so a spot at y 280 gives a run-up starting between y 261
        // and 300. It is drawn once on entry, which keeps the target still while he sprints.
        tmpVec.y += 20 - pitch.nextInt(40);
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        // Arrival is tested first, so an early ready call does not cut his sprint short.
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        } else if (ready(pitch)) {
            p.changeState(pitch.fpPenaltyKickStates.penaltyKickKick);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class PenaltyKickKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getBall()->getPos());
        if (p.isHomePlayer()) p.getPitch()->setEvent1(SoccerEvent::EVENT_PENALTY_WAIT_PLAYER, 0, 0, 0, 0, 0, 0, 0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
            return;
        }
        behave(p, Steer::BEHAVIOR_PENALTY_KICK);
        p.getBall()->setKickType(SoccerBall::KICK_TYPE_PENALTY_KICK);
        // The kick code set above has to outlast this change. It does because the waiting state
        // adds no enter of its own; one that set a behaviour would replace the kick before it is
        // played.
        p.changeState(pitch.fpPenaltyKickStates.penaltyKickWait);
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        // The opposing keeper is sent to save in the same call as the shot; with no keeper on that
        // side the step is skipped.
        if (SoccerPlayer* keeper = p.getOpponentsGoalKeeper()) keeper->changeState(pitch.gkStates.gkSave);
    }
};

// Sprints to the target his side gave him, then stands.
class PenaltyKickPlace : public AbstractState {
public:
    // Sets no target, so the new one must be in place before execute runs; otherwise arrival is
    // measured against an older one.
    void enter(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_STOP); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(p.getPitch()->fpPenaltyKickStates.penaltyKickWait);
        } else {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        }
    }
};

class PenaltyKickSupply final : public PenaltyKickPlace {};
class PenaltyKickDefend final : public PenaltyKickPlace {};
class PenaltyKickWait final : public Stand {};

}  // namespace

// Each slot gets its own object, though the supply and defend states behave alike and differ just
// in the targets given to their players.
void install(SoccerPitch& pitch, FPPenaltyKickStates& r) {
    r.penaltyKickSupply = make<PenaltyKickSupply>(pitch);
    r.penaltyKickReady = make<PenaltyKickReady>(pitch);
    r.penaltyKickKick = make<PenaltyKickKick>(pitch);
    r.penaltyKickWait = make<PenaltyKickWait>(pitch);
    r.penaltyKickDefend = make<PenaltyKickDefend>(pitch);
}

}  // namespace soccerengine::states
