// The phases of play: open play, and for each restart the pitch state that opens it (place-kick BEGIN),
// gives the two sides their roles and returns to open play once both have handed back.
#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"

namespace soccerengine::states {
namespace {

SoccerPitch& pitchOf(StateContext& sctx) {
    return sctx.entity<SoccerPitch>();
}
void begin(SoccerPitch& pitch) {
    pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_BEGIN);
}

class KickOff final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        // A foul left pending here would hold the ball on the centre spot for good.
        clearPendingFoul(pitch);
        begin(pitch);
        pitch.setEvent1(SoccerEvent::EVENT_KICK_OFF, 0, 0, 0, 0, 0, 0, 0);
        ballOf(pitch).placeAtPosition(pitch.getPlayingArea().center());
        pitch.setControllingPlayer(nullptr);
        SoccerTeam* kicking = &home(pitch);
        if (pitch.isKickOff()) {
            pitch.setKickOff(false);
            if (pitch.isSecondHalf()) kicking = &away(pitch);
        } else if (ballOf(pitch).isLastHomeGoal()) {
            kicking = &away(pitch);
        }
        kicking->changeState(pitch.teamStates.kickOffAttacking);
        other(pitch, *kicking).changeState(pitch.teamStates.kickOffDefending);
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (bothIn(pitch, pitch.teamStates.defending)) pitch.changeState(pitch.pitchStates.running);
    }
};

// Open play: a marker that the referee and the set pieces test.
class Running final : public AbstractState {};

// The throw-in, taken from the touchline where the ball went out.
class FoulBall final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        SoccerBall& ball = ballOf(pitch);
        begin(pitch);
        Vector3D& spot = pitch.getPlaceKickPos();
        spot.newClone1(ball.getPos());
        spot.y = ball.getPos().y <= 100 ? 100 : 460;
        pitch.setControllingPlayer(nullptr);
        awardAgainst(pitch, ball.getLastTouchBallPlayer(), pitch.teamStates.foulBallAttacking,
                     pitch.teamStates.foulBallDefending);
        ball.placeAtPosition(pitch.getPlaceKickPos());
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (neitherIn(pitch, pitch.teamStates.foulBallDefending)) pitch.changeState(pitch.pitchStates.running);
    }
};

class GoalKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.setControllingPlayer(nullptr);
        // The ball is not placed: it rolls on until the keeper fetches it.
        awardAgainst(pitch, ballOf(pitch).getLastTouchBallPlayer(), pitch.teamStates.goalKickAttacking,
                     pitch.teamStates.goalKickDefending);
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (neitherIn(pitch, pitch.teamStates.goalKickDefending)) pitch.changeState(pitch.pitchStates.running);
    }
};

// The corner waits ten rounds before the roles are given and the ball is put on the nearest corner. The
// side that takes it is fixed when it is awarded: in those ten rounds play goes on, and a later touch must
// not hand the corner to the side that defends that goal.
class CornerBall final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.getEvent().setEventId(SoccerEvent::EVENT_CORNER);
        pitch.setStopRound(10);
        SoccerPlayer* toucher = ballOf(pitch).getLastTouchBallPlayer();
        taker_ = toucher ? &other(pitch, *toucher->getTeam()) : &home(pitch);
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        pitch.setStopRound(pitch.getStopRound() - 1);
        if (pitch.getStopRound() == 0) {
            SoccerBall& ball = ballOf(pitch);
            pitch.getPlayingArea().closedVec(ball.getPos(), pitch.getPlaceKickPos());
            pitch.setControllingPlayer(nullptr);
            clearPendingFoul(pitch);
            taker_->changeState(pitch.teamStates.cornerBallAttacking);
            other(pitch, *taker_).changeState(pitch.teamStates.cornerBallDefending);
            ball.placeAtPosition(pitch.getPlaceKickPos());
        } else if (pitch.getStopRound() < 0 && neitherIn(pitch, pitch.teamStates.cornerBallDefending)) {
            pitch.changeState(pitch.pitchStates.running);
        }
    }

