// The two round arrows beside a row that scrolls sideways and shows whole items: each stands outside its
// end of the row's window while some of the row lies beyond that end, and a tap moves the row one item
// that way. They tell the player that the row goes on where no item is shown cut.
#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class ButtonL;
class ScrollSprint;

class PagerArrows : public Sprite {
public:
    // The arrows' size on the stage and their gap from the window's ends.
    static constexpr double kWidth = 48, kHeight = 72, kGap = 8;
    // The room the arrows take beside a window, both ends together.
    static constexpr double kRoom = 2 * (kWidth + kGap);

    // Adds the arrows to `parent`, beside `row` as it now stands (its place, scale and window); a tap moves
    // the row by `step` design pixels of its own.
    static std::shared_ptr<PagerArrows> add(DisplayObjectContainer& parent, const std::shared_ptr<ScrollSprint>& row,
                                            double step);

    ButtonL& previous() { return *previous_; }
    ButtonL& next() { return *next_; }

private:
    void update();

    std::weak_ptr<ScrollSprint> row_;
    std::shared_ptr<ButtonL> previous_, next_;
};

}  // namespace dugout
