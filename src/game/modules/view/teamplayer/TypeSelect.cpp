/*
 * Builds the selector through construction and then init, and centres the label of each row.
 */
#include "game/modules/view/teamplayer/TypeSelect.h"

namespace dugout {

std::shared_ptr<TypeSelect> TypeSelect::create() {
    auto s = std::make_shared<TypeSelect>();
    s->init();
    return s;
}

void TypeSelect::createItemContent(int index, const std::string& label) {
    addRowLabel(index, label, "center");
}

}  // namespace dugout
