/*
 * Counts down to a moment by joining the main juggler, which then calls advanceTime on each frame.
 * setData stores the moment and starts the run, leaving the stage suspends it, and coming back
 * resumes it from the stored moment, so time spent off stage still counts.
 */
#include "game/modules/view/friendly/CountDownPanel.h"

#include "game/core/Core.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/utils/DateUtil.h"
#include "platform/anim/Juggler.h"

namespace dugout {

std::shared_ptr<CountDownPanel> CountDownPanel::create() {
    auto panel = std::make_shared<CountDownPanel>();
    panel->build();
    return panel;
}

void CountDownPanel::build() {
    pkdraw::image(this, "friendMatch__countDown_bg");
    text_ = pkdraw::text(this, 0, 8, 170, 34, "", 26, 0xFFD34D, true, HAlign::Center);
    addEventListener(Event::kAddedToStage, EventListener(this, &CountDownPanel::onStage));
    addEventListener(Event::kRemovedFromStage, EventListener(this, &CountDownPanel::offStage));
}

void CountDownPanel::setData(std::int64_t timestampMs, Callback<> timeOut) {
    until_ = timestampMs;
    timeOut_ = std::move(timeOut);
    redraw();
    start();
}

void CountDownPanel::onStage(Event&) {
    if (timeOut_ || until_ > 0) start();
}

// A row taken off the display (a page turn, the list emptied) counts no more.
void CountDownPanel::offStage(Event&) {
    stop();
}

void CountDownPanel::start() {
    // A moment of zero means there is nothing to wait for, and the running flag keeps the panel
    // from joining the juggler twice.
    if (running_ || until_ <= 0) return;
    running_ = true;
    Juggler::main().add(sharedFrom(this));
}

void CountDownPanel::stop() {
    if (!running_) return;
    running_ = false;
    Juggler::main().remove(this);
}

void CountDownPanel::redraw() {
    text_->setText(DateUtil::cutDownAndTransformDate(until_ / 1000, Core::getServerTime()));
}

void CountDownPanel::advanceTime(double) {
    if (!running_) return;
    redraw();
    if (until_ < Core::getServerTime()) {
        stop();
        until_ = 0;
        // The callback is taken out of the field before it runs, so it may call setData for a new
        // moment without that being wiped afterwards.
        auto done = std::move(timeOut_);
        timeOut_.reset();
        done();
    }
}

void CountDownPanel::onDispose() {
    stop();
    timeOut_.reset();
    Sprite::onDispose();
}

}  // namespace dugout
