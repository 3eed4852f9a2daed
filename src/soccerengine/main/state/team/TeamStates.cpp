// The sides' machines: attacking and defending in open play, and for each restart the pair of states that
// gives every player his role and hands back to open play once the kick is taken.
#include <array>
#include <cmath>

#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/util/Quadrangle.h"

namespace soccerengine::states {
namespace {

// Gives the players of one side their roles when a phase of play begins, then watches for the
// phase to end. The work of a set piece is done in enter, which walks the side's players and moves
// each to a state from the pitch's registries; execute then only waits for finished(pitch) and
// passes the side to defending, from where it reaches attacking once it has control. Goal and
// shoot-out states have no execute of their own, so a side stays in them until something else
// changes its state. The two sides share the place-kick player and position kept on the pitch, and
// PenaltyKickDefending reads the position that PenaltyKickAttacking sets.
SoccerTeam& teamOf(StateContext& sctx) {
    return sctx.entity<SoccerTeam>();
}

// Every set piece's pair of team states hands back to open play the same way.
class SetPieceTeamState : public AbstractState {
public:
    // Both sides go to defending, the one that took the kick included. Whichever of them has
    // control moves on to attacking at a later execute of Defending, so no set piece has to work
    // out who won the ball.
    void execute(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        if (finished(pitch)) team.changeState(pitch.teamStates.defending);
    }
};

// Number 10 takes the kick-off. The hand-over is overridden because this state has one more thing
// to record when the kick is done.
class KickOffAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) {
                p->changeState(pitch.gkStates.gkReturnInit);
            } else if (p->getOrder() == 10) {
                // Named as taker before his state changes, so that the kick state already finds
                // him on the pitch when it is entered.
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpKickOffStates.kickOffKick);
            } else {
                p->changeState(pitch.fpKickOffStates.kickOffAttck);
            }
        }
    }
    // Replaces the inherited execute instead of adding to it, so a change to the common hand-over
    // has to be repeated here.
    void execute(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        if (finished(pitch)) {
            // Recorded by the kicking side alone; KickOffDefending keeps the plain hand-over, so
            // the step is set once for each kick-off.
            pitch.setKickOffStep(true);
            team.changeState(pitch.teamStates.defending);
        }
    }
};

// No taker is named on this side: the place-kick player belongs to KickOffAttacking, and setting
// him here would overwrite its choice.
class KickOffDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            p->changeState(p->isGoalKepper() ? pitch.gkStates.gkReturnInit : pitch.fpKickOffStates.kickOffDefend);
        }
    }
};

// The hub of the team machine: set pieces end here, and so does a lost attack.
class Defending final : public AbstractState {
public:
    // Runs at each entry, so after a set piece the field players leave their special roles, and
    // after a lost attack they are sent running again. The keeper is not among those the call
    // names.
    void enter(StateContext& sctx) override { teamOf(sctx).fieldPlayersChangeStateRunning(); }
    void execute(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        if (team.inControl()) team.changeState(team.getPitch()->teamStates.attacking);
    }
};

// Has no enter, so gaining control leaves the players in whatever states they hold; only the
// side's own state changes.
class Attacking final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        if (!team.inControl()) {
            team.changeState(team.getPitch()->teamStates.defending);
        } else {
            // Counted once per execute with the ball. The execute that finds control lost changes
            // state and adds nothing.
            team.addControlTime();
        }
    }
};

// Throw-in: the nearest outfielder throws, the next two come to support; the other side's nearest marks.
class FoulBallAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        // Counted on entry, so each entry into this state adds one throw-in to the side's figures.
        team.getScore().foulBallCount += 1;
        // The ranks read in the loop come from this call; without it they would still describe an
        // earlier position of the ball.
        team.calPlayerDistanceToBall();
        for (SoccerPlayer* p : team.getPlayers()) {
            int rank = p->getDistanceToBallRank();
            // Tested before the rank, so the keeper waits in goal however near the ball he is.
            if (p->isGoalKepper()) {
                p->changeState(pitch.gkStates.gkWait);
            } else if (rank == 1) {
                // RefereeJudge passes over the place-kick player when it checks that everyone is
                // in place, so the thrower's own movements do not hold up the restart.
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpFoulBallStates.foulBallThrowIn);
            } else if (rank == 2 || rank == 3) {
                p->changeState(pitch.fpFoulBallStates.foulBallSupply);
            } else {
                p->changeState(pitch.fpFoulBallStates.foulBallWait);
            }
        }
    }
};

class FoulBallDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        // Each side ranks its own players. The attacking state's call works on the other team, so
        // this one cannot be left out.
        team.calPlayerDistanceToBall();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) {
                p->changeState(pitch.gkStates.gkWait);
            } else if (p->getDistanceToBallRank() == 1) {
                // A single marker goes to the thrower; ranks 2 and beyond wait, where the throwing
                // side sends ranks 2 and 3 in support.
                p->changeState(pitch.fpFoulBallStates.foulBallDefend);
            } else {
                p->changeState(pitch.fpFoulBallStates.foulBallWait);
            }
        }
    }
};

// The keeper is dealt with after the loop, once the outfielders have their roles, and names no
// place-kick player here.
class GoalKickAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpGoalKickStates.goalKickAttack);
        }
        // A side may have no keeper to return, hence the test; the outfielders have been given
        // their roles either way.
        if (SoccerPlayer* keeper = team.getGoalKeeper()) keeper->changeState(pitch.gkStates.gkGoalKick);
    }
};

// Touches outfielders only; this side's keeper stays in the state he was in when the ball went
// out.
class GoalKickDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpGoalKickStates.goalKickDefend);
        }
    }
};

// Roles go by shirt order, not by distance: 11 takes the corner and 8 to 10 come in support. Order
// 9, for example, gets cornerBallSupply, while an outfielder of order 5 falls through to
// cornerBallWait.
class CornerBallAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        team.getScore().cornerBall += 1;
        for (SoccerPlayer* p : team.getPlayers()) {
            int order = p->getOrder();
            // The order tests come before the keeper test, so the role a number carries wins over
            // the position of the man wearing it.
            if (order == 11) {
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpCornerBallStates.cornerBallReady);
            } else if (order >= 8 && order <= 10) {
                p->changeState(pitch.fpCornerBallStates.cornerBallSupply);
            } else if (p->isGoalKepper()) {
                p->changeState(pitch.gkStates.gkCornerBall);
            } else {
                p->changeState(pitch.fpCornerBallStates.cornerBallWait);
            }
        }
    }
};

// Roles go by position here: forwards stay out of the defence and wait, while defenders and
// midfielders defend the corner.
class CornerBallDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) {
                p->changeState(pitch.gkStates.gkCornerBall);
            } else if (p->isForwardfield()) {
                p->changeState(pitch.fpCornerBallStates.cornerBallWait);
            } else {
                p->changeState(pitch.fpCornerBallStates.cornerBallDefend);
            }
        }
    }
};

// The free kick for the fouled side: the taker's run-up spot beside the ball, a team-mate at one of the two
// spots that make an equilateral triangle with ball and run-up spot, and the midfielders at the wall.
class FreeKickAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        const Vector3D& spot = pitch.getPlaceKickPos();
        team.getScore().freeKick += 1;
        // The ball is put back on the spot before anything is measured, so that ball, run-up and
        // wall all start from the same point.
        ballOf(pitch).placeAtPosition(spot);
        // The place for the midfielders is worked out with distance 45 from the ball towards the
        // opponents' goal. It uses tmpVec and the run-up uses tmp1Vec, which keeps both usable
        // through the loop.
        Vector3D& wall = Vector3D::getVector3DFromDistance1(spot, team.getOpponentsGoal()->getCenter(), 45, tmpVec);
        Vector3D& runUp = tmp1Vec.newClone1(spot);
        // The run-up starts on the side of the ball away from the goal attacked. A side defending
        // the left attacks to the right, so with the ball at x = 600 the taker starts at x = 580.
        runUp.x += team.isDefendLeftArea() ? -20 : 20;
        // Varies the angle of the run-up: a draw of 0 starts it 20 below the ball's y, a draw of
        // 20 level with it and a draw of 40 20 above.
        runUp.y = spot.y - 20 + pitch.nextInt(41);
        // Has to follow both changes to runUp, since the two support spots are derived from its
        // final place.
        std::array<Vector3D, 2> supply = Quadrangle::getVector3D(spot, runUp);
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) continue;
            // Orders 11 and 10 are picked out before the midfield test, so a midfielder with
            // either number kicks or supports instead of going to the wall.
            if (p->getOrder() == 11) {
                aim(*p, runUp);
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpFreeKickStates.freeKickKickReady);
            } else if (p->getOrder() == 10) {
                aim(*p, supply[pitch.nextInt(2) == 0 ? 0 : 1]);
                p->changeState(pitch.fpFreeKickStates.freeKickSupply);
            } else if (p->isMidfield()) {
                // Each midfielder has his own draw, so they share the wall's x but spread out in
                // y.
                aim(*p, Vector3D(wall.x, towardCentreLine(wall.y, pitch.nextInt(100)), wall.z));
                p->changeState(pitch.fpFreeKickStates.freeKickAttackingWall);
            } else {
                p->changeState(pitch.fpFreeKickStates.freeKickWait);
            }
        }
    }
};

