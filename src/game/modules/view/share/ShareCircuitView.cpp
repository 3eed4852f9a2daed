#include "game/modules/view/share/ShareCircuitView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kTitle = 101472;
constexpr double kW = 710, kH = 485;
// The share buttons' width, when their art is missing, and the room between them.
constexpr double kButtonW = 290, kButtonGap = 28;
}  // namespace

ShareCircuitView::ShareCircuitView() : BaseView(UIType::BRIO_SHARE_CIRCUIT) {
    setName("shareCircuit");
}

void ShareCircuitView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    auto message = UiFactory::creatTextField(p, 65, 150, kW - 130, 150, MESSAGE, 32, 0x1B2F52, true, "center");
    message->setName("shareCircuit.message");
    UiFactory::creatButton(p, kW - 86, 12, UiFactory::texture("containerclosebtn"),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                        }))
        ->setName("shareCircuit.close");
    // Two buttons left without an action would be dead to a tap: both share as the share prompts do, through
    // the picker of share targets, which says so where the edition cannot share. They stand side by side across
    // the foot of the well, apart and clear of its sides.
    const Callback<const Value&> share = Callback<const Value&>::bind(this, [](const Value&) {
        if (auto& sdk = GameManager::getInstance().sdkManger) sdk->share(true);
    });
    const auto first = UiFactory::texture("gamesharebtn_1"), second = UiFactory::texture("gamesharebtn_3");
    const double w1 = first ? first->width() : kButtonW, w2 = second ? second->width() : kButtonW;
    const double wellW = kW - dialog::kWellX - dialog::kWellRight;
    const double left = dialog::kWellX + (wellW - w1 - w2 - kButtonGap) / 2;
    UiFactory::creatButton(p, left, dialog::buttonY(kH), first, share)->setName("shareCircuit.friends");
    UiFactory::creatButton(p, left + w1 + kButtonGap, dialog::buttonY(kH), second, share)->setName("shareCircuit.news");
}

}  // namespace dugout
