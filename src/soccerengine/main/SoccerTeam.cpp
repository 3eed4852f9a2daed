/*
 * Builds one side's squad, places it for each half and answers questions about its players and the
 * zones around it. setup fills the roster and enters the first half; both halves set
 * defendLeftArea_ and then run initPlayers, which derives goals, places and starting states from
 * that flag, as the zone queries do. roster_ owns the players, while the three other lists only
 * point into it. Who has the ball is kept on the pitch and shared by both sides, and the ranking
 * methods write their results into the players themselves.
 */
#include "soccerengine/main/SoccerTeam.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "soccerengine/domain/PKPlayerAbility.h"
#include "soccerengine/main/Goal.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerLineUp.h"
#include "soccerengine/main/SoccerLineUpActiveArea.h"
#include "soccerengine/main/SoccerLineUpInit.h"
#include "soccerengine/main/SoccerPitch.h"
#include "soccerengine/main/SoccerPlayer.h"

namespace soccerengine {

SoccerTeam::SoccerTeam(int teamId, std::string teamName, int teamLogo, int grade, int cap,
                       std::optional<domain::Coach> coach, SoccerPitch* pitch, domain::PKLineup lineUp, bool isHome_,
                       std::string entityId)
    : isHome(isHome_),
      teamId_(teamId),
      teamName_(std::move(teamName)),
      teamLogo_(teamLogo),
      grade_(grade),
      pitch_(pitch),
      pkLineUp_(std::move(lineUp)),
      cap_(cap),
      coach_(std::move(coach)) {
    setId(std::move(entityId));
    // Reads the members, because the teamName parameter has already been moved from.
    score_.clubId = teamId_;
    score_.clubName = teamName_;
}

// Defined here, where SoccerPlayer is a complete type; the header only declares it, and the
// roster's unique_ptrs need the full type to delete it.
SoccerTeam::~SoccerTeam() = default;

void SoccerTeam::setup(const std::vector<domain::TeamPlayer>& playerList) {
    SoccerTeam* opp = getOppTeam();
    // Without an opponent on the pitch the side is measured against its own cap, as if the two
    // were equal.
    int oppCap = opp != nullptr ? opp->getCap() : cap_;
    for (const domain::TeamPlayer& tp : playerList) {
        auto ability = domain::PKPlayerAbility::create(tp, cap_, oppCap, &pitch_->log);
        std::string id = fmt::format("{}-{}", isHome ? "H" : "A", tp.playerId);
        auto player = std::make_unique<SoccerPlayer>(std::move(id), tp.playerId, this, tp.order, tp.name, ability);
        // The raw pointer is taken before the move; the player stays at the same heap address when
        // roster_ grows, so the lists below remain valid.
        SoccerPlayer* p = player.get();
        roster_.push_back(std::move(player));
        // Orders above 0 start, 0 sits on the bench and negative orders are off the pitch.
        if (tp.order > 0)
            players_.push_back(p);
        else if (tp.order == 0)
            alternatePlayers_.push_back(p);
        else
            offFieldPlayers_.push_back(p);
    }
    firstHalf();
}

void SoccerTeam::firstHalf() {
    defendLeftArea_ = isHome;
    initPlayers();
}

// Swaps ends: home defends the left in the first half and the right in this one. Goals, places and
// areas follow when initPlayers runs again.
void SoccerTeam::secondHalf() {
    defendLeftArea_ = !isHome;
    initPlayers();
}

void SoccerTeam::initPlayers() {
    goal_ = defendLeftArea_ ? &pitch_->getLeftGoal() : &pitch_->getRightGoal();
    opponentsGoal_ = defendLeftArea_ ? &pitch_->getRightGoal() : &pitch_->getLeftGoal();
    int formation = pkLineUp_.getLineupModel();
    for (SoccerPlayer* p : players_) {
        int o = p->getOrder();
        // The side defending the left goal in a half is the side that kicks that half off.
        const Vector3D* init = defendLeftArea_ ? SoccerLineUpInit::getKickPos(o, true, formation)
                                               : SoccerLineUpInit::getInitPos(o, false, formation);
        if (init != nullptr) p->setInitPos(*init);
        if (const Vector3D* def = getDeaultPos(o)) p->setDefaultPos(*def);
        p->setActiveAreaRegion(SoccerLineUpActiveArea::getActiveAreaRegion(o, defendLeftArea_, formation));
        // The keeper's return-home state aims at his formation position on entry, hence after it is set.
        p->changeState(o == 1 ? pitch_->gkStates.gkReturnHome : pitch_->fpStates.wait);
        p->getVelocity().zero();
    }
    // These players only get a state; updatePlayerState and updateSteeringBehaviors run over the
    // starters alone.
    for (SoccerPlayer* p : alternatePlayers_) p->changeState(pitch_->fpStates.wait);
    for (SoccerPlayer* p : offFieldPlayers_) p->changeState(pitch_->fpStates.wait);
    // From the middle of the bottom touchline the kick-off states walk everyone to his place.
    const Vector3D start(380, 460);
    for (SoccerPlayer* p : players_) p->firstPos(start);
}

const Vector3D* SoccerTeam::getDeaultPos(int order) const {
    return SoccerLineUp::getDeaultPos(defendLeftArea_, pkLineUp_.getLineupModel(), order);
}

void SoccerTeam::update() {
    AbstractEntity::update();
    if (leftAccelerateRound_ > 0) --leftAccelerateRound_;
}

void SoccerTeam::updatePlayerState() {
    for (SoccerPlayer* p : players_) p->update();
}

void SoccerTeam::updateSteeringBehaviors() {
    for (SoccerPlayer* p : players_) p->updateSteeringBehaviors();
}

// Ranks the outfield players by distance to the ball, 1 being nearest: distances 30, 12 and 12 in
// list order become ranks 3, 1 and 2. The keeper is skipped, so nothing is written to him.
void SoccerTeam::calPlayerDistanceToBall() {
    PlayerList outfield;
    const Vector3D& ball = pitch_->getBall()->getPos();
    for (SoccerPlayer* p : players_) {
        if (p->isGoalKepper()) continue;
        p->setDistanceToBall(Vector3D::vec2DDistance(p->getPos(), ball));
        outfield.push_back(p);
    }
    // Insertion sort: stable, so equal distances keep list order, and it needs no buffer (stable_sort may
    // allocate one, and this runs every fifth round).
    for (std::size_t i = 1; i < outfield.size(); ++i) {
        SoccerPlayer* p = outfield[i];
        std::size_t j = i;
        for (; j > 0 && p->getDistanceToBall() < outfield[j - 1]->getDistanceToBall(); --j)
            outfield[j] = outfield[j - 1];
        outfield[j] = p;
    }
    int rank = 1;
    for (SoccerPlayer* p : outfield) p->setDistanceToBallRank(rank++);
}

namespace {
// Distances 50, 80, 50 sort to 50, 50, 80: the first pass gives both 50s rank 1, the second finds
// them already ranked, and the third gives 80 rank 3. Callers must set the ranks to 0 beforehand.
// Comparing doubles for equality works because both values come from the same call on the same
// unmoved player.
template <class Distance>
void rankShared(PlayerList& list, Distance distance) {
    std::array<double, 11> sorted{};
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) sorted[i] = distance(list[i]);
    std::sort(sorted.begin(), sorted.begin() + n);
    for (std::size_t k = 0; k < n; ++k)
        for (SoccerPlayer* p : list)
            if (distance(p) == sorted[k] && p->getDistanceToOppGoalRank() == 0)
                p->setDistanceToOppGoalRank(static_cast<int>(k) + 1);
}
}  // namespace

