// Plays a match on screen. It builds the match engine from the match description, steps it on its own
// timer, turns each round into a frame, moves the figures and tells the screen's parts what happens
// through the event bus. It pauses for the moments the player sees up close (the shot-timing game,
// tackles, presses, goals, half time and kick-offs), hands the player's shot level and press to the
// engine, reports every change of score, and hands over to the match manager when the match ends.
//
// One instance lives for the whole process; the step period, the zoom and the tutorial counter carry
// over from one match to the next.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/view/pk/PKSoccerVideoFrame.h"

namespace soccerengine {
class SoccerGame;
class SoccerPitch;
}  // namespace soccerengine

namespace dugout {

class Char;
class CountDown;
class DelayedCall;
class DisplayObject;
class EventClewTxt;
class FootBall;
class InGoalEffect;
class PKManager;
class PKOverClew;
class PKPlayer;
class PkOverCountDown;
class Timer;

class PKCenter : public BaseManager {
public:
    static constexpr int PKVIEW_STATUS_NO = 0;
    static constexpr int PKVIEW_STATUS_INGOAL = 1;
    static constexpr int PKVIEW_STATUS_OVER = 2;
    static constexpr int PKVIEW_STATUS_KICKOFF = 4;
    static constexpr int PKVIEW_STATUS_HALFOVER = 5;

    // Bus events. Payloads: ADD_CHAR a std::shared_ptr<DisplayObject>; UPDATE_STEP a
    // std::shared_ptr<PKSoccerVideoFrame>; UPDATE_CONTROL_CHAR a Point, or none; UPDATE_ENERGY and
    // UPDATE_INGOAL a std::array<int, 2>; SET_SCENE_SCALE a double; FOOTBALL_INDOOR a bool (the left
    // goal); UPDATE_PKVIEW_STATUS an int; UPDATE_FOOTBALL_P (raised by the ball) a Point.
    static constexpr const char* ADD_CHAR = "add_char";
    static constexpr const char* UPDATE_STEP = "update_step";
    static constexpr const char* UPDATE_CONTROL_CHAR = "update_control_char";
    static constexpr const char* UPDATE_ENERGY = "update_energy";
    static constexpr const char* UPDATE_INGOAL = "update_ingoal";
    static constexpr const char* SET_SCENE_SCALE = "set_scene_scale";
    static constexpr const char* FOOTBALL_INDOOR = "footBall_indoor";
    static constexpr const char* UPDATE_PKVIEW_STATUS = "update_pkview_status";
    static constexpr const char* UPDATE_FOOTBALL_P = "update_football_postion";

    explicit PKCenter(PKManager& manager);
    ~PKCenter() override;

    int pk_step_time = 40;
    double sceneScale = 0.5;
    bool startPK = false;
    bool isPlayLiyi = false;
    std::map<std::string, std::shared_ptr<Char>> charHash;
    std::shared_ptr<FootBall> footBall;
    std::shared_ptr<PKSoccerVideoFrame> pkSoccerData;
    std::unique_ptr<soccerengine::SoccerGame> soccerGame;
    soccerengine::SoccerPitch* soccePitch = nullptr;

    // Seeds the next match's engine; unset, every match draws its own seed.
    std::function<std::uint64_t()> matchSeed;

    void loadPkData();
    // Sets the step period, or toggles 40 and 10 ms without one; true when the match now runs fast.
    bool changSpeed(int speed = 0);
    // The player's action: type 2 a shot of level `probability`, type 1 a press.
    void operate(int type, int probability = 0, bool isPlayShoot = false);
    void stopOrPlay(bool stop, bool stopChar = true);
    void cancelAddspeedAndJumpGuide();
    void setCharAction(const std::string& value = "stand");
    const PKPlayer* getPkCharDataByOrder(int order, bool isHome) const;
    void overPk(bool quickFinished = false);
    void pkOverEffect(std::function<void()> callBack, bool half);
    void overShootEffect(bool timeOver = false);
    void inGoalEffect(int senderTeamId, int order);
    // The live match screen has closed. The match plays on without it, but its goal celebration, which
    // shows on that screen, ends at once: the goal banner goes, the scorer card never comes, play resumes.
    void screenClosed();
    bool celebrating() const { return celebration_ != 0; }
    void destroy() override;

