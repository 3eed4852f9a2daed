// The match ball: moves by its own physics once a round (friction on the ground and in the air, gravity
// with a damped bounce, the curve of a corner kick, the woodwork) and keeps the touch bookkeeping from
// which goals, assists and set pieces are credited, and the user's shot window.
//
// It decides nothing about play and checks no bounds: it rolls wherever its physics takes it until a
// caller places it.
#pragma once

#include "soccerengine/entity/MovingEntity.h"

namespace soccerengine {

class SoccerPitch;
class SoccerPlayer;

class SoccerBall : public MovingEntity {
public:
    static constexpr int KICK_TYPE_KICK = 0;
    static constexpr int KICK_TYPE_NORMAL_SHOOT = 1;
    static constexpr int KICK_TYPE_FREE_KICK = 2;
    static constexpr int KICK_TYPE_PENALTY_KICK = 3;

    explicit SoccerBall(SoccerPitch* pitch);

    // One step of physics, the woodwork and the countdowns.
    void update() override;
    // The position after one more step; also applies the step's change of velocity and curve, so update
    // calls it exactly once a step. The result is the ball's scratch vector.
    Vector3D& ballFuturePosition();
    // Whether the line of the current velocity crosses, between the posts, the goal line that a side
    // defending the given end attacks. The direction of travel is not checked.
    bool isShootMid(bool defendLeft) const;

    void pass(SoccerPlayer* player, SoccerPlayer* receivePlayer, const Vector3D& v);
    void kick(SoccerPlayer* player, const Vector3D& v);
    void shoot(SoccerPlayer* player, const Vector3D& v);
    // A deflection: the shooter stays recorded, so a deflected shot that goes in is still his goal.
    void save(SoccerPlayer* player, const Vector3D& v);
    // Stops the ball dead and ends the curve, the wind-up flag and the shot window.
    void trap();
    void placeAtPosition(const Vector3D& newPos);
    // Rests the ball in the net of the goal it went into.
    void goal();
    // Rests the ball on the left penalty mark, where the shoot-out is taken.
    void penaltyGoal();
    void resetLastShootPlayer();

    bool isShooting() const { return shooting_; }
    // Either way the flag's countdown starts again at 30.
    void setShooting(bool shooting) {
        shooting_ = shooting;
        shootingRound_ = 30;
    }
    int getOperateShootRound() const { return operateShootRound_; }
    void setOperateShootRound(int n) { operateShootRound_ = n; }
    int getOperateShootLevel() const { return operateShootLevel_; }
    void setOperateShootLevel(int level) { operateShootLevel_ = level; }
    int getKickType() const { return kickType_; }
    void setKickType(int kickType) { kickType_ = kickType; }
    bool isArcBall() const { return arcBall_; }
    void setArcBall(bool arcBall) { arcBall_ = arcBall; }
    const Vector3D& getArcBallVector() const { return arcBallVector_; }
    void setArcBallVector(const Vector3D& v) { arcBallVector_.newClone1(v); }
    double getArcRadianX() const { return arcRadianX_; }
    void setArcRadianX(double r) { arcRadianX_ = r; }
    double getArcRadianY() const { return arcRadianY_; }
    void setArcRadianY(double r) { arcRadianY_ = r; }
    bool isLastHomeGoal() const { return lastHomeGoal_; }
    void setLastHomeGoal(bool b) { lastHomeGoal_ = b; }
    SoccerPlayer* getLastTouchBallPlayer() const { return lastTouchBallPlayer_; }
    void setLastTouchBallPlayer(SoccerPlayer* p) { lastTouchBallPlayer_ = p; }
    SoccerPlayer* getLastShootPlayer() const { return lastShootPlayer_; }
    void setLastShootPlayer(SoccerPlayer* p) { lastShootPlayer_ = p; }
    SoccerPlayer* getLastPassPlayer() const { return lastPassPlayer_; }
    void setLastPassPlayer(SoccerPlayer* p) { lastPassPlayer_ = p; }
    SoccerPlayer* getLastReceivePlayer() const { return lastReceivePlayer_; }
    void setLastReceivePlayer(SoccerPlayer* p) { lastReceivePlayer_ = p; }
    int getLastPassRound() const { return lastPassRound_; }
    void setLastPassRound(int round) { lastPassRound_ = round; }
    SoccerPitch* getPitch() const { return pitch_; }
    void setPitch(SoccerPitch* pitch) { pitch_ = pitch; }
    int getStudCount() const { return studCount_; }

private:
    void checkWoodwork();
    void randomVelocity();

    SoccerPitch* pitch_;
    SoccerPlayer* lastShootPlayer_ = nullptr;
    SoccerPlayer* lastTouchBallPlayer_ = nullptr;
    SoccerPlayer* lastPassPlayer_ = nullptr;
    SoccerPlayer* lastReceivePlayer_ = nullptr;
    int lastPassRound_ = 0;
    bool lastHomeGoal_ = false;
    bool arcBall_ = false;
    double arcRadianX_ = 0;
    double arcRadianY_ = 0;
    Vector3D arcBallVector_;
    int kickType_ = KICK_TYPE_KICK;
    bool shooting_ = false;
    int shootingRound_ = 0;
    int studCount_ = 0;
    int goalRadius_ = 0;
    int lastCollisionRound_ = 0;
    int operateShootRound_ = 0;
    int operateShootLevel_ = 0;
};

}  // namespace soccerengine
