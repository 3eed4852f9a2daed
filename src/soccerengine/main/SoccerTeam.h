// One side of a match: its players on the pitch, on the bench and off the pitch, its ends for each half,
// its own state machine, its statistics and goal list, the zones of the pitch relative to the end it
// defends, and the two rules by which strength and the user reach the match: the let-the-ball handicap
// and the tackle boost of the press.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "soccerengine/domain/Coach.h"
#include "soccerengine/domain/GoalInfo.h"
#include "soccerengine/domain/PKLineup.h"
#include "soccerengine/domain/TeamPlayer.h"
#include "soccerengine/domain/TeamScore.h"
#include "soccerengine/entity/AbstractEntity.h"
#include "soccerengine/util/Circle.h"
#include "soccerengine/util/FixedList.h"
#include "soccerengine/util/Region.h"

namespace soccerengine {

class Goal;
class SoccerPitch;
class SoccerPlayer;

// A bounded list of starters, built in place by the queries of a round.
using PlayerList = FixedList<SoccerPlayer*, 11>;

class SoccerTeam : public AbstractEntity {
public:
    // The strength ratio at which a side counts as clearly stronger.
    static constexpr double MIN_RATE = 1.2;

    // `entityId` is the side's display name for debugging ("home" or "away" in the player's language).
    SoccerTeam(int teamId, std::string teamName, int teamLogo, int grade, int cap, std::optional<domain::Coach> coach,
               SoccerPitch* pitch, domain::PKLineup lineUp, bool isHome, std::string entityId = {});
    ~SoccerTeam() override;

    // Builds the roster; both sides must be known to the pitch, and the pitch must hold its ball.
    void setup(const std::vector<domain::TeamPlayer>& playerList);
    void firstHalf();
    void secondHalf();
    // The formation position of an order at the side's current end; null for an order of 0 or below.
    const Vector3D* getDeaultPos(int order) const;

    void update() override;
    void updatePlayerState();
    void updateSteeringBehaviors();
    void calPlayerDistanceToBall();
    // Rank the given players by distance to the opponents' goal centre (or penalty mark); only players whose
    // rank is 0 are written, and equal distances share the smaller rank.
    void calDistanceToOppGoalRank(PlayerList& playerList);
    void calDistanceToOppPenaltyMarkRank(PlayerList& playerList);

    bool inControl() const;
    SoccerPlayer* getControllingPlayer() const;
    void setControllingPlayer(SoccerPlayer* player);
    void addControlTime() { ++score_.controlTime; }
    void addScore() { ++score_.goal; }
    domain::TeamScore& getScore() { return score_; }
    const domain::TeamScore& getScore() const { return score_; }
    int getMaxLoseScore() const { return maxLoseScore_; }
    void setMaxLoseScore(int n) { maxLoseScore_ = n; }
    int getPenaltyBallNum() const { return penaltyBallNum_; }
    void setPenaltyBallNum(int n) { penaltyBallNum_ = n; }
    // The shoot-out order: 11, 10, ..., 2, the keeper, then 11 again. getPenaltyPlayer moves it on.
    int getPenaltyOrder() const { return penaltyOrder_; }
    SoccerPlayer* getPenaltyPlayer();

    const std::vector<SoccerPlayer*>& getPlayers() const { return players_; }
    const std::vector<SoccerPlayer*>& getAlternatePlayers() const { return alternatePlayers_; }
    const std::vector<SoccerPlayer*>& getOffFieldPlayers() const { return offFieldPlayers_; }
    SoccerPlayer* getGoalKeeper() const;
    SoccerPlayer* getPlayerByOrder(int order) const;
    // The outfield player nearest the point; the first of equals.
    SoccerPlayer* getPlayerByClosedTarget(const Vector3D& targetPos) const;
    // The other side, told apart by identity, so that two sides with the same club id still face each other.
    SoccerTeam* getOppTeam() const;

    SoccerPitch* getPitch() const { return pitch_; }
    const domain::PKLineup& getLineUp() const { return pkLineUp_; }
    int getTeamId() const { return teamId_; }
    const std::string& getTeamName() const { return teamName_; }
    int getCap() const { return cap_; }
    Goal* getGoal() const { return goal_; }
    Goal* getOpponentsGoal() const { return opponentsGoal_; }
    bool isDefendLeftArea() const { return defendLeftArea_; }
    const std::optional<domain::Coach>& getCoach() const { return coach_; }

    bool isInMyHalf(const Vector3D& pos) const;
    bool isInOppHalf(const Vector3D& pos) const;
    bool isInMyBigPenaltyArea(const Vector3D& pos) const;
    bool isInOppBigPenaltyArea(const Vector3D& pos) const;
    // Where a foul by this side outside its box gives a free kick rather than a quick free kick.
    bool isInFreeKickArea(const Vector3D& pos) const;
    // The strip 120 deep in front of the goal this side attacks.
    bool isInPassControlArea(const Vector3D& pos) const;
    bool isTeamPlayerInCircle(const Circle& c, const SoccerPlayer* sp) const;
    bool isOppTeamPlayerInCircle(const Circle& c) const;

    // Every starter but the keeper changes to the open-play wait state, even one already in it.
    void fieldPlayersChangeStateRunning();

    bool isStrongNew(double rate) const;
    // The weaker side is held back until the stronger side leads by more than a margin.
    bool needLetTheBall() const;
    // The press: every starter within 100 of the ball gets 100 rounds of boost.
    void bi();
    int getLeftAccelerateRound() const { return leftAccelerateRound_; }

    bool isHome;
    std::vector<domain::GoalInfo> goalInfoList;

private:
    void initPlayers();

    int teamId_;
    std::string teamName_;
    int teamLogo_;
    int grade_;
    std::vector<std::unique_ptr<SoccerPlayer>> roster_;
    std::vector<SoccerPlayer*> players_;
    std::vector<SoccerPlayer*> alternatePlayers_;
    std::vector<SoccerPlayer*> offFieldPlayers_;
    SoccerPitch* pitch_;
    Goal* goal_ = nullptr;
    Goal* opponentsGoal_ = nullptr;
    bool defendLeftArea_ = false;
    domain::TeamScore score_;
    domain::PKLineup pkLineUp_;
    int cap_;
    int maxLoseScore_ = 0;
    int penaltyBallNum_ = 0;
    int penaltyOrder_ = 1;
    std::optional<domain::Coach> coach_;
    int leftAccelerateRound_ = 0;
    mutable Region region_;  // scratch of the zone queries
};

}  // namespace soccerengine