private:
    SoccerTeam* taker_ = nullptr;  // serves the one pitch that owns this instance
};

// The free kick, like the corner, waits ten rounds before the roles are given; the fouler is kept from the
// award, since the referee clears the pending foul right after.
class FreeKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.getEvent().setEventId(SoccerEvent::EVENT_FREE_BALL);
        pitch.setStopRound(10);
        fouler_ = pitch.getLastFoulPlayer();
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        pitch.setStopRound(pitch.getStopRound() - 1);
        if (pitch.getStopRound() == 0) {
            pitch.setControllingPlayer(nullptr);
            awardAgainst(pitch, fouler_, pitch.teamStates.freeKickAttacking, pitch.teamStates.freeKickDefending);
            ballOf(pitch).placeAtPosition(pitch.getPlaceKickPos());
        } else if (pitch.getStopRound() < 0 && neitherIn(pitch, pitch.teamStates.freeKickDefending)) {
            pitch.changeState(pitch.pitchStates.running);
        }
    }
    void exit(StateContext& sctx) override { clearPendingFoul(pitchOf(sctx)); }

private:
    SoccerPlayer* fouler_ = nullptr;  // serves the one pitch that owns this instance
};

class PenaltyKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.setControllingPlayer(nullptr);
        // The attacking side goes first: it sets the spot that the defending side works from.
        awardAgainst(pitch, pitch.getLastFoulPlayer(), pitch.teamStates.penaltyKickAttacking,
                     pitch.teamStates.penaltyKickDefending);
        ballOf(pitch).placeAtPosition(pitch.getPlaceKickPos());
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (neitherIn(pitch, pitch.teamStates.penaltyKickDefending)) pitch.changeState(pitch.pitchStates.running);
    }
    void exit(StateContext& sctx) override { clearPendingFoul(pitchOf(sctx)); }
};

// A goal: counted and credited on entry, then ten rounds for everybody to walk back before the kick-off.
class Goal final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        SoccerBall& ball = ballOf(pitch);
        pitch.setStopRound(0);
        pitch.setControllingPlayer(nullptr);

        const Vector3D& pos = ball.getPos();
        bool inLeftGoal = pos.x <= 100 && pos.y >= 261 && pos.y <= 299;
        SoccerTeam& conceding = home(pitch).isDefendLeftArea() == inLeftGoal ? home(pitch) : away(pitch);
        other(pitch, conceding).changeState(pitch.teamStates.goalAttacking);
        conceding.changeState(pitch.teamStates.goalDefending);

        int eventId = SoccerEvent::EVENT_OG_SCORE;
        SoccerPlayer* scorer = ball.getLastShootPlayer();
        if (scorer) {
            eventId = ball.getKickType() == SoccerBall::KICK_TYPE_FREE_KICK      ? SoccerEvent::EVENT_FREE_KICK_SCORE
                      : ball.getKickType() == SoccerBall::KICK_TYPE_PENALTY_KICK ? SoccerEvent::EVENT_PENALTY_SCORE
                                                                                 : SoccerEvent::EVENT_SCORE;
            scorer->goal();
            SoccerPlayer* passer = ball.getLastPassPlayer();
            if (passer && ball.getLastReceivePlayer() == scorer && pitch.getRound() - ball.getLastPassRound() < 60) {
                passer->setUp();
            }
        } else {
            // Nothing was shot: the last touch scores, for whichever side he plays.
            scorer = ball.getLastTouchBallPlayer();
            if (scorer) scorer->goal();
        }
        ball.goal();
        if (scorer) {
            pitch.setEvent1(eventId, scorer->getClubId(), scorer->getPlayerId(), scorer->getOrder(), 0, 0, 0,
                            scorer->getPlayerScore().goalCount);
        } else {
            pitch.setEvent1(eventId, 0, 0, 0, 0, 0, 0, 0);
        }
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        pitch.setStopRound(pitch.getStopRound() + 1);
        if (pitch.getStopRound() > 10) pitch.changeState(pitch.pitchStates.kickOff);
    }
};

