/*
 * Sells pieces of one discount pack. show() stores the pack in the static shownPack, initView()
 * builds the dialog with placeholder texts, and refreshLeft() fills them when the opening effect
 * calls back. buy() sends the order; its reply raises the shared TimeSalePackageView::buyTimes and
 * runs refreshLeft() again, which closes the dialog once no piece is left. close() empties
 * shownPack, and late callbacks that find it empty do nothing.
 */
#include "game/modules/view/timeSalePackage/TimeSaleBuyView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/effect/EffectUtile.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/text/TextField.h"
#include "services/ActivityCenterService.h"

namespace dugout {

namespace {
constexpr TextId kTitle{105600};
constexpr TextId kBuy{105601};
constexpr TextId kCountLabel{105602};
constexpr TextId kPriceLabel{105603};
constexpr TextId kNamePending{105604};
constexpr TextId kDescPending{105605};
// Tall enough for the price row to end above the buy button.
constexpr double kW = 720, kH = 530;
constexpr std::uint32_t kInk = 0x1B2F52;
// The total in green while the club's coupons cover it, in red once it asks for more than they hold.
constexpr std::uint32_t kCovered = 0x1F8A3E, kShort = 0xC33408;
}  // namespace

void TimeSaleBuyView::show(const TimeSalePack& pack) {
    // Stored before the view opens, because the constructor takes no pack and the dialog reads
    // shownPack instead.
    shownPack = pack;
    auto& vm = GameManager::getInstance().viewManager;
    if (vm) vm->openView(UIType::TIME_SALE_BUY_VIEW, false);
}

TimeSaleBuyView::TimeSaleBuyView() : BaseView(UIType::TIME_SALE_BUY_VIEW) {
    setName("timeSaleBuy");
    addAtlas("timeSale");
}

void TimeSaleBuyView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    panel_ = UiFactory::creatNewViewBg1(*this, kW, kH);
    auto* p = panel_.get();
    dialog::title(*p, kW, LanguageBag::getWords(kTitle));
    UiFactory::creatButton(p, kW - 84, 10, UiFactory::texture("closeBtn"),
                           ButtonL::Click::bind(this, [this](const Value&) { closeHandler(); }))
        ->setName("close");
    dialog::band(*p, 50, 104, kW - 100, 150, 0xE0302A, 0.10);
    UiFactory::creatImage(p, 66, 118, UiFactory::texture("timeSale_package"), false, 120, 120);
    name_ = UiFactory::creatTextField(p, 206, 116, kW - 270, 40, LanguageBag::getWords(kNamePending), 30, kInk, true);
    name_->setAutoScale(true);
    desc_ = UiFactory::creatTextField(p, 206, 160, kW - 270, 56, LanguageBag::getWords(kDescPending), 22, 0x4A5F86);
    desc_->setWordWrap(true);
    desc_->setAutoScale(true);
    left_ = UiFactory::creatTextField(p, 206, 218, kW - 270, 30, "剩余可购买次数：", 22, 0xC33408, true);
    left_->setName("left");

    UiFactory::creatTextField(p, 70, 282, 180, 40, LanguageBag::getWords(kCountLabel), 28, kInk, true);
    // The callback needs total_, which is created further down; refreshFigures() returns early
    // until it exists.
    stepper_ = NumberBarL::create(1, 1, Callback<>::bind(this, [this] { refreshFigures(); }));
    stepper_->setName("count");
    // The box between the buttons, close to both: the dialog is narrower than the stepper's own width.
    stepper_->upSkin("buttonImg9", "buttonImg10", "viewBarImg1", 380);
    stepper_->setPosition(250, 276);
    p->addChild(stepper_);
    UiFactory::creatTextField(p, 70, 342, 180, 40, LanguageBag::getWords(kPriceLabel), 28, kInk, true);
    UiFactory::creatImage(p, 250, 344, UiFactory::texture("mainmoneyicon"), false, 36, 36);
    total_ = UiFactory::creatTextField(p, 294, 342, 160, 40, "", 28, kCovered, true);
    total_->setName("total");
    // Starts at the same x as the total; refreshFigures() moves it behind the total's text.
    coupons_ = UiFactory::creatTextField(p, 294, 342, 200, 40, "", 28, kInk, true);
    UiFactory::creatScale3Button(p, (kW - 260) / 2, dialog::buttonY(kH), "buttonImg2",
                                 Callback<int>::bind(this, [this](int) { buy(); }), 260, LanguageBag::getWords(kBuy))
        ->setName("buy");

