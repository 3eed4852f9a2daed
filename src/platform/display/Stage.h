// The top of the display tree: its size in window pixels, its colour, and the touch processor that
// turns pointer input into touch events that go through hit-testing.
//
// While the stage is locked it takes no touches at all; a finger that was down when the lock came
// still ends normally so that no button stays pressed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Touch.h"

namespace dugout {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setSize(int width, int height);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    bool touchLocked() const { return touchLocked_; }
    void setTouchLocked(bool locked) { touchLocked_ = locked; }

    // Feeds one pointer event (stage pixels, seconds on the loop clock). Began hit-tests the tree and
    // fixes the target; Moved and Ended go to that target. Hover hit-tests every time.
    void processTouch(int id, TouchPhase phase, double x, double y, double timestamp);
    // Fingers down now.
    std::size_t activeTouches() const { return active_.size(); }

    // The stage hits itself where no child does, so stage listeners hear touches on empty space.
    DisplayObject* hitTest(Point local) override;
    Rectangle bounds(const DisplayObject* target) const override;

private:
    int width_;
    int height_;
    std::uint32_t color_ = 0x000000;
    bool touchLocked_ = false;
    std::map<int, Touch> active_;
    struct LastTap {
        double x = -1e9, y = -1e9, time = -1e9;
        int count = 0;
    } lastTap_;
};

}  // namespace dugout
