#include "game/uiComponent/ButtonL.h"

#include <cstdlib>

#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/uiComponent/UiSound.h"
#include "platform/anim/Clock.h"
#include "platform/display/Touch.h"

namespace dugout {

std::int64_t uiNowMs() {
    return Clock::main().millis();
}

ButtonL::ButtonL(std::shared_ptr<Texture> up, Click click, std::string text)
    : Button(up, up), clickFun(std::move(click)), initialText_(std::move(text)) {}

std::shared_ptr<ButtonL> ButtonL::create(std::shared_ptr<Texture> up, Click click, std::string text) {
    auto b = std::make_shared<ButtonL>(std::move(up), std::move(click), std::move(text));
    b->init();
    return b;
}

void ButtonL::init() {
    listen();
    if (!initialText_.empty()) setText(initialText_);
    addEventListener(Event::kTouch, EventListener(this, &ButtonL::onTouch));
}

void ButtonL::changTexture(const std::shared_ptr<Texture>& texture) {
    setUpState(texture);
    setDownState(texture);
}

void ButtonL::setEnabled(bool value) {
    Button::setEnabled(value);
    if (!value && !refusal_.empty()) setTouchable(true);
}

void ButtonL::setRefusal(std::string text) {
    refusal_ = std::move(text);
    if (!enabled()) setTouchable(!refusal_.empty());
}

TextField& ButtonL::ensureLabel() {
    if (!label_) {
        TextFormat f;
        f.hAlign = HAlign::Center;
        f.vAlign = VAlign::Center;
        f.wordWrap = false;
        label_ = std::make_shared<TextField>(skin()->quadWidth(), skin()->quadHeight(), "", f);
        label_->setTouchable(false);
        setLabel(label_);
        layoutLabel();
    }
    return *label_;
}

void ButtonL::setText(const std::string& text) {
    ensureLabel().setText(text);
}

void ButtonL::layoutLabel() {
    if (!label_) return;
    label_->setSize(skin()->quadWidth(), skin()->quadHeight());
    label_->setPosition(offX_, offY_);
}

void ButtonL::setFontX(double x) {
    ensureLabel().setX(x);
}
void ButtonL::setFontY(double y) {
    ensureLabel().setY(y);
}
void ButtonL::setFontWidth(double w) {
    if (label_) label_->setSize(w, label_->boxHeight());
}
void ButtonL::setFontHeight(double h) {
    if (label_) label_->setSize(label_->boxWidth(), h);
}
void ButtonL::setFontFilter(std::shared_ptr<FragmentFilter> filter) {
    if (label_) label_->setFilter(std::move(filter));
}
std::shared_ptr<FragmentFilter> ButtonL::fontFilter() const {
    return label_ ? label_->filter() : nullptr;
}

void ButtonL::setTxtOfffXY(int x, int y) {
    offX_ = x;
    offY_ = y;
    ensureLabel();
    layoutLabel();
}

void ButtonL::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    if (stopTouch) event.stopPropagation();
    const Touch* touch = te->getTouch(*this);
    if (!touch) return;
    if (!enabled()) {
        if (touch->phase == TouchPhase::Ended && !refusal_.empty()) Dialogs::showToast(refusal_);
        return;
    }
    auto keep = sharedFrom(static_cast<DisplayObject*>(this));
    if (touch->phase == TouchPhase::Began) {
        pressTime_ = uiNowMs();
        pressX_ = static_cast<int>(touch->globalX / Core::scale);
        pressY_ = static_cast<int>(touch->globalY / Core::scale);
        UiSound::play("button_sound");
        if (touchDownFun) touchDownFun(id);
    } else if (touch->phase == TouchPhase::Ended) {
        std::int64_t elapsed = uiNowMs() - pressTime_;
        if (elapsed < 1000) {
            int dx = std::abs(static_cast<int>(touch->globalX / Core::scale - pressX_));
            int dy = std::abs(static_cast<int>(touch->globalY / Core::scale - pressY_));
            if (dx < 20 && dy < 20 && clickFun) clickFun(id);
        }
        if (!isDisposed() && touchUpFun) touchUpFun(*this);
    }
}

void ButtonL::onDispose() {
    removeEventListeners(Event::kTouch);
    clickFun.reset();
    touchDownFun.reset();
    touchUpFun.reset();
    Button::onDispose();
}

}  // namespace dugout
