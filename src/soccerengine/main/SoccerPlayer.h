// One player of one side. On the pitch he decides every round by running his state (the field-player or
// keeper machine) and then moves by his own steering, which sets his velocity from the behaviour code.
//
// He holds his formation, kick-off and roaming positions for the half, his ranks among team-mates, the
// marking flag, the tackle boost, his statistics, and answers the questions the states and the steering
// ask while they decide: neighbours, goal distances, offside position, pass corridors and kick targets.
#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>

#include "soccerengine/domain/PKPlayerAbility.h"
#include "soccerengine/domain/PlayerScore.h"
#include "soccerengine/entity/MovingEntity.h"
#include "soccerengine/main/SoccerTeam.h"
#include "soccerengine/util/Circle.h"
#include "soccerengine/util/Quadrangle.h"
#include "soccerengine/util/Region.h"

namespace soccerengine {

class SoccerBall;
class SoccerPitch;
class SteeringBehaviors;

class SoccerPlayer : public MovingEntity {
public:
    // Grid cells in the corners of each end: the dribbler looks for a pass when the ball is in those he attacks.
    static constexpr std::array<int, 12> LEFT_PASS_CENTER_AREAS{150, 151, 160, 161, 170, 171,
                                                                158, 159, 168, 169, 178, 179};
    static constexpr std::array<int, 12> RIGHT_PASS_CENTER_AREAS{8, 9, 18, 19, 28, 29, 0, 1, 10, 11, 20, 21};

    SoccerPlayer(std::string id, int playerId, SoccerTeam* team, int order, std::string name,
                 const domain::PKPlayerAbility& ability);
    ~SoccerPlayer() override;

    // The decision phase: the state runs, and a mark older than 20 steps lapses.
    void update() override;
    // The movement phase: the steering sets the velocity, and the player moves by it (1.5 times while boosted).
    void updateSteeringBehaviors();
    // In the run-off-ball or chase-ball state.
    bool isActivited() const;
    // The facing code for drawing; works on a copy, so asking it changes nothing in the match.
    int getDirection() const;

    int getPlayerId() const { return playerId_; }
    int getOrder() const { return order_; }
    const std::string& getName() const { return name_; }
    const domain::PKPlayerAbility& getAbility() const { return ability_; }
    domain::PlayerScore& getPlayerScore() { return playerScore_; }
    const domain::PlayerScore& getPlayerScore() const { return playerScore_; }
    SoccerTeam* getTeam() const { return team_; }
    int getClubId() const;
    SoccerPitch* getPitch() const;
    SoccerBall* getBall() const;
    SoccerTeam* getOppTeam() const;
    const std::vector<SoccerPlayer*>& getPlayers() const;
    const std::vector<SoccerPlayer*>& getOpponentsPlayers() const;
    bool isHomePlayer() const;
    bool isDefendLeftArea() const;
    SoccerPlayer* getOpponentsGoalKeeper() const;
    SteeringBehaviors& steeringBehaviors() { return *msteeringBehaviors_; }
    SteeringBehaviors& getSteeringBehaviors() { return *msteeringBehaviors_; }
    const SteeringBehaviors& getSteeringBehaviors() const { return *msteeringBehaviors_; }
    bool isControllingPlayer() const;

    bool isGoalKepper() const { return order_ == 1; }
    bool isBackfield() const;
    bool isMidfield() const;
    bool isForwardfield() const;

    const Vector3D& getDefaultPos() const { return defaultPos_; }
    void setDefaultPos(const Vector3D& v) { defaultPos_.newClone1(v); }
    const Vector3D& getInitPos() const { return initPos_; }
    void setInitPos(const Vector3D& v) { initPos_.newClone1(v); }
    const std::array<Region, 1>* getActiveAreaRegion() const { return activeAreaRegion_; }
    void setActiveAreaRegion(const std::array<Region, 1>* area) { activeAreaRegion_ = area; }
    double getDistanceToBall() const { return distanceToBall; }
    void setDistanceToBall(double d) { distanceToBall = d; }
    int getDistanceToBallRank() const { return distanceToBallRank_; }
    void setDistanceToBallRank(int r) { distanceToBallRank_ = r; }
    int getDistanceToOppGoalRank() const { return distanceToOppGoalRank_; }
    void setDistanceToOppGoalRank(int r) { distanceToOppGoalRank_ = r; }
    int getWeight() const { return weight_; }
    void setWeight(int w) { weight_ = w; }
    int getStopRound() const { return stopRound_; }
    void setStopRound(int n) { stopRound_ = n; }
    int getLeftAccelerateRound() const { return leftAccelerateRound_; }
    void setleftAccelerateRound(int n) { leftAccelerateRound_ = n; }
    bool isChased() const { return chased_; }
    // Marking also stamps the step, from which the mark lapses after 20 steps.
    void setChased(bool flag);

