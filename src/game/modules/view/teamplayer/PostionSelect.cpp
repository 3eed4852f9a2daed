/*
 * Fills each row of the position filter with its label at the left and a short code at the right.
 * The codes stand in the row order that positionOfRow() relies on, so the two must change
 * together.
 */
#include "game/modules/view/teamplayer/PostionSelect.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<PostionSelect> PostionSelect::create() {
    auto s = std::make_shared<PostionSelect>();
    s->init();
    return s;
}

void PostionSelect::createItemContent(int index, const std::string& label) {
    static constexpr const char* codes[] = {"ALL", "ST", "M", "B", "GK"};
    addRowLabel(index, label, "left");
    // A row beyond the five codes keeps its label but gets no code.
    if (index < 0 || index >= 5) return;
    auto code = UiFactory::creatTextField(this, ROW_W - 70, rowY(index), 58, ROW_H, codes[index], TEXT_SIZE, 0xFFFFFF,
                                          true, "right");
    imgArr_.push_back(code);
}

}  // namespace dugout
