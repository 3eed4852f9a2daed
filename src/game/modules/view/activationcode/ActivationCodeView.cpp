/*
 * Shows the dialog where a player types a gift code and sends it to the activity service. onOk
 * stops an empty input with a message and otherwise sends the code; the dialog stays open until
 * onRedeemed receives the reply, announces the gift and closes it. Cancel closes it without
 * sending anything.
 */
#include "game/modules/view/activationcode/ActivationCodeView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/UiFactory.h"
#include "services/ActivityService.h"

namespace dugout {

namespace {
constexpr double kW = 710, kH = 485;
}  // namespace

ActivationCodeView::ActivationCodeView() : BaseView(UIType::ACTIVATION_CODE_VIEW) {
    setName("activationCode");
}

void ActivationCodeView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.7, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kW, kH);
    // The parts below are children of the panel, so their positions count from its corner, not
    // from the stage's.
    auto* c = panel.get();
    dialog::title(*c, kW, "激活码兑换");
    UiFactory::creatTextField(c, 60, 128, kW - 120, 40, "请输入32位激活码", 26, 0x4D6380, false, "center");
    UiFactory::creatTextField(c, 70, 212, 110, 44, "激活码", 28, 0x1B2F52, true);
    UiFactory::creatQuad(c, 180, 206, kW - 250, 52, 1, 0xFFFFFF);
    input_ = UiFactory::creatTextInput(c, 190, 212, kW - 270, 40, 24, 0x1B2333);
    input_->setName("code");
    UiFactory::creatQuad(c, 180, 258, kW - 250, 3, 1, 0x2F7FE0);  // the underline
    auto cancel =
        UiFactory::creatScale3Button(c, 90, dialog::buttonY(kH), "buttonImg1",
                                     Callback<int>(this, &ActivationCodeView::onCancel), 220, "取消", -1, 0x1B2F52);
    cancel->setName("cancel");
    // At 710 - 90 - 220 = 400 the button mirrors Cancel, which spans 90 to 310, leaving 90 units
    // between them.
    auto ok = UiFactory::creatScale3Button(c, kW - 90 - 220, dialog::buttonY(kH), "buttonImg2",
                                           Callback<int>(this, &ActivationCodeView::onOk), 220, "确定", -1, 0xFFFFFF);
    ok->setName("ok");
}

void ActivationCodeView::onCancel(int) {
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

void ActivationCodeView::onOk(int) {
    const std::string code = input_->text();
    // Only an empty input is stopped here; the 32 characters named in the hint are not checked, so
    // a code of another length is sent too.
    if (code.empty()) {
        UpClew::addClew("请输入激活码！");
        return;
    }
    // Sent as typed: the server alone judges a code.
    if (NetManager::activityService) {
        NetManager::activityService->getCodeGift(Value(code),
                                                 ServiceManager::Reply(this, &ActivationCodeView::onRedeemed));
    }
}

// Runs when the service answers getCodeGift; it reads nothing from the reply and closes the view
// by its own id.
void ActivationCodeView::onRedeemed(const Value&) {
    UpClew::addClew("兑换成功，已发放到礼包中心！");
    if (gm.viewManager) gm.viewManager->closeView(viewId);
}

}  // namespace dugout
