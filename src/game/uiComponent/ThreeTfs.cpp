/*
 * Builds three text fields side by side and places the second and third by the measured width of
 * the text before them, doing so again when the middle text changes.
 */
#include "game/uiComponent/ThreeTfs.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<ThreeTfs> ThreeTfs::create(const std::string& text1, const std::string& text2, const std::string& text3,
                                           float size, std::uint32_t color1, std::uint32_t color2, std::uint32_t color3,
                                           double fieldHeight) {
    auto row = std::make_shared<ThreeTfs>();
    const std::string* texts[3] = {&text1, &text2, &text3};
    std::uint32_t colors[3] = {color1, color2, color3};
    for (int i = 0; i < 3; ++i) {
        auto tf = UiFactory::creatTextField(row.get(), 0, 0, i == 0 ? 600 : 100, fieldHeight, *texts[i], size,
                                            colors[i], true, "left");
        tf->setVAlign(VAlign::Top);
        tf->setWordWrap(false);
        row->fields_[i] = tf;
    }
    row->layout(0);
    return row;
}

void ThreeTfs::layout(double gap) {
    // The drawn text counts, not the box: the first field is far wider than its caption.
    for (int i = 1; i < 3; ++i) {
        TextField& prev = *fields_[i - 1];
        Rectangle tb = prev.textBounds();
        // Each x builds on the one just set, so the loop has to run left to right: a text drawn
        // from 0 to 80 in a field at x 10 puts its neighbour at 95 with a gap of 5.
        fields_[i]->setX(prev.x() + tb.x + tb.width + gap);
    }
}

void ThreeTfs::setTxt2(const std::string& text) {
    fields_[1]->setText(text);
    layout(5);
}

}  // namespace dugout
