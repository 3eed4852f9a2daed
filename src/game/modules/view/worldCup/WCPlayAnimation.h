// The draw of a new run: every national team of the cup in one row by group, scrolled to the run's team,
// whose logo then flies to its place in the calendar's header while the row fades and the calendar fades
// in. The screen keeps the stage untouchable until the callback runs.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/core/Callback.h"

namespace dugout {

class ImageL;
class ScrollSprint;

class WCPlayAnimation : public BaseSprint {
public:
    static constexpr double PITCH = 112.5, GROUP_GAP = 30, LOGO = 120, STAND = 450;
    static constexpr double FLIGHT_SCALE_X = 0.3125, FLIGHT_SCALE_Y = 0.234375;

    WCPlayAnimation(int winNum, int myId);
    // Plays the draw, flies the logo to (xx, yy), fades `sp` in, then calls `cb`.
    void play(Callback<> cb, std::shared_ptr<DisplayObject> sp, int xx, int yy);

    // The x of the i-th logo of the row.
    static double logoX(int i);
    // How long the scroll to an offset takes: offset / 1000 seconds, 1.5 to 3.
    static double scrollSeconds(double offset);

    int madeWith(int& winNum) const {
        winNum = winNum_;
        return myId_;
    }
    const std::vector<int>& teams() const { return teams_; }
    bool hasMy() const { return my_ != nullptr; }
    bool playing() const { return playing_; }

protected:
    void onDispose() override;

private:
    void fly(int xx, int yy);
    void fadeIn();
    void finish();
    int winNum_, myId_;
    std::vector<int> teams_;
    std::shared_ptr<ScrollSprint> row_;
    std::shared_ptr<ImageL> my_, copy_;
    std::shared_ptr<DisplayObject> sp_;
    Callback<> cb_;
    bool playing_ = false;
};

}  // namespace dugout
