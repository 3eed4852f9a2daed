/*
 * Turns touches into a pressed look and a trigger. handleTouch() follows the touch phases and
 * drives setPressed(), which swaps the skin's texture and shrinks contents_; a release while still
 * pressed sends out the trigger. The children and the touch listener are attached in listen(), so
 * a button made without create() stays empty and deaf until that is called.
 */
#include "platform/display/Button.h"

namespace dugout {

Button::Button(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState)
    : up_(std::move(upState)),
      down_(std::move(downState)),
      contents_(std::make_shared<Sprite>()),
      skin_(std::make_shared<Image>(up_)) {}

std::shared_ptr<Button> Button::create(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState) {
    auto b = std::make_shared<Button>(std::move(upState), std::move(downState));
    b->listen();
    return b;
}

void Button::listen() {
    if (listening_) return;
    listening_ = true;
    addChild(contents_);
    contents_->addChild(skin_);
    addEventListener(Event::kTouch, EventListener(this, &Button::handleTouch));
}

void Button::setUpState(std::shared_ptr<Texture> t) {
    up_ = std::move(t);
    // Pressed with a down texture of its own, the button keeps showing that, and the new art
    // appears on release.
    if (!down_pressed_ || !down_) showOnSkin(up_);
}

void Button::setDownState(std::shared_ptr<Texture> t) {
    down_ = std::move(t);
    if (down_pressed_) showOnSkin(down_ ? down_ : up_);
}

void Button::setAlphaWhenDisabled(double a) {
    alphaWhenDisabled_ = a;
    if (!enabled_) contents_->setAlpha(a);
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    setTouchable(enabled);
    contents_->setAlpha(enabled ? 1 : alphaWhenDisabled_);
    // Disabling during a press lets the button go without triggering it.
    if (!enabled) setPressed(false);
}

void Button::setLabel(std::shared_ptr<DisplayObject> label) {
    if (label_) contents_->removeChild(label_.get());
    label_ = std::move(label);
    if (label_) contents_->addChild(label_);
}

void Button::showOnSkin(const std::shared_ptr<Texture>& t) {
    // A wide button stretches a narrow art: pressed, let go or given new art it keeps the width it was given,
    // or its label would stand out past a skin shrunk back to the art, and a touch at its middle miss it.
    const auto& shown = skin_->texture();
    // Must be measured before the texture changes. Art 100 wide on a skin sized to 300 is not at
    // its own size, so the skin stays 300 wide under the new art.
    const bool ownSize = !shown || (skin_->quadWidth() == shown->width() && skin_->quadHeight() == shown->height());
    skin_->setTexture(t);
    if (ownSize) skin_->readjustSize();
}

void Button::setPressed(bool down) {
    if (down == down_pressed_) return;
    down_pressed_ = down;
    showOnSkin(down && down_ ? down_ : up_);
    if (down) {
        // Shrinks about the skin's centre.
        double s = scaleWhenDown_;
        contents_->setScale(s);
        // Scaling works from the top-left corner, so half the lost size is added back: a 200 x 80
        // skin at 0.9 moves by (10, 4).
        contents_->setPosition((1 - s) / 2 * skin_->quadWidth(), (1 - s) / 2 * skin_->quadHeight());
    } else {
        contents_->setScale(1);
        contents_->setPosition(0, 0);
    }
}

void Button::handleTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te || !enabled_) return;
    const Touch* touch = te->getTouch(*this);
    if (!touch) {
        setPressed(false);
        return;
    }
    switch (touch->phase) {
        case TouchPhase::Began: setPressed(true); break;
        case TouchPhase::Moved:
            if (down_pressed_) {
                // A null target gives the box in the space at the top of the tree, to compare with
                // the touch's global position.
                Rectangle b = bounds(nullptr);
                bool out = touch->globalX < b.x - kDragOutMargin || touch->globalY < b.y - kDragOutMargin ||
                           touch->globalX > b.right() + kDragOutMargin || touch->globalY > b.bottom() + kDragOutMargin;
                if (out) setPressed(false);
            }
            break;
        case TouchPhase::Ended:
            // A finger that strayed too far has already cleared the pressed state, so its release
            // triggers nothing.
            if (down_pressed_) {
                setPressed(false);
                // A handler may drop the last other reference to this button; keep holds it alive
                // for the isDisposed() check and the signal after it.
                auto keep = sharedFrom(static_cast<DisplayObject*>(this));
                dispatchEventWith(Event::kTriggered, true);
                if (!isDisposed()) onTriggered.emit();
            }
            break;
        default: break;
    }
}

void Button::onDispose() {
    onTriggered.clear();
    DisplayObjectContainer::onDispose();
}

}  // namespace dugout
