// An entity with a position and a velocity on the pitch: a player, the ball or the referee.
//
// The getters return the entity's own vectors (changing them in place moves the entity); the setters copy.
#pragma once

#include "soccerengine/entity/AbstractEntity.h"
#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class MovingEntity : public AbstractEntity {
public:
    Vector3D& getPos() { return mvPosition; }
    const Vector3D& getPos() const { return mvPosition; }
    // Places the entity with no previous position of its own.
    MovingEntity& firstPos(const Vector3D& pos) {
        oldPosition.newClone1(pos);
        mvPosition.newClone1(pos);
        return *this;
    }
    MovingEntity& setPos(const Vector3D& pos) {
        oldPosition.newClone1(mvPosition);
        mvPosition.newClone1(pos);
        return *this;
    }
    Vector3D& getVelocity() { return mvVelocity; }
    const Vector3D& getVelocity() const { return mvVelocity; }
    MovingEntity& setVelocity(const Vector3D& v) {
        mvVelocity.newClone1(v);
        return *this;
    }
    // Sets the planar velocity and keeps the vertical one.
    MovingEntity& velocityXY(const Vector3D& v) {
        mvVelocity.x = v.x, mvVelocity.y = v.y;
        return *this;
    }
    double speed() const { return mvVelocity.length(); }
    double speedSq() const { return mvVelocity.lengthSq(); }
    const Vector3D& getOldPosition() const { return oldPosition; }

    Vector3D mvVelocity;
    Vector3D oldPosition;
    Vector3D mvPosition;
    Vector3D tmpVec;
    Vector3D tmp1Vec;
};

}  // namespace soccerengine
