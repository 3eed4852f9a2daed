// Buying coupons in the running client: the top bar's coupon button opens the edition's recharge screen,
// a pack places a pay order with the sandbox (on iOS the store's offers come from the server instead),
// the stand-in extension pays it, its provider confirms the purchase to the sandbox, and the coupons the
// sandbox credits arrive on the top bar. The failures: a
// payment the platform refuses, and a pay order the pay server turns away. On the way, the publisher's SDK
// hears of the application's launch and of its reopening by a link, and a share hands it a screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/AphoneGame.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/ShareNbCard.h"
#include "game/modules/view/charge/IOSRechargeView.h"
#include "game/modules/view/charge/IosRechargeItem.h"
#include "game/modules/view/vip/VipView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/net/NetManager.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/HVSDKHandler.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/sdk/SimulatedRegionalExtension.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/VipItemIcon.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/io/Files.h"

namespace dugout {
namespace {

class PaymentJourney : public Journey {
protected:
    // The platform's account `account` owns the veteran's club; the player logs in with the edition's
    // platform button and enters the club's main face.
    void enterAs(int platform, const std::string& account) {
        club_ = enterThroughPlatform(platform, account);
        ASSERT_FALSE(HasFailure());
        answerStartPopups();
        ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
        advance(1);
    }
    int coupons() { return gm().playerManager->team->fk; }
    // The box with this text, once it has come in and takes touches.
    bool alertShows(const std::string& text) {
        bool shown =
            advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
        advance(0.5);
        return shown && settle();
    }
    Value order(std::size_t index) {
        Value orders = json::parse(sandbox().state()).value["payOrders"];
        return orders.isArray() && index < orders.size() ? orders[index] : Value();
    }
    std::string club_;
};

TEST_F(PaymentJourney, ScreensOfARegionalPurchasePayAPackAndTheCreditedCouponsReachTheTopBar) {
    enterAs(10, "ostrel-1");
    const int before = coupons();
    tap("addCoupons");
    ASSERT_TRUE(opened(UIType::RECHARGE_VIEW)) << "the coupon button opens the regional recharge screen";
    advance(0.5);
    picture("1039");

    // The platform refuses the payment: the failure box, and nothing credited.
    auto& regional = *client().regionalExtension();
    regional.failPayment = true;
    tap("recharge.pack1");
    ASSERT_TRUE(alertShows("支付失败，请稍后再试"));
    advance(1);
    EXPECT_EQ(coupons(), before);
    EXPECT_FALSE(order(0).has("paid"));
    picture("1039-failed");
    tapOn(Alert::instance()->okButton());
    advance(0.5);

    // Paid: the provider's credit reaches the top bar.
    regional.failPayment = false;
    tap("recharge.pack2");
    ASSERT_TRUE(alertShows("支付成功，点券稍后到账")) << whatHappened();
    auto orders = sandbox().received("/pay/partner/vn_get_order");
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].rps["amt"], "10");
    EXPECT_EQ(orders[1].rps["teamId"], club_);
    ASSERT_EQ(regional.payments.size(), 2u);
    EXPECT_EQ(regional.payments[1][std::size_t{0}].asString(), "product_verdalo_2") << "the pack's product is paid";
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before + 100; }, 10)) << "the provider's credit never came";
    EXPECT_TRUE(order(1).has("paid"));
    EXPECT_EQ(TeamInfoFace::getInstance()->fkText().value(), before + 100) << "the top bar shows the new coupons";
    tapOn(Alert::instance()->okButton());
    advance(0.5);

    // The pay server turns the order away: touches come back and nothing is said.
    sandbox().editState(R"({"payRefused": true})");
    tap("recharge.pack3");
    EXPECT_TRUE(settle());
    advance(0.5);
    EXPECT_FALSE(Alert::instance()->openStaus());
    EXPECT_EQ(regional.payments.size(), 2u) << "no payment without an order";
    tap("recharge.main");
    EXPECT_TRUE(opened(UIType::MAIN_FACE));
}

