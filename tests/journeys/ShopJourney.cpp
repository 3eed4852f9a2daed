// The shop and the activity centre played against the sandbox: props bought in the shop's dialog, each by
// its own request, with the coupons falling; the coin "+" opening the shop on the coin pack; a shortage
// met by the recharge prompt. From the activity centre: the mystery shop bought from and refreshed with
// its lever, and a discount pack bought up to its limit into the gift centre.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/Activity/SelectPanel.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/secretShop/SecretPropItem.h"
#include "game/modules/view/secretShop/SecretShopView.h"
#include "game/modules/view/store/StoreBuyView.h"
#include "game/modules/view/store/StoreItem.h"
#include "game/modules/view/store/StoreView.h"
#include "game/modules/view/timeSalePackage/TimeSaleBuyView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class ShopJourney : public Journey {
protected:
    // The veteran's club with this many coupons, on the main face.
    void enterWith(int coupons) {
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"fk": )" + std::to_string(coupons) +
                            "}}}}");
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
        advance(1);
    }
    int coupons() { return gm().playerManager->team->fk; }
    // The place, from 1, of the activity centre's page of this button among the pages on show; 0 when it is not.
    int activityPage(int buttonId) {
        auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
        for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
            if (centre->shownPages()[i].entry->buttonId == buttonId) return static_cast<int>(i) + 1;
        return 0;
    }
    bool alertShows(const std::string& text) {
        bool shown =
            advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
        advance(0.5);
        return shown && settle();
    }
    // Taps on the fly-in of gains until it comes down; answers how many gains it showed.
    int dismissFlyIn() {
        auto& fly = *gm().flyManager;
        int shown = 0;
        for (int i = 0; i < 8 && fly.flying(); ++i) {
            ++shown;
            advance(1);
            tapAt(568, 320);
        }
        EXPECT_TRUE(advanceUntil([&] { return !fly.isUp(); }, 5)) << "the fly-in stays up";
        return shown;
    }
    // A slow drag across the strip by dx stage pixels, which the strip follows without a throw.
    void drag(double dx) {
        const double from = dx < 0 ? 900 : 200, y = 300;
        app().injectTouch(TouchPhase::Began, from, y);
        advance(kFrame);
        for (int i = 1; i <= 20; ++i) {
            app().injectTouch(TouchPhase::Moved, from + dx * i / 20, y);
            advance(kFrame);
        }
        for (int i = 0; i < 6; ++i) {
            app().injectTouch(TouchPhase::Moved, from + dx, y);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, from + dx, y);
        advance(1);
    }
    // Drags the shop's strip until the prop's card stands whole in its window.
    DisplayObject* card(int propId) {
        for (int i = 0; i < 16; ++i) {
            auto* c = named("storeItem" + std::to_string(propId));
            if (!c) {
                drag(-600);
                continue;
            }
            auto r = c->bounds(&app().stage());
            if (r.x >= 80 && r.x + r.width <= 1056) return c;
            drag(r.x > 500 ? -(r.x - 400) : 400 - r.x);
        }
        return nullptr;
    }
    // Opens the dialog on the prop, steps its count up to `count` and buys.
    void buy(int propId, int count) {
        auto* c = card(propId);
        ASSERT_NE(c, nullptr) << "no card of " << propId;
        tapOn(*c);
        ASSERT_TRUE(opened(UIType::STORE_BUY));
        advance(0.5);
        auto* dialog = view<StoreBuyView>(UIType::STORE_BUY);
        for (int i = 1; i < count; ++i) tapOn(dialog->stepper().plusButton());
        advance(0.2);
        EXPECT_EQ(dialog->stepper().num(), count);
        tap("storeBuy.buy");
    }
};

