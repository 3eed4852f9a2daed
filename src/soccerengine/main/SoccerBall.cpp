/*
 * Moves the ball one step per update and records who touched it. update takes the next position
 * from ballFuturePosition, which also changes the velocity, stores it, then lets checkWoodwork
 * test the new spot and perhaps deflect the ball through randomVelocity. Passes, kicks, shots and
 * saves set a velocity that the next step works from, while trap and placeAtPosition end the
 * motion. The player pointers are borrowed and may be null.
 */
#include "soccerengine/main/SoccerBall.h"

#include <cmath>

#include "soccerengine/main/SoccerEvent.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"

namespace soccerengine {

SoccerBall::SoccerBall(SoccerPitch* pitch) : pitch_(pitch) {
    setId("SoccerBall");
}

void SoccerBall::update() {
    Vector3D& next = ballFuturePosition();
    setPos(next);
    checkWoodwork();
    // setShooting loads 30, so the flag drops in the 30th update after it. The shot level is
    // cleared only after checkWoodwork has read it.
    if (shooting_ && --shootingRound_ <= 0) shooting_ = false;
    if (operateShootRound_ > 0 && --operateShootRound_ == 0) operateShootLevel_ = 0;
}

Vector3D& SoccerBall::ballFuturePosition() {
    Vector3D& out = tmpVec;
    const Vector3D& p = mvPosition;
    Vector3D& v = mvVelocity;
    if (v.isZero()) {
        mvPosition.z = 0;
        return out.newClone1(mvPosition);
    }
    double h = p.z;
    double w = v.z;
    double s = v.length();
    double f = h <= 0 ? -0.2 : -0.1;

    if (s + f < 0) {
        // Stops within this step; the run-out is always sized with the ground friction.
        Vector3D::getEndPosition(p, v, -0.2, out);
    } else {
        // The step covers the mean of the speeds before and after friction: at 4 along x on the
        // ground, x gains 4 - 0.1 = 3.9 and the speed drops to 3.8.
        double ux = v.x / s, uy = v.y / s;
        out.x = p.x + v.x + ux * (f / 2);
        out.y = p.y + v.y + uy * (f / 2);
    }

    if (arcBall_ && s > 0) {
        // The curve shifts the position, not the velocity: by half until the ball passes
        // arcBallVector_ in x, then in full. Each part moves 0.02 towards zero a step and then
        // swings around it.
        bool past = (v.x > 0 && arcBallVector_.x <= p.x) || (v.x < 0 && arcBallVector_.x >= p.x);
        double share = past ? 1.0 : 0.5;
        out.x += arcRadianX_ * share;
        out.y += arcRadianY_ * share;
        arcRadianX_ += arcRadianX_ > 0 ? -0.02 : 0.02;
        arcRadianY_ += arcRadianY_ > 0 ? -0.02 : 0.02;
    }

    double w2 = w - 0.4;
    if (w == 0 && h == 0) {
        h = 0;
    } else if (w >= 0 && w2 <= 0) {
        // Gravity takes 0.4 a step, so the rise w * w / 0.8 less the fall w2 * w2 / 0.8 comes to w
        // - 0.2, as in the other branches.
        h = h + w * w / 0.8 - w2 * w2 / 0.8;
    } else if (w > 0) {
        h = h + w - 0.2;
    } else {
        h = h + w - 0.2;
        // A bounce keeps 5/8 of the falling speed: h = 2 and w = -3 give -1.2, so h becomes 0 and
        // w2 = -3.4 turns into 2.125.
        if (h < 0) {
            h = 0;
            w2 = std::abs(w2 * 5 / 8);
        }
    }

    double s2 = s + f;
    if (s2 < 0) v.x = 0, v.y = 0;
    if (s > 0) {
        double scale = (s2 < 0 ? 0 : s2) / s;
        v.x *= scale;
        v.y *= scale;
    }
    v.z = w2;
    out.z = h;
    return out;
}

void SoccerBall::checkWoodwork() {
    if (pitch_->getHomeTeam()->getScore().goal == 0 && pitch_->getAwayTeam()->getScore().goal == 0) return;
    int now = pitch_->getUpdateNum();
    // A strike mutes the check while the ball may still be within reach: after one at update 200
    // the next can come at 210.
    if (now - lastCollisionRound_ < 10) return;
    goalRadius_ = (studCount_ == 0 && operateShootLevel_ <= 1) ? 6 : 3;
    const Vector3D& p = mvPosition;
    bool left = p.x <= 380;
    if (p.z > 13 + goalRadius_ || mvVelocity.isZero()) return;
    if (left) {
        if (!(100 < p.x && p.x - 100 < goalRadius_)) return;
    } else {
        if (!(p.x < 660 && 660 - p.x < goalRadius_)) return;
    }
    const Goal& goal = left ? pitch_->getLeftGoal() : pitch_->getRightGoal();
    bool hit = false;
    if (p.z <= 13) {
        if (std::abs(goal.getLeftPos().y - p.y) < goalRadius_ || std::abs(goal.getRightPos().y - p.y) < goalRadius_) {
            pitch_->setEvent1(SoccerEvent::EVENT_KICK_GOAL_UPRIGHT, 0, 0, 0, 0, 0, 0, 0);
            hit = true;
        }
    } else if (goal.getLeftPos().y <= p.y && p.y <= goal.getRightPos().y) {
        pitch_->setEvent1(SoccerEvent::EVENT_KICK_GOAL_BEAM, 0, 0, 0, 0, 0, 0, 0);
        hit = true;
    }
    if (!hit) return;
    ++studCount_;
    lastCollisionRound_ = now;
    randomVelocity();
}

void SoccerBall::randomVelocity() {
    double s = mvVelocity.length();
    int dx = 50 - pitch_->nextInt(101);
    int dy = 50 - pitch_->nextInt(101);
    // A zero vector has no direction to normalize, so both parts are drawn again from a base of 1.
    if (dx == 0 && dy == 0) {
        dx = 1 + pitch_->nextInt(50);
        dy = 1 + pitch_->nextInt(50);
    }
    int k = pitch_->nextInt(11);
    Vector3D dir(dx, dy);
    dir.normalize().mul(s * (0.5 + 0.01 * k));
    mvVelocity.x = dir.x, mvVelocity.y = dir.y, mvVelocity.z = 0;
}

bool SoccerBall::isShootMid(bool defendLeft) const {
    const Goal& goal = defendLeft ? pitch_->getRightGoal() : pitch_->getLeftGoal();
    double lineX = defendLeft ? 660 : 100;
    if (mvVelocity.x == 0) return false;
    // Extends the path to the goal line: from (560, 250) at velocity (10, 2) the line x = 660 is
    // 10 steps away, so y = 250 + 20 = 270. Friction, curve and height play no part.
    double y = mvPosition.y + (lineX - mvPosition.x) / mvVelocity.x * mvVelocity.y;
    return y >= goal.getLeftPos().y && y <= goal.getRightPos().y;
}

void SoccerBall::pass(SoccerPlayer* player, SoccerPlayer* receivePlayer, const Vector3D& v) {
    setVelocity(v);
    lastTouchBallPlayer_ = player;
    lastPassPlayer_ = player;
    lastReceivePlayer_ = receivePlayer;
    lastPassRound_ = pitch_->getRound();
    resetLastShootPlayer();
}

void SoccerBall::kick(SoccerPlayer* player, const Vector3D& v) {
    setVelocity(v);
    lastTouchBallPlayer_ = player;
    resetLastShootPlayer();
}

void SoccerBall::shoot(SoccerPlayer* player, const Vector3D& v) {
    setVelocity(v);
    lastTouchBallPlayer_ = player;
    lastShootPlayer_ = player;
    // isShootMid reads the velocity set above. Unlike pass and kick, a shot leaves kickType_ as it
    // was.
    if (isShootMid(player->getTeam()->isDefendLeftArea())) player->addshootMidCount();
    player->addShootCount();
}

void SoccerBall::save(SoccerPlayer* player, const Vector3D& v) {
    setVelocity(v);
    lastTouchBallPlayer_ = player;
}

void SoccerBall::trap() {
    mvVelocity.zero();
    arcBall_ = false;
    shooting_ = false;
    operateShootRound_ = 0;
    operateShootLevel_ = 0;
}

void SoccerBall::placeAtPosition(const Vector3D& newPos) {
    setPos(newPos);
    resetLastShootPlayer();
    trap();
}

// Placing the ball clears the shooter and the kick type, so whoever credits the goal must read
// them before this call.
void SoccerBall::goal() {
    Vector3D net = mvPosition.x <= 100 ? Vector3D(90, 276, 0) : Vector3D(670, 276, 0);
    mvVelocity.zero();
    placeAtPosition(net);
}

void SoccerBall::penaltyGoal() {
    mvVelocity.zero();
    placeAtPosition(pitch_->getLeftPenaltyMark());
}

void SoccerBall::resetLastShootPlayer() {
    lastShootPlayer_ = nullptr;
    kickType_ = KICK_TYPE_KICK;
}

}  // namespace soccerengine
