/*
 * Carries out a player's current behaviour once per update, either by giving him a velocity or by
 * kicking the ball. Movement behaviours usually put a point in target_ and let arrive set the
 * speed; kicks work out a launch vector and hand it to the ball, often after noting the kind of
 * kick on the pitch's event. Randomly drawn points are mostly kept in timer_ with the round of the
 * draw, so a player holds a course for a while. target_, tmpVec_ and tmp1Vec_ are scratch shared
 * by these methods, so a value in them may not outlive a call to another one.
 */
#include "soccerengine/main/SteeringBehaviors.h"

#include <cmath>

#include "platform/core/Num.h"
#include "soccerengine/main/Goal.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerEvent.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/state/AbstractState.h"

namespace soccerengine {

namespace {
// Both are negative because they slow the ball. The ground value goes with flat kicks and with the
// corner, the air value with lofted passes, shots and clearances.
constexpr double kGroundFriction = -0.2;
constexpr double kAirFriction = -0.1;
constexpr double kStopDistance = 6;
}  // namespace

SteeringBehaviors::SteeringBehaviors(SoccerPlayer* player, SoccerBall* ball)
    : player_(player), ball_(ball), pitch_(player->getPitch()) {}

void SteeringBehaviors::update() {
    updateNum_ = pitch_->getUpdateNum();
    switch (currentBehavior_) {
        case BEHAVIOR_STOP: player_->getVelocity().zero(); break;
        case BEHAVIOR_BACK_TO_KICKOFF_POS:
            target_.newClone1(player_->getInitPos());
            arrive(2.5);
            break;
        case BEHAVIOR_BACK_TO_DEFAULT_POS:
            target_.newClone1(player_->getDefaultPos());
            arrive();
            break;
        case BEHAVIOR_CHASE_BALL: chaseBall(); break;
        case BEHAVIOR_DRIBBLE: dribble(); break;
        case BEHAVIOR_WAIT: waitBehavior(); break;
        case BEHAVIOR_RUN_OFF_BALL: runOffBall(); break;
        case BEHAVIOR_SHORT_PASS:
            initEven();
            shortPass();
            break;
        case BEHAVIOR_LONG_PASS:
            initEven();
            longPass();
            break;
        case BEHAVIOR_SHOOT:
        case BEHAVIOR_CLEARANCE:
            // He only turns to the goal here. The ball is struck under the SHOT_DONE and
            // CLEARANCE_DONE codes, whose methods do not set a sender themselves, so it is noted
            // now.
            initEven();
            updatePlayerHeading(player_->getTeam()->getOpponentsGoal()->getCenter());
            break;
        case BEHAVIOR_BLOCK_POSITION: blockPosition(); break;
        case BEHAVIOR_COME_OUT: comeOut(); break;
        case BEHAVIOR_RUN_TO_POINT: arrive(); break;
        case BEHAVIOR_BREAK_UP_KICK: breakAttack(); break;
        case BEHAVIOR_PENALTY_KICK: spotKick(); break;
        case BEHAVIOR_SAVE: save(); break;
        case BEHAVIOR_CORNER_KICK: kickCorner(); break;
        case BEHAVIOR_LONG_SHOT_DONE:
            initEven();
            longShoot();
            break;
        case BEHAVIOR_FREE_KICK_SHOT: freeKick(); break;
        case BEHAVIOR_KICK_OFF: kickOff(); break;
        case BEHAVIOR_WALK: walk(); break;
        case BEHAVIOR_TACKLE: velocityToward(ball_->getPos(), 2.5); break;
        case BEHAVIOR_RANDOM_RUN: randomRun(); break;
        case BEHAVIOR_SHOOTOUT_KICK: penaltyKick(); break;
        case BEHAVIOR_PASS:
            initEven();
            pass();
            break;
        case BEHAVIOR_KICKOFF_PASSES: kickOffStep(); break;
        case BEHAVIOR_SHOT_DONE: shootFinish(); break;
        case BEHAVIOR_THROW_IN_DONE: throwIn(); break;
        case BEHAVIOR_CLEARANCE_DONE: clearanceKick(); break;
        case BEHAVIOR_FALL_DOWN: player_->getVelocity().zeroxy(); break;
        case BEHAVIOR_SPRINT_TO_POINT: quickArrive(); break;
        default: break;  // poses (14, 33, 35) and unknown codes leave the velocity as it is
    }
    // A receiver picked beforehand holds for one update only, whatever the behaviour was;
    // otherwise a later pass would go to a stale choice.
    receiverPlayer_ = nullptr;
}

// Draws from 0 to n - 1. A bound of 0 or less gives 0 without touching the pitch's generator, so
// callers may pass a computed range unchecked.
int SteeringBehaviors::nextInt(int n) {
    return n <= 0 ? 0 : pitch_->nextInt(n);
}

// nextInt(9) / 10.0 runs from 0 to 0.8, so the pace varies by up to 0.4 either way; a walk speed
// of 2 gives 1.6 to 2.4. It is drawn anew at each call, hence in each round of walking.
double SteeringBehaviors::walkSpeed() {
    return player_->getAbility().getPkWalkSpeed() - 0.4 + nextInt(9) / 10.0;
}

// Takes the direction to the point at unit length and scales it to speed. tmpVec_ is overwritten,
// so kicks that keep their launch vector there turn the player only after the ball has been
// struck.
void SteeringBehaviors::velocityToward(const Vector3D& point, double speed) {
    tmpVec_.newClone1(point);
    tmpVec_.minus(player_->getPos()).normalize().mul(speed);
    player_->velocityXY(tmpVec_);
}

void SteeringBehaviors::arrive() {
    arrive(player_->getAbility().getPkRunOffBallSpeed());
}
void SteeringBehaviors::quickArrive() {
    arrive(4);
}
void SteeringBehaviors::walk() {
    arrive(walkSpeed());
}

void SteeringBehaviors::arrive(double speed) {
    if (Vector3D::vec2DDistance(player_->getPos(), target_) >= kStopDistance)
        velocityToward(target_, speed);
    else
        player_->getVelocity().zero();
}

// A velocity too small to move him, which turns the player toward the point.
void SteeringBehaviors::updatePlayerHeading(const Vector3D& point) {
    velocityToward(point, 0.000001);
}

void SteeringBehaviors::initEven() {
    SoccerEvent& e = pitch_->getEvent();
    e.setSender(player_->getPlayerId());
    e.setSendTeamId(player_->getClubId());
    e.setSenderOrder(player_->getOrder());
}

bool SteeringBehaviors::teamIn(const SoccerTeam* team, const AbstractState* state) const {
    return state != nullptr && team->getCurrentState() == state;
}

void SteeringBehaviors::getOppBaseLineVector(Vector3D& dst, int distance) {
    dst.newClone1(player_->getTeam()->getOpponentsGoal()->getCenter());
    dst.y = dst.y + distance - nextInt(2 * distance);
}

void SteeringBehaviors::chaseBall() {
    SoccerTeam* mine = player_->getTeam();
    SoccerTeam* opp = player_->getOppTeam();
    const TeamStates& ts = pitch_->teamStates;
    SoccerPlayer* holder = opp->getControllingPlayer();
    const Vector3D& ball = ball_->getPos();
    // He goes for the ball itself when both sides are defending, when his own side attacks, or
    // when no opponent has it close; a controlling player more than 12 from the ball counts as
    // having lost touch with it.
    bool runAtBall = (teamIn(mine, ts.defending) && teamIn(opp, ts.defending)) || teamIn(mine, ts.attacking) ||
                     holder == nullptr || Vector3D::vec2DDistance(holder->getPos(), ball) > 12;
    if (runAtBall) {
        target_.newClone1(ball);
        velocityToward(ball, player_->getAbility().getPkDribbleSpeed());
        return;
    }
    // An opponent has the ball at his feet: cover the way to goal instead of diving in.
    if (updateNum_ - timer_.getLastDCDUpdateNum() > 12) {
        // A point 20 to 30 from the ball on the way to the own goal. It is redrawn after more than
        // 12 rounds and is kept in target_, not in timer_; the round stamp is the one dribble
        // uses.
        Vector3D::getVector3DFromDistance1(ball, mine->getGoal()->getCenter(), 20 + nextInt(11), target_);
        timer_.setLastDCDUpdateNum(updateNum_);
    }
    arrive();
}

void SteeringBehaviors::dribble() {
    if (updateNum_ - timer_.getLastDCDUpdateNum() > 12) {
        SoccerTeam* mine = player_->getTeam();
        const Vector3D& oppGoal = mine->getOpponentsGoal()->getCenter();
        Vector3D& point = tmp1Vec_;
        if (nextInt(100) < 10) {
            // Down the wing, along the nearer touchline.
            point.newClone1(oppGoal);
            if (player_->getYPosition() > mine->getGoal()->getCenter().y)
                point.y = 460 - 20 - nextInt(31);
            else
                point.y = 100 + 20 + nextInt(31);
        } else {
            point.newClone1(oppGoal);
            point.y = point.y + 100 - nextInt(200);
        }
        // Looks at a circle of radius 10 placed 20 ahead of the player on the way to point. point
        // is captured by reference, so each call judges its latest value.
        auto blocked = [&] {
            Vector3D::getVector3DFromDistance1(player_->getPos(), point, 20, tmpVec_);
            tmpCircle_.clone(tmpVec_, 10);
            return mine->isOppTeamPlayerInCircle(tmpCircle_);
        };
        if (blocked()) {
            // The side is drawn once, so the tries all turn the same way: from y 280 with +100
            // they are 380, 480, 580 and 680. The fourth stands even if it is blocked too.
            int side = nextInt(2) == 0 ? -100 : 100;
            for (int i = 0; i < 4; ++i) {
                point.y += side;
                if (!blocked()) break;
            }
        }
        // Must be saved before the kick is worked out: point is tmp1Vec_ itself, which is cleared
        // below.
        timer_.setTarget(point);
        timer_.setLastDCDUpdateNum(updateNum_);
    }
    target_.newClone1(timer_.getTarget());
    const Vector3D& ball = ball_->getPos();
    Vector3D::getTargetFromLength(ball, target_, player_->getAbility().getPkDribbleDistance(), tmpVec_);
    tmp1Vec_.zero();
    Vector3D::getVector3DFromDistance(ball, tmpVec_, 0, kGroundFriction, tmp1Vec_);
    ball_->setArcBall(false);
    ball_->kick(player_, tmp1Vec_);
}

void SteeringBehaviors::waitBehavior() {
    int stamp = timer_.getLastHaulUpdateNum();
    // Outside his area he heads home, and the stamp is renewed each round. Back inside, he
    // therefore starts with that target and a fresh count before a new one is drawn.
    if (!player_->inActiveArea()) {
        target_.newClone1(player_->getDefaultPos());
        timer_.setTarget(target_);
        timer_.setLastHaulRound(updateNum_);
        arrive();
        return;
    }
    if (teamIn(player_->getTeam(), pitch_->teamStates.attacking)) {
        double d = player_->getXDistanceFromOppGoal();
        if (d > 60 && d < player_->getBallXDistanceFromOppGoal()) {
            if (updateNum_ - stamp > 20) {
                getOppBaseLineVector(tmp1Vec_, d < 100 ? 360 : 200);
                timer_.setTarget(tmp1Vec_);
                timer_.setLastHaulRound(updateNum_);
            }
            target_.newClone1(timer_.getTarget());
            avoidOffSide();
            arrive();
        } else {
            keepDistanceWithBall(stamp);
        }
        return;
    }
    // Drawn again each round from 20 to 34, so a new point comes after 21 to 35 rounds and waiting
    // players do not all turn at once.
    int interval = 20 + nextInt(15);
    if (updateNum_ - stamp > interval) {
        tmp1Vec_.newClone1(player_->getDefaultPos());
        tmp1Vec_.x += -50 + nextInt(100);
        tmp1Vec_.y += -50 + nextInt(100);
        timer_.setTarget(tmp1Vec_);
        timer_.setLastHaulRound(updateNum_);
    }
    target_.newClone1(timer_.getTarget());
    walk();
}

// Keeps a waiting player of the attacking side within a band around the ball, set by role in x and
// 40 to 220 in y. stamp is the round of the last draw, as read by waitBehavior.
void SteeringBehaviors::keepDistanceWithBall(int stamp) {
    double minX = 0, maxX = 0;
    if (player_->isMidfield())
        minX = 50, maxX = 100;
    else if (player_->isBackfield())
        minX = 70, maxX = 180;
    else if (player_->isForwardfield())
        minX = 30, maxX = 50;
    const double minY = 40, maxY = 220;
    const Vector3D& ball = ball_->getPos();
    const Vector3D& pos = player_->getPos();
    double dx = std::abs(ball.x - pos.x);
    double dy = std::abs(ball.y - pos.y);
    bool outOfBand = dx > maxX || dx < minX || dy > maxY || dy < minY;
    if (outOfBand) {
        int interval = 20 + nextInt(10);
        if (updateNum_ - stamp > interval) {
            Vector3D& point = tmp1Vec_;
            // Only a coordinate outside its limits is changed, to the nearest edge on his side of
            // the ball. With the 70 to 180 band, a player at x 200 and the ball at 400 are 200
            // apart, so he gets 400 - 180 = 220.
            point.newClone1(pos);
            if (dx > maxX)
                point.x = ball.x > pos.x ? ball.x - maxX : ball.x + maxX;
            else if (dx < minX)
                point.x = ball.x > pos.x ? ball.x - minX : ball.x + minX;
            if (dy > maxY)
                point.y = ball.y > pos.y ? ball.y - maxY : ball.y + maxY;
            else if (dy < minY)
                point.y = ball.y > pos.y ? ball.y - minY : ball.y + minY;
            timer_.setTarget(point);
            timer_.setLastHaulRound(updateNum_);
        }
    } else if (updateNum_ - stamp > 20) {
        tmp1Vec_.newClone1(pos);
        tmp1Vec_.x += -30 + nextInt(61);
        tmp1Vec_.y += -30 + nextInt(61);
        timer_.setTarget(tmp1Vec_);
        timer_.setLastHaulRound(updateNum_);
    }
    target_.newClone1(timer_.getTarget());
    avoidOffSide();
    walk();
}

// Needs target_ filled and comes before the movement call. It replaces target_ but not the point
// in timer_, so the earlier course resumes once the condition no longer holds.
void SteeringBehaviors::avoidOffSide() {
    if (updateNum_ - timer_.getLastHaulUpdateNum() > 10 && player_->isShortHilted())
        target_.newClone1(player_->getDefaultPos());
}

// Two jobs under one behaviour: a run toward the opponents' goal line while the own side attacks,
// and marking an opponent otherwise. Both keep their point in timer_ until more than 20 rounds
// have passed.
void SteeringBehaviors::runOffBall() {
    int stamp = timer_.getLastHaulUpdateNum();
    SoccerTeam* mine = player_->getTeam();
    if (teamIn(mine, pitch_->teamStates.attacking)) {
        if (updateNum_ - stamp > 20) {
            double xd = player_->getXDistanceFromOppGoal();
            getOppBaseLineVector(tmp1Vec_, xd < 100 ? 200 : 360);
            if (xd <= player_->getBallXDistanceFromOppGoal() && player_->isShortHilted())
                tmp1Vec_.newClone1(player_->getDefaultPos());
            timer_.setTarget(tmp1Vec_);
            timer_.setLastHaulRound(updateNum_);
        }
        target_.newClone1(timer_.getTarget());
        arrive();
        return;
    }
    if (updateNum_ - stamp > 20) {
        SoccerPlayer* mark = nullptr;
        double bestSq = 0;
        for (SoccerPlayer* opp : player_->getOpponentsPlayers()) {
            AbstractState* s = opp->getCurrentState();
            if (s == nullptr || s != pitch_->fpStates.runningOffBall || opp->isChased()) continue;
            double sq = Vector3D::vec2DDistanceSq(opp->getPos(), player_->getPos());
            if (mark == nullptr || sq < bestSq) mark = opp, bestSq = sq;
        }
        // Nobody to mark: look again next round, and keep moving as before.
        if (mark == nullptr) return;
        mark->setChased(true);
        // The point is 20 from the opponent on the way to the own goal. It is fixed by where he
        // stood at the draw and does not follow him until the next one.
        Vector3D::getVector3DFromDistance1(mark->getPos(), mine->getGoal()->getCenter(), 20, tmp1Vec_);
        timer_.setTarget(tmp1Vec_);
        timer_.setLastHaulRound(updateNum_);
    }
    target_.newClone1(timer_.getTarget());
    arrive();
}

// Stands 10 out from the own goal's centre on the line to the ball. He stops within 2, not at
// arrive's 6, which would be coarse against a radius of 10.
void SteeringBehaviors::blockPosition() {
    const Vector3D& centre = player_->getTeam()->getGoal()->getCenter();
    Vector3D::getVector3DFromDistance1(centre, ball_->getPos(), 10, target_);
    target_.z = 0;
    if (Vector3D::vec2DDistance(player_->getPos(), target_) >= 2) {
        double speed = walkSpeed();
        tmpVec_.newClone1(target_);
        tmpVec_.minus(player_->getPos()).normalize().mul(speed);
        tmpVec_.z = 0;
        player_->setVelocity(tmpVec_);
    } else {
        player_->getVelocity().zero();
    }
}

void SteeringBehaviors::comeOut() {
    pitch_->setEvent1(SoccerEvent::EVENT_HITOUT, player_->getClubId(), player_->getPlayerId(), player_->getOrder(), 0,
                      0, 0, 0);
    velocityToward(ball_->getPos(), 2.5);
}

void SteeringBehaviors::randomRun() {
    if (updateNum_ - timer_.getLastHaulUpdateNum() > 20) {
        int d = randomWalkDistance_;
        tmp1Vec_.newClone1(player_->getPos());
        tmp1Vec_.x += -d + nextInt(2 * d + 1);
        tmp1Vec_.y += -d + nextInt(2 * d + 1);
        timer_.setTarget(tmp1Vec_);
        timer_.setLastHaulRound(updateNum_);
    }
    target_.newClone1(timer_.getTarget());
    walk();
}

// ---- The kicks: passes, shots, clearances, set pieces and the keepers' deflections.

namespace {
// The receiver of a pass, keeper or not, runs on to the ball.
void receive(SoccerPlayer* receiver) {
    receiver->changeState(receiver->getPitch()->fpStates.catchBall);
}
}  // namespace

// Candidates at 0 or below are refused, so null means nobody worth a pass, even if the list was
// not empty. The strict comparison keeps the first of equals.
SoccerPlayer* SteeringBehaviors::bestWeight(const PlayerList& candidates) const {
    SoccerPlayer* best = nullptr;
    for (SoccerPlayer* c : candidates)
        if (c->getWeight() > 0 && (best == nullptr || c->getWeight() > best->getWeight())) best = c;
    return best;
}

SoccerPlayer* SteeringBehaviors::findBestPassPlayer() {
    PlayerList candidates = player_->getPlayerByDistance(40, 300);
    // Ranks must go back to 0, because the ranking fills in only zeros and would otherwise keep
    // those of an earlier search.
    for (SoccerPlayer* c : candidates) c->setWeight(0), c->setDistanceToOppGoalRank(0);
    player_->getTeam()->calDistanceToOppGoalRank(candidates);
    const Vector3D& ball = ball_->getPos();
    double ballToGoal = player_->getBallDistanceFromOppGoal();
    for (SoccerPlayer* c : candidates) {
        int w = 150 - (c->getDistanceToOppGoalRank() - 1) * 30;
        w -= 20 * c->hasOppositePlayerNum(40);
        // 150 is the highest possible start, so a player this much farther from the goal than the
        // ball can never be chosen.
        if (c->getDistanceFromOppGoal() - ballToGoal > 70) w -= 150;
        w -= 50 * player_->hasOppositePlayerNum1(SoccerPlayer::calQuadrangle(ball, c->getPos(), 15));
        c->setWeight(w);
    }
    return bestWeight(candidates);
}

SoccerPlayer* SteeringBehaviors::findBestShortPassPlayer(PlayerList& candidates) {
    for (SoccerPlayer* c : candidates) c->setWeight(0), c->setDistanceToOppGoalRank(0);
    player_->getTeam()->calDistanceToOppGoalRank(candidates);
    const Vector3D& ball = ball_->getPos();
    for (SoccerPlayer* c : candidates) {
        int w = 100 - (c->getDistanceToOppGoalRank() - 1) * 10;
        // An opponent within 20 is counted at both distances and costs 40. The best-ranked player
        // with one such opponent and one in the lane keeps 100 - 40 - 50 = 10 and can still be
        // chosen.
        w -= 30 * c->hasOppositePlayerNum(20) + 10 * c->hasOppositePlayerNum(30);
        w -= 50 * player_->hasOppositePlayerNum1(SoccerPlayer::calQuadrangle(ball, c->getPos(), 15));
        c->setWeight(w);
    }
    return bestWeight(candidates);
}

// Ranks by distance to the penalty mark and makes no charge for opponents in the lane, as this
// pass is lofted.
SoccerPlayer* SteeringBehaviors::findBestLongPassPlayer(PlayerList& candidates) {
    for (SoccerPlayer* c : candidates) c->setWeight(0), c->setDistanceToOppGoalRank(0);
    player_->getTeam()->calDistanceToOppPenaltyMarkRank(candidates);
    for (SoccerPlayer* c : candidates) {
        int w = 100 - (c->getDistanceToOppGoalRank() - 1) * 10;
        w -= 20 * c->hasOppositePlayerNum(10) + 10 * c->hasOppositePlayerNum(30);
        c->setWeight(w);
    }
    return bestWeight(candidates);
}

void SteeringBehaviors::pass() {
    SoccerPlayer* receiver = receiverPlayer_ != nullptr ? receiverPlayer_ : findBestPassPlayer();
    if (receiver == nullptr) return;
    // A keeper is never ranked, so his distance is NaN and he always gets the lofted pass.
    if (receiver->getDistanceToBall() < 200)
        shortPass1(receiver);
    else
        longPass1(receiver);
    receive(receiver);
    updatePlayerHeading(receiver->getPos());
}

void SteeringBehaviors::shortPass() {
    PlayerList candidates = player_->getPlayerByDistance(40, 120);
    SoccerPlayer* receiver =
        nextInt(100) < 5 ? player_->getPlayerByDefend(candidates, 20) : findBestShortPassPlayer(candidates);
    if (receiver == nullptr || receiver == player_) receiver = player_->getClosedPlayer();
    if (receiver == nullptr) return passWithoutReceiver(false);
    shortPass1(receiver);
}

void SteeringBehaviors::longPass() {
    PlayerList candidates = player_->getPlayerByDistance(80, 300);
    SoccerPlayer* receiver =
        nextInt(100) < 20 ? player_->getPlayerByDefend(candidates, 20) : findBestLongPassPlayer(candidates);
    if (receiver == nullptr) receiver = player_->getClosedPlayer();
    if (receiver == nullptr) return passWithoutReceiver(true);
    longPass1(receiver);
}

// With nobody to pass to, the ball is played 60 toward the centre spot rather than left at the passer's feet.
void SteeringBehaviors::passWithoutReceiver(bool lofted) {
    const Vector3D& ball = ball_->getPos();
    Vector3D::getVector3DFromDistance1(ball, pitch_->getPlayingArea().center(), 60, tmp1Vec_);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball, tmp1Vec_, lofted ? 5 : 0, lofted ? kAirFriction : kGroundFriction, tmpVec_);
    ball_->kick(player_, tmpVec_);
}

