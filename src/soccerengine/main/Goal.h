// A goal mouth on one goal line: its posts, its centre, and whether the ball has gone in.
#pragma once

#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class SoccerBall;

class Goal {
public:
    Goal() = default;
    Goal(const Vector3D& left, const Vector3D& right, bool leftGoal);

    const Vector3D& getLeftPos() const { return leftPos_; }  // the post with the smaller y
    const Vector3D& getRightPos() const { return rightPos_; }
    const Vector3D& getCenter() const { return center_; }
    double getLength() const { return length_; }
    bool isLeftGoal() const { return leftGoal_; }
    void setLeftGoal(bool flag) { leftGoal_ = flag; }

    // The ball is beyond this goal line, strictly between the posts and no higher than the bar (13).
    // Counts every positive answer.
    bool scored(const SoccerBall& ball);
    int getScoredCount() const { return scoredCount_; }

private:
    bool leftGoal_ = false;
    Vector3D leftPos_, rightPos_, center_;
    double length_ = 0;
    int scoredCount_ = 0;
};

}  // namespace soccerengine
