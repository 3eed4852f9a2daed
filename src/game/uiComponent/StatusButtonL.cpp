/*
 * Toggles between two textures, using the one for the current status in both the up and the down
 * state. `create()` listens to touches only when it is given a callback; without one the button
 * cannot be touched and changes only through `setStatus()`. Touches and new textures pass through
 * `setStatus()` as well.
 */
#include "game/uiComponent/StatusButtonL.h"

#include "platform/display/Touch.h"

namespace dugout {

StatusButtonL::StatusButtonL(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected, Callback<int> callback)
    : Button(normal, normal),
      normal_(std::move(normal)),
      selected_(std::move(selected)),
      callback_(std::move(callback)) {}

std::shared_ptr<StatusButtonL> StatusButtonL::create(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected,
                                                     Callback<int> callback, const std::string& text) {
    // Must be read before the callback is moved into the button.
    bool listens = static_cast<bool>(callback);
    auto b = std::make_shared<StatusButtonL>(std::move(normal), std::move(selected), std::move(callback));
    b->listen();
    if (!text.empty()) {
        TextFormat f;
        f.hAlign = HAlign::Center;
        f.wordWrap = false;
        b->label_ = std::make_shared<TextField>(b->skin()->quadWidth(), b->skin()->quadHeight(), text, f);
        b->label_->setTouchable(false);
        b->setLabel(b->label_);
    }
    if (listens)
        b->addEventListener(Event::kTouch, EventListener(b, &StatusButtonL::onTouch));
    else
        b->setTouchable(false);
    return b;
}

void StatusButtonL::setStatus(bool value) {
    status_ = value;
    const auto& t = value ? selected_ : normal_;
    setUpState(t);
    setDownState(t);
    // The callback gets the id, not the status; `status()` already returns the new value here.
    if (callback_) callback_(id);
}

void StatusButtonL::updateTexture(std::shared_ptr<Texture> normal, std::shared_ptr<Texture> selected) {
    normal_ = std::move(normal);
    selected_ = std::move(selected);
    // Shows the new texture for the unchanged status, and so runs the callback too.
    setStatus(status_);
}

void StatusButtonL::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    if (te->getTouch(*this, TouchPhase::Ended)) setStatus(!status_);
}

void StatusButtonL::onDispose() {
    callback_.reset();
    Button::onDispose();
}

}  // namespace dugout
