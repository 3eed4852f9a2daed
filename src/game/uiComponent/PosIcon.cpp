/*
 * Builds a badge from a plate picture and a centred text, starting with plate 1 and position 1
 * until setPosAndColor() changes both.
 */
#include "game/uiComponent/PosIcon.h"

#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<PosIcon> PosIcon::create() {
    auto icon = std::make_shared<PosIcon>();
    icon->plate_ = UiFactory::creatImage(icon.get(), 0, 0, UiFactory::texture("pkinfoq_1"));
    icon->text_ = UiFactory::creatTextField(icon.get(), 2, 0, 29, 24, LanguageBag::getPostionStr(1), 24, 0xFFFFFF,
                                            false, "center");
    return icon;
}

void PosIcon::setPosAndColor(int position, int colorIndex) {
    // A colour index without a texture keeps the plate shown before, while the letters still
    // change.
    if (auto t = UiFactory::texture("pkinfoq_" + std::to_string(colorIndex))) plate_->setTexture(t);
    text_->setText(LanguageBag::getPostionStr(position));
}

}  // namespace dugout