int SteeringBehaviors::passError() const {
    if (!player_->getTeam()->needLetTheBall()) return 0;
    // A pass value of 150 gives 20 + 1 * 3 = 23, one of 50 gives 20 + 3 * 3 = 29, so the poorer
    // passer misses by more.
    return dugout::toInt(20 + 150 / player_->getAbility().getPkPass() * 3);
}

// The point a pass is played to: the receiver moved by the handicap's error, then led along the line from
// the ball by leadMin to leadMin + leadSpread - 1. Written into tmp1Vec_.
Vector3D& SteeringBehaviors::passPoint(SoccerPlayer* receiver, int leadMin, int leadSpread) {
    // An error of 23 shifts each coordinate by -23 to 23; with 0, nextInt(1) adds nothing. The
    // lead is measured from the ball to the shifted point, so it lengthens the pass in the
    // mistaken direction. The result must be left alone in tmp1Vec_ until the launch vector is
    // ready.
    int e = passError();
    Vector3D& aim = tmp1Vec_;
    aim.newClone1(receiver->getPos());
    aim.x += e - nextInt(2 * e + 1);
    aim.y += e - nextInt(2 * e + 1);
    Vector3D lead = aim;
    lead.minus(ball_->getPos()).normalize().mul(leadMin + nextInt(leadSpread));
    return aim.add(lead);
}

