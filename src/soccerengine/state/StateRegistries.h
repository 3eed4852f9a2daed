// The sixteen registries of a pitch: one instance of every state of the match, by group.
//
// Each pitch has its own set, made when the pitch is made (installMatchStates), so no state is created
// during play. The engine reaches every state through these fields, enters it with changeState and tests
// for it by identity: `player.getCurrentState() == pitch.fpStates.runningOffBall`.
#pragma once

namespace soccerengine {

// Groups plain pointers to the states of one pitch, so that code can name a state without knowing
// its class. The forward declaration is enough because nothing here looks inside a state. The
// fields start as null and are filled by the install functions, one overload for each registry,
// before any entity is sent to a state. They do not own what they point to: the pitch does. As one
// instance serves both sides, comparing pointers tells which state an entity is in, but not for
// which team.
class AbstractState;

// Open play, field players.
struct FPStates {
    AbstractState* chaseBall = nullptr;
    AbstractState* dribble = nullptr;
    AbstractState* wait = nullptr;
    AbstractState* runningOffBall = nullptr;
    AbstractState* intercept = nullptr;
    AbstractState* stop = nullptr;
    AbstractState* shoot = nullptr;
    AbstractState* clearanceKick = nullptr;
    AbstractState* fallDown = nullptr;
    AbstractState* catchBall = nullptr;
};

// cornerBallWait serves both sides: the attackers without a part in the corner and the defending
// side's forwards.
struct FPCornerBallStates {
    AbstractState* cornerBallSupply = nullptr;
    AbstractState* cornerBallThrowIn = nullptr;
    AbstractState* cornerBallWait = nullptr;
    AbstractState* cornerBallDefend = nullptr;
    // For the taker, order 11, who is the place-kick player while he is in it.
    AbstractState* cornerBallReady = nullptr;
};

// Throw-ins.
struct FPFoulBallStates {
    AbstractState* foulBallSupply = nullptr;
    AbstractState* foulBallThrowIn = nullptr;
    AbstractState* foulBallDoThrowIn = nullptr;
    // Shared by both teams, so a change to it affects throwers and defenders alike.
    AbstractState* foulBallWait = nullptr;
    AbstractState* foulBallDefend = nullptr;
};

// Two walls are kept apart here: freeKickDefendWall holds up to four men of the fouling side,
// freeKickAttackingWall the kicking side's midfielders.
struct FPFreeKickStates {
    AbstractState* freeKickSupply = nullptr;
    AbstractState* freeKickKick = nullptr;
    AbstractState* freeKickWait = nullptr;
    AbstractState* freeKickDefend = nullptr;
    AbstractState* freeKickDefendWall = nullptr;
    AbstractState* freeKickAttackingWall = nullptr;
    AbstractState* freeKickKickReady = nullptr;
    AbstractState* freeKickFalseRun = nullptr;
    // For the fouling side's forwards, who take no part in the wall.
    AbstractState* freeKickReturnInit = nullptr;
};

// While a keeper holds the ball.
struct FPGKControlStates {
    AbstractState* gkControlWait = nullptr;
    AbstractState* gkControlDefend = nullptr;
    AbstractState* gkControlAttack = nullptr;
};

struct FPGoalKickStates {
    AbstractState* goalKickWait = nullptr;
    AbstractState* goalKickDefend = nullptr;
    AbstractState* goalKickAttack = nullptr;
};

// After a goal.
struct FPGoalStates {
    AbstractState* goalAttack = nullptr;
    AbstractState* goalDefend = nullptr;
};

struct FPKickOffStates {
    AbstractState* kickOffKick = nullptr;
    AbstractState* kickOffWait = nullptr;
    AbstractState* kickOffDefend = nullptr;
    // For the kicking side's outfielders other than number 10, who gets kickOffKick.
    AbstractState* kickOffAttck = nullptr;
};

struct FPOffSideStates {
    AbstractState* offSideKick = nullptr;
    AbstractState* offSideWait = nullptr;
    AbstractState* offSideDefend = nullptr;
};

// The team states put the taker in penaltyKickReady, not directly in penaltyKickKick.
struct FPPenaltyKickStates {
    AbstractState* penaltyKickSupply = nullptr;
    AbstractState* penaltyKickReady = nullptr;
    AbstractState* penaltyKickKick = nullptr;
    AbstractState* penaltyKickWait = nullptr;
    AbstractState* penaltyKickDefend = nullptr;
};

// The shoot-out of a level match that must have a winner.
struct FPPenaltyShootStates {
    AbstractState* penaltyShootTurn = nullptr;
    AbstractState* penaltyShootReady = nullptr;
    AbstractState* penaltyShootKick = nullptr;
    AbstractState* penaltyShootWait = nullptr;
    // For the keeper of the side that is shooting, unless he is the taker himself; the keeper
    // facing the kick gets penaltyShootDefend.
    AbstractState* penaltyGoalKeeper = nullptr;
    AbstractState* penaltyShootDefend = nullptr;
};

struct FPQuickFreeKickStates {
    AbstractState* quickFreeKickKick = nullptr;
    AbstractState* quickFreeKickWait = nullptr;
    AbstractState* quickFreeKickDefend = nullptr;
};

struct GKStates {
    AbstractState* gkReturnHome = nullptr;
    AbstractState* gkStop = nullptr;
    AbstractState* gkWait = nullptr;
    AbstractState* gkActivate = nullptr;
    AbstractState* gkBallControl = nullptr;
    AbstractState* gkSave = nullptr;
    AbstractState* gkGoalKick = nullptr;
    AbstractState* gkCornerBall = nullptr;
    // PenaltyKickDefending places the keeper on the goal centre before he enters this.
    AbstractState* gkPenaltyStop = nullptr;
    AbstractState* gkPenaltySave = nullptr;
    // Given to both keepers at a kick-off.
    AbstractState* gkReturnInit = nullptr;
    AbstractState* gkClearanceKick = nullptr;
    AbstractState* gkPenaltyShootDefend = nullptr;
};

// The phases of play.
struct PitchStates {
    AbstractState* kickOff = nullptr;
    // The referee's judging and waiting states compare the pitch's state with this one to know
    // when to go back to refereeRunning.
    AbstractState* running = nullptr;
    AbstractState* foulBall = nullptr;  // throw-in
    AbstractState* goalKick = nullptr;
    AbstractState* cornerBall = nullptr;
    AbstractState* freeKick = nullptr;
    AbstractState* penaltyKick = nullptr;
    AbstractState* goal = nullptr;
    AbstractState* gkControl = nullptr;
    AbstractState* offSide = nullptr;
    AbstractState* quickFreeKick = nullptr;
    // Entered anew for each kick, when the count in RefereePenaltyShoot reaches 1.
    AbstractState* penaltyShoot = nullptr;
    AbstractState* wait = nullptr;
};

// After a goal, throw-in, corner, free kick or penalty the referee goes to refereeJudge, which
// checks the players' places; after a goal kick or quick free kick he goes straight to
// refereeWait.
struct RefereeStates {
    AbstractState* refereeRunning = nullptr;
    AbstractState* refereeJudge = nullptr;
    AbstractState* refereeWait = nullptr;
    AbstractState* refereePenaltyShoot = nullptr;
};

// Mostly pairs, one state for the side with the restart and one for its opponents; defending and
// attacking are the two of open play.
struct TeamStates {
    AbstractState* kickOffAttacking = nullptr;
    AbstractState* kickOffDefending = nullptr;
    // Where the set pieces hand over, for both sides; the side with control then goes on to
    // attacking.
    AbstractState* defending = nullptr;
    AbstractState* attacking = nullptr;
    AbstractState* foulBallAttacking = nullptr;
    AbstractState* foulBallDefending = nullptr;
    AbstractState* goalKickAttacking = nullptr;
    AbstractState* goalKickDefending = nullptr;
    AbstractState* cornerBallAttacking = nullptr;
    AbstractState* cornerBallDefending = nullptr;
    AbstractState* freeKickAttacking = nullptr;
    AbstractState* freeKickDefending = nullptr;
    AbstractState* penaltyKickAttacking = nullptr;
    AbstractState* penaltyKickDefending = nullptr;
    AbstractState* gkControlAttacking = nullptr;
    AbstractState* gkControlDefending = nullptr;
    AbstractState* offSideAttacking = nullptr;
    AbstractState* offSideDefending = nullptr;
    AbstractState* quickFreeKickAttacking = nullptr;
    AbstractState* quickFreeKickDefending = nullptr;
    // Entering this adds a goal to the side's score, so it is not a state to enter merely for its
    // effect on the players.
    AbstractState* goalAttacking = nullptr;
    AbstractState* goalDefending = nullptr;
    AbstractState* penaltyShootAttacking = nullptr;
    AbstractState* penaltyShootDefending = nullptr;
};

}  // namespace soccerengine
