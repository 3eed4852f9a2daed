// The blinking hint that the main face shows a young club with no tutorial step under way: an arrow and
// a caption picture that fade out and back in, two seconds each way, until the hint is removed.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class GuideArrow2 : public BaseSprint {
public:
    GuideArrow2();

    // Builds the hint with caption picture `info` and starts its blinking; `dir` turns nothing.
    void init(int info, int dir = 0);
    bool blinking() const { return blinking_; }

protected:
    void onDispose() override;

private:
    bool blinking_ = false;
};

}  // namespace dugout
