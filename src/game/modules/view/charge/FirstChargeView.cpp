/*
 * Lays out the first-charge offer and wires its three buttons; the screen keeps no state of its
 * own and asks the server for nothing here. Everything is placed on a stage 1136 wide, and
 * children added later are drawn over earlier ones. The buttons hand control to the view manager
 * or the payment kit, and a press does nothing if that manager is absent.
 */
#include "game/modules/view/charge/FirstChargeView.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/charge/NextVipLine.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {

// The VIP progress line sits between the offer and the button row at 540.
constexpr double kLineY = 478;

}  // namespace

// The atlas is named here, ahead of initView, which looks its pictures up by name.
FirstChargeView::FirstChargeView() : BaseView(UIType::FIRSTCHARGE_VIEW) {
    setName("firstCharge");
    addAtlas("FirstChargeResource");
    isDestroyAts = true;
}

void FirstChargeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("firstBg"));
    UiFactory::creatImage(this, (1136 - 560) / 2, 70, UiFactory::texture("firstchargeImg3"));
    UiFactory::creatImage(this, 40, 160, UiFactory::texture("firstchargeImg5"));
    // A scale of -1 flips the picture about its left edge, so it reaches leftwards from x = 1096
    // and leaves the same 40 margin as its twin on the left.
    auto mirrored = UiFactory::creatImage(this, 1136 - 40, 160, UiFactory::texture("firstchargeImg5"));
    mirrored->setScaleX(-1);
    // The offer is 640 wide and centred, so offerX is 248. The icon then spans 288 to 408 and the
    // texts start at 428, 20 to its right.
    const double offerX = (1136 - 640) / 2, offerY = 170;
    UiFactory::creatImage(this, offerX, offerY, UiFactory::texture("firstchargeImg1"));
    UiFactory::creatImage(this, offerX + 40, offerY + 90, UiFactory::texture("mainmoneyicon"), false, 120, 120);
    UiFactory::creatTextField(this, offerX + 180, offerY + 70, 420, 60, "首次充值任意金额", 40, 0xFFF4B0, true);
    UiFactory::creatTextField(this, offerX + 180, offerY + 140, 420, 60, "即享双倍点券返还", 40, 0xFFD34D, true);
    UiFactory::creatTextField(this, offerX + 180, offerY + 210, 420, 40, "更有贵族特权等你来拿", 26, 0xE8DDFF);

    NextVipLine::add(*this, kLineY);

    UiFactory::creatButton(this, Core::leftEdge(20), 540, UiFactory::texture("funBtn_main"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                                }))
        ->setName("main");
    UiFactory::creatButton(this, 1136 / 2 - 300, 540, UiFactory::texture("firstchargeImg6"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // No offer is chosen on this screen, so the payment
                                                    // gets a plain true where the iOS screen passes the
                                                    // picked offer's fields.
                                                    if (gm.sdkManger) gm.sdkManger->recharge(Value(true));
                                                }))
        ->setName("pay");
    UiFactory::creatButton(this, 1136 / 2 + 20, 540, UiFactory::texture("firstchargeImg2"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openBuiltView(UIType::VIP_VIEW);
                                                }))
        ->setName("vip");

    // Added last, so the club's bar lies over the background and the offer; it is refreshed once
    // it is in place.
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
}

}  // namespace dugout