    // Statistics.
    void goal();
    void setUp() { ++playerScore_.setUpCount; }
    void pass() { ++playerScore_.passCount; }
    void intercept() { ++playerScore_.interceptCount; }
    void foul() { ++playerScore_.foulCount; }
    void yellowCard() { ++playerScore_.yellowCard; }
    void addShootCount() { ++playerScore_.shootCount; }
    void addshootMidCount() { ++playerScore_.shootMidCount; }
    void successSave() { ++playerScore_.successSaveCount; }
    void foulBall() { ++playerScore_.foulBallCount; }

    // Positions and reach.
    bool inActiveArea() const;
    bool ballWithinKickingRange() const;
    bool ballWithinKeeperRange() const;
    // The y of the nearer touchline; the top one in the exact middle.
    double getYPosition() const;

    // Team-mates (the side's starters but himself) and opponents (the other side's starters).
    bool isClosestTeamMemberToBall() const { return distanceToBallRank_ == 1; }
    SoccerPlayer* getClosedPlayer() const;
    // Team-mates at minRadius < d <= maxRadius, in list order.
    PlayerList getPlayerByDistance(double minRadius, double maxRadius);
    bool hasOppositePlayer(double radius);
    int hasOppositePlayerNum(double radius);
    // One of the listed players with no opponent within n, drawn at random; null when none is free.
    SoccerPlayer* getPlayerByDefend(const PlayerList& list, double n);
    bool isMyPlayerAroundBall(double n) const;
    int getCountFromRegin(const Region& r) const;

    // The rectangle of the given width around the line from `from` to `to`.
    static Quadrangle calQuadrangle(const Vector3D& from, const Vector3D& to, double width);
    int hasOppositePlayerNum1(const Quadrangle& q) const;

    double getDistanceFromOppGoal() const;
    double getDistanceFromOppPenaltyMark() const;
    double getXDistanceFromOppGoal() const;
    double getBallDistanceFromOppGoal() const;
    double getBallXDistanceFromOppGoal() const;
    double getXDistanceFromGoal() const;
    // No opposing outfield player is nearer, along x, to the goal line this player attacks.
    bool isShortHilted() const;
    bool inLongShotArea(const Vector3D& pos) const;
    bool inPassCenterArea(const Vector3D& pos) const;

    // Kick targets: each returns the player's scratch vector, valid until its next use.
    Vector3D& getShootTarget(int error, double distance);
    Vector3D& getSpotKickTarget();
    Vector3D& getPenaltyKickTarget();

    // Planar distance to the ball at the side's last ranking; NaN until ranked (never for the keeper).
    double distanceToBall = std::numeric_limits<double>::quiet_NaN();

private:
    int nextInt(int n) const;
    int roleFormation() const;
    // A y offset of 24 to 28 from the goal centre, up or down: 5 to 9 outside a post.
    int offsetOutsidePost();
    // Moves the aim in tmpVec further along the line from the ball through it.
    void pushAimFromBall(double distance);

    SoccerTeam* team_;
    int playerId_;
    std::string name_;
    int order_;
    Vector3D defaultPos_;
    Vector3D initPos_;
    const std::array<Region, 1>* activeAreaRegion_ = nullptr;
    int distanceToBallRank_ = 0;
    int distanceToOppGoalRank_ = 0;
    std::unique_ptr<SteeringBehaviors> msteeringBehaviors_;
    domain::PKPlayerAbility ability_;
    domain::PlayerScore playerScore_;
    int weight_ = 0;
    int stopRound_ = 0;
    Circle tmpCircle_;
    Circle tmp1Circle_;
    bool chased_ = false;
    int chasedRound_ = 0;
    int leftAccelerateRound_ = 0;
};

}  // namespace soccerengine
