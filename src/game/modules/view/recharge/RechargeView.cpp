/*
 * Builds the three pack buttons and passes a tapped pack on to the payment. The pack's number
 * travels as the button's value: initView attaches 1, 2 or 3, onPack gets it back, and purchaseOf
 * turns it into the amount and product id given to the SDK manager.
 */
#include "game/modules/view/recharge/RechargeView.h"

#include <algorithm>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {

// Indexed by pack number less one, so pack 2 costs "10". The amounts are text and go into the
// purchase as such.
constexpr const char* kAmounts[] = {"5", "10", "20"};
constexpr double kPackW = 300, kPackY = 170, kPackGap = 40;

}  // namespace

RechargeView::RechargeView() : BaseView(UIType::RECHARGE_VIEW) {
    setName("recharge");
    addAtlas("rechargeResource");
}

// The two Thai editions share one prefix and all others get the second. The pack's number is
// appended directly, so any separator has to be part of the prefix.
std::string RechargeView::productPrefix(int edition) {
    bool th = edition == Config::PLATFORM_OSTREL_TH_AND || edition == Config::PLATFORM_OSTREL_TH_IOS;
    return th ? "product_mosk_pack" : "product_verdalo_";
}

// The pack is not range-checked: it must be 1 to 3, since it indexes kAmounts.
Value RechargeView::purchaseOf(int pack) {
    return Value::object(
        {{"amt", kAmounts[pack - 1]}, {"goodId", productPrefix(Config::PLATFORM_ID) + std::to_string(pack)}});
}

void RechargeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("rechargeBg"));
    // Headed as the other recharge screen is, between the top bar and the packs.
    UiFactory::creatImage(this, 494, 96, UiFactory::texture("rechargeTitleIcon"));
    UiFactory::creatTextField(this, 556, 92, 120, 56, "充值", 40, 0xFFF4B0, true)->setName("title");
    // Where the window cuts the stage's sides the packs close up so that all three stay whole in it.
    const double gap = std::min(kPackGap, (Core::rightEdge(1136 - 8) - Core::leftEdge(8) - 3 * kPackW) / 2);
    // Centres the row on the 1136 wide stage. With the full gap of 40 the row is 980 wide and
    // starts at 78, putting the packs at 78, 418 and 758; a gap of 30 would start it at 88.
    const double left = (1136 - 3 * kPackW - 2 * gap) / 2;
    for (int pack = 1; pack <= 3; ++pack) {
        UiFactory::creatButton(this, left + (pack - 1) * (kPackW + gap), kPackY,
                               UiFactory::texture("rechargeBtn" + std::to_string(pack)),
                               ButtonL::Click(this, &RechargeView::onPack), {}, Value(pack))
            ->setName("pack" + std::to_string(pack));
    }
    UiFactory::creatButton(this, Core::leftEdge(20), 540, UiFactory::texture("funBtn_main"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                                }))
        ->setName("main");
    // Added after the background and buttons, so the bar lies above them; its position and
    // contents are set anew whenever the screen is built.
    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();
}

void RechargeView::onPack(const Value& id) {
    if (gm.sdkManger) gm.sdkManger->recharge(purchaseOf(static_cast<int>(id.asInt())));
}

}  // namespace dugout
