/*
 * Makes a given object the contents of a press button and raises the triggered event when a
 * release lands near the point stored at the press. Touches arrive only after create() has
 * attached the listener, which needs the shared pointer to exist first.
 */
#include "game/uiComponent/PButton.h"

#include <cmath>

namespace dugout {

PButton::PButton(std::shared_ptr<DisplayObject> item, const std::string& text) : item_(std::move(item)) {
    if (item_) mContents->addChild(item_);
    addChild(mContents);
    textBounds_ = {0, 0, item_ ? item_->width() : 0, item_ ? item_->height() : 0};
    if (!text.empty()) setText(text);
}

std::shared_ptr<PButton> PButton::create(std::shared_ptr<DisplayObject> item, const std::string& text) {
    auto b = std::make_shared<PButton>(std::move(item), text);
    b->listenTouches();
    return b;
}

void PButton::onTouchEvent(Event& event, const Touch* touch) {
    // Runs before the base class handles the touch; a disabled button lets the event travel on.
    if (enabled() && touch && isStopImmediatePropagation_) event.stopImmediatePropagation();
}

void PButton::onPressed(const Touch& touch) {
    pressX_ = touch.globalX;
    pressY_ = touch.globalY;
}

void PButton::onReleased(const Touch& touch) {
    // Each axis is tested alone: 19 across and 19 down still triggers, 20 across does not.
    if (std::abs(touch.globalX - pressX_) < 20 && std::abs(touch.globalY - pressY_) < 20)
        dispatchEventWith(Event::kTriggered, true);
}

}  // namespace dugout
