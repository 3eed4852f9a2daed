/*
 * Turns touch phases into a press that subclasses complete through onPressed() and onReleased().
 * The down flag is set when a touch begins and cleared by a release, a long drag or a change of
 * the enabled state, and a release counts only while it is set. Skin and label live in mContents,
 * so scaling and fading that one sprite changes the look and leaves the button's own coordinates
 * alone.
 */
#include "game/uiComponent/PressButton.h"

#include <algorithm>

#include "game/core/Dialogs.h"

namespace dugout {

void PressButton::setEnabled(bool value) {
    enabled_ = value;
    mContents->setAlpha(value ? 1 : alphaWhenDisabled_);
    // A press under way is dropped, so a button disabled and enabled again under the finger does
    // not fire on release.
    resetPress();
}

void PressButton::setRefusal(std::string text) {
    refusal_ = std::move(text);
    // The subclass's own rule for touches, now that a disabled button may answer.
    if (!enabled_) setEnabled(false);
}

void PressButton::resetPress() {
    down_ = false;
    mContents->setScale(1);
    mContents->setPosition(0, 0);
}

// The label is made here but not added to the contents; setText() does that. Font setters may
// therefore run before there is any text.
TextField& PressButton::ensureLabel() {
    if (!label_) {
        TextFormat f;
        f.style.font = "Verdana";
        f.style.size = 12;
        f.style.color = 0x000000;
        f.hAlign = HAlign::Center;
        f.vAlign = VAlign::Center;
        f.autoScale = true;
        f.wordWrap = false;
        label_ = std::make_shared<TextField>(textBounds_.width, textBounds_.height, "", f);
        label_->setTouchable(false);
        placeLabel();
    }
    return *label_;
}

void PressButton::placeLabel() {
    if (!label_) return;
    label_->setPosition(textBounds_.x, textBounds_.y + labelOffsetY());
    label_->setSize(textBounds_.width, textBounds_.height);
}

void PressButton::setText(const std::string& text) {
    if (text.empty()) {
        if (label_) {
            label_->setText("");
            // The label leaves the contents but is kept, so the next text appears with the same
            // font and colour.
            mContents->removeChild(label_.get());
        }
        return;
    }
    ensureLabel().setText(text);
    if (label_->rawParent() != mContents.get()) mContents->addChild(label_);
    placeLabel();
}

void PressButton::setFontName(const std::string& name) {
    ensureLabel().setFontName(name);
    placeLabel();
}
void PressButton::setFontSize(float size) {
    ensureLabel().setFontSize(size);
    placeLabel();
}
void PressButton::setFontColor(std::uint32_t rgb) {
    ensureLabel().setColor(rgb);
    placeLabel();
}
void PressButton::setFontBold(bool bold) {
    ensureLabel().setBold(bold);
    placeLabel();
}
void PressButton::setTextHAlign(HAlign a) {
    ensureLabel().setHAlign(a);
    placeLabel();
}
void PressButton::setTextVAlign(VAlign a) {
    ensureLabel().setVAlign(a);
    placeLabel();
}
void PressButton::setTextBounds(const Rectangle& r) {
    textBounds_ = r;
    placeLabel();
}

void PressButton::listenTouches() {
    addEventListener(Event::kTouch, EventListener(this, &PressButton::handleTouch));
}

void PressButton::handleTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* touch = te->getTouch(*this);
    // Subclasses see the event even when it holds no touch on this button or the button is
    // disabled.
    onTouchEvent(event, touch);
    if (!touch) return;
    if (!enabled_) {
        if (touch->phase == TouchPhase::Ended && !refusal_.empty()) Dialogs::showToast(refusal_);
        return;
    }
    // Keeps the button alive to the end of this method, since a hook may lead to its removal.
    auto keep = sharedFrom(static_cast<DisplayObject*>(this));
    switch (touch->phase) {
        case TouchPhase::Began:
            if (down_) break;
            if (const DisplayObject* skin = skinObject()) {
                double s = scaleWhenDown_;
                mContents->setScale(s);
                // Shifts the contents so that they shrink about the skin's centre: a skin 200 wide
                // at 0.9 moves right by 0.05 * 200 = 10.
                mContents->setPosition((1 - s) / 2 * skin->width(), (1 - s) / 2 * skin->height());
            }
            down_ = true;
            onPressed(*touch);
            break;
        case TouchPhase::Moved:
            if (down_) {
                // The button's own edges, not those of its shrunk contents.
                const DisplayObject* skin = skinObject();
                Point a = localToGlobal({0, 0});
                // Opposite corners in stage space; the min and max below allow for a mirrored
                // button, whose corners change sides.
                Point b = localToGlobal({skin ? skin->width() : 0, skin ? skin->height() : 0});
                double m = dragOutMargin();
                // With a margin of 20 and a right edge at 300, 320 keeps the press and 321 lets it
                // go. Coming back does not restore it, as only a new touch sets the flag.
                if (touch->globalX < std::min(a.x, b.x) - m || touch->globalY < std::min(a.y, b.y) - m ||
                    touch->globalX > std::max(a.x, b.x) + m || touch->globalY > std::max(a.y, b.y) + m)
                    resetPress();
            }
            break;
        case TouchPhase::Ended:
            if (down_) {
                // The press is cleared first, so the hook finds the button up and at full size.
                resetPress();
                onReleased(*touch);
            }
            break;
        default: break;
    }
}

}  // namespace dugout
