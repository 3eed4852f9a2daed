// The world boss, "全球精英赛": every club plays one boss club whose health the server keeps, ranked by
// the goals scored against it. The screen shows the top of the ranking and the club's own line, the start
// or the status, the boss's health, the club's goals and the live goal log, and its one button challenges,
// buys back the cool-down or a chance. The server's pushes move the health and the log as they happen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class Image;
class ImageL;
class Quad;
class Scale3ButtonL;
class ScrollSprint;
class TextField;

// One goal of the live log.
class WorldFightInfo : public Sprite {
public:
    static constexpr double PITCH = 34;
    explicit WorldFightInfo(const Value& entry);
    TextField& text() { return *text_; }

private:
    std::shared_ptr<TextField> text_;
};

class WorldBossView : public BaseView {
public:
    static constexpr const char* TITLE = "全球精英赛";
    static constexpr const char* CHALLENGE = "立即挑战 ";
    static constexpr const char* STARTED = "比赛已经开始 ";
    static constexpr const char* ENDED = "比赛已经结束 ";

    WorldBossView();
    void close() override;

    // Shows a reply of the event's state and keeps it.
    void updateShow(const Value& obj);
    void onChallenge(int = 0);
    void onIntroduction(int = 0);

    // "100+" past the hundredth place.
    static std::string rankText(const Value& rank);
    // The width of the dark cover over a health bar `barWidth` wide; none without a full health.
    static double coverWidth(double current, double full, double barWidth);
    // Minutes and seconds of the part below an hour.
    static std::string minutesSeconds(long long seconds);

    bool hasState() const { return curObject.has_value(); }
    const Value& data() const;
    Scale3ButtonL& challengeButton() { return *button_; }
    TextField& statusText() { return *status_; }
    TextField& bloodText() { return *bloodText_; }
    TextField& ownRankText() { return *ownRank_; }
    TextField& goalsText() { return *goals_; }
    Quad& cover() { return *cover_; }
    const std::vector<std::shared_ptr<WorldFightInfo>>& logRows() const { return logRows_; }
    bool startCounting() const { return startCount_; }
    bool coolDownCounting() const { return coolCount_; }

protected:
    void initView() override;

private:
    void onPush(const EventPayload& payload);
    void onSecond(const EventPayload& = {});
    void showAll();
    void listenSecond();
    void stopCounts();
    void setData(const std::string& key, const Value& value);
    bool ended() const;
    void challengeAgain();

    std::optional<Value> curObject;
    std::vector<std::shared_ptr<Sprite>> rankRows_;
    std::vector<std::shared_ptr<WorldFightInfo>> logRows_;
    std::shared_ptr<ScrollSprint> log_;
    std::shared_ptr<Sprite> ranks_;
    std::shared_ptr<TextField> ownRank_, ownName_, ownGoals_, status_, bloodText_, goals_;
    std::shared_ptr<Quad> cover_;
    std::shared_ptr<Scale3ButtonL> button_;
    int backView_ = 100;
    bool startCount_ = false, coolCount_ = false, listening_ = false;
};

// The pre-match screen over the event: the club against the boss club, with the club's lineup choice.
class WorldBossDareView : public BaseView {
public:
    WorldBossDareView();
    void close() override;
    void updateShow(const Value& data, int bosslineLV);
    // The strength line of a side: its strength, and the cut that the other side's lineup takes from it.
    static std::string strengthLine(int cap, double restrain);
    TextField& ownLine() { return *ownLine_; }
    TextField& bossLine() { return *bossLine_; }
    // The lineup buttons' labels, attack, organise and defence: the club's, then the boss's.
    const std::vector<std::shared_ptr<TextField>>& ownLevels() const { return ownLevels_; }
    const std::vector<std::shared_ptr<TextField>>& bossLevels() const { return bossLevels_; }

protected:
    void initView() override;

private:
    void show();
    void onTeam(const EventPayload& = {});
    void chooseLineup(int type);
    void markLineups();

    std::optional<Value> boss_;
    int bossGrade_ = 0;
    std::shared_ptr<ImageL> ownLogo_, bossLogo_;
    std::shared_ptr<TextField> ownName_, bossName_, ownLine_, bossLine_;
    std::vector<std::shared_ptr<Image>> ownMarks_, bossMarks_;
    std::vector<std::shared_ptr<TextField>> ownLevels_, bossLevels_;
};

// The quick match against the boss: the sweep plays, then the server's result shows.
class WorldBossPKWipeOutView : public BaseView {
public:
    WorldBossPKWipeOutView();
    void onClipEnd();

protected:
    void initView() override;
};

}  // namespace dugout
