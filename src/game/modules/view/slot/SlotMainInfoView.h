// The score slot machine's main screen: the gold balls owned, the prize pool, the latest entries of every
// club, the game panel with its bet button, the history and rules buttons, and the time left to the
// kick-off. The pool and log are read again every minute, counted in display frames.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/anim/Animatable.h"
#include "platform/data/Value.h"

namespace dugout {

class BetInfoGroup;
class SlotVSBgBtn;
class TextField;
class TextfieldWithAnimation;

class SlotMainInfoView : public BaseView, public Animatable {
public:
    static constexpr int intervalTime = 60;  // seconds between readings of the pool
    SlotMainInfoView();
    void close() override;
    void advanceTime(double seconds) override;

    int refreshCounter() const { return counter_; }
    TextField& goldBalls() { return *balls_; }
    TextfieldWithAnimation& pool() { return *pool_; }
    BetInfoGroup& log() { return *log_; }
    SlotVSBgBtn& game() { return *game_; }
    TextField& countdown() { return *countdown_; }

protected:
    void initView() override;

private:
    void onLogInfo(const std::any& info);
    void onProps(const std::any&);
    void showLastResult();
    void writeCountdown();
    void openHistory(const char* tabEvent);
    int framesPerInterval() const;

    std::shared_ptr<TextField> balls_, countdown_;
    std::shared_ptr<TextfieldWithAnimation> pool_;
    std::shared_ptr<BetInfoGroup> log_;
    std::shared_ptr<SlotVSBgBtn> game_;
    int counter_ = 0;
    bool ticking_ = false;
};

}  // namespace dugout