// The fouling side: a wall of its first four outfielders who are not forwards, 8 apart across the line
// from the ball to the goal, the rest between ball and goal, the forwards back to their kick-off places.
class FreeKickDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        const Vector3D& spot = pitch.getPlaceKickPos();
        const Vector3D& goal = team.getGoal()->getCenter();
        Vector3D& wall = Vector3D::getVector3DFromDistance1(spot, goal, 45, tmpVec);
        // The ball-to-goal direction turned by a right angle and cut to length 1, so that the
        // offsets below are plain distances. With the ball at (600, 200) and the goal at (700,
        // 200) it is (0, -1).
        Vector3D& across = tmp1Vec.newClone1(Vector3D(-(spot.y - goal.y), spot.x - goal.x, 0)).normalize();
        int k = 0;
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) continue;
            if (p->isForwardfield()) {
                // Forwards are taken out before k is looked at, so they use up none of the four
                // places in the wall.
                p->changeState(pitch.fpFreeKickStates.freeKickReturnInit);
            } else if (k < 4) {
                // The offsets for k = 0 to 3 are -16, -8, 0 and 8, so the third man stands on the
                // line from ball to goal. With across at (0, -1) and the wall at y = 200, the men
                // stand at y = 216, 208, 200 and 192.
                double offset = (k - 2) * 8.0;
                aim(*p, Vector3D(wall.x + across.x * offset, wall.y + across.y * offset, wall.z));
                p->changeState(pitch.fpFreeKickStates.freeKickDefendWall);
                // Advanced only for men placed in the wall, so the order of getPlayers decides who
                // they are.
                ++k;
            } else {
                aim(*p, Vector3D(wall.x, towardCentreLine(wall.y, pitch.nextInt(100)), wall.z));
                p->changeState(pitch.fpFreeKickStates.freeKickDefend);
            }
        }
    }
};

class PenaltyKickAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        team.getScore().penaltyKick += 1;
        // The mark is at the end this side attacks: the right one for a side that defends the
        // left. It must be set before spot is read, and before PenaltyKickDefending is entered,
        // because that state lays out its line from the same position.
        pitch.setPlaceKickPos(team.isDefendLeftArea() ? pitch.getRightPenaltyMark() : pitch.getLeftPenaltyMark());
        const Vector3D& spot = pitch.getPlaceKickPos();
        // The line on which the other players gather, a step of 30 from the mark towards halfway,
        // so that they start behind the taker and out of his way.
        Vector3D front(towardHalfway(spot.x, 30), spot.y, 0);
        bool takerNamed = false;
        int k = 0;
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) continue;
            if (p->isForwardfield()) {
                // The first forward in getPlayers order takes the kick. The taker comes only from
                // the forwards, so the side needs one on the pitch.
                if (!takerNamed) {
                    takerNamed = true;
                    pitch.setPlaceKickPlayer(p);
                    p->changeState(pitch.fpPenaltyKickStates.penaltyKickReady);
                } else {
                    // A further step of 45 from the line, 75 from the mark in all. Every remaining
                    // forward gets this same spot.
                    aim(*p, Vector3D(towardHalfway(front.x, 45), front.y, 0));
                    p->changeState(pitch.fpPenaltyKickStates.penaltyKickSupply);
                }
            } else if (p->isMidfield()) {
                // Leaves the middle free for the taker: k = 0 and 1 give -96 and -84 on one side,
                // k = 2, 3 and 4 give 48, 60 and 72 on the other.
                double dy = 12.0 * (k < 2 ? k - 8 : k + 2);
                aim(*p, Vector3D(front.x, front.y + dy, 0));
                p->changeState(pitch.fpPenaltyKickStates.penaltyKickSupply);
                ++k;
            } else {
                p->changeState(pitch.fpPenaltyKickStates.penaltyKickWait);
            }
        }
    }
};

class PenaltyKickDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        // Read, not set: the mark was chosen by PenaltyKickAttacking, which has to be entered
        // first.
        const Vector3D& spot = pitch.getPlaceKickPos();
        Vector3D front(towardHalfway(spot.x, 30), spot.y, 0);
        int j = 0;
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) {
                // The keeper is put on the goal centre at once, where the outfielders are only
                // given a place to go to. He is there before his penalty state is entered.
                p->setPos(team.getGoal()->getCenter());
                p->changeState(pitch.gkStates.gkPenaltyStop);
            } else if (p->isForwardfield()) {
                aim(*p, p->getDefaultPos());
                p->changeState(pitch.fpPenaltyKickStates.penaltyKickDefend);
            } else {
                // The same gap in the middle as for the attackers, with steps of 10: j = 0 to 3
                // give -80 to -50, and j = 4 to 7 give 60 to 90.
                double dy = 10.0 * (j < 4 ? j - 8 : j + 2);
                aim(*p, Vector3D(front.x, front.y + dy, 0));
                p->changeState(pitch.fpPenaltyKickStates.penaltyKickDefend);
                ++j;
            }
        }
    }
};

// Spreads the outfielders while their keeper has the ball. His own state is left alone, because
// changing it here would interrupt what he is doing with the ball.
class GKControlAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpGKControlStates.gkControlAttack);
        }
    }
};

// The opponents of the side whose keeper has the ball; their own keeper keeps his state too.
class GKControlDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpGKControlStates.gkControlDefend);
        }
    }
};

class OffSideAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        // Chosen once before the loop, so that players changing state cannot alter the choice, and
        // then recognised by pointer.
        SoccerPlayer* taker = team.getPlayerByClosedTarget(pitch.getPlaceKickPos());
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) continue;
            if (p == taker) {
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpOffSideStates.offSideKick);
            } else {
                p->changeState(pitch.fpOffSideStates.offSideWait);
            }
        }
    }
};

class OffSideDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpOffSideStates.offSideDefend);
        }
    }
};

// Laid out like the offside restart, but the taker is also given the kick spot to go to. The
// referee goes straight to waiting for this kick and does not check that everyone is in place.
class QuickFreeKickAttacking final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        SoccerPlayer* taker = team.getPlayerByClosedTarget(pitch.getPlaceKickPos());
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) continue;
            if (p == taker) {
                pitch.setPlaceKickPlayer(p);
                p->changeState(pitch.fpQuickFreeKickStates.quickFreeKickKick);
                // Given after the change of state, so this spot stands whatever entering the kick
                // state does to his target.
                aim(*p, pitch.getPlaceKickPos());
            } else {
                p->changeState(pitch.fpQuickFreeKickStates.quickFreeKickWait);
            }
        }
    }
};

class QuickFreeKickDefending final : public SetPieceTeamState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (!p->isGoalKepper()) p->changeState(pitch.fpQuickFreeKickStates.quickFreeKickDefend);
        }
    }
};

// The scoring side counts the goal; the kick-off that follows replaces both goal states.
class GoalAttacking final : public AbstractState {
public:
    // Entering is what counts the goal, so the state must be entered exactly once for each goal.
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        SoccerTeam& opp = *team.getOppTeam();
        team.addScore();
        // The lead after the new goal, which is why addScore comes first. From 2-1 up, a goal
        // gives 3-1 and a value of 2; an equaliser gives 0.
        int deficit = team.getScore().goal - opp.getScore().goal;
        // Keeps the largest margin the opponents have trailed by at any moment, so a later
        // recovery does not lower it.
        if (deficit > opp.getMaxLoseScore()) opp.setMaxLoseScore(deficit);
        ballOf(pitch).setLastHomeGoal(team.isHome);
        for (SoccerPlayer* p : team.getPlayers()) p->changeState(pitch.fpGoalStates.goalAttack);
    }
};