TEST_F(PaymentJourney, ScreensOfThePublishersAndroidPurchasePayTheFirstChargeAndARefusedOrderEndsTheSession) {
    systemType = Core::SYSTEMTYPE_ANDROID;
    enterAs(1, "brio-1");
    // The launch was told to the SDK, and so is a reopening by a link, with the link.
    auto& publisher = *client().publisherExtension();
    auto called = [&](const std::string& name) {
        std::vector<Value> args;
        for (const auto& call : publisher.calls)
            if (call[std::size_t{0}].asString() == name) args.push_back(call[1]);
        return args;
    };
    EXPECT_EQ(called("invokeHandler").size(), 1u);
    EXPECT_TRUE(called("handleOpenURL").empty()) << "the launch carried no link";
    // The device's memory is what the SDK reports; the Android edition sends no advertising id.
    EXPECT_FALSE(Config::isLowEndMachine()) << "2048 of memory";
    publisher.memoryMb = 512;
    EXPECT_TRUE(Config::isLowEndMachine()) << "below 600 of memory, whatever the screen";
    publisher.memoryMb = 2048;
    EXPECT_EQ(sandbox().received("TeamService.teamLogin").back().rps["uuid"], "");
    app().invoke({"verdalo://wakeup?openid=brio-1"});
    EXPECT_EQ(called("invokeHandler").size(), 2u);
    ASSERT_EQ(called("handleOpenURL").size(), 1u);
    EXPECT_EQ(called("handleOpenURL")[0][std::size_t{0}].asString(), "verdalo://wakeup?openid=brio-1");
    // What the purchases end with, heard as the iOS recharge screen hears it.
    auto life = std::make_shared<Object>();
    std::vector<int> over;
    EventDrive::registerEvent(HVSDKHandler::rechargeOver, EventHandler::bind(life, [&](const EventPayload& p) {
                                  over.push_back(payloadAs<int>(p, -1));
                              }));
    // The offer of a new top card, as the pop-ups after login bring it, before anything is bought: its share
    // button opens the target picker, and the target picked gets a framed screenshot of the offer.
    ShareNbCard::show(gm().playerManager->teamPlayerList.front());
    ASSERT_TRUE(opened(UIType::SHARE_NB_CARD));
    advance(0.5);
    tapName("shareNbCard.share");
    ASSERT_TRUE(opened(UIType::BRIO_SHARE_SELECT)) << "the share button opens the picker";
    advance(0.3);
    for (const char* target :
         {"shareSelect.target2", "shareSelect.target1", "shareSelect.target3", "shareSelect.target4"})
        EXPECT_NE(find(target), nullptr) << target << " is offered on Android";
    picture("1047");
    tap("shareSelect.target1");
    ASSERT_TRUE(advanceUntil([&] { return !publisher.shares.empty(); }, 10)) << whatHappened();
    const Value& shared = publisher.shares.front();
    EXPECT_EQ(shared[std::size_t{0}].asString(), "sendToBrioWithPhoto");
    EXPECT_EQ(shared[1][std::size_t{0}].asInt(), 1) << "the social space";
    auto photo = files::read(shared[1][1].asString());
    ASSERT_TRUE(photo && photo->size() > 2) << "the screenshot is where the SDK was told";
    EXPECT_EQ((*photo)[0], 0xFF);
    EXPECT_EQ((*photo)[1], 0xD8) << "a JPEG";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::BRIO_SHARE_SELECT));
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::SHARE_NB_CARD)) << "the offer stays";
    tapName("shareNbCard.close");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));

    const int before = coupons();
    tap("addCoupons");
    ASSERT_TRUE(opened(UIType::FIRSTCHARGE_VIEW)) << "the coupon button opens the first-charge offer";
    advance(0.5);
    EXPECT_TRUE(shows("你已达到贵族5级")) << "the veteran is at the last VIP level";
    picture("149");
    // The VIP screen at the top level: the last page, every level reached, and its line one text alone.
    tap("firstCharge.vip");
    ASSERT_TRUE(opened(UIType::VIP_VIEW)) << whatHappened();
    advance(0.5);
    auto* vip = dynamic_cast<VipView*>(gm().viewManager->getView(UIType::VIP_VIEW).get());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->pages().currentPage(), 5);
    EXPECT_EQ(vip->badge().levelText().text(), "5") << "the badge names the level of the page shown";
    for (int level : {4, 5}) {
        auto* page = dynamic_cast<VipItem*>(vip->pages().itemOfPage(level));
        ASSERT_NE(page, nullptr) << level;
        EXPECT_TRUE(page->reached()) << level;
    }
    EXPECT_EQ(vip->leadText().text(), "您已达到最高贵族等级，尊享全部特权");
    EXPECT_FALSE(vip->nextLevelShown());
    picture("1004-top");
    tap("vip.back");
    ASSERT_TRUE(opened(UIType::FIRSTCHARGE_VIEW)) << "back to the screen it came from";
    advance(0.5);

    tap("firstCharge.pay");
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before + 60; }, 15)) << whatHappened();
    auto orders = sandbox().received("/pay/partner/halvane_buy_goods");
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].rps["openid"], "brio-1");
    EXPECT_EQ(orders[0].rps["goodsnum"], "6");
    EXPECT_FALSE(orders[0].rps["pay_token"].empty());
    EXPECT_TRUE(order(0).has("paid"));
    EXPECT_TRUE(settle()) << "touches come back after the order";
    EXPECT_TRUE(over.empty()) << "an Android purchase reports nothing more";

    tap("firstCharge.main");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    tap("addCoupons");
    ASSERT_TRUE(opened(UIType::FIRSTCHARGE_VIEW)) << whatHappened();
    advance(0.5);

    // A refused order: the ticket is no longer good, and its box leads back to the login.
    sandbox().editState(R"({"payRefused": true})");
    tap("firstCharge.pay");
    ASSERT_TRUE(alertShows(HVSDKHandler::kTicketInvalid));
    EXPECT_EQ(over, std::vector<int>{0});
    EXPECT_EQ(coupons(), before + 60);
    picture("149-refused");
    tapOn(Alert::instance()->okButton());
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10)) << whatHappened();
    life->dispose();
}