// A keeper holds the ball; his side restarts, and he releases it himself.
class GKControl final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.setControllingPlayer(nullptr);
        SoccerPlayer* homeKeeper = home(pitch).getGoalKeeper();
        bool homeHolds = homeKeeper && inState(*homeKeeper, pitch.gkStates.gkBallControl);
        SoccerTeam& holding = homeHolds ? home(pitch) : away(pitch);
        holding.changeState(pitch.teamStates.gkControlAttacking);
        other(pitch, holding).changeState(pitch.teamStates.gkControlDefending);
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (bothIn(pitch, pitch.teamStates.defending)) pitch.changeState(pitch.pitchStates.running);
    }
};

// The offside restart. No rule of play awards offside; the states are complete should one ever do so.
class OffSide final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.setControllingPlayer(nullptr);
        awardAgainst(pitch, ballOf(pitch).getLastReceivePlayer(), pitch.teamStates.offSideAttacking,
                     pitch.teamStates.offSideDefending);
        ballOf(pitch).placeAtPosition(pitch.getPlaceKickPos());
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (neitherIn(pitch, pitch.teamStates.offSideDefending)) pitch.changeState(pitch.pitchStates.running);
    }
};

class QuickFreeKick final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        begin(pitch);
        pitch.setControllingPlayer(nullptr);
        awardAgainst(pitch, pitch.getLastFoulPlayer(), pitch.teamStates.quickFreeKickAttacking,
                     pitch.teamStates.quickFreeKickDefending);
        ballOf(pitch).placeAtPosition(pitch.getPlaceKickPos());
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        if (neitherIn(pitch, pitch.teamStates.quickFreeKickDefending)) {
            pitch.changeState(pitch.pitchStates.running);
        }
    }
    void exit(StateContext& sctx) override { clearPendingFoul(pitchOf(sctx)); }
};

// Sets up one shoot-out kick, home and away by turns, all at the left goal; the referee judges it.
class PenaltyShoot final : public AbstractState {
public:
    void enter(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        clearPendingFoul(pitch);
        pitch.setPlaceKickPos(pitch.getLeftPenaltyMark());
        begin(pitch);
        SoccerTeam* kicking = pitch.getPenaltyTeam() == &home(pitch) ? &away(pitch) : &home(pitch);
        pitch.setPenaltyTeam(kicking);
        pitch.setControllingPlayer(nullptr);
        int kickNumber = kicking->getPenaltyOrder();
        SoccerPlayer* taker = kicking->getPenaltyPlayer();
        pitch.setPlaceKickPlayer(taker);
        kicking->changeState(pitch.teamStates.penaltyShootAttacking);
        other(pitch, *kicking).changeState(pitch.teamStates.penaltyShootDefending);
        if (taker) {
            pitch.setEvent1(SoccerEvent::EVENT_PLAYER_PENALTY_SHOOT, taker->getClubId(), taker->getPlayerId(),
                            kickNumber, 0, 0, 0, 0);
        }
        ballOf(pitch).placeAtPosition(pitch.getPlaceKickPos());
    }
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        pitch.changeState(pitch.pitchStates.wait);
    }
};

// Idle: the pitch rests here between shoot-out kicks.
class Wait final : public AbstractState {};

}  // namespace

void install(SoccerPitch& pitch, PitchStates& r) {
    r.kickOff = make<KickOff>(pitch);
    r.running = make<Running>(pitch);
    r.foulBall = make<FoulBall>(pitch);
    r.goalKick = make<GoalKick>(pitch);
    r.cornerBall = make<CornerBall>(pitch);
    r.freeKick = make<FreeKick>(pitch);
    r.penaltyKick = make<PenaltyKick>(pitch);
    r.goal = make<Goal>(pitch);
    r.gkControl = make<GKControl>(pitch);
    r.offSide = make<OffSide>(pitch);
    r.quickFreeKick = make<QuickFreeKick>(pitch);
    r.penaltyShoot = make<PenaltyShoot>(pitch);
    r.wait = make<Wait>(pitch);
}

}  // namespace soccerengine::states