// Only changes the players' states; the score and the record of the last goal belong to
// GoalAttacking alone.
class GoalDefending final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) p->changeState(pitch.fpGoalStates.goalDefend);
    }
};

// Everybody of both sides but the taker and the keepers waits on the halfway line during a shoot-out kick.
void toHalfwayLine(SoccerPitch& pitch, SoccerPlayer& p) {
    p.changeState(pitch.fpPenaltyShootStates.penaltyShootWait);
    // Moved there at once instead of walking, so the next kick need not wait for him. The draw
    // spreads the players along the line: 0 gives y = 380 and 150 gives y = 230.
    p.setPos(Vector3D(380, 380 - pitch.nextInt(200), p.getPos().z));
}

// The taker has to be on the pitch as place-kick player before this is entered, since nothing here
// chooses him. There is no hand-over to open play: RefereePenaltyShoot starts each round.
class PenaltyShootAttacking final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            // Tested before the keeper, so a keeper whose turn it is to shoot is sent to take the
            // kick.
            if (p == pitch.getPlaceKickPlayer()) {
                p->changeState(pitch.fpPenaltyShootStates.penaltyShootTurn);
            } else if (p->isGoalKepper()) {
                p->changeState(pitch.fpPenaltyShootStates.penaltyGoalKeeper);
            } else {
                toHalfwayLine(pitch, *p);
            }
        }
    }
};

// Only the keeper takes part. His state comes from the field players' shoot-out registry, not from
// GKStates.
class PenaltyShootDefending final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerTeam& team = teamOf(sctx);
        SoccerPitch& pitch = *team.getPitch();
        for (SoccerPlayer* p : team.getPlayers()) {
            if (p->isGoalKepper()) {
                p->changeState(pitch.fpPenaltyShootStates.penaltyShootDefend);
            } else {
                toHalfwayLine(pitch, *p);
            }
        }
    }
};

}  // namespace

// Each registry field needs its line here, as a field left out stays null and a team sent to it
// would have no state. Both sides of the pitch share these instances.
void install(SoccerPitch& pitch, TeamStates& r) {
    r.kickOffAttacking = make<KickOffAttacking>(pitch);
    r.kickOffDefending = make<KickOffDefending>(pitch);
    r.defending = make<Defending>(pitch);
    r.attacking = make<Attacking>(pitch);
    r.foulBallAttacking = make<FoulBallAttacking>(pitch);
    r.foulBallDefending = make<FoulBallDefending>(pitch);
    r.goalKickAttacking = make<GoalKickAttacking>(pitch);
    r.goalKickDefending = make<GoalKickDefending>(pitch);
    r.cornerBallAttacking = make<CornerBallAttacking>(pitch);
    r.cornerBallDefending = make<CornerBallDefending>(pitch);
    r.freeKickAttacking = make<FreeKickAttacking>(pitch);
    r.freeKickDefending = make<FreeKickDefending>(pitch);
    r.penaltyKickAttacking = make<PenaltyKickAttacking>(pitch);
    r.penaltyKickDefending = make<PenaltyKickDefending>(pitch);
    r.gkControlAttacking = make<GKControlAttacking>(pitch);
    r.gkControlDefending = make<GKControlDefending>(pitch);
    r.offSideAttacking = make<OffSideAttacking>(pitch);
    r.offSideDefending = make<OffSideDefending>(pitch);
    r.quickFreeKickAttacking = make<QuickFreeKickAttacking>(pitch);
    r.quickFreeKickDefending = make<QuickFreeKickDefending>(pitch);
    r.goalAttacking = make<GoalAttacking>(pitch);
    r.goalDefending = make<GoalDefending>(pitch);
    r.penaltyShootAttacking = make<PenaltyShootAttacking>(pitch);
    r.penaltyShootDefending = make<PenaltyShootDefending>(pitch);
}

}  // namespace soccerengine::states
