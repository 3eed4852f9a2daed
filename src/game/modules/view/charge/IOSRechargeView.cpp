/*
 * Shows the server's offers as a grid and follows a purchase through events. initView builds the
 * frame, starts listening and asks for the offers; onChargeConfigs turns the reply into items. A
 * pick is remembered in current_ and handed to the payment kit, after which onRechargeOver or
 * onTeam brings the items up to date. close must take the listeners off again.
 */
#include "game/modules/view/charge/IOSRechargeView.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/charge/IosRechargeItem.h"
#include "game/modules/view/charge/NextVipLine.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/HVSDKHandler.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "services/CommonService.h"

namespace dugout {

namespace {

// Has to match the name the event is sent under, letter for letter.
constexpr std::string_view kTeamEvent = "playerManager_update_team";
constexpr double kColumnGap = 300, kRowGap = 190, kItemWidth = 280;
// The bottom bar's middle: the 84-high VIP plate keeps the kit's 8 px above the stage's foot, and the back
// button beside it shares its middle line.
constexpr double kListY = 146, kLineY = 508, kBarY = 548, kRoundY = kBarY + 2;

}  // namespace

IOSRechargeView::IOSRechargeView() : BaseView(UIType::IOS_RECHARGE_VIEW) {
    setName("iosRecharge");
    addAtlas("iospay");
    isDestroyAts = true;
}

// The club's flags, in which an offer's own bit marks it bought; 0 without a team, so no offer
// counts as bought.
int IOSRechargeView::property() const {
    auto& pm = GameManager::getInstance().playerManager;
    return pm && pm->team ? pm->team->property : 0;
}

void IOSRechargeView::initView() {
    UiFactory::creatImage(this, 0, 0, UiFactory::texture("iosbg"));
    UiFactory::creatImage(this, 486, 76, UiFactory::texture("iospayicon"));
    UiFactory::creatTextField(this, 560, 80, 120, 56, "充值", 40, 0xFFF4B0, true);

    list_ = std::make_shared<Sprite>();
    // Three columns take 2 * 300 + 280 = 880, which leaves a margin of 128 on either side.
    list_->setPosition((1136 - 2 * kColumnGap - kItemWidth) / 2, kListY);
    addChild(list_);

    NextVipLine::add(*this, kLineY);

    UiFactory::creatButton(this, 20, kRoundY, UiFactory::texture("funBtn_back"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
                                                }))
        ->setName("back");
    UiFactory::creatButton(this, (1136 - kItemWidth) / 2, kBarY, UiFactory::texture("vipBtn"),
                           ButtonL::Click::bind(this,
                                                [this](const Value&) {
                                                    if (gm.viewManager) gm.viewManager->openBuiltView(UIType::VIP_VIEW);
                                                }))
        ->setName("vip");

    auto bar = TeamInfoFace::getInstance();
    bar->setPosition(0, 0);
    addChild(bar);
    bar->update();

    // Listening starts before the offers are asked for, so a team change is not missed while the
    // reply is on its way; with no items yet, onTeam simply loops over nothing.
    EventDrive::registerEvent(HVSDKHandler::rechargeOver, EventHandler(this, &IOSRechargeView::onRechargeOver));
    EventDrive::registerEvent(kTeamEvent, EventHandler(this, &IOSRechargeView::onTeam));
    listening_ = true;
    if (NetManager::commonService)
        NetManager::commonService->getChargeConfigs(ServiceManager::Reply(this, &IOSRechargeView::onChargeConfigs));
}

// Rebuilds the grid from nothing, so a second reply replaces the items instead of adding to them.
void IOSRechargeView::onChargeConfigs(const Value& reply) {
    if (!list_) return;
    for (auto& item : items_) item->removeFromParent();
    items_.clear();
    const int flags = property();
    std::size_t place = 0;
    for (const auto& offer : IosRechargeData::sorted(reply["rsp"]["chargeConfigs"])) {
        auto item = IosRechargeItem::create(offer, flags, [this](IosRechargeItem& picked) { onPick(picked); });
        // Filled row by row: place 4 is column 1 of row 1, at (300, 190).
        item->setPosition(static_cast<double>(place % 3) * kColumnGap, static_cast<double>(place / 3) * kRowGap);
        item->setName("offer" + std::to_string(place));
        list_->addChild(item);
        items_.push_back(std::move(item));
        ++place;
    }
}

void IOSRechargeView::onPick(IosRechargeItem& item) {
    // The callback gives a plain reference, so the shared pointer that owns the item is looked up
    // to make the weak one.
    for (const auto& own : items_) {
        if (own.get() == &item) current_ = own;
    }
    // Disabled, and remembered above, before the payment starts, so a result that comes back
    // during the call finds the item ready to be enabled again.
    if (item.recahergeData.onceOnly()) item.setEnabled(false);
    if (gm.sdkManger) gm.sdkManger->recharge(item.recahergeData.toValue());
}

void IOSRechargeView::onRechargeOver(const EventPayload& payload) {
    // A result of 1 or more leaves the item as it is; a once-only offer then stays disabled, and
    // the club's record settles it through onTeam.
    if (payloadAs<int>(payload, 0) >= 1) return;
    // current_ does not keep the item alive, so one replaced by a newer grid is passed over.
    if (auto item = current_.lock()) item->setEnabled(true);
}

// The flags are read once, so all items are judged by the same state of the club.
void IOSRechargeView::onTeam(const EventPayload&) {
    const int flags = property();
    for (auto& item : items_) item->followProperty(flags);
}

void IOSRechargeView::close() {
    // The flag makes a repeated close, or one before initView, skip the removal. The handlers name
    // the same object and methods as at registration, so that they match.
    if (listening_) {
        EventDrive::removeEvent(HVSDKHandler::rechargeOver, EventHandler(this, &IOSRechargeView::onRechargeOver));
        EventDrive::removeEvent(kTeamEvent, EventHandler(this, &IOSRechargeView::onTeam));
        listening_ = false;
    }
    BaseView::close();
}

}  // namespace dugout
