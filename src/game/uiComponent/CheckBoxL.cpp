#include "game/uiComponent/CheckBoxL.h"

#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {

std::shared_ptr<CheckBoxL> CheckBoxL::create(std::shared_ptr<Texture> unticked, std::shared_ptr<Texture> ticked,
                                             double tickOffsetY) {
    if (!ticked) ticked = UiFactory::texture("fragment_selected");
    if (!unticked) unticked = UiFactory::texture("fragment_unSelected");
    auto box = std::make_shared<CheckBoxL>();
    box->addChild(box->contents_);
    box->background_ = UiFactory::creatImage(box->contents_.get(), 0, 0, unticked, true);
    box->tick_ = UiFactory::creatImage(box->contents_.get(), 0, tickOffsetY, ticked);
    box->tick_->setVisible(false);
    box->addEventListener(Event::kTouch, EventListener(box, &CheckBoxL::onTouchBox));
    return box;
}

void CheckBoxL::select() {
    ticked_ = true;
    tick_->setVisible(true);
}

void CheckBoxL::unSelect() {
    ticked_ = false;
    tick_->setVisible(false);
}

void CheckBoxL::selectWithEvent() {
    select();
    dispatchEventWith(Event::kChange, true);
}

void CheckBoxL::unselectWithEvent() {
    unSelect();
    dispatchEventWith(Event::kChange, true);
}

void CheckBoxL::setEnabled(bool value) {
    enabled_ = value;
    contents_->setAlpha(value ? 1 : alphaWhenDisabled_);
    resetPress();
}

void CheckBoxL::resetPress() {
    down_ = false;
    contents_->setScale(1);
    contents_->setPosition(0, 0);
}

void CheckBoxL::onTouchBox(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || !enabled_) return;
    const Touch* touch = te->getTouch(*this);
    if (!touch) return;
    auto keep = sharedFrom(this);
    if (touch->phase == TouchPhase::Began && !down_) {
        double s = scaleWhenDown_;
        contents_->setScale(s);
        contents_->setPosition((1 - s) / 2 * background_->width(), (1 - s) / 2 * background_->height());
        down_ = true;
    } else if (touch->phase == TouchPhase::Moved && down_) {
        Rectangle b = bounds(nullptr);
        if (touch->globalX < b.x - 50 || touch->globalY < b.y - 50 || touch->globalX > b.right() + 50 ||
            touch->globalY > b.bottom() + 50)
            resetPress();
    } else if (touch->phase == TouchPhase::Ended && down_) {
        resetPress();
        if (ticked_)
            unselectWithEvent();
        else
            selectWithEvent();
    }
}

}  // namespace dugout