// The played club on the iOS edition: at the top VIP level the recharge screen says so in the place of the next
// level's line, and an offer bought there is credited to the top bar it is pictured under.
TEST_F(PaymentJourney, ScreensOfTheIosRechargeAtTheTopVipLevelSayItIsReachedAndStillSellItsOffers) {
    enterAs(2, "brio-1");
    ASSERT_TRUE(advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60)) << whatHappened();
    ASSERT_EQ(gm().playerManager->team->vip, VipCofData::MAX_LEVEL) << "the played club is at the top level";
    const int before = coupons();
    tap("addCoupons");
    ASSERT_TRUE(opened(UIType::IOS_RECHARGE_VIEW)) << whatHappened();
    auto* view = dynamic_cast<IOSRechargeView*>(gm().viewManager->getView(UIType::IOS_RECHARGE_VIEW).get());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !view->items().empty(); }, 10)) << whatHappened();
    advance(0.5);
    EXPECT_TRUE(shows("你已达到贵族5级"));
    EXPECT_FALSE(shows("可获得 贵族")) << "no next level above the top";
    picture("1051");
    IosRechargeItem* six = nullptr;
    for (const auto& item : view->items())
        if (item->recahergeData.chargeCount == 6) six = item.get();
    ASSERT_NE(six, nullptr) << "the 6 offer is on sale";
    tapOn(*six);
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before + 60; }, 15)) << whatHappened();
    EXPECT_TRUE(settle());
    advance(0.5);
    EXPECT_EQ(TeamInfoFace::getInstance()->fkText().value(), before + 60) << "the top bar shows the new coupons";
    EXPECT_EQ(gm().playerManager->team->vip, VipCofData::MAX_LEVEL);
    EXPECT_TRUE(shows("你已达到贵族5级"));
    picture("1051-bought");
}

