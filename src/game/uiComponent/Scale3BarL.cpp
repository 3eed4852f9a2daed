/*
 * Draws a progress bar from two three-slice images and sets the fill's width to match a value.
 * `update()` turns the value and its maximum into a pixel width, and `runTo()` tweens the fill
 * there, in two legs when the bar has to fall. Both use the main juggler, and `update()` first
 * takes the fill's old tweens off it, so two runs never pull at the same width.
 */
#include "game/uiComponent/Scale3BarL.h"

#include <algorithm>

#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/core/Num.h"

namespace dugout {
namespace {
std::shared_ptr<Scale3Image> slices(const Scale3Textures& t) {
    auto tex = t.texture ? t.texture : Texture::fromColor(30, 10, 0x00000000);
    return std::make_shared<Scale3Image>(tex, t.firstSize, t.middleSize);
}
}  // namespace

std::shared_ptr<Scale3BarL> Scale3BarL::create(const Scale3Textures& background, const Scale3Textures& fill,
                                               double width, double barX, double barY, bool showText) {
    auto bar = std::make_shared<Scale3BarL>();
    bar->setTouchable(false);
    bar->background_ = slices(background);
    bar->background_->setSize(width, bar->background_->texture()->height());
    bar->addChild(bar->background_);
    bar->fill_ = slices(fill);
    bar->fill_->setSize(0, bar->fill_->texture()->height());
    bar->fill_->setPosition(barX, barY);
    bar->fill_->setVisible(false);
    bar->addChild(bar->fill_);
    // The fill keeps `barX` free at both ends: width 210 with `barX` 5 gives 200.
    bar->full_ = static_cast<int>(width - 2 * barX);
    if (showText)
        bar->text_ = UiFactory::creatTextField(bar.get(), static_cast<int>((width - 150) / 2), -2, 150, 24, "0/0", 24,
                                               0xFFFFFF, false, "center");
    return bar;
}

void Scale3BarL::update(double current, double maximum, bool animate) {
    Juggler::main().removeTweens(fill_.get());
    Juggler::main().removeTweens(this);
    // The value is kept as given, before the cap: 120 of 100 leaves `currValue()` at 120 while the
    // text reads "100/100".
    currValue_ = current;
    current = std::min(current, maximum);
    // With `full_` 200, 30 of 120 gives 50 pixels; a maximum of zero or less gives an empty bar
    // instead of a division by zero.
    double target = maximum > 0 ? toInt(full_ / maximum * current) : 0;
    target = std::max(target, 0.0);
    if (startLight_) {
        // A blink cut short by the tween removal above may have left the fill half faded.
        fill_->setAlpha(1);
        Juggler::main().tween(fill_, 0.5)->fadeTo(0.3).setRepeatCount(4).setReverse(true);
    }
    if (animate) {
        runTo(target, current, maximum);
    } else {
        fill_->setWidth(target);
    }
    // The text always shows the value given: a bar updated without animation must not keep the old one.
    if (text_) text_->setText(std::to_string(toInt(current)) + "/" + std::to_string(toInt(maximum)));
    fill_->setVisible(target > 0);
}

void Scale3BarL::runTo(double target, double current, double maximum) {
    // A full bar starts its next run from empty.
    if (fill_->sliceWidth() >= full_) fill_->setWidth(0);
    double width = fill_->sliceWidth();
    auto setW = [](Object& o, double w) { static_cast<Scale3Image&>(o).setWidth(w); };
    auto getW = [](Object& o) { return static_cast<Scale3Image&>(o).sliceWidth(); };
    // With `full_` 200, a fall from 150 to 50 first runs 50 pixels to the end in 0.5 seconds. The
    // second call then finds the bar full, empties it and runs up to 50.
    if (width > target) {
        auto t = Juggler::main().tween(fill_, (full_ - width) / kSpeed);
        t->animate(getW, setW, full_);
        t->onComplete(Callback<>::bind(this, [this, current, maximum] {
            fill_->setWidth(full_);
            double again = maximum > 0 ? toInt(full_ / maximum * current) : 0;
            runTo(std::max(again, 0.0), current, maximum);
            fill_->setVisible(again > 0);
        }));
    } else {
        Juggler::main().tween(fill_, (target - width) / kSpeed)->animate(getW, setW, target);
    }
}

}  // namespace dugout