void SteeringBehaviors::shortPass1(SoccerPlayer* receiver) {
    player_->pass();
    Vector3D& point = passPoint(receiver, 30, 21);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball_->getPos(), point, 0, kGroundFriction, tmpVec_);
    ball_->pass(player_, receiver, tmpVec_);
}

void SteeringBehaviors::longPass1(SoccerPlayer* receiver) {
    SoccerEvent& event = pitch_->getEvent();
    event.setEventId(SoccerEvent::EVENT_LONGPASS);
    player_->pass();
    Vector3D& point = passPoint(receiver, 50, 51);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball_->getPos(), point, 5, kAirFriction, tmpVec_);
    ball_->pass(player_, receiver, tmpVec_);
    event.setReceiverTeamId(receiver->getClubId());
    event.setReceiver(receiver->getPlayerId());
}

void SteeringBehaviors::shootAt(const Vector3D& target, double zSpeed) {
    Vector3D aim = target;
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball_->getPos(), aim, zSpeed, kAirFriction, tmpVec_);
    ball_->setArcBall(false);
    ball_->shoot(player_, tmpVec_);
}

void SteeringBehaviors::shootFinish() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_SHOOT);
    double distance = 450 + nextInt(100);
    // Poorer shooters get a larger error: a value of 150 gives 1 * 8 = 8, one of 50 gives 3 * 8 =
    // 24. longShoot uses a fixed 12 and freeKick 0.
    int error = dugout::toInt(150 / player_->getAbility().getPkShoot() * 8);
    shootAt(player_->getShootTarget(error, distance), 2.5);
}

