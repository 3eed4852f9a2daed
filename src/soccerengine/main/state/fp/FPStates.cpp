// Open play for a field player: positional play, runs off the ball, the chase, the tackle and its
// aftermath, receiving a pass, and the decision with the ball at his feet (pass, clear, shoot, cross or run
// with it).
//
// The nearest three of a side by the last distance ranking take part: rank 1 goes for the ball, ranks 2
// and 3 run into space or mark. The others hold their positions.
#include <cmath>

#include "platform/core/Num.h"
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"

namespace soccerengine::states {
namespace {

using dugout::toInt;

constexpr int kPassLockRounds = 20;  // no pass by the ordinary rules this soon after the last one
constexpr double kHoldsClose = 12;   // an opponent this near the ball holds it

// The opposing side controls the ball with its carrier close to it.
bool opponentHoldsBall(SoccerPlayer& p) {
    SoccerTeam& opp = *p.getOppTeam();
    SoccerPlayer* holder = opp.getControllingPlayer();
    return holder && Vector3D::vec2DDistance(holder->getPos(), p.getBall()->getPos()) < kHoldsClose;
}

bool boosted(SoccerPlayer& p) {
    return p.getLeftAccelerateRound() > 0;
}

class Wait final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (!p.isGoalKepper() && p.getDistanceToBallRank() <= 3) {
            p.changeState(p.getPitch()->fpStates.runningOffBall);
        } else {
            behave(p, Steer::BEHAVIOR_WAIT);
        }
    }
};

class RunningOffBall final : public AbstractState {
public:
    void enter(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_WAIT); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        int rank = p.getDistanceToBallRank();
        if (rank == 1) {
            p.changeState(p.getPitch()->fpStates.chaseBall);
        } else if (rank > 3) {
            p.changeState(p.getPitch()->fpStates.wait);
        } else {
            behave(p, Steer::BEHAVIOR_RUN_OFF_BALL);
        }
    }
};

class ChaseBall final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        int r = pitch.nextInt(100);
        if (p.ballWithinKickingRange()) {
            // A shot being wound up or in flight is left alone.
            if (p.getBall()->isShooting()) return;
            if (!opponentHoldsBall(p)) {
                p.changeState(pitch.fpStates.dribble);
                return;
            }
            if (r < (boosted(p) ? 26 : 6)) {
                p.changeState(pitch.fpStates.intercept);
                return;
            }
        }
        if (p.getDistanceToBallRank() != 1) {
            p.changeState(pitch.fpStates.wait);
            return;
        }
        behave(p, Steer::BEHAVIOR_CHASE_BALL);
    }
};

// The tackle on an opponent who holds the ball. Without the press's boost a failed tackle is a foul.
class Intercept final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        int r = pitch.nextInt(100);
        if (p.getDistanceToBallRank() != 1) {
            p.changeState(pitch.fpStates.wait);
            return;
        }
        if (!p.ballWithinKickingRange()) {
            behave(p, Steer::BEHAVIOR_TACKLE);
            p.changeState(pitch.fpStates.wait);
            return;
        }
        if (!opponentHoldsBall(p)) {
            p.changeState(pitch.fpStates.dribble);
            return;
        }
        SoccerPlayer& holder = *p.getOppTeam()->getControllingPlayer();
        int chance = 5 + toInt((p.getAbility().getPkIntercept() - holder.getAbility().getPkDribble()) / 25);
        if (pitch.getRound() >= kLateRound && p.getTeam()->needLetTheBall() && scoreless(pitch)) chance = 0;
        if (boosted(p)) chance += 50;
        if (r < chance) {
            p.intercept();
            behave(p, Steer::BEHAVIOR_TACKLE);
            p.changeState(pitch.fpStates.dribble);
            return;
        }
        if (boosted(p)) {
            p.setStopRound(1);
            p.changeState(pitch.fpStates.stop);
            return;
        }
        commitFoul(p, holder);
    }

