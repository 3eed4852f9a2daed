#include "game/modules/view/slot/SlotSpecView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {
constexpr TextId kTitle{102611}, kRules{50000140}, kCancel{100355}, kOk{100451};
}

SlotSpecView::SlotSpecView() : BaseView(UIType::SLOT_SPC_PANEL) {
    setName("slotSpec");
    // Opened over the feature's main screen, it shares that screen's atlas; listed here too, it can also
    // be opened on its own.
    addAtlas("slotMainInfo");
    isDestroyAts = true;
}

void SlotSpecView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition((1136 - kW) / 2, (640 - kH) / 2);
    addChild(panel);
    auto* p = panel.get();
    UiFactory::creatImage(p, 0, 0, UiFactory::texture("slotDialogBg"), false, kW, kH);
    auto leave = [this] {
        if (gm.viewManager) gm.viewManager->closeView(UIType::SLOT_SPC_PANEL);
    };
    UiFactory::creatButton(p, kW - 76, 8, UiFactory::texture("closeBtn"), ButtonL::Click::bind(this, leave))
        ->setName("close");
    // The slot machine's dialogs stand on its own maroon panel, whose gold title is centred on the panel's
    // crest band rather than written in a white title strip.
    UiFactory::creatTextField(p, 0, 30, kW, 44, LanguageBag::getWords(kTitle), 32, 0xFFE27A, true, "center");
    auto rules = UiFactory::creatTextField(p, 60, 96, kW - 120, 240, LanguageBag::getWords(kRules), 22, 0xFFFFFF);
    rules->setWordWrap(true);
    rules->setLeading(6);
    dialog::cancelButton(*p, 110, 370, 200, Callback<int>::bind(this, leave), LanguageBag::getWords(kCancel))
        ->setName("cancel");
    UiFactory::creatScale3Button(p, kW - 310, 370, "buttonImg2", Callback<int>::bind(this, leave), 200,
                                 LanguageBag::getWords(kOk))
        ->setName("ok");
}

}  // namespace dugout