void SteeringBehaviors::longShoot() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_LONGSHOOT);
    double distance = 550 + nextInt(200);
    shootAt(player_->getShootTarget(12, distance), 3);
}

void SteeringBehaviors::freeKick() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_FREEKICK);
    double distance = 400 + nextInt(200);
    shootAt(player_->getShootTarget(0, distance), 3.5);
}

// Vertical speed for both kinds of spot kick; shooters below 150 lift the ball more.
double SteeringBehaviors::getHeight() const {
    return player_->getAbility().getPkShoot() < 150 ? 3.2 : 2.8;
}

void SteeringBehaviors::spotKick() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_SPOTKICK);
    shootAt(player_->getSpotKickTarget(), getHeight());
}

void SteeringBehaviors::penaltyKick() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_SPOTKICK);
    shootAt(player_->getPenaltyKickTarget(), getHeight());
}

void SteeringBehaviors::clearanceKick() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_CLEARANCEKICK);
    double x = 380 + nextInt(200);
    // A side defending the right clears to x 181 to 380 instead. The first draw has been made by
    // then, so the two sides use up different numbers of random draws.
    if (!player_->isDefendLeftArea()) x = 380 - nextInt(200);
    // Runs from 470 down to 91, up to 10 past the touchlines at 460 and 100, so a clearance may be
    // aimed out of play.
    double y = 280 + 180 + 10 - nextInt(360 + 20);
    Vector3D point(x, y);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball_->getPos(), point, 5, kAirFriction, tmpVec_);
    ball_->setArcBall(false);
    ball_->kick(player_, tmpVec_);
    updatePlayerHeading(point);
}

