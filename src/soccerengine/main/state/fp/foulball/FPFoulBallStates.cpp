// The throw-in's players: the thrower holds the ball just off the touchline and throws once the referee has
// called everyone ready; two team-mates and one opponent take places near where the ball went out.
#include <algorithm>

#include "platform/core/Num.h"
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/fp/Stand.h"

namespace soccerengine::states {
namespace {

// Tells the two touchlines apart by the restart spot, not by the ball, so moving the ball does not
// change the answer. A y of exactly 100 counts as the top line.
bool topTouchline(SoccerPitch& pitch) {
    return pitch.getPlaceKickPos().y <= 100;
}

class FoulBallThrowIn final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        tmpVec.newClone1(pitch.getPlaceKickPos());
        // A restart at y 100 puts him at y 90, beyond the top line; one at y 460 puts him at y
        // 470.
        tmpVec.y += topTouchline(pitch) ? -10 : 10;
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        if (!arrived(p)) {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
            return;
        }
        // He holds the ball above his head, so it moves with him.
        tmpVec.newClone1(p.getPos());
        // The offset points the opposite way to the one in enter, so the ball sits slightly to the
        // pitch side of him.
        tmpVec.y += topTouchline(pitch) ? 0.1 : -0.1;
        tmpVec.z = 100;
        p.getBall()->placeAtPosition(tmpVec);
        if (ready(pitch)) {
            p.changeState(pitch.fpFoulBallStates.foulBallDoThrowIn);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// The throw runs on a countdown kept on the player, as the state object has no fields. Enter sets
// 10 and execute subtracts before it tests, so calls one to nine set the stop code and the tenth
// ends the restart.
class FoulBallDoThrowIn final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        behave(p, Steer::BEHAVIOR_THROW_IN);
        p.setStopRound(10);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        p.setStopRound(p.getStopRound() - 1);
        if (p.getStopRound() <= 0) {
            p.changeState(pitch.fpFoulBallStates.foulBallWait);
            // Written after the state change so that it is the last code set in this call; the
            // waiting state's next execute replaces it with the stop code.
            behave(p, Steer::BEHAVIOR_THROW_IN_DONE);
            pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_FINISHED);
        } else {
            behave(p, Steer::BEHAVIOR_STOP);
        }
    }
};

// A place within 75 along the line and 30 to 70 into the pitch from where the ball lies.
class FoulBallSupport : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        SoccerPitch& pitch = *p.getPitch();
        const Vector3D& ball = p.getBall()->getPos();
        int lo = dugout::toInt(ball.x - 75);
        if (lo < 100) lo = 110;
        int hi = dugout::toInt(ball.x + 75);
        if (hi > 660) hi = 650;
        // With the ball at x 120, lo goes from 45 to 110 and hi is 195, so x falls in 110 to 194.
        // From ball x 725 on, lo is no longer below hi, and the bound of 1 makes x equal lo.
        tmpVec.x = lo + pitch.nextInt(std::max(1, hi - lo));
        tmpVec.y = ball.y <= 100 ? ball.y + 30 + pitch.nextInt(41) : ball.y - 30 - pitch.nextInt(41);
        tmpVec.z = 0;
        aim(p, tmpVec);
        behave(p, Steer::BEHAVIOR_STOP);
    }
    void execute(StateContext& sctx) override {
        auto& p = sctx.entity<SoccerPlayer>();
        if (arrived(p)) {
            p.changeState(p.getPitch()->fpFoulBallStates.foulBallWait);
        } else {
            behave(p, Steer::BEHAVIOR_SPRINT_TO_POINT);
        }
    }
};

class FoulBallSupply final : public FoulBallSupport {};
class FoulBallDefend final : public FoulBallSupport {};
class FoulBallWait final : public Stand {};

}  // namespace

// The states look up their successors in execute, so these lines can stand in any order.
void install(SoccerPitch& pitch, FPFoulBallStates& r) {
    r.foulBallSupply = make<FoulBallSupply>(pitch);
    r.foulBallThrowIn = make<FoulBallThrowIn>(pitch);
    r.foulBallDoThrowIn = make<FoulBallDoThrowIn>(pitch);
    r.foulBallWait = make<FoulBallWait>(pitch);
    r.foulBallDefend = make<FoulBallDefend>(pitch);
}

}  // namespace soccerengine::states
