// The shop's and the VIP ladder's screens on a headless stage: the strip's empty places and its scroll to
// a prop, the purchase dialogs' total against the club's coupons, and which VIP pages are reached and what
// the next-level line says at each level. Pictures are written when DUGOUT_SCREENS_DIR is set; the checks
// hold either way.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/CoreSeams.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/VipInfo.h"
#include "game/modules/view/store/StoreBuyView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/store/StoreView.h"
#include "game/modules/view/timeSalePackage/TimeSaleBuyView.h"
#include "game/modules/view/vip/VipView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/PagerArrows.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class ShopScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        loadAtlas("storeResource");
        loadAtlas("vipView");
        loadAtlas("timeSale");
        auto& g = GameManager::getInstance();
        views = std::make_shared<ViewManager>();
        views->registerView(UIType::STORE, [] { return std::make_shared<StoreView>(); });
        views->registerView(UIType::VIP_VIEW, [] { return std::make_shared<VipView>(); });
        views->registerView(UIType::STORE_BUY, [] { return std::make_shared<StoreBuyView>(); });
        views->registerView(UIType::TIME_SALE_BUY_VIEW, [] { return std::make_shared<TimeSaleBuyView>(); });
        g.viewManager = views;
        g.playerManager = std::make_shared<PlayerManager>();
        g.itemManager = std::make_shared<ItemManager>();
        g.itemManager->propList = &catalogue;
        g.storeManager = std::make_shared<StoreManager>();
        test::veteran::seat(*g.playerManager->team);
        CoreSeams::installTeamBar();
        // The VIP table's levels and the charge each needs.
        const int thresholds[] = {0, 100, 500, 2000, 5000, 10000};
        for (int level = 0; level <= 5; ++level) {
            auto info = std::make_shared<VipInfo>();
            info->level = level;
            info->value = thresholds[level];
            VipCofData::dataHash[level] = info;
        }
    }
    void TearDown() override {
        views->destroy();
        auto& g = GameManager::getInstance();
        g.viewManager.reset();
        g.playerManager.reset();
        g.itemManager.reset();
        g.storeManager.reset();
        VipCofData::dataHash.clear();
        ScreenHooks::reset();
        UiKit::TearDown();
    }
    void sell(int id, int price, int discount) {
        auto p = std::make_shared<Prop>();
        p->equipmentId = id;
        // The names and descriptions the prop table gives, so that the pictures read as the game does.
        static const std::map<int, std::pair<const char*, const char*>> kTable = {
            {116, {"喇叭", "在喇叭频道发言，全服玩家都能看到"}},
            {152, {"金球", "幸运摇奖机使用的货币"}},
            {190, {"射门技能书", "提升射门技能所需的技能书"}},
        };
        const auto it = kTable.find(id);
        p->name = it != kTable.end() ? it->second.first : "道具" + std::to_string(id);
        p->summary = it != kTable.end() ? it->second.second : "说明";
        p->price = price;
        p->discount = discount;
        p->onSale = 1;
        catalogue[id] = p;
    }
    template <class View>
    View& open(int id, bool closeOther = true) {
        auto view = views->openView(id, closeOther);
        for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
        EXPECT_TRUE(view && view->isInit);
        for (int i = 0; i < 10; ++i) app->step(1.0 / 30);
        return static_cast<View&>(*view);
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(
            dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()));
    }
    std::shared_ptr<ViewManager> views;
    UserProp::Catalogue catalogue;
};

TEST_F(ShopScreens, TheStripFillsUpToFourPlacesAndOpensOnTheCardAskedFor) {
    // Nothing on sale: four empty places, and nothing else: no arrow leads to the empty place beyond.
    EXPECT_EQ(open<StoreView>(UIType::STORE).placeholders(), 4);
    EXPECT_TRUE(open<StoreView>(UIType::STORE).cards().empty());
    EXPECT_FALSE(open<StoreView>(UIType::STORE).arrows().visible());
    screen("128-empty");
    views->closeView(UIType::STORE);

    sell(116, 15, 90);
    sell(152, 10, 100);
    sell(190, 30, 100);
    sell(300, 5, 100);  // not on sale
    catalogue[300]->onSale = 0;
    auto& store = *GameManager::getInstance().storeManager;
    struct Case {
        int showProp;
        double x;
    };
    // The first card, or a prop not on sale, leaves the strip where it starts.
    for (const Case& c : {Case{116, 0}, Case{300, 0}, Case{152, -StoreView::kPitch}}) {
        store.curShowPropId = c.showProp;
        auto& shop = open<StoreView>(UIType::STORE);
        EXPECT_EQ(shop.cards().size(), 3u);
        EXPECT_EQ(shop.placeholders(), 1);
        EXPECT_FALSE(shop.arrows().visible()) << "three goods stand whole in the window";
        EXPECT_DOUBLE_EQ(shop.strip().contentXY(), c.x) << c.showProp;
        views->closeView(UIType::STORE);
        app->step(1.0 / 30);
        EXPECT_EQ(store.curShowPropId, 0) << "closing the shop forgets the prop";
    }
}