TEST_F(ShopJourney, ScreensOfTheShopSellPropsByTheirOwnRequestsAndTheCoinPlusOpensItOnTheCoinPack) {
    enterVeteran();
    const int start = coupons();
    tap("shop");
    ASSERT_TRUE(opened(UIType::STORE)) << whatHappened();
    advance(0.5);
    picture("128");
    auto* shop = view<StoreView>(UIType::STORE);
    EXPECT_EQ(shop->placeholders(), 0);
    EXPECT_EQ(shop->strip().contentXY(), 0) << "opened without a prop: not scrolled";

    // The loudspeaker at 15 with 80 %: 15 struck through and 12 on its card, 24 for two in the dialog and in
    // its confirmation, as many as are charged.
    buy(116, 2);
    auto* speaker = dynamic_cast<StoreItem*>(named("storeItem116"));
    ASSERT_NE(speaker, nullptr);
    ASSERT_NE(speaker->listPriceText(), nullptr) << "a discounted card shows the list price";
    EXPECT_EQ(speaker->listPriceText()->text(), "15");
    EXPECT_EQ(speaker->priceText()->text(), "12");
    auto* dialog = view<StoreBuyView>(UIType::STORE_BUY);
    EXPECT_EQ(dialog->totalText().text(), "24");
    EXPECT_EQ(dialog->couponsText().text(), "/" + std::to_string(start));
    advance(0.6);  // the confirmation's box grows to its size as it opens
    picture("131");
    ASSERT_TRUE(alertShows("确定花费24点券购买2个喇叭"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return coupons() == start - 24; }, 10)) << whatHappened();
    auto sent = sandbox().received("PropService.buyProp");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps["propId"], "116");
    EXPECT_EQ(sent[0].rps["count"], "2");
    EXPECT_EQ(sent[0].rps["buyType"], "2");
    EXPECT_EQ(dialog->couponsText().text(), "/" + std::to_string(start - 24)) << "the dialog follows the coupons";
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::STORE_BUY)) << "the dialog stays open after a purchase";
    EXPECT_GE(dismissFlyIn(), 1) << "the loudspeakers fly in";
    tap("storeBuy.close");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::STORE_BUY); }, 3));
    advance(0.5);  // the dialog shrinks away

    // Back on the main face, the coin "+" opens the shop on the coin pack.
    tap("store.main");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(0.5);
    tap("addCoins");
    ASSERT_TRUE(opened(UIType::STORE));
    advance(0.5);
    shop = view<StoreView>(UIType::STORE);
    auto* coinPack = named("storeItem192");
    ASSERT_NE(coinPack, nullptr);
    EXPECT_NEAR(coinPack->bounds(&app().stage()).x, shop->strip().x(), 2)
        << "the coin pack stands at the strip's left edge";
    picture("128-coins");

    // The experience box is used as it is bought: 80 at 80 %, 64.
    buy(193, 1);
    ASSERT_TRUE(alertShows("确定花费64点券购买1个经验宝箱"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return coupons() == start - 24 - 64; }, 10)) << whatHappened();
    ASSERT_EQ(sandbox().received("PropService.buyAndUseProp").size(), 1u);
    EXPECT_EQ(sandbox().received("PropService.buyAndUseProp")[0].rps["propId"], "193");
    dismissFlyIn();
    tap("storeBuy.close");
    advance(0.5);
}

