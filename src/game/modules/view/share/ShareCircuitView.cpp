#include "game/modules/view/share/ShareCircuitView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr int kTitle = 101472;
constexpr double kW = 710, kH = 485;
}  // namespace

ShareCircuitView::ShareCircuitView() : BaseView(UIType::BRIO_SHARE_CIRCUIT) {
    setName("shareCircuit");
}

void ShareCircuitView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel.get();
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    UiFactory::creatTextField(p, 65, 110, 580, 150, "", 28, 0x000000, false, "center");
    UiFactory::creatButton(p, kW - 86, 12, UiFactory::texture("containerclosebtn"),
                           Callback<const Value&>::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.viewManager) gm.viewManager->closeView(viewId);
                                                        }))
        ->setName("shareCircuit.close");
    // The two share buttons side by side across the foot of the well, apart and clear of its sides.
    const auto first = UiFactory::texture("gamesharebtn_1"), second = UiFactory::texture("gamesharebtn_3");
    const double w1 = first ? first->width() : 0, w2 = second ? second->width() : 0;
    const double wellW = kW - dialog::kWellX - dialog::kWellRight, gap = (wellW - w1 - w2) / 3;
    UiFactory::creatButton(p, dialog::kWellX + gap, dialog::buttonY(kH), first, {});
    UiFactory::creatButton(p, dialog::kWellX + 2 * gap + w1, dialog::buttonY(kH), second, {});
}

}  // namespace dugout
