// The referee: in open play the only place where the laws are applied (goals, the ball out of play,
// fouls); during a set piece the judge of when everyone is in place; in a shoot-out the judge of each kick.
#include "soccerengine/main/Referee.h"

#include "soccerengine/main/state/StateInstall.h"
#include "soccerengine/main/state/StateSupport.h"
#include "soccerengine/main/state/referee/RefereePenaltyShoot.h"

namespace soccerengine::states {
namespace {

SoccerPitch& pitchOf(StateContext& sctx) {
    return *sctx.entity<Referee>().getPitch();
}

void restart(StateContext& sctx, AbstractState* pitchState, AbstractState* refereeState) {
    auto& referee = sctx.entity<Referee>();
    referee.getPitch()->changeState(pitchState);
    referee.changeState(refereeState);
}

class RefereeRunning final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        SoccerPitch& pitch = pitchOf(sctx);
        SoccerBall& ball = ballOf(pitch);
        PitchStates& ps = pitch.pitchStates;
        RefereeStates& rs = pitch.refereeStates;
        if (away(pitch).getGoal()->scored(ball) || home(pitch).getGoal()->scored(ball)) {
            // A foul left pending across a restart would hold the ball still for good.
            clearPendingFoul(pitch);
            restart(sctx, ps.goal, rs.refereeJudge);
            return;
        }
        const Vector3D& pos = ball.getPos();
        if (!pitch.getPlayingArea().inside(pos)) {
            clearPendingFoul(pitch);
            SoccerPlayer* toucher = ball.getLastTouchBallPlayer();
            bool toucherDefendsLeft = toucher && toucher->getTeam()->isDefendLeftArea();
            bool corner;
            if (pos.x <= 100) {
                corner = toucherDefendsLeft;
            } else if (pos.x >= 660) {
                corner = toucher && !toucherDefendsLeft;
            } else {
                restart(sctx, ps.foulBall, rs.refereeJudge);
                return;
            }
            if (corner) {
                restart(sctx, ps.cornerBall, rs.refereeJudge);
            } else {
                restart(sctx, ps.goalKick, rs.refereeWait);
            }
            return;
        }
        SoccerPlayer* fouler = pitch.getLastFoulPlayer();
        if (!fouler) return;
        SoccerTeam& team = *fouler->getTeam();
        if (team.isInMyBigPenaltyArea(pos)) {
            restart(sctx, ps.penaltyKick, rs.refereeJudge);
        } else if (team.isInFreeKickArea(pos)) {
            restart(sctx, ps.freeKick, rs.refereeJudge);
        } else {
            restart(sctx, ps.quickFreeKick, rs.refereeWait);
        }
        clearPendingFoul(pitch);
    }
};

class RefereeJudge final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& referee = sctx.entity<Referee>();
        SoccerPitch& pitch = *referee.getPitch();
        if (inState(pitch, pitch.pitchStates.running)) {
            referee.changeState(pitch.refereeStates.refereeRunning);
        } else if (isReady(referee)) {
            pitch.setPlaceKickState(SoccerPitch::PLACE_KICK_STATE_READY);
            referee.changeState(pitch.refereeStates.refereeWait);
        }
    }

    // Every starter of both sides other than the keepers and the taker has taken his place, which his
    // set-piece state shows by a standing code. Positions are not looked at.
    static bool isReady(Referee& referee) {
        SoccerPitch& pitch = *referee.getPitch();
        for (SoccerTeam* team : {&home(pitch), &away(pitch)}) {
            for (SoccerPlayer* p : team->getPlayers()) {
                if (p->isGoalKepper() || p == pitch.getPlaceKickPlayer()) continue;
                int code = behaviour(*p);
                if (code != Steer::BEHAVIOR_STOP && code != Steer::BEHAVIOR_RANDOM_RUN) return false;
            }
        }
        return true;
    }
};

class RefereeWait final : public AbstractState {
public:
    void execute(StateContext& sctx) override {
        auto& referee = sctx.entity<Referee>();
        SoccerPitch& pitch = *referee.getPitch();
        if (inState(pitch, pitch.pitchStates.running)) referee.changeState(pitch.refereeStates.refereeRunning);
    }
};

// The shoot-out taker scores: the goal counts for him and his side like a goal of the match.
void scoreKick(SoccerPitch& pitch) {
    SoccerBall& ball = ballOf(pitch);
    SoccerPlayer* taker = ball.getLastShootPlayer() ? ball.getLastShootPlayer() : pitch.getPlaceKickPlayer();
    ball.penaltyGoal();
    if (!taker) return;
    taker->getTeam()->addScore();
    taker->goal();
    pitch.setEvent1(SoccerEvent::EVENT_PLAYER_PENALTY_SCORE, taker->getClubId(), taker->getPlayerId(),
                    taker->getOrder(), 0, 0, 0, 0);
}

void missKick(SoccerPitch& pitch) {
    SoccerPlayer* taker = pitch.getPlaceKickPlayer();
    if (!taker) return;
    pitch.setEvent1(SoccerEvent::EVENT_PLAYER_PENALTY_NO_SCORE, taker->getClubId(), taker->getPlayerId(),
                    taker->getOrder(), 0, 0, 0, 0);
}

}  // namespace

void RefereePenaltyShoot::enter(StateContext& sctx) {
    pitchOf(sctx).setStopRound(1);
}

void RefereePenaltyShoot::execute(StateContext& sctx) {
    SoccerPitch& pitch = pitchOf(sctx);
    SoccerBall& ball = ballOf(pitch);
    int counter = pitch.getStopRound() + 1;
    pitch.setStopRound(counter);
    if (counter == 1) {
        pitch.changeState(pitch.pitchStates.penaltyShoot);
    } else if (pitch.getLeftGoal().scored(ball)) {
        scoreKick(pitch);
        if (!checkGameOver(pitch)) pitch.setStopRound(0);
    } else if (!pitch.getPlayingArea().inside(ball.getPos()) || (ball.getVelocity().isXYZero() && finished(pitch))) {
        // A miss that decides the shoot-out is announced as the end of the match alone.
        if (!checkGameOver(pitch)) {
            missKick(pitch);
            pitch.setStopRound(0);
        }
    }
}

bool RefereePenaltyShoot::checkGameOver(SoccerPitch& pitch) {
    int h = home(pitch).getPenaltyOrder() - 1;
    int a = away(pitch).getPenaltyOrder() - 1;
    int gh = home(pitch).getScore().goal;
    int ga = away(pitch).getScore().goal;
    bool decided = false;
    if (h + a <= 5) {
        decided = false;
    } else if (h < 5 || a < 5) {
        decided = gh + (5 - h) < ga || ga + (5 - a) < gh;
    } else {
        decided = h == a && gh != ga;
    }
    if (decided) {
        pitch.setState(SoccerPitch::STATE_END);
        pitch.getEvent().setEventId(SoccerEvent::EVENT_GAME_OVER);
    }
    return decided;
}

void install(SoccerPitch& pitch, RefereeStates& r) {
    r.refereeRunning = make<RefereeRunning>(pitch);
    r.refereeJudge = make<RefereeJudge>(pitch);
    r.refereeWait = make<RefereeWait>(pitch);
    r.refereePenaltyShoot = make<RefereePenaltyShoot>(pitch);
}

}  // namespace soccerengine::states
