// The match world: the geometry of the pitch, the two sides, the ball, the referee, the clock, the round's
// event, the fields through which the states coordinate set pieces and fouls, and the state registries.
//
// update() is the round loop: one call is one round, and it alone fixes the order in which the referee,
// the pitch, the sides, the players, their steering and the ball act.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "soccerengine/entity/AbstractEntity.h"
#include "soccerengine/main/Goal.h"
#include "soccerengine/main/SoccerEvent.h"
#include "soccerengine/state/StateRegistries.h"
#include "soccerengine/util/PKUtil.h"
#include "soccerengine/util/Random.h"
#include "soccerengine/util/Region.h"
#include "soccerengine/util/Vector3D.h"

namespace soccerengine {

class AbstractState;
class Referee;
class SoccerBall;
class SoccerPlayer;
class SoccerTeam;

class SoccerPitch : public AbstractEntity {
public:
    static constexpr int TYPE_LEAGUE = 1;    // a draw at full time is a result
    static constexpr int TYPE_KNOCKOUT = 2;  // level at full time, the match goes to a penalty shoot-out
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_START = 1;
    static constexpr int STATE_END = 2;
    static constexpr int PLACE_KICK_STATE_BEGIN = 1;     // a set piece is awarded and being set up
    static constexpr int PLACE_KICK_STATE_READY = 2;     // everyone but the taker has stopped
    static constexpr int PLACE_KICK_STATE_FINISHED = 3;  // the taker has kicked

    static constexpr int REGION_COUNT = 180;

    // Makes the registries with one instance of every state; the random source is the match's only one.
    explicit SoccerPitch(Random random);
    ~SoccerPitch() override;

    void setup(Referee* referee, SoccerBall* ball, SoccerTeam* homeTeam, SoccerTeam* awayTeam, int type);
    void update() override;
    // The user's input: type 1 opens the shot window for the side in possession, type 2 is the press of the
    // side without the ball.
    void operate(int teamId, int type, int level);

    // The home side when the id is its, otherwise the away side.
    SoccerTeam* getTeam(int teamId) const;
    // The side with that id, or null.
    SoccerTeam* getExistedTeam(int teamId) const;

    const Region& getRegionFromIndex(int idx) const { return regions_[idx]; }
    // The grid cell that holds the point, or null outside the playing area.
    const Region* getRegionFromPos(const Vector3D& pos) const;

    // A uniform whole number from 0 to n - 1.
    int nextInt(int n);
    Random& random() { return random_; }

    void setEvent1(int eventId, int sendTeamId, int sender, int senderOrder, int receiveTeamId, int receiver,
                   int receiverOrder, int num1);
    SoccerEvent& getEvent() { return event_; }
    const SoccerEvent& getEvent() const { return event_; }
    void setEvent(const SoccerEvent& event) { event_ = event; }

    SoccerPlayer* getControllingPlayer() const { return controllingPlayer_; }
    void setControllingPlayer(SoccerPlayer* player) { controllingPlayer_ = player; }
    Vector3D& getPlaceKickPos() { return placeKickPos_; }
    void setPlaceKickPos(const Vector3D& pos) { placeKickPos_.newClone1(pos); }

    int getRound() const { return round_; }
    void setRound(int round) { round_ = round; }
    int getUpdateNum() const { return updateNum_; }
    void setUpdateNum(int n) { updateNum_ = n; }
    bool isSecondHalf() const { return secondHalf; }
    void setSecondHalf(bool b) { secondHalf = b; }
    bool isKickOff() const { return kickOff_; }
    void setKickOff(bool b) { kickOff_ = b; }
    bool isKickOffStep() const { return kickOffStep_; }
    void setKickOffStep(bool b) { kickOffStep_ = b; }
    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getStopRound() const { return stopRound_; }
    void setStopRound(int n) { stopRound_ = n; }
    int getPlaceKickState() const { return placeKickState_; }
    void setPlaceKickState(int s) { placeKickState_ = s; }
    SoccerPlayer* getPlaceKickPlayer() const { return placeKickPlayer_; }
    void setPlaceKickPlayer(SoccerPlayer* p) { placeKickPlayer_ = p; }
    SoccerPlayer* getLastFoulPlayer() const { return lastFoulPlayer_; }
    void setLastFoulPlayer(SoccerPlayer* p) { lastFoulPlayer_ = p; }
    SoccerPlayer* getLastFouledPlayer() const { return lastFouledPlayer_; }
    void setLastFouledPlayer(SoccerPlayer* p) { lastFouledPlayer_ = p; }
    // The side taking the current shoot-out kick.
    SoccerTeam* getPenaltyTeam() const { return penaltyTeam_; }
    void setPenaltyTeam(SoccerTeam* team) { penaltyTeam_ = team; }

