/*
 * Turns a touch on an underlined text into a click that passes the link's id to clickFun. Links
 * have to come from create, since the constructor alone attaches no touch listener. onTouch stores
 * the time and place of the press and judges the release against them.
 */
#include "game/uiComponent/TextButtonL.h"

#include <cstdlib>

#include "game/core/Core.h"
#include "game/uiComponent/ButtonL.h"
#include "platform/display/Touch.h"

namespace dugout {

TextButtonL::TextButtonL(double width, double height, const std::string& text, const std::string& font, float size,
                         std::uint32_t color, bool bold)
    : TextField(width, height, text) {
    TextFormat f = format();
    f.style.font = font;
    f.style.size = size;
    f.style.color = color;
    f.style.bold = bold;
    f.style.underline = true;
    setFormat(f);
}

std::shared_ptr<TextButtonL> TextButtonL::create(double width, double height, const std::string& text,
                                                 const std::string& font, float size, std::uint32_t color, bool bold) {
    auto b = std::make_shared<TextButtonL>(width, height, text, font, size, color, bold);
    // The listener is built from the shared pointer, which does not exist yet inside the
    // constructor.
    b->addEventListener(Event::kTouch, EventListener(b, &TextButtonL::onTouch));
    return b;
}

void TextButtonL::onTouch(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    const Touch* touch = te->getTouch(*this);
    if (!touch) return;
    if (touch->phase == TouchPhase::Began) {
        pressTime_ = uiNowMs();
        // Dividing by Core::scale keeps the drift limit the same at any scale: at scale 2 a finger
        // may move 38 screen pixels, 19 design pixels, and still click.
        pressX_ = static_cast<int>(touch->globalX / Core::scale);
        pressY_ = static_cast<int>(touch->globalY / Core::scale);
    } else if (touch->phase == TouchPhase::Ended && uiNowMs() - pressTime_ < 500) {
        int dx = std::abs(static_cast<int>(touch->globalX / Core::scale - pressX_));
        int dy = std::abs(static_cast<int>(touch->globalY / Core::scale - pressY_));
        if (dx < 20 && dy < 20 && clickFun) clickFun(id);
    }
}

void TextButtonL::onDispose() {
    clickFun.reset();
    TextField::onDispose();
}

}  // namespace dugout