void SteeringBehaviors::kickOff() {
    SoccerPlayer* receiver = player_->getTeam()->getPlayerByOrder(11);
    if (receiver == nullptr) return;
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance2(5.5, 0.1, ball_->getPos(), receiver->getPos(), tmpVec_);
    ball_->setArcBall(false);
    ball_->kick(player_, tmpVec_);
    receive(receiver);
}

// Carries the kick-off on through the side: order 11 or 10 plays to 8 or 7, who plays to 3 or 5;
// anyone else plays to 3. Clearing the pitch's flag ends the sequence, and does so before the
// receiver is looked up, so a missing receiver cannot keep it going.
void SteeringBehaviors::kickOffStep() {
    int order = player_->getOrder();
    int to = 0;
    if (order == 11 || order == 10) {
        to = nextInt(2) == 0 ? 8 : 7;
    } else if (order == 8 || order == 7) {
        to = nextInt(2) == 0 ? 3 : 5;
        pitch_->setKickOffStep(false);
    }
    if (to == 0) {
        to = 3;
        pitch_->setKickOffStep(false);
    }
    SoccerPlayer* receiver = player_->getTeam()->getPlayerByOrder(to);
    if (receiver == nullptr) return;
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance2(6.5, 0.1, ball_->getPos(), receiver->getPos(), tmpVec_);
    ball_->setArcBall(false);
    ball_->kick(player_, tmpVec_);
    updatePlayerHeading(receiver->getPos());
    receive(receiver);
}

