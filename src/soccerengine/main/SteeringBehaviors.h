// A player's action layer between his state machine and the physics.
//
// The states choose what he does by setting a behaviour code and, for the codes that run to a point, a
// target. Once a round, after every state has run, update() carries out the code in force: it sets the
// player's velocity outright (no acceleration, no slowing on arrival: full speed until within the stop
// distance) or it kicks the ball. A code stays in force until a state sets another.
#pragma once

#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/main/Timer.h"
#include "soccerengine/util/Circle.h"
#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class SoccerBall;
class SoccerPitch;
class SoccerPlayer;

class SteeringBehaviors {
public:
    static constexpr int BEHAVIOR_STOP = 0;
    static constexpr int BEHAVIOR_BACK_TO_KICKOFF_POS = 1;
    static constexpr int BEHAVIOR_BACK_TO_DEFAULT_POS = 2;
    static constexpr int BEHAVIOR_CHASE_BALL = 3;
    static constexpr int BEHAVIOR_DRIBBLE = 4;
    static constexpr int BEHAVIOR_WAIT = 5;
    static constexpr int BEHAVIOR_RUN_OFF_BALL = 6;
    static constexpr int BEHAVIOR_SHORT_PASS = 7;
    static constexpr int BEHAVIOR_LONG_PASS = 8;
    static constexpr int BEHAVIOR_SHOOT = 9;
    static constexpr int BEHAVIOR_BLOCK_POSITION = 10;
    static constexpr int BEHAVIOR_COME_OUT = 11;
    static constexpr int BEHAVIOR_CLEARANCE = 12;
    static constexpr int BEHAVIOR_RUN_TO_POINT = 13;
    static constexpr int BEHAVIOR_THROW_IN = 14;
    static constexpr int BEHAVIOR_BREAK_UP_KICK = 15;
    static constexpr int BEHAVIOR_PENALTY_KICK = 16;
    static constexpr int BEHAVIOR_SAVE = 17;
    static constexpr int BEHAVIOR_CORNER_KICK = 18;
    static constexpr int BEHAVIOR_LONG_SHOT_DONE = 19;
    static constexpr int BEHAVIOR_FREE_KICK_SHOT = 20;
    static constexpr int BEHAVIOR_KICK_OFF = 21;
    static constexpr int BEHAVIOR_WALK = 22;
    static constexpr int BEHAVIOR_TACKLE = 23;
    static constexpr int BEHAVIOR_RANDOM_RUN = 24;
    static constexpr int BEHAVIOR_SHOOTOUT_KICK = 25;
    static constexpr int BEHAVIOR_PASS = 26;
    static constexpr int BEHAVIOR_KICKOFF_PASSES = 27;
    static constexpr int BEHAVIOR_SHOT_DONE = 28;
    static constexpr int BEHAVIOR_THROW_IN_DONE = 29;
    static constexpr int BEHAVIOR_CLEARANCE_DONE = 30;
    static constexpr int BEHAVIOR_FALL_DOWN = 31;
    static constexpr int BEHAVIOR_SPRINT_TO_POINT = 32;
    static constexpr int BEHAVIOR_SAVE_SUCCEEDED = 33;
    static constexpr int BEHAVIOR_SHOOTOUT_SAVE_SUCCEEDED = 34;
    static constexpr int BEHAVIOR_SHOOTOUT_SAVE_FAILED = 35;

    SteeringBehaviors(SoccerPlayer* player, SoccerBall* ball);

    void update();

    int getCurrentBehavior() const { return currentBehavior_; }
    void setCurrentBehavior(int code) { currentBehavior_ = code; }
    Vector3D& getTarget() { return target_; }
    void setTarget(const Vector3D& v) { target_.newClone1(v); }
    int getRandomWalkDistance() const { return randomWalkDistance_; }
    void setRandomWalkDistance(int d) { randomWalkDistance_ = d; }
    // A receiver that replaces the choice of the next pass (code 26); cleared after every update.
    SoccerPlayer* getReceiverPlayer() const { return receiverPlayer_; }
    void setReceiverPlayer(SoccerPlayer* p) { receiverPlayer_ = p; }
    Timer& getTimer() { return timer_; }
    void setTimer(const Timer& t) { timer_ = t; }
    int getUpdateNum() const { return updateNum_; }
    void setUpdateNum(int n) { updateNum_ = n; }
    SoccerPlayer* getPlayer() const { return player_; }
    void setPlayer(SoccerPlayer* p) { player_ = p; }
    SoccerBall* getBall() const { return ball_; }
    void setBall(SoccerBall* b) { ball_ = b; }

    // A point on the opponents' goal line, its y spread by up to `distance` either way.
    void getOppBaseLineVector(Vector3D& dst, int distance);

private:
    int nextInt(int n);
    double walkSpeed();
    void velocityToward(const Vector3D& point, double speed);
    // To target_ at full speed, standing once within 6: at run-off-ball speed, a given speed, 4, or walking.
    void arrive();
    void arrive(double speed);
    void quickArrive();
    void walk();
    void updatePlayerHeading(const Vector3D& point);
    void initEven();
    bool teamIn(const SoccerTeam* team, const AbstractState* state) const;

    void chaseBall();
    void dribble();
    void waitBehavior();
    void keepDistanceWithBall(int stamp);
    void avoidOffSide();
    void runOffBall();
    void blockPosition();
    void comeOut();
    void randomRun();

    // The kicks.
    void pass();
    void shortPass();
    void longPass();
    void shortPass1(SoccerPlayer* receiver);
    void longPass1(SoccerPlayer* receiver);
    SoccerPlayer* findBestPassPlayer();
    SoccerPlayer* findBestShortPassPlayer(PlayerList& candidates);
    SoccerPlayer* findBestLongPassPlayer(PlayerList& candidates);
    SoccerPlayer* bestWeight(const PlayerList& candidates) const;
    // A pass that found no receiver: to the nearest team-mate, else infield.
    void passWithoutReceiver(bool lofted);
    int passError() const;
    Vector3D& passPoint(SoccerPlayer* receiver, int leadMin, int leadSpread);
    void shootAt(const Vector3D& target, double zSpeed);
    void shootFinish();
    void longShoot();
    void freeKick();
    void spotKick();
    void penaltyKick();
    double getHeight() const;
    void clearanceKick();
    void kickOff();
    void kickOffStep();
    void kickCorner();
    void throwIn();
    void breakAttack();
    void save();
    void penaltySave();
    void deflect(double minShare);

    int updateNum_ = 0;
    SoccerPlayer* player_;
    SoccerBall* ball_;
    SoccerPitch* pitch_;
    Vector3D target_;
    int currentBehavior_ = BEHAVIOR_STOP;
    Timer timer_;
    int randomWalkDistance_ = 0;
    SoccerPlayer* receiverPlayer_ = nullptr;
    Vector3D tmpVec_;
    Vector3D tmp1Vec_;
    Circle tmpCircle_;
};

}  // namespace soccerengine
