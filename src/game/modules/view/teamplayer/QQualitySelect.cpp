/*
 * Fills each row with a centred label and a gem 14 from the left, centred in the row's height.
 */
#include "game/modules/view/teamplayer/QQualitySelect.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<QQualitySelect> QQualitySelect::create() {
    auto s = std::make_shared<QQualitySelect>();
    s->init();
    return s;
}

void QQualitySelect::createItemContent(int index, const std::string& label) {
    addRowLabel(index, label, "center");
    // Texture numbers run against the rows: row 0 takes 7 and row 7 takes 0.
    auto gem =
        UiFactory::creatImage(this, 0, 0, UiFactory::texture("player_list_postion_" + std::to_string(7 - index)));
    gem->setPosition(14, rowY(index) + (ROW_H - gem->height()) / 2);
    imgArr_.push_back(gem);
}

}  // namespace dugout
