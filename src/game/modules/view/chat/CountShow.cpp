/*
 * Draws a count on a stretchable background. build() leaves the badge hidden, and update() writes
 * the label, then fits text box and background to one width.
 */
#include "game/modules/view/chat/CountShow.h"

#include <algorithm>

#include "game/uiComponent/UiFactory.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Texture.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr double kMinWidth = 81, kPadding = 45, kHeight = 40;
}

std::shared_ptr<CountShow> CountShow::create() {
    auto c = std::make_shared<CountShow>();
    c->build();
    return c;
}

std::string CountShow::label(int value) {
    // The division drops the remainder: 999 stays 999, and 1999 reads 1K.
    const int thousands = value / 1000;
    return thousands > 0 ? std::to_string(thousands) + "K" : std::to_string(value);
}

void CountShow::build() {
    setTouchable(false);
    if (auto t = UiFactory::texture("countShow_bg")) {
        bg_ = UiFactory::creatScale3Image(t, 20, std::max(1.0, t->width() - 40));
        addChild(bg_);
    }
    text_ = UiFactory::creatTextField(this, 0, 2, kMinWidth, kHeight - 4, "", 22, 0xFFFFFF, true, "center");
    setVisible(false);
}

void CountShow::update(int value) {
    setVisible(true);
    text_->setText(label(value));
    if (value == 0) setVisible(false);
    // The badge grows with its text, never narrower than its two rounded ends need.
    text_->setWidth(400);
    // Measured in the 400 wide box, so the last width cannot limit it: a text 20 wide gives the
    // minimum of 81, one 50 wide gives 95.
    const double width = std::max(kMinWidth, text_->textWidth() + kPadding);
    text_->setWidth(width);
    if (bg_) bg_->setWidth(width);
}

}  // namespace dugout