void SteeringBehaviors::kickCorner() {
    pitch_->getEvent().setEventId(SoccerEvent::EVENT_KICKCORNER);
    const Goal* goal = player_->getTeam()->getOpponentsGoal();
    const Vector3D& centre = goal->getCenter();
    bool leftGoal = goal->isLeftGoal();
    Vector3D p = centre;
    int depth = 40 + nextInt(20);
    p.x += leftGoal ? depth : -depth;
    // The target lies across the goal from the corner: y 200 to 280 when the kicker stands at or
    // above the centre's y, 280 to 360 when he stands below it.
    if (player_->getPos().y >= centre.y)
        p.y = 280 - nextInt(81);
    else
        p.y = 280 + nextInt(81);

    const Vector3D& ball = ball_->getPos();
    ball_->setArcBall(true);
    Vector3D curvePoint;
    Vector3D::getVector3DFromDistance1(ball, p, 100 + nextInt(20), curvePoint);
    ball_->setArcBallVector(curvePoint);
    bool nearGoal = std::abs(curvePoint.x - centre.x) < 50;
    // Near the goal line the sign matches the depth offset above, into the pitch; farther out it
    // is reversed. For the left goal that is 1 near and -1 far, for the right goal -1 near and 1
    // far.
    ball_->setArcRadianX(nearGoal == leftGoal ? 1 : -1);
    ball_->setArcRadianY(0);
    Vector3D kickPoint;
    // 10 to 19 beyond the curve point on the same line, so that the kick is strong enough to carry
    // past it.
    Vector3D::getVector3DFromDistance1(ball, curvePoint, Vector3D::vec2DDistance(ball, curvePoint) + 10 + nextInt(10),
                                       kickPoint);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball, kickPoint, 5 + nextInt(3), kGroundFriction, tmpVec_);
    ball_->kick(player_, tmpVec_);
}

