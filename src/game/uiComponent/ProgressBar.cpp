/*
 * Shows a percentage by tweening the width of a clip over the fill. A new value removes the
 * running tween, then run() fills the bar to the end once for each level gained, calling itself at
 * each wrap, and finishes with a stretch to the final percentage.
 */
#include "game/uiComponent/ProgressBar.h"

#include <algorithm>

#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<ProgressBar> ProgressBar::create(std::shared_ptr<DisplayObject> background,
                                                 std::shared_ptr<DisplayObject> fill, double backgroundWidth) {
    auto bar = std::make_shared<ProgressBar>();
    bar->fill_ = std::move(fill);
    bar->width_ = backgroundWidth >= 0 ? backgroundWidth : bar->fill_->width();
    if (background) {
        background->setWidth(bar->width_);
        bar->addChild(background);
    }
    bar->clip_ = std::make_shared<Sprite>();
    bar->clip_->addChild(bar->fill_);
    // The clip rectangle is set from the start because clipWidth() reads it without a test.
    bar->clip_->setClipRect(Rectangle{0, 0, 1, bar->fill_->height()});
    bar->addChild(bar->clip_);
    return bar;
}

void ProgressBar::setClipWidth(double w) {
    clip_->setClipRect(Rectangle{0, 0, w, fill_->height()});
}

void ProgressBar::setCurrentValue(double percent, double duration, int levelUps) {
    if (percent == value_ && levelUps == 0) return;
    percent = std::min(percent, 100.0);
    // The duration only selects a pace, in seconds per percent: zero gives the quick one, any
    // other value 0.0025.
    double pace = duration == 0 ? 0.0001 : 0.0025;
    double old = value_;
    value_ = percent;
    Juggler::main().removeTweens(clip_.get());
    run(percent, pace, levelUps, true, old);
}

void ProgressBar::run(double final, double pace, int levelUps, bool first, double old) {
    if (first) runLevelUps_ = levelUps;
    auto get = [this](Object&) { return clipWidth(); };
    auto set = [this](Object&, double w) { setClipWidth(w); };
    if (levelUps > 0) {
        // From 40 to 30 with one level gained at 0.0025, the first stretch takes 60 * 0.0025 =
        // 0.15 s and the last, from empty, 30 * 0.0025 = 0.075 s.
        double seconds = first ? pace * (100 - old) : pace * 100;
        auto t = Juggler::main().tween(clip_, std::max(seconds, 0.0));
        t->animate(get, set, width_);
        t->onComplete(Callback<>::bind(this, [this, final, pace, levelUps, old] {
            setClipWidth(0);
            run(final, pace, levelUps - 1, false, old);
            // The next stretch is already set up here, so a callback that sets a new value
            // replaces it.
            if (levelUp_) levelUp_();
        }));
        return;
    }
    // levelUps has counted down to zero by now, so runLevelUps_ tells whether this run wrapped and
    // starts from empty.
    double seconds = runLevelUps_ > 0 ? pace * final : pace * (final - old);
    runLevelUps_ = 0;
    double target = width_ * final / 100;
    // A fall without a level gained, such as 80 to 30, gives a negative time and jumps straight to
    // its width.
    if (seconds <= 0) {
        setClipWidth(target);
        return;
    }
    Juggler::main().tween(clip_, seconds)->animate(get, set, target);
}

}  // namespace dugout
