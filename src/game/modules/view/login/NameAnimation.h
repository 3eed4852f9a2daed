// The name plate under a starter on the team-creation screen: the position icon, a second name line and
// the name, each sliding in from the left and brightening, one after another.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class Image;

class NameAnimation : public BaseSprint {
public:
    // `onEnd` runs once every piece has arrived.
    NameAnimation(const std::string& typeName, int type, std::function<void()> onEnd = {});

    // Plays the slide once; later calls do nothing.
    void play();
    bool played() const { return played_; }

private:
    void onPieceArrived();

    std::array<std::shared_ptr<Image>, 3> pieces_;
    std::array<double, 3> homeX_{};
    std::function<void()> onEnd_;
    int arrived_ = 0;
    bool played_ = false;
};

}  // namespace dugout
