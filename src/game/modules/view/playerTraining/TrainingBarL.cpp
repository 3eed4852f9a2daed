/*
 * Draws a progress bar from a filled part and a preview part that starts where the filled part
 * ends. The update and tween methods first stop what is running, then work out widths from
 * experience and animate them; the preview follows the bar through callbacks. Widths are measured
 * inside the margins, so create() must set the inner width first.
 */
#include "game/modules/view/playerTraining/TrainingBarL.h"

#include <algorithm>
#include <cmath>

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

namespace {
constexpr double kStepSeconds = 0.1;
constexpr double kRunSeconds = 1.25;
}  // namespace

std::shared_ptr<TrainingBarL> TrainingBarL::create(const std::string& bg, const std::string& bar,
                                                   const std::string& preview, double width, double offX, double offY) {
    auto b = std::make_shared<TrainingBarL>();
    b->setTouchable(false);
    // The margin is taken off both sides: a width of 200 with offX 5 leaves 190 to fill.
    b->inner_ = width - 2 * offX;
    b->offX_ = offX;
    b->offY_ = offY;
    b->bg_ = UiFactory::creatImage(b.get(), 0, 0, UiFactory::texture(bg));
    b->bg_->setWidth(width);
    b->bar_ = UiFactory::creatImage(b.get(), offX, offY, UiFactory::texture(bar));
    b->bar_->setWidth(0);
    b->bar_->setVisible(false);
    b->preview_ = UiFactory::creatImage(b.get(), offX, offY, UiFactory::texture(preview));
    b->preview_->setWidth(0);
    b->preview_->setVisible(false);
    b->setName("trainingBar");
    return b;
}

// With 30 of 120 and an inner width of 200 the result is 50. Values above max give the full width,
// and a max of 0 gives 0 instead of a division by zero.
double TrainingBarL::widthOf(double cur, double max, double inner) {
    if (max == 0) return 0;
    return std::abs(std::min(cur, max) / max * inner);
}

// Both parts are stopped, or an earlier run would go on changing widths under the new one.
void TrainingBarL::stop() {
    Juggler::main().removeTweens(bar_.get());
    Juggler::main().removeTweens(preview_.get());
}

void TrainingBarL::update(double cur, double max, double addExp, bool) {
    stop();
    preview_->setVisible(false);
    preview_->setWidth(0);
    cur = std::min(cur, max);
    const double target = widthOf(cur, max, inner_);
    bar_->setVisible(target > 0);
    auto t = Juggler::main().tween(bar_, kStepSeconds);
    t->animate(TweenProperty::Width, target);
    if (addExp == 0 || max == 0) return;
    t->onComplete(Callback<>::bind(this, [this, target, cur, max, addExp] {
        bar_->setWidth(target);
        preview_->setX(offX_ + target);
        // The preview is cut at the bar's end: at 30 of 120 a gain of 150 shows as 90.
        const double shown = cur + addExp > max ? max - cur : addExp;
        preview_->setVisible(true);
        Juggler::main().tween(preview_, kStepSeconds)->animate(TweenProperty::Width, shown / max * inner_);
    }));
}

// Here the preview fills the whole rest of the bar. At 30 of 120 plus 30, with 200 inside, the bar
// runs from 50 to 100 and the preview shrinks from 150 to 100.
void TrainingBarL::tweenTo(double cur, double max, double addExp, std::function<void()> complete) {
    stop();
    cur = std::min(cur, max);
    bar_->setWidth(widthOf(cur, max, inner_));
    bar_->setVisible(true);
    const double target = max == 0 ? 0 : std::clamp((cur + addExp) / max * inner_, 0.0, inner_);
    preview_->setVisible(true);
    auto t = Juggler::main().tween(bar_, kRunSeconds);
    t->animate(TweenProperty::Width, target);
    t->onUpdate(Callback<>::bind(this, [this] {
        preview_->setX(offX_ + bar_->width());
        preview_->setWidth(std::max(0.0, inner_ - bar_->width()));
    }));
    t->onComplete(Callback<>::bind(this, [complete = std::move(complete)] {
        if (complete) complete();
    }));
}

// Here the preview ends at the target, so with the same numbers it shrinks from 50 to 0 as the bar
// arrives. Both ends are rounded down to whole units.
void TrainingBarL::tweenToEnd(double cur, double max, double addExp) {
    stop();
    cur = std::min(cur, max);
    const double start = std::floor(widthOf(cur, max, inner_));
    const double target = max == 0 ? 0 : std::floor(std::clamp((cur + addExp) / max * inner_, 0.0, inner_));
    bar_->setWidth(start);
    bar_->setVisible(true);
    preview_->setVisible(true);
    auto t = Juggler::main().tween(bar_, kRunSeconds);
    t->animate(TweenProperty::Width, target);
    t->onUpdate(Callback<>::bind(this, [this, target] {
        preview_->setX(offX_ + bar_->width());
        preview_->setWidth(std::max(0.0, target - bar_->width()));
    }));
}

}  // namespace dugout
