// The small count-down over a shooter's head: 3, 2, 1, a second each, then it goes.
#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace dugout {

class DelayedCall;

class CountDown : public Sprite {
public:
    CountDown(std::string prefix, int seconds, double x, double y);
    // Shows the first number and starts counting.
    void start();
    int number() const { return number_; }

protected:
    void onDispose() override;

private:
    void tick();
    std::string prefix_;
    int number_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<DelayedCall> timer_;
};

// The big count-down of the last five seconds of a half.
class PkOverCountDown : public Sprite {
public:
    explicit PkOverCountDown(std::string prefix);
    void play(int n);
    int shown() const { return shown_; }

protected:
    void onDispose() override;

private:
    std::string prefix_;
    std::shared_ptr<Image> number_;
    int shown_ = 0;
};

}  // namespace dugout
