/*
 * Builds a complete dialog inside one sprite and takes it from the opening effect to removal. show
 * adds the dimming layer, panel, text and button as new children, so a second call on the same
 * object would stack another set on the first. The OK button leads to close, and onClosed takes
 * the sprite off its parent when the closing effect calls back.
 */
#include "game/modules/view/alert/ConsumeAlert.h"

#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

void ConsumeAlert::show(const std::string& info, const std::string& title) {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, 710, 485);
    UiFactory::creatQuad(panel_.get(), 38, 340, 634, 105, 0.5, 0xB9D4E0);
    dialog::title(*panel_, 710, title);
    textFiled = UiFactory::creatTextField(panel_.get(), 65, 96, 580, 250, info, 28, 0x333333, false, "left");
    textFiled->setLeading(5);
    textFiled->setAutoScale(true);
    okBtn = UiFactory::creatScale3Button(panel_.get(), (710 - 330) / 2, 356, "buttonImg2",
                                         Callback<int>(this, &ConsumeAlert::close), 330, LanguageBag::getWords(100451),
                                         1, 0xFFFFFF);
    EffectUtile::openViewEffect1(sharedFrom(this));
}

void ConsumeAlert::close(int) {
    // Before show there is no panel, and close does nothing.
    if (panel_) EffectUtile::closeViewEffect1(panel_, Callback<>(this, &ConsumeAlert::onClosed));
}

void ConsumeAlert::onClosed() {
    removeFromParent();
}

}  // namespace dugout
