// The corner's players: the taker goes to his spot behind the corner and, once the referee calls everyone
// ready, runs in and curls the ball into the box; supporters and defenders take places in front of goal.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

constexpr double kCentreY = 280;

class CornerBallReady final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        const Vector3D& corner = pitch.getPlaceKickPos();
        tmpVec.newClone1(corner);
        tmpVec.y += corner.y > kCentreY ? 20 : -20;
        tmpVec.x = corner.x - 20 + pitch.nextInt(40);
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        } else if (ready(pitch)) {
            p.changeState(pitch.fpCornerBallStates.cornerBallThrowIn);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// The run-in and the kick.
class CornerBallThrowIn final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        aim(p, pitch.getPlaceKickPos());
        if (p.isHomePlayer()) pitch.setEvent1(SoccerEvent::EVENT_CORNER_BALL_WAIT_PLAYER, 0, 0, 0, 0, 0, 0, 0);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_RUN_TO_POINT);
            return;
        }
        behave(p, Steer::BEHAVIOR_CORNER_KICK);
        p.changeState(pitch.fpCornerBallStates.cornerBallWait);
        pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        // The taker's side keeps the ball until the other side wins it in open play.
        pitch.setControllingPlayer(&p);
    }
};

// Sprints to a point in front of a goal, then stands.
// Attackers go to the goal they attack, defenders to their own.
template <bool kAttacking>
class CornerBallBox : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        SoccerTeam& team = *p.getTeam();
        const Vector3D& centre = kAttacking ? team.getOpponentsGoal()->getCenter() : team.getGoal()->getCenter();
        bool leftGoal = kAttacking != team.isDefendLeftArea();
        tmpVec.newClone1(centre);
        if (kAttacking) {
            tmpVec.x = leftGoal ? centre.x + 40 - pitch.nextInt(20) : centre.x - 40 + pitch.nextInt(20);
        } else {
            // Not mirrored: 40 to 59 out at the left goal, 21 to 40 at the right one.
            tmpVec.x = leftGoal ? centre.x + 40 + pitch.nextInt(20) : centre.x - 40 + pitch.nextInt(20);
        }
        tmpVec.y = centre.y + 100 - pitch.nextInt(200);
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        sprintThen(p, p.getPitch()->fpCornerBallStates.cornerBallWait);
    }
};

class CornerBallSupply final : public CornerBallBox<true> {};
class CornerBallDefend final : public CornerBallBox<false> {};
class CornerBallWait final : public Stand {};

}  // namespace

void install(SoccerPitch& pitch, FPCornerBallStates& r) {
    r.cornerBallSupply = make<CornerBallSupply>(pitch);
    r.cornerBallThrowIn = make<CornerBallThrowIn>(pitch);
    r.cornerBallWait = make<CornerBallWait>(pitch);
    r.cornerBallDefend = make<CornerBallDefend>(pitch);
    r.cornerBallReady = make<CornerBallReady>(pitch);
}

}  // namespace soccerengine::states