private:
    static void commitFoul(SoccerPlayer& p, SoccerPlayer& holder) {
        SoccerPitch& pitch = *p.getPitch();
        SoccerBall& ball = *p.getBall();
        p.foul();
        int r3 = pitch.nextInt(100);
        if (p.getPlayerScore().yellowCard == 0 && r3 < 20) {
            p.yellowCard();
            pitch.setEvent1(SoccerEvent::EVENT_YELLOW_CARD, p.getClubId(), p.getPlayerId(), p.getOrder(), 0, 0, 0, 0);
        } else {
            pitch.setEvent1(SoccerEvent::EVENT_FOUL, p.getClubId(), p.getPlayerId(), p.getOrder(), holder.getClubId(),
                            holder.getPlayerId(), holder.getOrder(), 0);
        }
        pitch.setPlaceKickPos(ball.getPos());
        pitch.setLastFoulPlayer(&p);
        pitch.setLastFouledPlayer(&holder);
        ball.trap();
        holder.changeState(pitch.fpStates.fallDown);
        p.setStopRound(10);
        p.changeState(pitch.fpStates.stop);
        // The lunge, not the stand of Stop, is what is seen this round.
        behave(p, Steer::BEHAVIOR_TACKLE);
    }
};

class Stop final : public AbstractState {
public:
    void enter(StateContext& sctx) override { behave(sctx.entity<SoccerPlayer>(), Steer::BEHAVIOR_STOP); }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() <= 0) {
            p.changeState(p.getPitch()->fpStates.wait);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class FallDown final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_FALL_DOWN);
        p.setStopRound(5);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() <= 0) {
            p.changeState(p.getPitch()->fpStates.wait);
        } else {
            behave(p, Steer::BEHAVIOR_FALL_DOWN);
        }
    }
};

// The receiver of a pass runs to where the ball is until it is at his feet, for at most ten rounds.
class CatchBall final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_STOP);
        p.setStopRound(10);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() - 1);
        if (p.ballWithinKickingRange() || p.getStopRound() <= 0) {
            p.changeState(p.getPitch()->fpStates.chaseBall);
            return;
        }
        aim(p, p.getBall()->getPos());
        behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
    }
};

// The decision with the ball at his feet, taken afresh at every touch. It never lasts: it takes control on
// entry and leaves at once for the state that carries the decision out.
class Dribble final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.getTeam()->setControllingPlayer(&p);
        execute(sctx);
    }

    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        SoccerTeam& team = *p.getTeam();
        SoccerTeam& opp = *p.getOppTeam();
        const Vector3D& ballPos = p.getBall()->getPos();
        int r = pitch.nextInt(100);
        bool passAllowed =
            pitch.getRound() - p.getBall()->getLastPassRound() >= kPassLockRounds && opp.getLeftAccelerateRound() <= 0;

        if (pitch.isKickOffStep()) {
            p.changeState(pitch.fpStates.wait);
            behave(p, Steer::BEHAVIOR_KICKOFF_PASSES);
            return;
        }
        if (pitch.getRound() >= kLateRound && p.getOrder() >= 8 && opp.needLetTheBall() && scoreless(pitch)) {
            passAllowed = false;
        }
        if (team.isInMyBigPenaltyArea(ballPos)) return passOrKeep(p, r < 95 && passAllowed);

        int bonus = team.needLetTheBall() ? 5 : 0;
        if (team.isInMyHalf(ballPos)) {
            int chance = p.hasOppositePlayer(20) ? 35 : 25;
            return passOrKeep(p, r < chance + bonus && passAllowed);
        }
        if (team.isInPassControlArea(ballPos)) {
            // The two sides count different strips: behind the carrier to the far goal line for the side that
            // defends the left goal, and the 25 in front of the left goal line for the other.
            if (team.isDefendLeftArea()) {
                tmpRegion.reset(p.getPos().x - 25, 100, 660, 460);
            } else {
                tmpRegion.reset(100, 100, 125, 460);
            }
            if (p.getCountFromRegin(tmpRegion) < 2) passAllowed = false;
        }
        if (team.isInOppBigPenaltyArea(ballPos)) {
            SoccerPlayer* keeper = p.getOpponentsGoalKeeper();
            bool nearKeeper = keeper && distanceTo(p, keeper->getPos()) <= 30;
            if (r < 90 || p.isShortHilted() || nearKeeper) {
                p.changeState(pitch.fpStates.shoot);
                return;
            }
            return passOrKeep(p, r < 95 && passAllowed);
        }
        if (p.isShortHilted()) return keep(p);
        if (p.inPassCenterArea(ballPos)) {
            if (r >= 90) return keep(p);
            // A cross ignores both the pass lock and the press.
            p.changeState(pitch.fpStates.wait);
            behave(p, Steer::BEHAVIOR_PASS);
            return;
        }
        if (!p.hasOppositePlayer(40) && r < 90) return keep(p);
        if (p.inLongShotArea(ballPos) && r < 6) {
            p.changeState(pitch.fpStates.shoot);
            return;
        }
        int chance = p.hasOppositePlayer(20) ? 30 : 15;
        passOrKeep(p, r < chance && passAllowed);
    }