TEST_F(PaymentJourney, TheIosRechargeBuysTheServersOffersInTheStoreAndOffersAFailedOneAgain) {
    // A club one VIP level up, 380 short of the next, that has bought no once-only offer: the played club is at
    // the top level, so this edited one is looked over and not pictured.
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"team": {"vip": 1, "chargeTotal": 120, "property": 0}}}})");
    enterAs(2, "brio-1");
    auto& publisher = *client().publisherExtension();
    EXPECT_EQ(sandbox().received("TeamService.teamLogin").back().rps["uuid"], "00000000-0000-0000-0000-000000000000")
        << "the iOS publisher edition logs in with the device's advertising id";
    auto life = std::make_shared<Object>();
    std::vector<int> over;
    // Whether the offer on trial was disabled when its purchase ended, before the screen heard of it.
    IosRechargeItem* trial = nullptr;
    std::vector<bool> enabledAtEnd;
    EventDrive::registerEvent(HVSDKHandler::rechargeOver, EventHandler::bind(life, [&](const EventPayload& p) {
                                  over.push_back(payloadAs<int>(p, -1));
                                  if (trial) enabledAtEnd.push_back(trial->enabled());
                              }));
    const std::size_t listeners = EventDrive::handlerCount(HVSDKHandler::rechargeOver);
    auto purchases = [&] {
        std::vector<Value> args;
        for (const auto& call : publisher.calls)
            if (call[std::size_t{0}].asString() == "iapPay") args.push_back(call[1]);
        return args;
    };
    const int before = coupons();

    tap("addCoupons");
    ASSERT_TRUE(opened(UIType::IOS_RECHARGE_VIEW)) << "the coupon button opens the iOS recharge screen";
    auto* view = dynamic_cast<IOSRechargeView*>(gm().viewManager->getView(UIType::IOS_RECHARGE_VIEW).get());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return view->items().size() == 6; }, 10)) << whatHappened();
    std::vector<int> prices;
    for (const auto& item : view->items()) prices.push_back(item->recahergeData.chargeCount);
    EXPECT_EQ(prices, (std::vector<int>{30, 6, 68, 128, 328, 1288})) << "the once-only offer first, then by price";
    advance(0.5);
    EXPECT_TRUE(shows("可获得 贵族2 特权"));
    // The game's own words, as they stand: "在充值", thirteen blanks for the coupon icon, then the amount.
    EXPECT_TRUE(shows("在充值" + std::string(13, ' ') + "380 可获得 贵族2 特权"));
    EXPECT_TRUE(shows("(限购1次)"));
    EXPECT_TRUE(shows("另赠送0点券")) << "the offer without a bonus says so";
    lookOver("1051");
    IosRechargeItem& once = *view->items()[0];
    IosRechargeItem& six = *view->items()[1];
    trial = &once;

    // The store turns the purchase down: its toast, the offer again, nothing credited.
    publisher.failPurchaseWith = HVSDK::CODE_IAP_PAY_FAIL;
    tapOn(once);
    ASSERT_TRUE(advanceUntil([&] { return !over.empty(); }, 10)) << whatHappened();
    EXPECT_EQ(over, std::vector<int>{0});
    EXPECT_EQ(enabledAtEnd, std::vector<bool>{false}) << "a once-only offer waits disabled for its purchase";
    EXPECT_TRUE(once.enabled()) << "a failed purchase offers it again";
    EXPECT_TRUE(shows(HVSDKHandler::kRechargeFailed));
    EXPECT_TRUE(settle()) << "the wait overlay went with the failure";
    advance(2);
    EXPECT_EQ(coupons(), before);

    // Paid: the provider's notice credits the offer's coupons with the bonus, and the club's record, now
    // showing it bought, keeps it disabled.
    auto bar = TeamInfoFace::getInstance();
    ImageL* crest = bar->teamIconImgL();
    ASSERT_NE(crest, nullptr);
    publisher.failPurchaseWith.clear();
    over.clear();
    tapOn(once);
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before + 600; }, 15)) << whatHappened();
    EXPECT_EQ(over, std::vector<int>{1});
    EXPECT_EQ(enabledAtEnd, (std::vector<bool>{false, false}));
    ASSERT_EQ(purchases().size(), 2u);
    const Value paid = purchases().back();
    EXPECT_EQ(paid[6].asString(), "verdalo.coupons.30.once") << "the offer's product";
    EXPECT_EQ(paid[5].asString(), "600") << "the coupons in all";
    EXPECT_EQ(paid[13].asString(), "300点券");
    EXPECT_EQ(gm().playerManager->team->property & 2, 2) << "the server marks the once-only offer bought";
    EXPECT_EQ(gm().playerManager->team->chargeTotal, 150);
    EXPECT_FALSE(once.enabled());
    EXPECT_EQ(TeamInfoFace::getInstance()->fkText().value(), before + 600) << "the top bar shows the new coupons";
    EXPECT_TRUE(settle());
    EXPECT_EQ(bar->teamIconImgL(), crest) << "the club's crest stays on the bar through the purchase";
    EXPECT_FALSE(crest->url().empty());
    lookOver("1051-bought");
    tapOn(once);
    advance(1);
    EXPECT_EQ(purchases().size(), 2u) << "a bought once-only offer takes no tap";

    // An ordinary offer stays on offer after its purchase.
    tapOn(six);
    ASSERT_TRUE(advanceUntil([&] { return coupons() == before + 660; }, 15)) << whatHappened();
    EXPECT_TRUE(six.enabled());
    Value orders = json::parse(sandbox().state()).value["payOrders"];
    ASSERT_TRUE(orders.isArray());
    EXPECT_EQ(orders.size(), 2u) << "one paid order per store transaction";

    // The VIP screen: level 1 reached, and 500 - 156 still to charge for level 2.
    EXPECT_TRUE(settle());
    tap("iosRecharge.vip");
    ASSERT_TRUE(opened(UIType::VIP_VIEW)) << whatHappened();
    advance(0.5);
    auto* vip = dynamic_cast<VipView*>(gm().viewManager->getView(UIType::VIP_VIEW).get());
    ASSERT_NE(vip, nullptr);
    auto reached = [&](int level) {
        auto* page = dynamic_cast<VipItem*>(vip->pages().itemOfPage(level));
        return page && page->reached();
    };
    EXPECT_EQ(vip->pages().currentPage(), 1);
    EXPECT_TRUE(reached(1));
    EXPECT_FALSE(reached(2));
    EXPECT_EQ(vip->amountText().text(), "344");
    EXPECT_EQ(vip->levelText().text(), "VIP2");
    EXPECT_TRUE(vip->nextLevelShown());
    lookOver("1004");
    // A payment that the server credits while the screen is open turns it to the level reached.
    ASSERT_EQ(
        sandbox().push("PushService.updateInfo", R"({"teamUpdateInfo": {"vip": 3, "chargeTotal": 2156}})", "brio-1"),
        1);
    ASSERT_TRUE(advanceUntil([&] { return vip->pages().currentPage() == 3; }, 5)) << whatHappened();
    EXPECT_TRUE(reached(2));
    EXPECT_TRUE(reached(3));
    EXPECT_FALSE(reached(4));
    EXPECT_EQ(vip->amountText().text(), "2844");
    EXPECT_EQ(vip->levelText().text(), "VIP4");
    lookOver("1004-level3");
    tap("vip.back");
    ASSERT_TRUE(opened(UIType::IOS_RECHARGE_VIEW)) << "back to the screen it came from";
    advance(0.5);
    tap("iosRecharge.back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::IOS_RECHARGE_VIEW));
    EXPECT_EQ(EventDrive::handlerCount(HVSDKHandler::rechargeOver), listeners) << "the screen stopped listening";
    life->dispose();
}

}  // namespace
}  // namespace dugout
