// The keeper's own machine: standing in position, guarding his box (coming out, catching, diving), holding
// and releasing the ball, the goal kick, and his parts in the kick-off, the corner, penalties and the
// shoot-out.
#include <cmath>

#include "platform/core/Num.h"
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"
#include "soccerengine/main/state/fp/penaltyshoot/PenaltyShootDefend.h"

namespace soccerengine::states {
namespace {

using dugout::toInt;

constexpr double kWakeDistance = 250;  // along x from his goal centre, the ball wakes a waiting keeper

// Only x counts, and the absolute value makes the test work for either goal; a ball far out on the
// wing is as near as one in front of him.
double horizontalBallDistance(SoccerPlayer& p) {
    return std::fabs(p.getBall()->getPos().x - p.getTeam()->getGoal()->getCenter().x);
}

GKStates& gk(SoccerPlayer& p) {
    return p.getPitch()->gkStates;
}

class GKWait final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getDefaultPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        // Waking needs less than 250 and GKActivate gives up only above 250, so a ball at exactly
        // 250 does not send him back and forth between the two.
        if (horizontalBallDistance(p) < kWakeDistance) {
            p.changeState(gk(p).gkActivate);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class GKActivate final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        SoccerBall& ball = *p.getBall();
        SoccerTeam& team = *p.getTeam();
        SoccerTeam& opp = *p.getOppTeam();
        // One number from 0 to 99 is drawn each round before any exit. It serves either the save
        // or the coming out, and drawing it later would change how many numbers the pitch's
        // generator hands out.
        int r = pitch.nextInt(100);
        if (toInt(horizontalBallDistance(p)) > kWakeDistance) {
            p.changeState(gk(p).gkWait);
            return;
        }
        if (!team.isInMyBigPenaltyArea(ball.getPos())) {
            behave(p, Steer::BEHAVIOR_BLOCK_POSITION);
            return;
        }
        if (p.ballWithinKeeperRange()) {
            // A pass or a loose ball is simply picked up.
            if (!ball.getLastShootPlayer()) {
                ball.trap();
                p.changeState(gk(p).gkBallControl);
                return;
            }
            // A pkSave of 90 adds 6, so the chance is 21 and the draws 0 to 20 save.
            int chance = 15 + toInt(p.getAbility().getPkSave() / 15);
            // The order of the two overrides matters: when both apply, the second wins and the
            // chance is 100.
            if (team.needLetTheBall() && opp.getScore().goal == 0) chance = 0;
            if (opp.needLetTheBall()) chance = 100;
            // Taken off after the overrides, so it also cuts a certain save: 100 less 35 leaves
            // 65. An ordinary 21 less 35 is negative, and then only the slow-ball test below can
            // save.
            if (ball.getOperateShootRound() > 0) chance -= shotWindowPenalty(ball.getOperateShootLevel());
            // Read before trap() acts on the ball, because the value is needed again afterwards to
            // choose the behaviour.
            double speed = ball.getVelocity().length();
            if (r < chance || speed < 1) {
                p.successSave();
                ball.trap();
                p.changeState(gk(p).gkBallControl);
                // Must follow the change of state: entering gkBallControl orders a stop, which
                // would otherwise replace the save.
                if (speed > 3) behave(p, Steer::BEHAVIOR_SAVE_SUCCEEDED);
                return;
            }
            // A beaten keeper pauses in gkStop and so gets no second try at the same shot in the
            // next round. The dive is ordered after the change because GKStop's entry orders a
            // stop.
            p.changeState(gk(p).gkStop);
            behave(p, Steer::BEHAVIOR_SAVE);
            return;
        }
        if (p.isMyPlayerAroundBall(10)) {
            // With a teammate already near the ball he mostly keeps his position: a pkHitOut of 90
            // gives 6, so he comes out on 6 draws in 100. With nobody near he comes out every
            // time.
            int comeOut = toInt(toInt(p.getAbility().getPkHitOut()) / 15.0);
            behave(p, r < comeOut ? Steer::BEHAVIOR_COME_OUT : Steer::BEHAVIOR_BLOCK_POSITION);
        } else {
            behave(p, Steer::BEHAVIOR_COME_OUT);
        }
    }

private:
    static int shotWindowPenalty(int level) {
        switch (level) {
            case 1: return 6;
            case 2: return 15;
            case 3: return 35;
            // Any other level costs nothing.
            default: return 0;
        }
    }
};

// A pause after a dive, a pass or a clearance: the code set on entry by the caller acts in that round.
class GKStop final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_STOP);
        // Counted down before the test: nine rounds of standing, then the tenth sends him to
        // gkWait.
        p.setStopRound(10);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() <= 0) {
            p.changeState(gk(p).gkWait);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

class GKReturnInit final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getInitPos());
        // He is put on the very spot he aims at, so the first round should already find him
        // arrived; the walk below covers the case where he is not.
        p.setPos(p.getInitPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(gk(p).gkWait);
        } else {
            behave(p, Steer::BEHAVIOR_BACK_TO_KICKOFF_POS);
        }
    }
};