    // One step of the timer; public so that tests step without waiting.
    void step();

    bool paused() const { return isStop; }
    // Whether open play follows a kick-off at this round, or the half ends as soon as it is taken.
    static bool restartIsPlayed(int eventId, int round);
    int shotPhase() const { return isShootIng; }
    int secondRoundValue() const { return secondRound; }
    int reportedHome() const { return homeGoal; }
    int reportedAway() const { return awayGoal; }
    // A knockout level at full time is decided from the spot: the score of play stays as it stood, and the
    // shoot-out counts its own goals beside it.
    struct ShootOut {
        bool started = false;
        int levelHome = 0, levelAway = 0;  // the score of play when the shoot-out began
        int home = 0, away = 0;            // the shoot-out's goals
    };
    const ShootOut& shootOut() const { return shootOut_; }
    int addSpeedGuideSteps() const { return addSpeedGuideStep; }
    const std::vector<std::shared_ptr<DisplayObject>>& sprites() const { return charList; }
    const std::shared_ptr<PkOverCountDown>& halfCountDown() const { return count; }
    // The event banner of this match; null before it starts.
    const std::shared_ptr<EventClewTxt>& eventCaptions() const { return eventClewTxt; }
    const std::shared_ptr<PKOverClew>& overClew() const { return pkOverClew; }
    // Crests that take the middle after a kick-off's banner (the second half's) hold play until they go.
    void holdPlayForCrests(bool hold) { crestsHold_ = hold; }

private:
    // Runs `fn` after `ms` if this match still runs then.
    std::shared_ptr<DelayedCall> later(double ms, std::function<void()> fn);
    void moveChars();
    void halfCountDownStep();
    void scoreReport();
    void halfTime();
    void kickOff(int eventId);
    // Lets play go on once no event banner crosses the band and no kick-off crests hold it.
    void resumeAfterKickOffBanner();
    bool crestsHold_ = false;
    void startShootEffect(const std::shared_ptr<Char>& shooter);
    void tackleEffect(const std::shared_ptr<Char>& tackler);
    void pressEffect();
    void tutorialChecks();
    void scorerCard(int senderTeamId, int order);
    void endCelebration();
    void showCaption(int eventId);
    void removeCount();
    void startTimer();
    std::shared_ptr<Char> homeHolder() const;

    PKManager& manager_;
    bool isStop = false;
    std::shared_ptr<Timer> stepTimer_;
    std::vector<std::shared_ptr<DisplayObject>> charList;
    std::shared_ptr<EventClewTxt> eventClewTxt;
    int homeGoal = 0;
    int awayGoal = 0;
    ShootOut shootOut_;
    int addSpeedGuideStep = 100;
    std::shared_ptr<PKOverClew> pkOverClew;
    int lastDefendStatus = 0;
    int isShootIng = 0;
    std::shared_ptr<DelayedCall> shootTimer_;
    std::shared_ptr<CountDown> shootCountDown;
    std::shared_ptr<DelayedCall> goalTimer_;
    std::shared_ptr<InGoalEffect> inGoalEff;
    bool isPlayGoalEff = false;
    // The goal celebration under way, from the goal until the scorer card has gone; 0 when none is.
    int celebration_ = 0;
    int celebrations_ = 0;
    std::shared_ptr<PkOverCountDown> count;
    int secondRound = 25;
    int startCountRound = 125;
    // Which match a delayed action belongs to.
    int serial_ = 0;
    int nextTimerHandle_ = 0;
};

}  // namespace dugout
