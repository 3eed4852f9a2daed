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
    UiFactory::creatButton(p, 90, 356, UiFactory::texture("gamesharebtn_1"), {});
    UiFactory::creatButton(p, 370, 356, UiFactory::texture("gamesharebtn_3"), {});
}

}  // namespace dugout
