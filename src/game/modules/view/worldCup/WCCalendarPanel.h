// The run of the world cup: the chosen team, the run's strength, its stage and the time left, the cheer and
// the table buttons, and a row of fixtures from the first group match to the final, the one due carrying
// its play button. Taps and the end of the countdown go to the screen as bubbling events.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class DelayedCall;
class Image;
class ScrollSprint;
class TextField;

class WCCalendarItem : public BaseSprint {
public:
    static constexpr const char* ENTER_PK = "enter_pk";
    static constexpr double WIDTH = 226, HEIGHT = 340;

    WCCalendarItem();
    // `entry` is a fixture of the run, a placeholder ({state 5, id, npc}) or empty for the open item;
    // `position` counts from 1.
    void initData(const std::map<int, int>& winNum, const Value& entry, int position, int cj);

    TextField* status() const { return status_.get(); }
    TextField* opponentLine() const { return opponent_.get(); }
    TextField* difficultyLine() const { return difficulty_.get(); }
    TextField* monthText() const { return month_.get(); }
    TextField* dayText() const { return day_.get(); }
    TextField* matchLabel() const { return label_.get(); }
    ButtonL* playButton() const { return play_.get(); }
    const Value& entry() const { return entry_; }

protected:
    void onDispose() override;

private:
    std::shared_ptr<TextField> status_, opponent_, difficulty_, month_, day_, label_;
    std::shared_ptr<ButtonL> play_;
    Value entry_;
};

class WCCalendarPanel : public BaseSprint {
public:
    static constexpr const char* ENCOURAGE = "encourage";
    static constexpr const char* SEE_SCOREBOARD = "see_scoreboard";
    static constexpr const char* SEE_KONCKOUTMATH = "see_konckoutMath";
    static constexpr const char* MATCH_TIMEOUT = "MATCH_TIMEOUT";
    static constexpr double PITCH = 240;
    // Where the chosen team's flag stands in the header; the draw flies the team there.
    static constexpr double iconxx = 380, iconyy = 75;
    static constexpr double ICON_W = 37.5, ICON_H = 28.125;

    WCCalendarPanel();
    // `buy`: a bought entry, which has no countdown.
    void show(const Value& run, const std::map<int, int>& winNum, int teamId, bool buy = false);
    void showItem(const Value& info, const std::map<int, int>& winNum, int teamId);

    // The cheer button of the latest showing; the screen takes it away once a cheer is asked for.
    std::shared_ptr<ButtonL> gwBtn;

    const std::vector<std::shared_ptr<WCCalendarItem>>& items() const { return items_; }
    int shownItems() const { return shown_; }
    TextField* countdown() const { return countdown_.get(); }
    ButtonL* tableButton() const { return table_.get(); }

protected:
    void onDispose() override;

private:
    void tick(std::int64_t left);
    std::shared_ptr<WCCalendarItem> itemAt(std::size_t i);
    std::shared_ptr<ScrollSprint> list_;
    std::vector<std::shared_ptr<WCCalendarItem>> items_;
    std::shared_ptr<TextField> countdown_;
    std::shared_ptr<ButtonL> table_;
    std::shared_ptr<DelayedCall> timer_;
    int shown_ = 0, cj_ = 0;
};

}  // namespace dugout
