/*
 * Shows an integer and moves it towards a new target in equal steps. setValue picks the step and
 * the colour and joins the main juggler; each advanceTime then shows the next number, until the
 * target is reached and stopCounting leaves the juggler. target_ is what value reports at once,
 * while shown_ trails behind it.
 */
#include "game/uiComponent/TextfieldWithAnimation.h"

#include <cstdlib>
#include <stdexcept>

#include "game/gameConfigData/LanguageBag.h"
#include "platform/anim/Juggler.h"

namespace dugout {

TextfieldWithAnimation::TextfieldWithAnimation(double width, double height, const std::string& text,
                                               const std::string& font, float size, std::uint32_t color, bool bold)
    : TextField(width, height, text), addColor_(color), decreaseColor_(color), commonColor_(color) {
    // The qualifier is needed because this class's format(int) hides the inherited format.
    TextFormat f = TextField::format();
    f.style.font = font;
    f.style.size = size;
    f.style.color = color;
    f.style.bold = bold;
    f.hAlign = HAlign::Right;
    setFormat(f);
}

void TextfieldWithAnimation::setText(std::string) {
    throw std::logic_error(LanguageBag::getWords(50000337));
}

std::string TextfieldWithAnimation::format(int v) const {
    std::string digits = std::to_string(v);
    if (wordSpacing_.empty()) return digits;
    std::string out;
    for (char c : digits) {
        out += c;
        out += wordSpacing_;
    }
    // With a space as the spacing, 123 has become "1 2 3 " here, and this drops the last space.
    out.pop_back();
    return out;
}

void TextfieldWithAnimation::showValue(int v) {
    shown_ = v;
    TextField::setText(format(v));
}

void TextfieldWithAnimation::setValue(int v) {
    if (v == target_) return;
    // A target of 0 counts as having no value yet, so the next number appears without counting.
    if (target_ == 0) {
        stopCounting();
        target_ = v;
        setColor(commonColor_);
        showValue(v);
        return;
    }
    if (counting_) {
        stopCounting();
        showValue(target_);
    }
    // From 100 to 400 the step is 5 and the count takes 60 frames; from 10 to 40 the division
    // gives 0, so the step becomes 1 and the count takes 30.
    step_ = (v - shown_) / 60;
    if (step_ == 0) step_ = v > shown_ ? 1 : -1;
    setColor(step_ > 0 ? addColor_ : decreaseColor_);
    target_ = v;
    counting_ = true;
    if (!juggler()) Juggler::main().add(sharedFrom(this));
}

void TextfieldWithAnimation::advanceTime(double) {
    if (!counting_) return;
    if (std::abs(target_ - shown_) <= std::abs(step_)) {
        stopCounting();
        setColor(commonColor_);
        showValue(target_);
        return;
    }
    showValue(shown_ + step_);
}

void TextfieldWithAnimation::stopCounting() {
    counting_ = false;
    if (juggler()) juggler()->remove(this);
}

void TextfieldWithAnimation::stopAnimation() {
    stopCounting();
    setColor(commonColor_);
    showValue(target_);
}

void TextfieldWithAnimation::onDispose() {
    stopCounting();
    TextField::onDispose();
}

}  // namespace dugout