void SoccerTeam::calDistanceToOppGoalRank(PlayerList& playerList) {
    rankShared(playerList, [](const SoccerPlayer* p) { return p->getDistanceFromOppGoal(); });
}

void SoccerTeam::calDistanceToOppPenaltyMarkRank(PlayerList& playerList) {
    rankShared(playerList, [](const SoccerPlayer* p) { return p->getDistanceFromOppPenaltyMark(); });
}

bool SoccerTeam::inControl() const {
    SoccerPlayer* p = pitch_->getControllingPlayer();
    return p != nullptr && p->getTeam() == this;
}

SoccerPlayer* SoccerTeam::getControllingPlayer() const {
    return inControl() ? pitch_->getControllingPlayer() : nullptr;
}

void SoccerTeam::setControllingPlayer(SoccerPlayer* player) {
    pitch_->setControllingPlayer(player);
}

SoccerPlayer* SoccerTeam::getPenaltyPlayer() {
    // With penaltyOrder_ at 1 this is 10 % 11 + 1 = 11, and at 10 it is 1 + 1 = 2. At 11 the outer
    // remainder turns 11 into 0, giving order 1 instead of 12.
    int order = (11 - penaltyOrder_ % 11) % 11 + 1;
    ++penaltyOrder_;
    return getPlayerByOrder(order);
}

SoccerPlayer* SoccerTeam::getGoalKeeper() const {
    for (SoccerPlayer* p : players_)
        if (p->getOrder() == 1) return p;
    return nullptr;
}

// Searches the starters only. A missing order is logged when logging is on, and callers must
// handle the null.
SoccerPlayer* SoccerTeam::getPlayerByOrder(int order) const {
    for (SoccerPlayer* p : players_)
        if (p->getOrder() == order) return p;
    if (pitch_->log.LOG_ENABLE)
        pitch_->log.print(
            fmt::format("is bug can not find player by order ,clubId is {}, order is {}", teamId_, order));
    return nullptr;
}