class GKReturnHome final : public AbstractState {
public:
    // Unlike GKReturnInit this leaves him where he is, and he has to walk back.
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        aim(p, p.getDefaultPos());
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(gk(p).gkWait);
        } else {
            behave(p, Steer::BEHAVIOR_BACK_TO_DEFAULT_POS);
        }
    }
};

// Holding the ball: play stops as for a restart of his side. He puts the ball down in front of him halfway
// through and releases it after 60 rounds: a clearance, a long or a short pass.
class GKBallControl final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_STOP);
        // The pitch's gkControl state finds the holding side by asking whether the home keeper is
        // in gkBallControl, and otherwise takes the away side. It therefore relies on this state
        // already being the keeper's current one while its entry runs.
        p.getPitch()->changeState(p.getPitch()->pitchStates.gkControl);
        p.setStopRound(60);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        behave(p, Steer::BEHAVIOR_STOP);
        p.setStopRound(p.getStopRound() - 1);
        // Tested for equality so that the ball is put down once, after thirty rounds.
        if (p.getStopRound() == 30) {
            SoccerBall& ball = *p.getBall();
            ball.placeAtPosition(p.getPos());
            // Five units towards the field: a keeper defending the left goal at x 110 gets the
            // ball at 115, one on the right at 650 gets it at 645.
            ball.getPos().x += p.getTeam()->isDefendLeftArea() ? 5 : -5;
        } else if (p.getStopRound() == 0) {
            int r = pitch.nextInt(100);
            // Of the draws 0 to 99, 0 to 59 clear the ball, 60 to 69 play it long and 70 to 99
            // play it short. The clearance returns early because GKClearanceKick marks the place
            // kick finished itself.
            if (r < 60) {
                p.changeState(gk(p).gkClearanceKick);
                return;
            }
            p.changeState(gk(p).gkStop);
            behave(p, r < 70 ? Steer::BEHAVIOR_LONG_PASS : Steer::BEHAVIOR_SHORT_PASS);
            pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        }
    }
};

class GKClearanceKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_CLEARANCE);
        // Three rounds of standing follow the clearance order given on entry; the fourth completes
        // it and hands over to gkStop.
        p.setStopRound(4);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() <= 0) {
            p.changeState(gk(p).gkStop);
            behave(p, Steer::BEHAVIOR_CLEARANCE_DONE);
            p.getPitch()->setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// Facing a penalty in the match: a guess of a side, then a dive or a catch as the ball arrives.
class GKSave final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        int side = p.getPitch()->nextInt(3) - 1;
        // The guess is -1, 0 or 1, so a keeper at y 280 aims for 262, 280 or 298.
        tmpVec.newClone1(p.getPos());
        tmpVec.y += 18.0 * side;
        aim(p, tmpVec);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        double e = distanceTo(p, p.getBall()->getPos());
        // Distance decides in bands: at 9 he keeps running, at 7 he dives with no chance of a
        // catch, at 5 he gets one roll. Both inner bands leave this state, so he never rolls twice
        // for one kick.
        if (e <= 6) {
            int r = pitch.nextInt(100);
            int chance = p.getTeam()->isStrongNew(1.2) ? 40 : 20;
            if (r < chance) {
                p.successSave();
                p.getBall()->trap();
                p.changeState(gk(p).gkBallControl);
            } else {
                // The dive may be ordered before the change here, since GKWait's entry only sets a
                // target and orders no stop.
                behave(p, Steer::BEHAVIOR_SAVE);
                p.changeState(gk(p).gkWait);
            }
        } else if (e <= 8) {
            behave(p, Steer::BEHAVIOR_SAVE);
            p.changeState(gk(p).gkWait);
        } else {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
        }
    }
};

