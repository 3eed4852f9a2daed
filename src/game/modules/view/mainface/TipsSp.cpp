#include "game/modules/view/mainface/TipsSp.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<TipsSp> TipsSp::create(const std::string& text) {
    auto tip = std::make_shared<TipsSp>();
    UiFactory::creatImage(tip.get(), 0, 0, UiFactory::texture("mainTipBg"));
    tip->text_ = UiFactory::creatTextField(tip.get(), 28, 1, 80, 28, text, 24, 0x000000, false);
    tip->text_->setAutoScale(true);
    tip->text_->setWordWrap(false);
    tip->setTouchable(false);
    tip->setName("tip");
    return tip;
}

}  // namespace dugout
