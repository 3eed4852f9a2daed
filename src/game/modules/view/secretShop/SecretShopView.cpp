/*
 * Lays out the shop and moves offers between the server and the slots. The first load and a
 * refresh by the lever both end in onList, which replaces the offers, updates the refresh price
 * and refills the slots. A purchase goes from a slot through onBuy to the server, and its reply
 * closes all slots in onBought. Replies are bound to the view and use its slots, lever and cost
 * text, so these must exist before the first request.
 */
#include "game/modules/view/secretShop/SecretShopView.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/secretShop/ActivityMysteryShopTeam.h"
#include "game/modules/view/secretShop/PullRod.h"
#include "game/modules/view/secretShop/SecretPropItem.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/text/TextField.h"
#include "services/ActivityService.h"

namespace dugout {

namespace {
constexpr TextId kTitle{600000120};
constexpr TextId kRefreshCost{600000122};
constexpr TextId kBought{105701};
constexpr double kSlotsX = 96, kSlotsY = 210, kBarY = 556, kPanelW = 150, kSeatW = 110;
}  // namespace

// Gives the fallback when no shop event is active or its configuration lacks the price. The caller
// passes the lever's present price, so the last known one stays in force, at first the lever's
// default of 20.
int SecretShopView::refreshCost(int fallback) {
    auto config = ActivityConfigCofObj::getActiveConfig(ActivityConfig::ACTIVITY_MYSTERY_SHOP_EVENT);
    if (!config || !config->activityConfig.has("refreshPerTime")) return fallback;
    return config->activityConfig["refreshPerTime"].asInt();
}

SecretShopView::SecretShopView() : BaseView(UIType::SECRET_SHOP) {
    setName("secretShop");
    addAtlas("secretShopResource");
    addAtlas("newCard");
    isDestroyAts = true;
}

void SecretShopView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("secretShopBg"), false, 1136, 640);
    UiFactory::creatImage(this, Core::leftEdge(100), 86, UiFactory::texture("secretShopLogo"), false, 96, 96);
    UiFactory::creatTextField(this, Core::leftEdge(204), 108, 400, 56, LanguageBag::getWords(kTitle), 44, 0xFFE27A,
                              true);

    // The six slots and the lever beside them fill the stage from 96 to the seat's right end at 1056, the
    // cost panel over the lever reaching 20 further. Where the window cuts the stage's sides, the slots move in
    // from the left edge and the lever in from the right, closer to the slots, the cost panel ending with the
    // seat above the last slot's right part.
    const double slotsX = std::max(kSlotsX, Core::leftEdge(14));
    const double seatX = std::min(kSlotsX + kSlots * kSlotPitch + 34, Core::rightEdge(1136 - 14 - kSeatW));
    // The panel is 40 wider than the seat, so it has a limit of its own. In a window that cuts
    // nothing, the seat stands at 946 and the panel at 926, the smaller of 926 and 972, and ends
    // at 1076.
    const double panelX = std::min(seatX - 20, Core::rightEdge(1136 - 14) - kPanelW);
    for (int k = 0; k < kSlots; ++k) {
        auto slot = SecretPropItem::create();
        slot->setName("slot" + std::to_string(k));
        slot->setPosition(slotsX + k * kSlotPitch, kSlotsY);
        slot->onBuyTouchFunction = Callback<SecretPropItem&>(this, &SecretShopView::onBuy);
        addChild(slot);
        // Kept in the order of the stage, because onList matches slots and offers by index. Until
        // the list arrives the slots hold no offer and cannot be bought from.
        slots_[static_cast<std::size_t>(k)] = slot;
    }

    UiFactory::creatImage(this, panelX, 100, UiFactory::texture("secretShopRefreshBg"), false, kPanelW, 84)
        ->setName("costPanel");
    cost_ = UiFactory::creatTextField(this, panelX + 8, 124, kPanelW - 16, 36, "", 22, 0xFFFFFF, true, "center");
    cost_->setName("cost");
    cost_->setAutoScale(true);
    UiFactory::creatImage(this, seatX, 430, UiFactory::texture("secretShopSeat"), false, kSeatW, 60)->setName("seat");
    lever_ = PullRod::create();
    lever_->setPosition(seatX + 20, 200);
    // The lever calls this after its animation has run to the end, so the refresh is requested
    // then and not at the tap.
    lever_->onPullFunction = Callback<>(this, &SecretShopView::onPull);
    addChild(lever_);

    UiFactory::creatButton(this, Core::leftEdge(20), kBarY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    // The view to return to is looked up at the tap, not
                                                    // when the shop is built.
                                                    if (gm.viewManager)
                                                        gm.viewManager->openView(gm.viewManager->lastOpenViewId);
                                                }))
        ->setName("back");
    UiFactory::creatButton(this, Core::leftEdge(120), kBarY, UiFactory::texture("secretShopResource_rule"),
                           ButtonL::Click::bind(this, [this](const Value&) { showRules(); }))
        ->setName("rules");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // Asked for last, as onList uses the slots, the lever and the cost text without checking them.
    // Without the service the screen stays with empty slots and no price.
    if (NetManager::activityService)
        NetManager::activityService->getActivityMysteryShops(ServiceManager::Reply(this, &SecretShopView::onList));
}

