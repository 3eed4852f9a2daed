/*
 * Lays out the pitch and its grid, then runs the match one round per update() call. setup() must
 * supply the referee, ball and sides before the first update, which uses those pointers unchecked.
 * Each update clears the event, handles the kick-off, half-time and full-time rounds, and
 * otherwise lets the referee, the pitch state, both sides and the ball act in turn. The update
 * number rises on every call, while the round can be held back until the referee allows a stop.
 */
#include "soccerengine/main/SoccerPitch.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/Num.h"

#include "soccerengine/main/Referee.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/state/AbstractState.h"
#include "soccerengine/state/MatchStates.h"

namespace soccerengine {

namespace {
constexpr double kCellWidth = 560.0 / 18;
constexpr double kCellHeight = 36;
}  // namespace

// The states are installed in the body, once every member, including the registries and the owning
// list, has been constructed.
SoccerPitch::SoccerPitch(Random random) : random_(std::move(random)) {
    setId("SoccerPitch");
    installMatchStates(*this);
}

// Defined here because destroying the owned states needs AbstractState's full type, which the
// header only declares.
SoccerPitch::~SoccerPitch() = default;

// The registries keep raw pointers; they stay valid when the vector grows, since only the
// unique_ptrs move, not the states.
AbstractState* SoccerPitch::adoptState(std::unique_ptr<AbstractState> state) {
    ownedStates_.push_back(std::move(state));
    return ownedStates_.back().get();
}

void SoccerPitch::setup(Referee* referee, SoccerBall* ball, SoccerTeam* homeTeam, SoccerTeam* awayTeam, int type) {
    referee_ = referee;
    ball_ = ball;
    homeTeam_ = homeTeam;
    awayTeam_ = awayTeam;
    setId("SoccerPitch");

    playingArea_.reset(100, 100, 660, 460, -1);
    leftSmallPenaltyArea_.reset(100, 232, 129, 328, -1);
    rightSmallPenaltyArea_.reset(631, 232, 660, 328, -1);
    leftBigPenaltyArea_.reset(100, 174.5, 200, 385.5, -1);
    rightBigPenaltyArea_.reset(560, 174.5, 660, 385.5, -1);
    // The centre supplies y = 280 for each mark; x is then replaced, giving 162 on the left and
    // 598 on the right.
    leftPenaltyMark_.newClone1(leftSmallPenaltyArea_.center());
    leftPenaltyMark_.x = 100 + 62;
    rightPenaltyMark_.newClone1(rightSmallPenaltyArea_.center());
    rightPenaltyMark_.x = 660 - 62;
    rightPenaltyMark_.y -= 3;  // the right mark stands 3 nearer the top touchline than the left one

    for (int c = 0; c < 18; ++c)
        for (int r = 0; r < 10; ++r) {
            // Ids run backwards from the top left: column 0, row 0 is 179 and column 17, row 9 is
            // 0. getRegionFromPos relies on this numbering.
            int id = 179 - (10 * c + r);
            regions_[id].reset(100 + c * kCellWidth, 100 + r * kCellHeight, 100 + (c + 1) * kCellWidth,
                               100 + (r + 1) * kCellHeight, id);
        }
    leftGoal_ = Goal({100, 261}, {100, 299}, true);
    rightGoal_ = Goal({660, 261}, {660, 299}, false);

    ball_->getPos().newClone1(playingArea_.center());

    updateNum_ = 1;
    secondHalf = false;
    kickOff_ = true;
    event_ = SoccerEvent();
    state_ = STATE_INIT;
    type_ = type;
    placeKickPos_.zero();
}

template <class F>
void SoccerPitch::eachSide(F&& f) {
    if (updateNum_ % 2 == 0) {
        f(*homeTeam_);
        f(*awayTeam_);
    } else {
        f(*awayTeam_);
        f(*homeTeam_);
    }
}

void SoccerPitch::update() {
    ++updateNum_;
    // Cleared before anything can raise an event, so none is carried over from the previous round.
    event_.reset(round_);

    if (round_ == 0) {
        round_ = 1;
        setEvent1(SoccerEvent::EVENT_KICK_OFF, 0, 0, 0, 0, 0, 0, 0);
        return;
    }
    if (round_ == 1000) {
        if (referee_->canStop()) {
            round_ = 1001;
            startSecondHalf();
            return;
        }
        // Play goes on with the clock held: 999 is raised to 1000 at the end of this call, so the
        // next update asks the referee again. 1999 does the same at full time.
        round_ = 999;
    } else if (round_ == 2000) {
        if (referee_->canGameOver()) {
            state_ = STATE_END;
            event_.setEventId(SoccerEvent::EVENT_GAME_OVER);
            return;
        }
        if (getCurrentState() != pitchStates.penaltyShoot) {
            // A level match that must have a winner goes to the shoot-out once play is open in the middle band.
            if (referee_->canStop()) {
                changeState(pitchStates.penaltyShoot);
                referee_->changeState(refereeStates.refereePenaltyShoot);
                return;
            }
            round_ = 1999;
        }
    }

    referee_->update();
    AbstractEntity::update();
    if (updateNum_ % 5 == 0) {
        homeTeam_->calPlayerDistanceToBall();
        awayTeam_->calPlayerDistanceToBall();
    }
    eachSide([](SoccerTeam& t) { t.update(); });
    // Each pass finishes for both sides before the next begins, so all players have decided before
    // any steering pass moves them.
    eachSide([](SoccerTeam& t) { t.updatePlayerState(); });
    eachSide([](SoccerTeam& t) { t.updateSteeringBehaviors(); });
    // The ball stays still for as long as a fouling player is recorded.
    if (lastFoulPlayer_ == nullptr) ball_->update();
    ++round_;
}

void SoccerPitch::startSecondHalf() {
    kickOff_ = true;
    secondHalf = true;
    awayTeam_->secondHalf();
    homeTeam_->secondHalf();
    changeState(pitchStates.kickOff);
    referee_->changeState(refereeStates.refereeJudge);
    // Written last, so it replaces any event raised by the state changes above.
    setEvent1(SoccerEvent::EVENT_SECOND_HALF, 0, 0, 0, 0, 0, 0, 0);
}

void SoccerPitch::operate(int teamId, int type, int level) {
    if (log.LOG_ENABLE)
        log.print(fmt::format("operate teamId:{},type:{},updateNum:{},level:{}", teamId, type, updateNum_, level));
    SoccerTeam* team = getTeam(teamId);
    if (team == nullptr) return;
    if (type == 1) {
        if (team->inControl() && level > 0) {
            ball_->setOperateShootRound(60);
            ball_->setOperateShootLevel(level);
        }
    } else if (type == 2) {
        if (!team->inControl()) team->bi();
    }
}

SoccerTeam* SoccerPitch::getTeam(int teamId) const {
    if (homeTeam_ != nullptr && homeTeam_->getTeamId() == teamId) return homeTeam_;
    return awayTeam_;
}

SoccerTeam* SoccerPitch::getExistedTeam(int teamId) const {
    if (homeTeam_ != nullptr && homeTeam_->getTeamId() == teamId) return homeTeam_;
    if (awayTeam_ != nullptr && awayTeam_->getTeamId() == teamId) return awayTeam_;
    return nullptr;
}

// Counts columns from the right and rows from the bottom: (400, 200) gives column 8, row 7 and so
// id 87. The clamp is for the far edges, where x = 100 divides to column 18.
const Region* SoccerPitch::getRegionFromPos(const Vector3D& pos) const {
    if (!playingArea_.inside(pos)) return nullptr;
    int column = std::clamp(dugout::toInt(std::floor((660 - pos.x) / kCellWidth)), 0, 17);
    int row = std::clamp(dugout::toInt(std::floor((460 - pos.y) / kCellHeight)), 0, 9);
    return &regions_[10 * column + row];
}

// Every call uses up a draw from the match's single random source, so adding or reordering calls
// shifts all later results.
int SoccerPitch::nextInt(int n) {
    return dugout::toInt(n * random_.nextDouble());
}

void SoccerPitch::setEvent1(int eventId, int sendTeamId, int sender, int senderOrder, int receiveTeamId, int receiver,
                            int receiverOrder, int num1) {
    event_.eventId = eventId;
    event_.sendTeamId = sendTeamId;
    event_.sender = sender;
    event_.senderOrder = senderOrder;
    event_.receiverTeamId = receiveTeamId;
    event_.receiver = receiver;
    event_.receiverOrder = receiverOrder;
    event_.num1 = num1;
}

}  // namespace soccerengine