// The goal kick: the ball is fetched to him, laid on the edge of his goal area while he walks to his
// position, and then he comes back to clear it.
class GKGoalKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_STOP);
        p.setStopRound(0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        SoccerBall& ball = *p.getBall();
        // The rounds are counted up and act as a timetable: fetch at 15, lay down at 30, walk away
        // from 31 to 45, no new order up to 60, and back to the ball from 61.
        int n = p.getStopRound() + 1;
        p.setStopRound(n);
        if (n == 15) {
            ball.trap();
            ball.placeAtPosition(p.getPos());
        } else if (n == 30) {
            // The x depends on the side he defends. The y runs from 290 for a draw of 0 down to
            // 271 for a draw of 19.
            tmpVec.newClone1(Vector3D(p.getTeam()->isDefendLeftArea() ? 129 : 631, 280 + 10 - pitch.nextInt(20), 0));
            ball.placeAtPosition(tmpVec);
        } else if (n >= 31 && n <= 45) {
            aim(p, p.getDefaultPos());
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
        } else if (n > 60) {
            if (within(p, ball.getPos())) {
                p.changeState(gk(p).gkClearanceKick);
                pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
            } else {
                // Only the target changes here; the last behaviour this state ordered is the run
                // to a point from round 45.
                aim(p, ball.getPos());
            }
        }
    }
};

// During a corner both keepers stand for nine rounds and then take up their own positioning.
class GKCornerBall final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_STOP);
        p.setStopRound(0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        p.setStopRound(p.getStopRound() + 1);
        if (p.getStopRound() >= 10) {
            // From gkWait he becomes active by himself if the ball is within the waking distance.
            p.changeState(gk(p).gkWait);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// Facing a shoot-out kick: a guess of a side, and one chance to save if the ball comes within 10.
class GKPenaltySave final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        int guess = p.getPitch()->nextInt(3) - 1;
        tmpVec.newClone1(p.getPos());
        // The same three-way guess as in GKSave, 18 units either way or none, made from where he
        // stands when the kick is taken.
        tmpVec.y += 18.0 * guess;
        aim(p, tmpVec);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (distanceTo(p, p.getBall()->getPos()) < 10) {
            int r = p.getPitch()->nextInt(100);
            int chance = p.getTeam()->isStrongNew(2) ? 40 : 20;
            // The result is expressed by the behaviour alone: unlike GKSave, this neither traps
            // the ball nor calls successSave(). Both results go to gkPenaltyStop, which is what
            // limits him to one roll. If the ball never comes within 10, he stays in this state
            // until something else moves him.
            behave(p, r < chance ? Steer::BEHAVIOR_SHOOTOUT_SAVE_SUCCEEDED : Steer::BEHAVIOR_SHOOTOUT_SAVE_FAILED);
            p.changeState(gk(p).gkPenaltyStop);
        } else {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
        }
    }
};

class GKPenaltyStop final : public Stand {};

}  // namespace

// None of these classes declares a field of its own; the round counters live in the player, so one
// instance per pitch can serve both keepers. A new state that keeps data in itself would share it
// between them.
void install(SoccerPitch& pitch, GKStates& r) {
    r.gkReturnHome = make<GKReturnHome>(pitch);
    r.gkStop = make<GKStop>(pitch);
    r.gkWait = make<GKWait>(pitch);
    r.gkActivate = make<GKActivate>(pitch);
    r.gkBallControl = make<GKBallControl>(pitch);
    r.gkSave = make<GKSave>(pitch);
    r.gkGoalKick = make<GKGoalKick>(pitch);
    r.gkCornerBall = make<GKCornerBall>(pitch);
    r.gkPenaltyStop = make<GKPenaltyStop>(pitch);
    r.gkPenaltySave = make<GKPenaltySave>(pitch);
    r.gkReturnInit = make<GKReturnInit>(pitch);
    r.gkClearanceKick = make<GKClearanceKick>(pitch);
    r.gkPenaltyShootDefend = make<GKPenaltyShootDefend>(pitch);
}

}  // namespace soccerengine::states
