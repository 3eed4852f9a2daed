// One reel of the slot machine: a strip of the digits 9 to 0, twice, seen through a window one digit high.
// It spins at ten digits a tenth of a second for at least five turns, then, once its score is known,
// slows over two seconds onto it and says it has stopped.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class Tween;

class Slot : public Sprite {
public:
    static constexpr const char* SLOT_STOP = "SLOT_STOP";
    static constexpr double kW = 145, kH = 100, kWindowH = 80, kWindowTop = 10, kDigitGap = 20;
    static constexpr double kRest = -9;
    static constexpr double kTurn = 0.1, kStopTime = 2;
    static constexpr int kCycles = 5;

    static std::shared_ptr<Slot> create();

    void start();
    // The score to stop on; scores outside 0 to 9 stop on the nearest digit the reel holds.
    void stopTo(int score);
    // Back to rest at once, with no stop said: for a draw the server refused.
    void rest();

    bool spinning() const { return spinning_; }
    double position() const { return position_; }
    // The digit the window shows now.
    int shownDigit() const;
    void setStripPosition(double p);

protected:
    void onDispose() override;

private:
    void onRepeat();
    void onStep();
    void stopped();
    void dropTween();

    std::shared_ptr<Sprite> strip_;
    std::shared_ptr<Tween> tween_;
    double pitch_ = 100;
    double position_ = kRest;
    int score_ = 0;
    int cycles_ = kCycles;
    bool canStop_ = false;
    bool spinning_ = false;
    bool stopping_ = false;
};

}  // namespace dugout