void SteeringBehaviors::throwIn() {
    SoccerEvent& event = pitch_->getEvent();
    event.setEventId(SoccerEvent::EVENT_FOULBALL);
    SoccerPlayer* receiver = nullptr;
    // Rank 1 is the outfield player nearest the ball, normally the thrower himself, so rank 2 is
    // the team-mate closest to it.
    for (SoccerPlayer* p : player_->getPlayers())
        if (p->getDistanceToBallRank() == 2) {
            receiver = p;
            break;
        }
    if (receiver == nullptr) receiver = player_->getClosedPlayer();
    const Vector3D& ball = ball_->getPos();
    Vector3D kickPoint;
    if (receiver != nullptr) {
        Vector3D lead = receiver->getPos();
        lead.minus(ball).normalize().mul(10 + nextInt(21));
        kickPoint.newClone1(receiver->getPos());
        kickPoint.add(lead);
    } else {
        // Nobody to throw to: into the pitch, toward the centre spot.
        Vector3D::getVector3DFromDistance1(ball, pitch_->getPlayingArea().center(), 30, kickPoint);
    }
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball, kickPoint, 0, kGroundFriction, tmpVec_);
    // Raised only after the throw has been worked out, so the height does not enter that sum, and
    // before the kick, so the ball starts from there.
    ball_->getPos().z = 40;
    ball_->setArcBall(false);
    ball_->kick(player_, tmpVec_);
    player_->foulBall();
    if (receiver != nullptr) event.setReceiverTeamId(receiver->getClubId());
}