// A club short of coupons: the badge pack is opened as it is bought (180 at 75 %: 135); more than the club
// can pay for brings the recharge prompt instead, and nothing is sent.
TEST_F(ShopJourney, MoreThanTheCouponsPayForBringsTheRechargePromptAndSendsNothing) {
    enterWith(300);
    const int start = coupons();
    tap("shop");
    ASSERT_TRUE(opened(UIType::STORE)) << whatHappened();
    advance(0.5);
    const int badges = gm().itemManager->getUserPropNum(199);
    const int tooMany = coupons() / 135 + 1;
    const std::string need = std::to_string(tooMany * 135);
    buy(200, tooMany);
    ASSERT_TRUE(alertShows("确定花费" + need + "点券购买" + std::to_string(tooMany) + "个球会徽章礼包"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(alertShows("点券不足" + need)) << whatHappened();
    EXPECT_FALSE(sandbox().sent("PropService.buyAndOpenPackageProp")) << "nothing is sent when coupons are short";
    tapOn(Alert::instance()->cancelButton());
    advance(0.5);
    auto* pack = view<StoreBuyView>(UIType::STORE_BUY);
    for (int i = 1; i < tooMany; ++i) tapOn(pack->stepper().minusButton());
    advance(0.2);
    tap("storeBuy.buy");
    ASSERT_TRUE(alertShows("确定花费135点券购买1个球会徽章礼包"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return coupons() == start - 135; }, 10)) << whatHappened();
    ASSERT_EQ(sandbox().received("PropService.buyAndOpenPackageProp").size(), 1u);
    ASSERT_TRUE(advanceUntil([&] { return gm().itemManager->getUserPropNum(199) == badges + 100; }, 5))
        << "the opened pack's badges arrive";
}

TEST_F(ShopJourney, ScreensOfTheActivityCentreLeadToTheMysteryShopWhoseLeverRefreshesItsOffers) {
    enterVeteran();
    const int start = coupons();
    tap("activities");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
    advance(0.8);
    picture("139");
    auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
    ASSERT_GE(centre->shownPages().size(), 10u);
    EXPECT_EQ(centre->icons().selected(), 1);
    // A swipe turns the pages and the icons follow.
    swipeAcross(360, true);
    EXPECT_EQ(centre->pageStrip().currentPage(), 2);
    EXPECT_EQ(centre->icons().selected(), 2);
    // The gift-code redemption, in its window, opens over the centre.
    tap("giftCode");
    ASSERT_TRUE(opened(UIType::ACTIVATION_CODE_VIEW)) << whatHappened();
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::ACTIVITY_CENTER));
    advance(0.5);
    tap("activationCode.cancel");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::ACTIVATION_CODE_VIEW); }, 3));
    advance(0.5);

    // A page whose screen is not in the game yet says so and the centre stays.
    const auto registered = gm().viewManager->registeredIds();
    for (std::size_t i = 0; i < centre->shownPages().size(); ++i) {
        const auto& entry = *centre->shownPages()[i].entry;
        if (std::find(registered.begin(), registered.end(), entry.viewId) != registered.end()) continue;
        const int page = static_cast<int>(i) + 1;
        tap("activityIcon" + std::to_string(page));
        advance(0.5);
        EXPECT_EQ(centre->icons().selected(), page);
        tap("activityPage" + std::to_string(entry.buttonId));
        advance(0.3);
        EXPECT_TRUE(shows("此功能暂未开放"));
        EXPECT_TRUE(gm().viewManager->isOpenView(UIType::ACTIVITY_CENTER));
        advance(2);
        break;
    }

    // The mystery shop: six offers, one bought closes all six; the lever brings six new ones.
    tap("activityIcon" + std::to_string(activityPage(16)));
    advance(0.5);
    tap("activityPage16");
    ASSERT_TRUE(opened(UIType::SECRET_SHOP)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return !view<SecretShopView>(UIType::SECRET_SHOP)->entries().empty(); }, 10));
    advance(0.5);
    picture("4004");
    auto* secret = view<SecretShopView>(UIType::SECRET_SHOP);
    EXPECT_TRUE(shows("刷新消耗20点券"));
    EXPECT_EQ(secret->slots()[0]->pictureKind(), "prop");
    EXPECT_EQ(secret->slots()[1]->nameText().text(), "5000金钱");
    EXPECT_EQ(secret->slots()[3]->pictureKind(), "wildcard");
    // The coins on offer are sold for coupons, and arrive as the slot names them.
    const auto& coinOffer = *secret->entries()[1];
    ASSERT_NE(coinOffer.moneyType, 1) << "coins sold for coins";
    const int coinsBefore = gm().playerManager->team->fp, couponsBefore = coupons();
    tap("secretShop.slot1.buy");
    ASSERT_TRUE(advanceUntil([&] { return shows("购买成功"); }, 10)) << whatHappened();
    ASSERT_EQ(sandbox().received("ActivityService.buyActivityMysteryShop").size(), 1u);
    EXPECT_EQ(sandbox().received("ActivityService.buyActivityMysteryShop")[0].rps["type"], "2");
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fp == coinsBefore + 5000; }, 5));
    EXPECT_EQ(coupons(), couponsBefore - coinOffer.moneyNum);
    for (const auto& slot : secret->slots()) EXPECT_FALSE(slot->buyButton().enabled());
    advance(1.5);
    dismissFlyIn();
    tap("secretShop.lever.ball");
    ASSERT_TRUE(alertShows("确定消费20点卷刷新商店?"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("ActivityService.refreshActivityMysteryShops"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return secret->slots()[0]->buyButton().enabled(); }, 10)) << whatHappened();
    EXPECT_EQ(secret->entries().front()->id, 7) << "a new set of six";
    advance(0.5);
    picture("4004-refreshed");

    EXPECT_EQ(coupons(), start - 10 - 20);
}

