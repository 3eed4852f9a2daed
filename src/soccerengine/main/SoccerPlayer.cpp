/*
 * Implements what a player does in a round and the questions his state and steering ask about the
 * match. The pitch first calls update(), which runs the state, and later
 * updateSteeringBehaviors(), which turns the velocity into a new position. Side, ball and
 * opponents are reached through the team and its pitch, so both sides must be set there. The kick
 * targets and the movement step share the scratch vectors tmpVec and tmp1Vec, so a returned target
 * has to be used before either runs again.
 */
#include "soccerengine/main/SoccerPlayer.h"

#include <cmath>

#include "soccerengine/main/Goal.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SteeringBehaviors.h"
#include "soccerengine/state/AbstractState.h"

namespace soccerengine {

namespace {

// The last order of the backs and of the midfielders in each formation; the forwards run to order 11.
struct Roles {
    // Both limits are inclusive. Formation 1 is {5, 9}: orders 2 to 5 are backs, 6 to 9
    // midfielders, 10 and 11 forwards.
    int lastBack, lastMidfield;
};
constexpr Roles kRoles[11] = {{5, 9},  {5, 9}, {5, 8}, {5, 10}, {5, 10}, {6, 9},
                              {6, 10}, {4, 8}, {4, 8}, {4, 9},  {4, 9}};

}  // namespace

// The team must already be attached to a pitch that holds its ball, because the steering is given
// that ball here.
SoccerPlayer::SoccerPlayer(std::string id, int playerId, SoccerTeam* team, int order, std::string name,
                           const domain::PKPlayerAbility& ability)
    : team_(team), playerId_(playerId), name_(std::move(name)), order_(order), ability_(ability) {
    setId(std::move(id));
    msteeringBehaviors_ = std::make_unique<SteeringBehaviors>(this, team->getPitch()->getBall());
    playerScore_.playerId = playerId;
    playerScore_.clubId = team->getTeamId();
}

SoccerPlayer::~SoccerPlayer() = default;

void SoccerPlayer::update() {
    AbstractEntity::update();
    // The state has already run in this call, so it still sees an expiring mark. A mark set at
    // update 100 survives update 120 and is cleared at the end of 121.
    if (chased_ && getPitch()->getUpdateNum() - chasedRound_ > 20) chased_ = false;
}

void SoccerPlayer::updateSteeringBehaviors() {
    msteeringBehaviors_->update();
    // Leaving here also keeps the boost: its rounds are used up only when the player actually
    // moves.
    if (mvVelocity.isZero()) return;
    // The boost scales a copy. Scaling mvVelocity itself would feed the faster speed back into the
    // next round's steering.
    tmpVec.newClone1(mvVelocity);
    if (leftAccelerateRound_ > 0) {
        tmpVec.mul(1.5);
        --leftAccelerateRound_;
    }
    tmp1Vec.newClone1(mvPosition);
    tmp1Vec.add(tmpVec);
    setPos(tmp1Vec);
}

// Compares addresses, which works because the pitch holds one shared instance of each state.
bool SoccerPlayer::isActivited() const {
    const SoccerPitch* pitch = getPitch();
    AbstractState* s = getCurrentState();
    return s != nullptr && (s == pitch->fpStates.runningOffBall || s == pitch->fpStates.chaseBall);
}

int SoccerPlayer::getDirection() const {
    Vector3D v = mvVelocity;
    return Vector3D::getDirection(&v, mvPosition, getBall()->getPos());
}

int SoccerPlayer::getClubId() const {
    return team_->getTeamId();
}
SoccerPitch* SoccerPlayer::getPitch() const {
    return team_->getPitch();
}
SoccerBall* SoccerPlayer::getBall() const {
    return getPitch()->getBall();
}

SoccerTeam* SoccerPlayer::getOppTeam() const {
    SoccerPitch* pitch = getPitch();
    return team_ == pitch->getAwayTeam() ? pitch->getHomeTeam() : pitch->getAwayTeam();
}

const std::vector<SoccerPlayer*>& SoccerPlayer::getPlayers() const {
    return team_->getPlayers();
}
const std::vector<SoccerPlayer*>& SoccerPlayer::getOpponentsPlayers() const {
    return getOppTeam()->getPlayers();
}
bool SoccerPlayer::isHomePlayer() const {
    return team_ == getPitch()->getHomeTeam();
}
bool SoccerPlayer::isDefendLeftArea() const {
    return team_->isDefendLeftArea();
}

// Null when no listed opponent has order 1, so the result needs a check before use.
SoccerPlayer* SoccerPlayer::getOpponentsGoalKeeper() const {
    for (SoccerPlayer* p : getOpponentsPlayers())
        if (p->getOrder() == 1) return p;
    return nullptr;
}

bool SoccerPlayer::isControllingPlayer() const {
    return team_->getControllingPlayer() == this;
}

// Returns 0 for the keeper, for an order above 11 and for an unknown formation; the three role
// tests below then all answer false. Otherwise the result minus 1 is a valid index into kRoles.
int SoccerPlayer::roleFormation() const {
    int f = team_->getLineUp().getLineupModel();
    return (f >= 1 && f <= 11 && order_ >= 2 && order_ <= 11) ? f : 0;
}

bool SoccerPlayer::isBackfield() const {
    int f = roleFormation();
    return f != 0 && order_ <= kRoles[f - 1].lastBack;
}

bool SoccerPlayer::isMidfield() const {
    int f = roleFormation();
    return f != 0 && order_ > kRoles[f - 1].lastBack && order_ <= kRoles[f - 1].lastMidfield;
}

bool SoccerPlayer::isForwardfield() const {
    int f = roleFormation();
    return f != 0 && order_ > kRoles[f - 1].lastMidfield;
}

// Stamps the update number rather than the round, because the round stands still while the pitch
// waits for a stop. Clearing the mark leaves the old stamp, which is then not read.
void SoccerPlayer::setChased(bool flag) {
    chased_ = flag;
    if (flag) chasedRound_ = getPitch()->getUpdateNum();
}

void SoccerPlayer::goal() {
    ++playerScore_.goalCount;
    team_->goalInfoList.emplace_back(getPitch()->getRound(), name_);
}

// Answers false while no area has been assigned.
bool SoccerPlayer::inActiveArea() const {
    if (activeAreaRegion_ == nullptr) return false;
    for (const Region& r : *activeAreaRegion_)
        if (r.inside(mvPosition)) return true;
    return false;
}

bool SoccerPlayer::ballWithinKickingRange() const {
    const Vector3D& ball = getBall()->getPos();
    return Vector3D::vec2DDistance(mvPosition, ball) < 6 && ball.z < 9;
}

// Reaches further than an outfield player: a ball 7 away at height 12 is in the keeper's range but
// outside the kicking range.
bool SoccerPlayer::ballWithinKeeperRange() const {
    const Vector3D& ball = getBall()->getPos();
    if (ball.z > 18) return false;
    return Vector3D::vec2DDistance(mvPosition, ball) < 9;
}

double SoccerPlayer::getYPosition() const {
    return (460 - mvPosition.y < mvPosition.y - 100) ? 460 : 100;
}

// Squared distances give the same order without the roots. On a tie the earlier player in the list
// stays, and the result is null if there is no team-mate.
SoccerPlayer* SoccerPlayer::getClosedPlayer() const {
    SoccerPlayer* best = nullptr;
    double bestSq = 0;
    for (SoccerPlayer* p : getPlayers()) {
        if (p == this) continue;
        double sq = Vector3D::vec2DDistanceSq(mvPosition, p->getPos());
        if (best == nullptr || sq < bestSq) best = p, bestSq = sq;
    }
    return best;
}

// The inner circle is the scratch circle that hasOppositePlayerNum also overwrites, so it must not
// be relied on across calls.
PlayerList SoccerPlayer::getPlayerByDistance(double minRadius, double maxRadius) {
    tmpCircle_.clone(mvPosition, minRadius);
    tmp1Circle_.clone(mvPosition, maxRadius);
    PlayerList out;
    for (SoccerPlayer* p : getPlayers())
        if (p != this && tmp1Circle_.inside(p->getPos()) && !tmpCircle_.inside(p->getPos())) out.push_back(p);
    return out;
}

bool SoccerPlayer::hasOppositePlayer(double radius) {
    return hasOppositePlayerNum(radius) > 0;
}

int SoccerPlayer::hasOppositePlayerNum(double radius) {
    tmpCircle_.clone(mvPosition, radius);
    int n = 0;
    for (SoccerPlayer* p : getOpponentsPlayers())
        if (tmpCircle_.inside(p->getPos())) ++n;
    return n;
}

SoccerPlayer* SoccerPlayer::getPlayerByDefend(const PlayerList& list, double n) {
    PlayerList free;
    for (SoccerPlayer* p : list)
        if (!p->hasOppositePlayer(n)) free.push_back(p);
    // Returns before drawing, since an empty list has nothing to index; no random number is used
    // up in that case.
    if (free.empty()) return nullptr;
    return free[nextInt(free.length())];
}

// The player himself counts too, as he is in his side's list, but team-mates in any state other
// than the two active ones do not.
bool SoccerPlayer::isMyPlayerAroundBall(double n) const {
    Vector3D ball = getBall()->getPos();
    for (SoccerPlayer* p : getPlayers())
        if (p->isActivited() && Vector3D::vec2DDistance(p->getPos(), ball) <= n) return true;
    return false;
}

int SoccerPlayer::getCountFromRegin(const Region& r) const {
    int n = 0;
    for (SoccerPlayer* p : getPlayers())
        if (r.inside(p->getPos())) ++n;
    return n;
}

// Offsets both ends by half the width along the line's normal. From (0, 0) to (10, 0) with width 4
// the corners are (0, 2), (0, -2), (10, -2) and (10, 2). The copies keep the caller's points
// unchanged.
Quadrangle SoccerPlayer::calQuadrangle(const Vector3D& from, const Vector3D& to, double width) {
    Vector3D n(-(to.y - from.y), to.x - from.x);
    n.normalize().mul(width / 2);
    return Quadrangle(Vector3D(from).add(n), Vector3D(from).minus(n), Vector3D(to).minus(n), Vector3D(to).add(n));
}

int SoccerPlayer::hasOppositePlayerNum1(const Quadrangle& q) const {
    int n = 0;
    for (SoccerPlayer* p : getOpponentsPlayers())
        if (q.inside(p->getPos())) ++n;
    return n;
}

double SoccerPlayer::getDistanceFromOppGoal() const {
    return Vector3D::vec2DDistance(mvPosition, team_->getOpponentsGoal()->getCenter());
}

double SoccerPlayer::getDistanceFromOppPenaltyMark() const {
    const SoccerPitch* pitch = getPitch();
    const Vector3D& mark = isDefendLeftArea() ? pitch->getRightPenaltyMark() : pitch->getLeftPenaltyMark();
    return Vector3D::vec2DDistance(mvPosition, mark);
}

double SoccerPlayer::getXDistanceFromOppGoal() const {
    return std::abs(team_->getOpponentsGoal()->getCenter().x - mvPosition.x);
}

double SoccerPlayer::getBallDistanceFromOppGoal() const {
    return Vector3D::vec2DDistance(team_->getOpponentsGoal()->getCenter(), getBall()->getPos());
}

double SoccerPlayer::getBallXDistanceFromOppGoal() const {
    return std::abs(team_->getOpponentsGoal()->getCenter().x - getBall()->getPos().x);
}

double SoccerPlayer::getXDistanceFromGoal() const {
    return std::abs(team_->getGoal()->getCenter().x - mvPosition.x);
}

// An opponent's distance from his own goal is measured to the same line this player attacks. At 40
// from it, a defender at 35 makes the answer false, while one exactly level at 40 does not.
bool SoccerPlayer::isShortHilted() const {
    double d = getXDistanceFromOppGoal();
    for (SoccerPlayer* p : getOpponentsPlayers())
        if (p->getOrder() != 1 && p->getXDistanceFromGoal() < d) return false;
    return true;
}

// Each band starts at the front edge of the attacked big penalty area, x = 560 or 200, and the
// edges themselves are excluded.
bool SoccerPlayer::inLongShotArea(const Vector3D& pos) const {
    if (isDefendLeftArea()) return 460 < pos.x && pos.x < 560;
    return 200 < pos.x && pos.x < 320;
}

// A side that defends the left attacks the right, where the low ids lie because the grid is
// numbered from the bottom right.
bool SoccerPlayer::inPassCenterArea(const Vector3D& pos) const {
    const auto& cells = isDefendLeftArea() ? RIGHT_PASS_CENTER_AREAS : LEFT_PASS_CENTER_AREAS;
    const SoccerPitch* pitch = getPitch();
    for (int id : cells)
        if (pitch->getRegionFromIndex(id).inside(pos)) return true;
    return false;
}

int SoccerPlayer::nextInt(int n) const {
    return getPitch()->nextInt(n);
}

// For a goal centred on y = 280, a downward draw with 2 added gives 26 and so y = 306, which is 7
// beyond the post at 299.
int SoccerPlayer::offsetOutsidePost() {
    bool down = nextInt(2) == 0;
    int offset = 19 + 5 + nextInt(5);  // half the goal, 5 more, and up to 4 beyond
    return down ? offset : -offset;
}

// Lengthens the kick without changing its line: with the ball at (500, 280) and the aim at (660,
// 280), a distance of 100 moves the aim to (760, 280). The y offset must therefore be settled
// before this call.
void SoccerPlayer::pushAimFromBall(double distance) {
    tmp1Vec.newClone1(tmpVec);
    tmp1Vec.minus(getBall()->getPos()).normalize().mul(distance);
    tmpVec.add(tmp1Vec);
}

Vector3D& SoccerPlayer::getShootTarget(int error, double distance) {
    tmpVec.newClone1(team_->getOpponentsGoal()->getCenter());
    if (team_->isStrongNew(SoccerTeam::MIN_RATE)) error = 0;
    if (team_->needLetTheBall()) {
        // Just outside a post: the weaker side under the handicap misses.
        tmpVec.y += offsetOutsidePost();
    } else {
        // With error 0 the offset runs from 19 to -19, post to post; with error 6 it runs from 25
        // to -19.
        tmpVec.y += 19 + error - nextInt(38 + error + 1);
    }
    pushAimFromBall(distance);
    return tmpVec;
}

// Picks one of three spreads around the goal centre. A side under the handicap aims outside a
// post; against such a side the offset stays within 18, always between the posts; otherwise it
// reaches 22, up to 3 outside them.
Vector3D& SoccerPlayer::getSpotKickTarget() {
    tmpVec.newClone1(team_->getOpponentsGoal()->getCenter());
    if (team_->needLetTheBall()) {
        tmpVec.y += offsetOutsidePost();
    } else if (getOppTeam()->needLetTheBall()) {
        tmpVec.y += 18 - nextInt(37);
    } else {
        tmpVec.y += 22 - nextInt(45);
    }
    pushAimFromBall(300 + nextInt(100));
    return tmpVec;
}

// Aims at the left goal whichever side the player belongs to. The offset runs from 25 to -24, so
// some aims fall outside the posts at 19 either way.
Vector3D& SoccerPlayer::getPenaltyKickTarget() {
    tmpVec.newClone1(getPitch()->getLeftGoal().getCenter());
    tmpVec.y += 25 - nextInt(50);
    pushAimFromBall(100 + nextInt(400));
    return tmpVec;
}

}  // namespace soccerengine
