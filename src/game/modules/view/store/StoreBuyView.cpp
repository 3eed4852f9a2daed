/*
 * Shows the product chosen in StoreManager with a count stepper and a running total beside the
 * club's coupons, and sends the purchase. initView builds the dialog with pending texts, starts
 * listening for club updates and plays the opening effect, after which onGrown fills in the
 * product. The stepper, a club update and onGrown all lead to refreshFigures, which works from
 * curBuyProp and the current count. close stops the listening first and leaves the base close to
 * the end of the closing effect.
 */
#include "game/modules/view/store/StoreBuyView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextField.h"

namespace dugout {

namespace {
constexpr TextId kTitle{105600};
constexpr TextId kBuy{105601};
constexpr TextId kCountLabel{105602};
constexpr TextId kPriceLabel{105603};
constexpr TextId kNamePending{105604};
constexpr TextId kSummaryPending{105605};
constexpr double kW = 720, kH = 520;
constexpr std::uint32_t kInk = 0x1B2F52;
// The total in green while the club's coupons cover it, in red once it asks for more than they hold.
constexpr std::uint32_t kCovered = 0x1F8A3E, kShort = 0xC33408;
}  // namespace

StoreBuyView::StoreBuyView() : BaseView(UIType::STORE_BUY) {
    setName("storeBuy");
}

void StoreBuyView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel_.get();
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    UiFactory::creatButton(p, kW - 84, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { closeHandler(); }))
        ->setName("close");

    UiFactory::creatQuad(p, 50, 104, kW - 100, 140, 0.10, 0x2F7FE0);
    icon_ = BaseItem::create(false);
    icon_->setPosition(70, 124);
    p->addChild(icon_);
    name_ = UiFactory::creatTextField(p, 196, 118, kW - 260, 40, LanguageBag::getWords(kNamePending), 30, kInk, true);
    name_->setAutoScale(true);
    summary_ =
        UiFactory::creatTextField(p, 196, 162, kW - 260, 70, LanguageBag::getWords(kSummaryPending), 24, 0x4A5F86);
    summary_->setWordWrap(true);
    summary_->setAutoScale(true);

    UiFactory::creatTextField(p, 70, 272, 180, 40, LanguageBag::getWords(kCountLabel), 28, kInk, true);
    stepper_ = NumberBarL::create(1, kMaxCount, Callback<>::bind(this, [this] { refreshFigures(); }));
    stepper_->setName("count");
    // The box between the buttons, close to both: the dialog is narrower than the stepper's own width.
    stepper_->upSkin("buttonImg9", "buttonImg10", "viewBarImg1", 380);
    stepper_->setPosition(250, 266);
    p->addChild(stepper_);

    UiFactory::creatTextField(p, 70, 332, 180, 40, LanguageBag::getWords(kPriceLabel), 28, kInk, true);
    UiFactory::creatImage(p, 250, 334, UiFactory::texture("mainmoneyicon"), false, 36, 36);
    total_ = UiFactory::creatTextField(p, 294, 332, 160, 40, "", 28, kCovered, true);
    total_->setName("total");
    // This x holds only until refreshFigures moves the coupons behind the total's text.
    coupons_ = UiFactory::creatTextField(p, 294, 332, 200, 40, "", 28, kInk, true);
    coupons_->setName("coupons");

    UiFactory::creatScale3Button(p, (kW - 260) / 2, dialog::buttonY(kH), "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { buy(); }), 260, LanguageBag::getWords(kBuy))
        ->setName("buy");

    // Registered once the fields are built, because the handler writes to them.
    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &StoreBuyView::refreshFigures));
    listening_ = true;
    EffectUtile::openViewEffect1(panel_, Callback<>(this, &StoreBuyView::onGrown));
}

void StoreBuyView::onGrown() {
    auto prop = gm.storeManager ? gm.storeManager->curBuyProp : nullptr;
    // With no product chosen, the pending texts stay.
    if (!prop || !name_) return;
    icon_->setItemData(*prop);
    name_->setText(prop->name);
    summary_->setText(prop->summary);
    // The count starts at one piece, and the figures are then written explicitly rather than left
    // to the stepper's callback.
    stepper_->setNum(1);
    refreshFigures();
}

void StoreBuyView::refreshFigures(const EventPayload&) {
    auto prop = gm.storeManager ? gm.storeManager->curBuyProp : nullptr;
    // total_ is made after stepper_, so a total_ that is set also means the stepper can be read.
    if (!prop || !total_) return;
    total_->setText(StoreManager::dialogTotal(*prop, stepper_->num()));
    // A missing club counts as holding 0 coupons, so a price above zero then shows in red.
    const int fk = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->fk : 0;
    // Red needs strictly more than the club holds: a price of 300 against 300 coupons stays green.
    total_->setColor(StoreManager::needCoupons(*prop, stepper_->num()) > fk ? kShort : kCovered);
    // Total and coupons read as one figure, such as 300/1200. The total's new text has to be set
    // before it is measured: a text 54 wide puts the coupons at 294 + 54 + 2 = 350.
    coupons_->setText("/" + std::to_string(fk));
    // The club's coupons follow the total directly.
    coupons_->setX(total_->x() + total_->textWidth() + 2);
}

void StoreBuyView::buy() {
    // Only the count is passed on; the product is the manager's own curBuyProp.
    if (gm.storeManager && stepper_) gm.storeManager->sendBuyProp(stepper_->num());
}

void StoreBuyView::closeHandler() {
    if (gm.viewManager) gm.viewManager->closeView(UIType::STORE_BUY);
}

void StoreBuyView::unlisten() {
    // Lets close run twice, or before initView has registered anything, without removing a handler
    // that is not there.
    if (!listening_) return;
    listening_ = false;
    // Names the same object and method as the registration in initView; the two have to change
    // together.
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &StoreBuyView::refreshFigures));
}

void StoreBuyView::close() {
    unlisten();
    if (name_) name_->setText("");
    if (total_) total_->setText("");
    if (coupons_) coupons_->setText("");
    // A second close while the effect plays stops here, so neither the effect nor the base close
    // is started twice.
    if (closing_) return;
    closing_ = true;
    // Without a panel there is nothing to animate, and the base close runs at once.
    if (!panel_) return BaseView::close();
    // The base close waits for the effect's callback, so the view is not closed under a panel
    // still being animated.
    EffectUtile::closeViewEffect1(panel_, Callback<>::bind(this, [this] { BaseView::close(); }));
}

}  // namespace dugout
