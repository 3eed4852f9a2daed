/*
 * Maps between filter rows, the qualities they stand for and the gems drawn beside them.
 */
#include "game/modules/view/teamplayer/QualitySelect.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<QualitySelect> QualitySelect::create() {
    auto s = std::make_shared<QualitySelect>();
    s->init();
    return s;
}

// No input from 0 up gives 1, which is why itemParam() has no row for 1.
int QualitySelect::getDisplayQuality(int quality) {
    switch (quality) {
        case 1: return 0;
        case 6: return 5;
        case 7: return 6;
        case 8: return 7;
        default: return quality;
    }
}

int QualitySelect::itemParam(int index) const {
    static constexpr int values[] = {-1, 7, 6, 5, 4, 3, 2, 0};
    return index >= 0 && index < 8 ? values[index] : -2;
}

void QualitySelect::createItemContent(int index, const std::string& label) {
    addRowLabel(index, label, "left");
    // The gem number is not the row's quality: row 1 stands for 7 but draws gem 6, and row 6
    // stands for 2 but draws gem 1.
    auto gem =
        UiFactory::creatImage(this, 0, 0, UiFactory::texture("player_list_postion_" + std::to_string(7 - index)));
    gem->setPosition(ROW_W - gem->width() - 12, rowY(index) + (ROW_H - gem->height()) / 2);
    imgArr_.push_back(gem);
}

}  // namespace dugout
