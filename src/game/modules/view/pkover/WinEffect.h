// The flashes over the pitch when the result is in: the win flash (title, badge and star bursts) and the
// shorter loss flash. Each takes every touch while it shows and calls its end action once it has gone.
#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class WinEffect : public Sprite {
public:
    explicit WinEffect(std::function<void()> over, bool win = true, bool drawn = false);
    void play();
    bool win() const { return win_; }

protected:
    void onDispose() override;

private:
    void burst(double x, double y);
    void leave();
    std::function<void()> over_;
    bool win_;
    bool drawn_;
};

// The loss flash: the same flash with the loss title, or the draw's, and no stars.
class LostEffect : public WinEffect {
public:
    explicit LostEffect(std::function<void()> over, bool drawn = false) : WinEffect(std::move(over), false, drawn) {}
};

}  // namespace dugout