// The discount packs, from the activity centre of a club that has bought nothing on its way there, so that the
// packs are pictured under the purse the face shows: pack 3 may be bought twice, at 150 a piece.
TEST_F(ShopJourney, ScreensOfTheDiscountPacksSellAPackUpToItsLimitIntoTheGiftCentre) {
    enterVeteran();
    // The login's notices run across the top bar for a while: the pictures wait them out.
    ASSERT_TRUE(advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60)) << whatHappened();
    const int start = coupons();
    tap("activities");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
    advance(0.8);
    const int page = activityPage(17);
    ASSERT_GT(page, 0) << "the discount packs are on show";
    tap("activityIcon" + std::to_string(page));
    advance(0.5);
    tap("activityPage17");
    ASSERT_TRUE(opened(UIType::TIME_SALE_PACKAGE)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return find("timeSalePack3") != nullptr; }, 10)) << whatHappened();
    advance(1);
    EXPECT_TRUE(shows("活动时间:"));
    picture("4005");
    const std::size_t giftsBefore = gm().packageCenterManager->packList.size();
    tap("timeSalePack3");
    ASSERT_TRUE(opened(UIType::TIME_SALE_BUY_VIEW));
    advance(0.5);
    auto* dialog = view<TimeSaleBuyView>(UIType::TIME_SALE_BUY_VIEW);
    EXPECT_EQ(dialog->leftText().text(), "剩余可购买个数：2");
    tapOn(dialog->stepper().plusButton());
    tapOn(dialog->stepper().plusButton());
    advance(0.2);
    EXPECT_EQ(dialog->stepper().num(), 2) << "the count stops at what is left";
    EXPECT_EQ(dialog->totalText().text(), "300");
    picture("4006");
    tap("timeSaleBuy.buy");
    ASSERT_TRUE(advanceUntil([&] { return shows("购买成功,请去礼包中心查看"); }, 10)) << whatHappened();
    auto sent = sandbox().received("ActivityCenterService.getDiscountPackageReward");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps["id"], "3");
    EXPECT_EQ(sent[0].rps["count"], "2");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::TIME_SALE_BUY_VIEW); }, 3))
        << "nothing left: the dialog closes";
    ASSERT_TRUE(advanceUntil([&] { return gm().packageCenterManager->packList.size() == giftsBefore + 2; }, 5));
    EXPECT_EQ(coupons(), start - 300);
    advance(1.5);
    tap("timeSalePack3");
    advance(0.3);
    EXPECT_TRUE(shows("限购次数已经用完"));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::TIME_SALE_BUY_VIEW));
}

// A discount pack dearer than the club's coupons: the purchase dialog, over the pack screen, shows the total in
// red against the coupons held, and the server's refusal takes nothing and delivers nothing.
TEST_F(ShopJourney, APackDearerThanTheCouponsShowsItsTotalShortAndTheBuyTakesNothing) {
    // With the appointment award's coupons the club holds enough for one piece of pack 3 and not for two.
    enterWith(99);
    const int held = coupons();
    ASSERT_TRUE(held >= 150 && held < 300) << held;
    tap("activities");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
    advance(0.8);
    const int page = activityPage(17);
    ASSERT_GT(page, 0) << "the discount packs are on show";
    tap("activityIcon" + std::to_string(page));
    advance(0.5);
    tap("activityPage17");
    ASSERT_TRUE(opened(UIType::TIME_SALE_PACKAGE)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return find("timeSalePack3") != nullptr; }, 10)) << whatHappened();
    advance(1);
    tap("timeSalePack3");
    ASSERT_TRUE(opened(UIType::TIME_SALE_BUY_VIEW));
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::TIME_SALE_PACKAGE)) << "the dialog lies over the packs";
    advance(0.5);
    auto* dialog = view<TimeSaleBuyView>(UIType::TIME_SALE_BUY_VIEW);
    tapOn(dialog->stepper().plusButton());
    advance(0.2);
    EXPECT_EQ(dialog->totalText().text(), "300");
    EXPECT_EQ(dialog->totalText().color(), 0xC33408u) << "red: more than the coupons held";
    EXPECT_TRUE(shows("/" + std::to_string(held)));
    // The veteran edited down to a few coupons is not the played club: looked over, not pictured.
    lookOver("4006-short");
    const std::size_t giftsBefore = gm().packageCenterManager->packList.size();
    sandbox().clearReceived();
    tap("timeSaleBuy.buy");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("ActivityCenterService.getDiscountPackageReward"); }, 5));
    advance(1.5);
    EXPECT_EQ(coupons(), held);
    EXPECT_FALSE(shows("购买成功,请去礼包中心查看"));
    EXPECT_EQ(gm().packageCenterManager->packList.size(), giftsBefore);
    EXPECT_EQ(dialog->leftText().text(), "剩余可购买个数：2") << "nothing counted as bought";
}

}  // namespace
}  // namespace dugout