void SecretShopView::onList(const Value& reply) {
    entries_.clear();
    for (const auto& e : reply["rsp"]["list"].elements()) entries_.push_back(ActivityMysteryShopTeam::getData(e));
    // The lever gets the price before the text is written from it, so the panel shows the same
    // number that a tap on the ball checks and asks about.
    lever_->refreshNeed = refreshCost(lever_->refreshNeed);
    cost_->setText(LanguageBag::getWords(kRefreshCost, {Value(lever_->refreshNeed)}));
    // Six slots from the list's first six; a shorter list leaves the rest empty and unbuyable.
    for (std::size_t k = 0; k < slots_.size(); ++k) slots_[k]->setProp(k < entries_.size() ? entries_[k] : nullptr);
}

void SecretShopView::onBuy(SecretPropItem& slot) {
    // Without an offer or a service nothing is sent. The currency goes along with the offer's id,
    // and the slots are closed later, by the reply.
    if (!slot.amst || !NetManager::activityService) return;
    NetManager::activityService->buyActivityMysteryShop(Value(slot.amst->id), Value(slot.amst->moneyType),
                                                        ServiceManager::Reply(this, &SecretShopView::onBought));
}

// The reply's contents are not read. setBuyState puts the bought flag into each slot's offer, and
// the slots open again when onList gives them offers with flags of their own.
void SecretShopView::onBought(const Value&) {
    UpClew::addClew(LanguageBag::getWords(kBought));
    // One purchase closes the whole set until it is loaded again.
    for (auto& slot : slots_) slot->setBuyState(true);
}

// The coupons were checked by the lever before the pull, so this just sends the request. The new
// list comes back through onList, which also picks up a changed price.
void SecretShopView::onPull() {
    if (NetManager::activityService)
        NetManager::activityService->refreshActivityMysteryShops(ServiceManager::Reply(this, &SecretShopView::onList));
}

void SecretShopView::showRules() {
    auto config = ActivityConfigCofObj::getActiveConfig(ActivityConfig::ACTIVITY_MYSTERY_SHOP_EVENT);
    // Every call makes a new box and keeps it in rules_. If no shop event is active the box still
    // opens, with a blank text under its heading.
    rules_ = std::make_shared<ConsumeAlert>();
    addChild(rules_);
    rules_->show(config ? config->description : std::string(), "游戏规则");
}

void SecretShopView::close() {
    // Lets go of the view's own references; a slot still holds its offer through amst until it is
    // refilled or destroyed.
    entries_.clear();
    BaseView::close();
}

}  // namespace dugout