    Referee* getReferee() const { return referee_; }
    void setReferee(Referee* referee) { referee_ = referee; }
    SoccerBall* getBall() const { return ball_; }
    SoccerTeam* getHomeTeam() const { return homeTeam_; }
    void setHomeTeam(SoccerTeam* team) { homeTeam_ = team; }
    SoccerTeam* getAwayTeam() const { return awayTeam_; }
    void setAwayTeam(SoccerTeam* team) { awayTeam_ = team; }

    const Region& getPlayingArea() const { return playingArea_; }
    void setPlayingArea(const Region& r) { playingArea_ = r; }
    Goal& getLeftGoal() { return leftGoal_; }
    void setLeftGoal(const Goal& g) { leftGoal_ = g; }
    Goal& getRightGoal() { return rightGoal_; }
    void setRightGoal(const Goal& g) { rightGoal_ = g; }
    const Region& getLeftBigPenaltyArea() const { return leftBigPenaltyArea_; }
    void setLeftBigPenaltyArea(const Region& r) { leftBigPenaltyArea_ = r; }
    const Region& getLeftSmallPenaltyArea() const { return leftSmallPenaltyArea_; }
    void setLeftSmallPenaltyArea(const Region& r) { leftSmallPenaltyArea_ = r; }
    const Region& getRightBigPenaltyArea() const { return rightBigPenaltyArea_; }
    void setRightBigPenaltyArea(const Region& r) { rightBigPenaltyArea_ = r; }
    const Region& getRightSmallPenaltyArea() const { return rightSmallPenaltyArea_; }
    void setRightSmallPenaltyArea(const Region& r) { rightSmallPenaltyArea_ = r; }
    const Vector3D& getLeftPenaltyMark() const { return leftPenaltyMark_; }
    void setLeftPenaltyMark(const Vector3D& v) { leftPenaltyMark_.newClone1(v); }
    const Vector3D& getRightPenaltyMark() const { return rightPenaltyMark_; }
    void setRightPenaltyMark(const Vector3D& v) { rightPenaltyMark_.newClone1(v); }

    // Hands a state to the pitch, which keeps it for the match; returns it for the registry field.
    AbstractState* adoptState(std::unique_ptr<AbstractState> state);

    // The match's debug log, and the debug switch with which a shot of the side with team id 1 opens the shot
    // window at a fixed level; nothing in the client turns either on.
    PKUtil log;
    bool DEBUG_MODEL = false;
    int DEBUG_MODEL_SHOOT_LEVEL = 0;

    bool secondHalf = false;

    FPStates fpStates;
    FPCornerBallStates fpCornerBallStates;
    FPFoulBallStates fpFoulBallStates;
    FPFreeKickStates fpFreeKickStates;
    FPGKControlStates fpGKControlStates;
    FPGoalKickStates fpGoalKickStates;
    FPGoalStates fpGoalStates;
    FPKickOffStates fpKickOffStates;
    FPOffSideStates fpOffSideStates;
    FPPenaltyKickStates fpPenaltyKickStates;
    FPPenaltyShootStates fpPenaltyShootStates;
    FPQuickFreeKickStates fpQuickFreeKickStates;
    GKStates gkStates;
    PitchStates pitchStates;
    RefereeStates refereeStates;
    TeamStates teamStates;

private:
    void startSecondHalf();
    // The three passes over the sides in the round's order: home first on an even update number.
    template <class F>
    void eachSide(F&& f);

    Random random_;
    std::vector<std::unique_ptr<AbstractState>> ownedStates_;

    int updateNum_ = 0;
    int round_ = 0;
    bool kickOff_ = false;
    bool kickOffStep_ = false;
    Goal leftGoal_;
    Goal rightGoal_;
    Region playingArea_;
    Region leftBigPenaltyArea_, leftSmallPenaltyArea_, rightBigPenaltyArea_, rightSmallPenaltyArea_;
    Vector3D leftPenaltyMark_, rightPenaltyMark_;
    std::array<Region, REGION_COUNT> regions_;
    Referee* referee_ = nullptr;
    SoccerBall* ball_ = nullptr;
    SoccerTeam* homeTeam_ = nullptr;
    SoccerTeam* awayTeam_ = nullptr;
    SoccerPlayer* controllingPlayer_ = nullptr;
    Vector3D placeKickPos_;
    SoccerPlayer* placeKickPlayer_ = nullptr;
    int placeKickState_ = 0;
    SoccerPlayer* lastFoulPlayer_ = nullptr;
    SoccerPlayer* lastFouledPlayer_ = nullptr;
    SoccerTeam* penaltyTeam_ = nullptr;
    SoccerEvent event_;
    int state_ = STATE_INIT;
    int stopRound_ = 0;
    int type_ = TYPE_LEAGUE;
};

}  // namespace soccerengine