void SteeringBehaviors::breakAttack() {
    const Vector3D& ball = ball_->getPos();
    // A point within 20 in each coordinate, then 5 to 35 farther the same way: the ball is poked
    // off in a random direction, with no regard to either goal.
    Vector3D p = ball;
    p.x += -20 + nextInt(41);
    p.y += -20 + nextInt(41);
    Vector3D lead = p;
    lead.minus(ball).normalize().mul(5 + nextInt(31));
    Vector3D kickPoint = p;
    kickPoint.add(lead);
    tmpVec_.zero();
    Vector3D::getVector3DFromDistance(ball, kickPoint, 0, kGroundFriction, tmpVec_);
    ball_->setArcBall(false);
    ball_->kick(player_, tmpVec_);
    updatePlayerHeading(kickPoint);
}

void SteeringBehaviors::save() {
    // Recorded whether or not the ball is then turned away. Each return below ends the attempt
    // without a touch: the keeper's side is still held back, the opponents have scored no more
    // than once, or the draw goes against him.
    pitch_->setEvent1(SoccerEvent::EVENT_SAVE, player_->getClubId(), player_->getPlayerId(), player_->getOrder(), 0, 0,
                      0, 0);
    SoccerTeam* mine = player_->getTeam();
    SoccerTeam* opp = player_->getOppTeam();
    if (mine->needLetTheBall()) return;
    if (opp->getScore().goal <= 1) return;
    if (!opp->needLetTheBall() && ball_->getOperateShootRound() != 0) {
        int level = ball_->getOperateShootLevel();
        // Level 3 and above beats the keeper in half of the cases, level 2 in 30 of 100 and the
        // rest in 10. The draw is skipped when the shooting side is itself held back.
        int failure = level >= 3 ? 50 : level == 2 ? 30 : 10;
        if (nextInt(100) < failure) return;
    }
    deflect(0.5);
}

// Unlike save this has no early return: each call deflects the ball.
void SteeringBehaviors::penaltySave() {
    pitch_->setEvent1(SoccerEvent::EVENT_SAVE, player_->getClubId(), player_->getPlayerId(), player_->getOrder(), 0, 0,
                      0, 0);
    deflect(0.4);
}

// Sends the ball off in a random direction with part of its speed: at speed 10 and a minShare of
// 0.5 it keeps 5 to 6.
void SteeringBehaviors::deflect(double minShare) {
    double s = ball_->getVelocity().length();
    int dx = 50 - nextInt(101);
    int dy = 50 - nextInt(101);
    // A zero vector has no direction to scale, so a positive one is drawn instead.
    if (dx == 0 && dy == 0) {
        dx = 1 + nextInt(50);
        dy = 1 + nextInt(50);
    }
    Vector3D v(dx, dy);
    v.normalize().mul(s * (minShare + 0.01 * nextInt(11)));
    // Set after the scaling, so the rise of 0 to 2 does not depend on the ball's speed.
    v.z = nextInt(3);
    ball_->setArcBall(false);
    ball_->save(player_, v);
}

}  // namespace soccerengine
