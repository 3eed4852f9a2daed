/*
 * Steps a number within a range from two buttons that share their handlers and differ by id, 1 for
 * minus and 2 for plus. A press stores its id and starts a delayed call, which steps and sets
 * itself again until the range ends or the button is let go. Steps and direct sets go through
 * show(), which clamps the number before writing it, so callers may overshoot by one. The repeats
 * themselves do not run the change callback; the release reports their result.
 */
#include "game/uiComponent/NumberBarL.h"

#include <algorithm>

#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

std::shared_ptr<NumberBarL> NumberBarL::create(int minimum, int maximum, const Callback<>& change) {
    auto bar = std::make_shared<NumberBarL>();
    bar->min_ = minimum;
    bar->max_ = maximum;
    bar->change_ = change;
    auto click = ButtonL::Click(bar, &NumberBarL::onClick);
    bar->minus_ = UiFactory::creatButton(bar.get(), 0, 0, UiFactory::texture("buttonImg9"), click, {}, 1.0);
    bar->plus_ = UiFactory::creatButton(bar.get(), 480, 0, UiFactory::texture("buttonImg10"), click, {}, 2.0);
    for (auto* b : {bar->minus_.get(), bar->plus_.get()}) {
        b->setScaleWhenDown(0.95);
        b->touchDownFun = Callback<const Value&>(bar, &NumberBarL::onDown);
        b->touchUpFun = Callback<ButtonL&>(bar, &NumberBarL::onUp);
    }
    bar->box_ = UiFactory::creatImage(bar.get(), 218, 0, UiFactory::texture("viewBarImg1"), false, 265, 70);
    bar->text_ = UiFactory::creatTextField(bar.get(), 218, 0, 256, 70, "1", 40, 0x000000, true, "center");
    bar->setNum(bar->num_);
    return bar;
}

// The minimum wins when the range is reversed: with 10 and 3, a value of 5 becomes 3 and then 10.
int NumberBarL::clamp(int v) const {
    return std::max(min_, std::min(max_, v));
}

void NumberBarL::show() {
    num_ = clamp(num_);
    text_->setText(std::to_string(num_));
}

void NumberBarL::setNum(int value) {
    num_ = value;
    show();
}

// The number and its text stay as they are until the next set, step or release clamps them, so
// num() may lie outside a range just given.
void NumberBarL::setMinAndMax(int minimum, int maximum) {
    min_ = minimum;
    max_ = maximum;
}

void NumberBarL::onClick(const Value& id) {
    num_ += id.asInt() == 1 ? -1 : 1;
    show();
    if (change_) change_();
}

// Zero in held_ means that nothing is held, which works because neither button has that id.
void NumberBarL::onDown(const Value& id) {
    held_ = id.asInt();
    schedule(0.3);
}

void NumberBarL::schedule(double seconds) {
    // One pending call at most, so a second press does not leave two chains of repeats running.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_ = Juggler::main().delayCall(Callback<>(this, &NumberBarL::repeatStep), seconds);
}

void NumberBarL::repeatStep() {
    // This call has fired, so it is dropped before schedule() could try to remove it. Held on
    // minus from 3 with a minimum of 1, the number goes to 2, sets the next call, goes to 1 and
    // stops.
    pending_.reset();
    if (held_ == 0) return;
    if (held_ == 1) {
        num_ -= 1;
        show();
        if (num_ > min_)
            schedule(0.1);
        else
            held_ = 0;
    } else {
        num_ += 1;
        show();
        if (num_ < max_)
            schedule(0.05);
        else
            held_ = 0;
    }
}

void NumberBarL::onUp(ButtonL&) {
    held_ = 0;
    if (pending_) {
        Juggler::main().remove(pending_.get());
        pending_.reset();
    }
    show();
    if (change_) change_();
}

void NumberBarL::upSkin(std::string_view minusName, std::string_view plusName, std::string_view boxName,
                        double totalWidth) {
    minus_->changTexture(UiFactory::texture(minusName));
    plus_->changTexture(UiFactory::texture(plusName));
    if (auto t = UiFactory::texture(boxName)) box_->setTexture(t);
    // The widths are read after the new textures are set. Buttons 60 wide in a total of 300 leave
    // a box of 180 at 60, with plus at 240.
    double mw = minus_->width();
    double pw = plus_->width();
    box_->setX(mw);
    box_->setSize(totalWidth - mw - pw, box_->quadHeight());
    plus_->setX(mw + box_->quadWidth());
    text_->setX(mw);
    text_->setSize(box_->quadWidth(), text_->boxHeight());
}

void NumberBarL::onDispose() {
    // The pending call is bound to this bar, so it must not outlive the disposal.
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
    change_.reset();
    BaseSprint::onDispose();
}

}  // namespace dugout