// Red says the coupons fall short; a total they cover is not drawn as a warning.
TEST_F(ShopScreens, ThePurchaseDialogsShowTheTotalInRedOnlyWhenTheCouponsFallShort) {
    constexpr std::uint32_t kRed = 0xC33408;
    auto& club = *GameManager::getInstance().playerManager->team;
    // The loudspeaker at its shop price, 15 less 20 %: 25 of them come to 300.
    sell(116, 15, 80);
    TimeSalePack pack;
    pack.id = 3;
    pack.title = "球星礼包";
    pack.desc = "内含点券与道具";
    pack.count = 5;
    pack.discountValue = Value(300);
    // Each dialog at a total of 300, as the shop and the pack screen open it.
    const struct {
        int id;
        std::function<void()> show;
        std::function<TextField&(BaseView&)> total;
    } dialogs[] = {
        {UIType::STORE_BUY, [&] { GameManager::getInstance().storeManager->buyProp(catalogue[116]); },
         [](BaseView& v) -> TextField& { return static_cast<StoreBuyView&>(v).totalText(); }},
        {UIType::TIME_SALE_BUY_VIEW, [&] { TimeSaleBuyView::show(pack); },
         [](BaseView& v) -> TextField& { return static_cast<TimeSaleBuyView&>(v).totalText(); }},
    };
    for (const auto& dialog : dialogs) {
        for (const auto& [coupons, red] : {std::pair{860, false}, std::pair{300, false}, std::pair{299, true}}) {
            club.fk = 860;
            // The shop's dialog opens over the shop, as a tap on a card opens it.
            if (dialog.id == UIType::STORE_BUY) open<StoreView>(UIType::STORE);
            dialog.show();
            auto& view = open<BaseView>(dialog.id, false);
            for (int i = 0; i < 10; ++i) app->step(1.0 / 30);  // the dialog grows in
            if (dialog.id == UIType::STORE_BUY) {
                // Stepped up to 25 by a tap on the plus.
                auto& stepper = static_cast<StoreBuyView&>(view).stepper();
                stepper.setNum(24);
                const Point plus = stepper.plusButton().localToGlobal({10, 10});
                touch(TouchPhase::Began, plus.x, plus.y);
                touch(TouchPhase::Ended, plus.x, plus.y);
                ASSERT_EQ(stepper.num(), 25);
            }
            TextField& total = dialog.total(view);
            EXPECT_EQ(total.text(), "300") << dialog.id;
            // The club's coupons change while the dialog is open.
            club.fk = coupons;
            EventDrive::doEvent(PlayerManager::UPDATE_TEAM);
            EXPECT_EQ(total.color() == kRed, red) << "dialog " << dialog.id << " with " << coupons << " coupons";
            views->closeView(dialog.id);
            if (dialog.id == UIType::STORE_BUY) views->closeView(UIType::STORE);
            app->step(1.0 / 30);
        }
    }
    TimeSaleBuyView::shownPack.reset();

    // The shop's dialog short of coupons is pictured for a club that holds that few: a new club, whose purse is
    // the one the server gives it at its making.
    test::veteran::seatNewClub(GameManager::getInstance());
    ASSERT_LT(club.fk, 300) << "a new club's coupons";
    open<StoreView>(UIType::STORE);
    GameManager::getInstance().storeManager->buyProp(catalogue[116]);
    auto& buy = open<StoreBuyView>(UIType::STORE_BUY, false);
    buy.stepper().setNum(24);
    const Point plus = buy.stepper().plusButton().localToGlobal({10, 10});
    touch(TouchPhase::Began, plus.x, plus.y);
    touch(TouchPhase::Ended, plus.x, plus.y);
    EXPECT_EQ(buy.totalText().text(), "300");
    EXPECT_EQ(buy.totalText().color(), kRed);
    for (int i = 0; i < 60; ++i) app->step(1.0 / 30);
    screen("131-short");
}

TEST_F(ShopScreens, TheVipPagesMarkTheLevelsReachedAndTheLineNamesTheNext) {
    auto& club = *GameManager::getInstance().playerManager->team;
    struct Case {
        int vip, chargeTotal;
        int page;
        int reachedUpTo;
        const char* amount;
        const char* next;
    };
    // A new club, which has charged nothing, and a club at level 3 that has charged 2156 in all, as the
    // recharge journey pictures it after its charges.
    for (const Case& c : {Case{0, 0, 1, 0, "100", "VIP1"}, Case{3, 2156, 3, 3, "2844", "VIP4"}}) {
        if (c.vip == 0) {
            test::veteran::seatNewClub(GameManager::getInstance());
            EXPECT_EQ(club.vip, 0);
            EXPECT_EQ(club.chargeTotal, 0);
        } else {
            test::veteran::seat(club);
        }
        club.vip = c.vip;
        club.chargeTotal = c.chargeTotal;
        auto& vip = open<VipView>(UIType::VIP_VIEW);
        EXPECT_EQ(vip.pages().currentPage(), c.page);
        for (int level = c.page - 1; level <= c.page + 1; ++level) {
            auto* page = dynamic_cast<VipItem*>(vip.pages().itemOfPage(level));
            if (!page) continue;
            EXPECT_EQ(page->reached(), level <= c.reachedUpTo) << "vip " << c.vip << " page " << level;
        }
        EXPECT_TRUE(vip.nextLevelShown());
        EXPECT_EQ(vip.leadText().text(), "再充值");
        EXPECT_EQ(vip.amountText().text(), c.amount);
        EXPECT_EQ(vip.levelText().text(), c.next);
        // Only the new club is pictured: the level-3 page is the recharge journey's own picture after its charges.
        if (c.vip == 0) screen("1004-vip0");
        views->closeView(UIType::VIP_VIEW);
        app->step(1.0 / 30);
    }
}

}  // namespace
}  // namespace dugout