    EventDrive::registerEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TimeSaleBuyView::refreshFigures));
    listening_ = true;
    EffectUtile::openViewEffect1(panel_, Callback<>(this, &TimeSaleBuyView::refreshLeft));
}

// Serves both the opening and the time after a purchase. A limit of 5 with 2 bought leaves 3, so
// the stepper runs from 1 to 3 and is set back to 1.
void TimeSaleBuyView::refreshLeft() {
    if (!shownPack || !stepper_) return;
    const int left = TimeSalePackageView::left(*shownPack);
    if (left <= 0) {
        // Closing can empty shownPack, so the lines below must not run after it.
        closeHandler();
        return;
    }
    stepper_->setMinAndMax(1, left);
    stepper_->setNum(1);
    left_->setText("剩余可购买个数：" + std::to_string(left));
    desc_->setText(shownPack->desc);
    name_->setText(shownPack->title);
    refreshFigures();
}

// Runs on a stepper change, on a team update and from refreshLeft(). Three pieces at 40 make 120:
// red with 100 coupons, green with exactly 120. A missing team counts as 0 coupons.
void TimeSaleBuyView::refreshFigures(const EventPayload&) {
    if (!shownPack || !total_) return;
    const int total = stepper_->num() * shownPack->unitCost();
    const int fk = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->fk : 0;
    total_->setText(std::to_string(total));
    total_->setColor(total > fk ? kShort : kCovered);
    coupons_->setText("/" + std::to_string(fk));
    // Measured after the new total is set: a text 50 wide puts the coupons at 294 + 50 + 2 = 346.
    coupons_->setX(total_->x() + total_->textWidth() + 2);
}

void TimeSaleBuyView::buy() {
    if (!shownPack || !stepper_ || !NetManager::activityCenterService) return;
    const int teamId = gm.playerManager && gm.playerManager->team ? gm.playerManager->team->teamId : 0;
    // onBought() adds this number, since the stepper may show another one by the time the reply
    // comes.
    pendingCount_ = stepper_->num();
    NetManager::activityCenterService->getDiscountPackageReward(
        Value(teamId), Value(shownPack->id), Value(pendingCount_),
        ServiceManager::Reply(this, &TimeSaleBuyView::onBought));
}

void TimeSaleBuyView::onBought(const Value&) {
    // After a close there is no pack, and the reply changes nothing.
    if (!shownPack) return;
    // An id not yet in the map starts at 0. With a limit of 5 and 2 bought, an order of 3 gives 5,
    // and refreshLeft() then closes the dialog.
    if (!TimeSalePackageView::buyTimes) TimeSalePackageView::buyTimes = std::make_unique<std::map<int, int>>();
    (*TimeSalePackageView::buyTimes)[shownPack->id] += pendingCount_;
    refreshLeft();
    UpClew::addClew("购买成功,请去礼包中心查看");
}

void TimeSaleBuyView::closeHandler() {
    if (gm.viewManager) gm.viewManager->closeView(UIType::TIME_SALE_BUY_VIEW);
}

void TimeSaleBuyView::unlisten() {
    // Makes a second call do nothing, as close() can run more than once.
    if (!listening_) return;
    listening_ = false;
    EventDrive::removeEvent(PlayerManager::UPDATE_TEAM, EventHandler(this, &TimeSaleBuyView::refreshFigures));
}

void TimeSaleBuyView::close() {
    unlisten();
    shownPack.reset();
    if (name_) name_->setText("");
    if (total_) total_->setText("");
    if (coupons_) coupons_->setText("");
    // The first close starts the effect and leaves BaseView::close() to its callback; another one
    // meanwhile stops here, so the effect is not started twice. Without a panel there is nothing
    // to animate and the base close runs at once.
    if (closing_) return;
    closing_ = true;
    if (!panel_) return BaseView::close();
    EffectUtile::closeViewEffect1(panel_, Callback<>::bind(this, [this] { BaseView::close(); }));
}

}  // namespace dugout
