// Small rules that many states share: how a state tells a player what to do, when he has arrived, and
// how a restart is handed to the two sides.
#pragma once

#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/main/SteeringBehaviors.h"
#include "soccerengine/state/AbstractState.h"
#include "soccerengine/state/StateRegistries.h"

namespace soccerengine::states {

using Steer = SteeringBehaviors;

inline SoccerTeam& home(SoccerPitch& pitch) {
    return *pitch.getHomeTeam();
}
inline SoccerTeam& away(SoccerPitch& pitch) {
    return *pitch.getAwayTeam();
}
inline SoccerBall& ballOf(SoccerPitch& pitch) {
    return *pitch.getBall();
}

// A player is at his steering target when he stands this near it (planar, inclusive).
constexpr double kArrived = 6;

inline void behave(SoccerPlayer& p, int code) {
    p.getSteeringBehaviors().setCurrentBehavior(code);
}
inline int behaviour(SoccerPlayer& p) {
    return p.getSteeringBehaviors().getCurrentBehavior();
}
inline void aim(SoccerPlayer& p, const Vector3D& target) {
    p.getSteeringBehaviors().setTarget(target);
}
inline Vector3D& target(SoccerPlayer& p) {
    return p.getSteeringBehaviors().getTarget();
}
inline double distanceTo(SoccerPlayer& p, const Vector3D& point) {
    return Vector3D::vec2DDistance(p.getPos(), point);
}
inline bool within(SoccerPlayer& p, const Vector3D& point) {
    return distanceTo(p, point) <= kArrived;
}
inline bool arrived(SoccerPlayer& p) {
    return within(p, target(p));
}

// Stand still, sprint or run to the steering target until arrived, then hand over to `next`.
inline void sprintThen(SoccerPlayer& p, AbstractState* next) {
    if (arrived(p)) {
        p.changeState(next);
        behave(p, Steer::BEHAVIOR_STOP);
    } else {
        behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
    }
}
inline void runThen(SoccerPlayer& p, AbstractState* next) {
    if (arrived(p)) {
        p.changeState(next);
    } else {
        behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
    }
}

inline SoccerTeam& other(SoccerPitch& pitch, SoccerTeam& team) {
    return &team == &home(pitch) ? away(pitch) : home(pitch);
}

// The restart goes to the side that is not `offender`'s: it enters its attacking state first, then the
// offender's side its defending state. With no offender (nobody has touched the ball yet) the home side
// takes it.
inline void awardAgainst(SoccerPitch& pitch, SoccerPlayer* offender, AbstractState* attacking,
                         AbstractState* defending) {
    SoccerTeam& against = offender ? *offender->getTeam() : away(pitch);
    SoccerTeam& to = other(pitch, against);
    to.changeState(attacking);
    against.changeState(defending);
}

inline bool inState(AbstractEntity& e, AbstractState* s) {
    return e.getCurrentState() == s;
}
inline bool neitherIn(SoccerPitch& pitch, AbstractState* s) {
    return !inState(home(pitch), s) && !inState(away(pitch), s);
}
inline bool bothIn(SoccerPitch& pitch, AbstractState* s) {
    return inState(home(pitch), s) && inState(away(pitch), s);
}

inline void clearPendingFoul(SoccerPitch& pitch) {
    pitch.setLastFouledPlayer(nullptr);
    pitch.setLastFoulPlayer(nullptr);
}

inline bool finished(SoccerPitch& pitch) {
    return pitch.getPlaceKickState() == SoccerPitch::PLACE_KICK_STATE_FINISHED;
}
inline bool ready(SoccerPitch& pitch) {
    return pitch.getPlaceKickState() == SoccerPitch::PLACE_KICK_STATE_READY;
}

// A point moved toward the pitch's long axis (y = 280) by r; a point on the axis moves up.
inline double towardCentreLine(double y, double r) {
    return y >= 280 ? y - r : y + r;
}
// The x of a point moved toward the halfway line (x = 380) by r.
inline double towardHalfway(double x, double r) {
    return x < 380 ? x + r : x - r;
}

// Both sides' goal totals are 0.
inline bool scoreless(SoccerPitch& pitch) {
    return home(pitch).getScore().goal == 0 && away(pitch).getScore().goal == 0;
}

// From this round on a scoreless match holds the side under the let-the-ball handicap back further.
constexpr int kLateRound = 1800;

}  // namespace soccerengine::states