SoccerPlayer* SoccerTeam::getPlayerByClosedTarget(const Vector3D& targetPos) const {
    SoccerPlayer* best = nullptr;
    double bestSq = 0;
    for (SoccerPlayer* p : players_) {
        if (p->isGoalKepper()) continue;
        double sq = Vector3D::vec2DDistanceSq(p->getPos(), targetPos);
        if (best == nullptr || sq < bestSq) best = p, bestSq = sq;
    }
    return best;
}

SoccerTeam* SoccerTeam::getOppTeam() const {
    return pitch_->getHomeTeam() == this ? pitch_->getAwayTeam() : pitch_->getHomeTeam();
}

// The halfway line, x 380, counts as the own half for both sides; isInOppHalf uses strict
// comparisons so that a position never falls in both.
bool SoccerTeam::isInMyHalf(const Vector3D& pos) const {
    return defendLeftArea_ ? pos.x <= 380 : pos.x >= 380;
}

bool SoccerTeam::isInOppHalf(const Vector3D& pos) const {
    return defendLeftArea_ ? pos.x > 380 : pos.x < 380;
}

bool SoccerTeam::isInMyBigPenaltyArea(const Vector3D& pos) const {
    return (defendLeftArea_ ? pitch_->getLeftBigPenaltyArea() : pitch_->getRightBigPenaltyArea()).inside(pos);
}

bool SoccerTeam::isInOppBigPenaltyArea(const Vector3D& pos) const {
    return (defendLeftArea_ ? pitch_->getRightBigPenaltyArea() : pitch_->getLeftBigPenaltyArea()).inside(pos);
}

bool SoccerTeam::isInFreeKickArea(const Vector3D& pos) const {
    // The right end's zone runs to x 680, beyond the goal line, and is 160 deep against the left end's 180.
    Region& r = region_;
    if (defendLeftArea_)
        r.reset(100, 140, 280, 430, -1);
    else
        r.reset(500, 140, 680, 430, -1);
    return r.inside(pos);
}

bool SoccerTeam::isInPassControlArea(const Vector3D& pos) const {
    const Region& area = pitch_->getPlayingArea();
    Region& r = region_;
    if (defendLeftArea_)
        r.reset(area.right() - 120, area.top(), area.right(), area.bottom(), -1);
    else
        r.reset(area.left(), area.top(), area.left() + 120, area.bottom(), -1);
    return r.inside(pos);
}

bool SoccerTeam::isTeamPlayerInCircle(const Circle& c, const SoccerPlayer* sp) const {
    for (SoccerPlayer* p : players_)
        if (p != sp && !p->isGoalKepper() && c.inside(p->getPos())) return true;
    return false;
}

bool SoccerTeam::isOppTeamPlayerInCircle(const Circle& c) const {
    for (SoccerPlayer* p : getOppTeam()->getPlayers())
        if (!p->isGoalKepper() && c.inside(p->getPos())) return true;
    return false;
}

void SoccerTeam::fieldPlayersChangeStateRunning() {
    for (SoccerPlayer* p : players_)
        if (!p->isGoalKepper()) p->changeState(pitch_->fpStates.wait);
}

bool SoccerTeam::isStrongNew(double rate) const {
    double home = pitch_->getHomeTeam()->getCap();
    double away = pitch_->getAwayTeam()->getCap();
    // 0 / 0 is NaN, and NaN >= rate is false for both sides.
    double ratio = isHome ? home / away : away / home;
    return ratio >= rate;
}

bool SoccerTeam::needLetTheBall() const {
    const SoccerTeam* opp = getOppTeam();
    int margin = 0;
    // Tested from the highest ratio down, since a side twice as strong passes the lower tests too.
    // Against a ratio of 1.5 the margin is 3: at 0:3 the result is true, at 0:4 it is false. With
    // no margin the answer is false whatever the score.
    if (opp->isStrongNew(2))
        margin = 4;
    else if (opp->isStrongNew(1.5))
        margin = 3;
    else if (opp->isStrongNew(1.3))
        margin = 2;
    else if (opp->isStrongNew(1.1))
        margin = 1;
    return margin > 0 && score_.goal + margin >= opp->getScore().goal;
}

// A second press inside the 100 rounds starts them again and does not add to them. The team
// counter moves only if someone was in range.
void SoccerTeam::bi() {
    Circle around(pitch_->getBall()->getPos(), 100);
    bool any = false;
    for (SoccerPlayer* p : players_) {
        if (around.inside(p->getPos())) {
            p->setleftAccelerateRound(100);
            any = true;
        }
    }
    if (any) leftAccelerateRound_ = 100;
}

}  // namespace soccerengine
