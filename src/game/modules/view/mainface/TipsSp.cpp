#include "game/modules/view/mainface/TipsSp.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<TipsSp> TipsSp::create(const std::string& text) {
    auto tip = std::make_shared<TipsSp>();
    UiFactory::creatImage(tip.get(), 0, 0, UiFactory::texture("mainTipBg"));
    // The label takes the tag's whole width: a six-character tip ("有可进阶球员") stays at 18 px, where a box
    // beginning a quarter in shrank it to some 13.
    tip->text_ = UiFactory::creatTextField(tip.get(), 6, 1, 108, 28, text, 24, 0x000000, false, "center");
    tip->text_->setAutoScale(true);
    tip->text_->setWordWrap(false);
    tip->setTouchable(false);
    tip->setName("tip");
    return tip;
}

}  // namespace dugout
