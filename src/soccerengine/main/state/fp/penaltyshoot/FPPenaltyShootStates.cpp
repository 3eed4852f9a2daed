// The shoot-out's players: the taker goes to his run-up spot, waits twenty rounds and shoots at the left
// goal; the kicking side's keeper stands aside, the other keeper goes into goal, everybody else waits on the
// halfway line.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"
#include "soccerengine/main/state/fp/penaltyshoot/PenaltyShootDefend.h"

namespace soccerengine::states {
namespace {

// Where the kicking side's keeper waits, out of the way of the kick.
constexpr Vector3D kKeeperAside{120, 180, 0};
constexpr Vector3D kLeftGoalCentre{100, 280, 0};

// The run-up spot is drawn once on entry, so he heads for the same point every round. Arrival is
// tested before steering, and the change to the ready state takes the place of that round's sprint
// order.
class PenaltyShootTurn final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        double u = p.getPitch()->random().nextDouble();
        // The y is 290 minus up to 21 times the draw: a draw of 0 gives 290 and 0.5 gives 279.5,
        // which spreads the spot about the goal's centre line at y 280.
        aim(p, Vector3D(202, 280 + 10 - 21 * u, 0));
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(p.getPitch()->fpPenaltyShootStates.penaltyShootReady);
        } else {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        }
    }
};

class PenaltyShootReady final : public AbstractState {
public:
    // The stop round belongs to the player and other states use it too, so it must be reset here.
    // This state counts it up, while several others count it down.
    void enter(StateContext& sctx) override { sctx.entity<SoccerPlayer>().setStopRound(0); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() + 1);
        // Nineteen rounds get a stop order; the twentieth changes state instead.
        if (p.getStopRound() >= 20) {
            p.changeState(p.getPitch()->fpPenaltyShootStates.penaltyShootKick);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class PenaltyShootKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        // The target is the ball's position as read on entry; it is not read again while he runs
        // up.
        aim(p, p.getBall()->getPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
            return;
        }
        // Reached only when he has arrived at the ball. He leaves for the wait state in the same
        // round, so the kick is ordered once.
        behave(p, Steer::BEHAVIOR_SHOOTOUT_KICK);
        p.getBall()->setKickType(SoccerBall::KICK_TYPE_PENALTY_KICK);
        p.changeState(pitch.fpPenaltyShootStates.penaltyShootWait);
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        // The keeper picks his side only now, on entering the save state, and is sent there even
        // if he has not finished his walk to the goal. A side without a keeper is skipped.
        if (SoccerPlayer* keeper = p.getOpponentsGoalKeeper()) keeper->changeState(pitch.gkStates.gkPenaltySave);
    }
};

class PenaltyGoalKeeper final : public AbstractState {
public:
    void enter(StateContext& sctx) override { aim(sctx.entity<SoccerPlayer>(), kKeeperAside); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        // No change of state happens here: he stays in this state until something else moves him,
        // and sprints back if he is off the spot.
        behave(p, arrived(p) ? Steer::BEHAVIOR_STOP : Steer::BEHAVIOR_SPRINT_TO_POINT);
    }
};

class PenaltyShootWait final : public Stand {};

}  // namespace

void PenaltyShootDefend::enter(StateContext& sctx) {
    auto& p = sctx.entity<SoccerPlayer>();
    // A keeper who is elsewhere is put straight on the waiting spot, so the walk to the goal
    // starts there whatever he did before. From (120, 180) to (100, 280) is about 102 units. Only
    // x and y are written.
    if (!within(p, kKeeperAside)) {
        p.getPos().x = kKeeperAside.x;
        p.getPos().y = kKeeperAside.y;
    }
    aim(p, kLeftGoalCentre);
}

void PenaltyShootDefend::execute(StateContext& sctx) {
    auto& p = sctx.entity<SoccerPlayer>();
    if (arrived(p)) {
        behave(p, Steer::BEHAVIOR_STOP);
        // From here he is in the keeper registry's states, and stands until the taker's kick sends
        // him to gkPenaltySave.
        p.changeState(p.getPitch()->gkStates.gkPenaltyStop);
    } else {
        behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
    }
}

// The states look each other up through the pitch only when they run, so these assignments may
// stand in any order.
void install(SoccerPitch& pitch, FPPenaltyShootStates& r) {
    r.penaltyShootTurn = make<PenaltyShootTurn>(pitch);
    r.penaltyShootReady = make<PenaltyShootReady>(pitch);
    r.penaltyShootKick = make<PenaltyShootKick>(pitch);
    r.penaltyShootWait = make<PenaltyShootWait>(pitch);
    r.penaltyGoalKeeper = make<PenaltyGoalKeeper>(pitch);
    r.penaltyShootDefend = make<PenaltyShootDefend>(pitch);
}

}  // namespace soccerengine::states