private:
    static void keep(SoccerPlayer& p) {
        behave(p, Steer::BEHAVIOR_DRIBBLE);
        p.changeState(p.getPitch()->fpStates.chaseBall);
    }

    static void passOrKeep(SoccerPlayer& p, bool pass) {
        if (!pass) return keep(p);
        SoccerPitch& pitch = *p.getPitch();
        int r2 = pitch.nextInt(100);
        if (p.getTeam()->isInMyBigPenaltyArea(p.getBall()->getPos()) && r2 < 70) {
            p.changeState(pitch.fpStates.clearanceKick);
            return;
        }
        p.changeState(pitch.fpStates.wait);
        behave(p, Steer::BEHAVIOR_PASS);
    }
};

// The wind-up of a shot: four rounds standing over the ball, then the shot, unless an opponent takes it.
class Shoot final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_SHOOT);
        p.getBall()->trap();
        p.getBall()->setShooting(true);
        p.setStopRound(4);
        // The debug switch opens the shot window for club 1's shots, after the trap has closed any older one.
        SoccerPitch& pitch = *p.getPitch();
        if (pitch.DEBUG_MODEL && p.getClubId() == 1) pitch.operate(1, 1, pitch.DEBUG_MODEL_SHOOT_LEVEL);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        p.setStopRound(p.getStopRound() - 1);
        if (!p.isControllingPlayer()) {
            p.changeState(pitch.fpStates.wait);
            behave(p, Steer::BEHAVIOR_STOP);
            p.getBall()->setShooting(false);
        } else if (p.getStopRound() <= 0) {
            p.changeState(pitch.fpStates.wait);
            behave(p, p.inLongShotArea(p.getBall()->getPos()) ? Steer::BEHAVIOR_LONG_SHOT_DONE
                                                              : Steer::BEHAVIOR_SHOT_DONE);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class ClearanceKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_CLEARANCE);
        p.getBall()->trap();
        p.setStopRound(4);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        p.setStopRound(p.getStopRound() - 1);
        if (!p.isControllingPlayer()) {
            p.changeState(pitch.fpStates.wait);
        } else if (p.getStopRound() <= 0) {
            p.changeState(pitch.fpStates.wait);
            behave(p, Steer::BEHAVIOR_CLEARANCE_DONE);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

}  // namespace

void install(SoccerPitch& pitch, FPStates& r) {
    r.chaseBall = make<ChaseBall>(pitch);
    r.dribble = make<Dribble>(pitch);
    r.wait = make<Wait>(pitch);
    r.runningOffBall = make<RunningOffBall>(pitch);
    r.intercept = make<Intercept>(pitch);
    r.stop = make<Stop>(pitch);
    r.shoot = make<Shoot>(pitch);
    r.clearanceKick = make<ClearanceKick>(pitch);
    r.fallDown = make<FallDown>(pitch);
    r.catchBall = make<CatchBall>(pitch);
}

}  // namespace soccerengine::states
