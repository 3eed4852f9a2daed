// The banner of a goal by the user's club: four streaks of light sweep in, the caption slides across a
// dark band, and the whole banner is gone about 2.6 seconds after it starts.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class InGoalEffect : public Sprite {
public:
    InGoalEffect();
    void play();

protected:
    void onDispose() override;
};

}  // namespace dugout
