// The rules of the shop's screens without a display: the prices a card, the dialog and the confirmation
// show, the discount packs' bought counts, and which activity pages the centre shows in which order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Config.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"
#include "game/modules/view/secretShop/SecretShopView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/timeSalePackage/TimeSalePackageView.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// The discount is the percentage of the price that remains, so 15 at 90 is 13.5 a piece. The card
// rounds that single price, while the dialog and the confirmation work on the exact total: three
// pieces give 40.5 and 40, not three times the card's 14.
TEST(StorePrices, CardDialogAndConfirmationRoundEachInTheirOwnWay) {
    struct Case {
        int price, discount, count;
        int card;
        // Kept as text because the total may have a fraction, and a whole total must appear
        // without one, as "27" and not "27.0".
        const char* dialog;
        int need;
    };
    // The last row checks a large count: 75 percent of 180 is 135, and 99 pieces make 13365 in
    // both the dialog and the confirmation.
    const Case cases[] = {
        {15, 90, 1, 14, "13.5", 13},  // the card rounds halves up, the confirmation drops the fraction
        {15, 90, 2, 14, "27", 27},    // two pieces make a whole number on both
        {15, 90, 3, 14, "40.5", 40},        {5, 100, 7, 5, "35", 35},  // no discount: one price everywhere
        {33, 90, 3, 30, "89.1", 89},                                   // 29.7 a piece on the card rounds to 30
        {180, 75, 99, 135, "13365", 13365},
    };
    for (const Case& c : cases) {
        Prop p;
        p.price = c.price;
        p.discount = c.discount;
        EXPECT_EQ(StoreManager::cardPrice(p), c.card) << c.price << " at " << c.discount;
        EXPECT_EQ(StoreManager::dialogTotal(p, c.count), c.dialog) << c.price << " x" << c.count;
        EXPECT_EQ(StoreManager::needCoupons(p, c.count), c.need) << c.price << " x" << c.count;
    }
}

// Every listed pack starts at 0 and the pairs are then laid over that. A bad piece does not end
// the reading: in the last row "3-x" leaves pack 3 at 0, and the 5-1 and 8-3 after it still count.
TEST(TimeSalePacks, BoughtCountsComeFromPairsAndBadPairsAreSkipped) {
    std::vector<TimeSalePack> packs(3);
    packs[0].id = 3;
    packs[1].id = 5;
    packs[2].id = 8;
    struct Case {
        const char* gifids;
        std::map<int, int> bought;
    };
    const Case cases[] = {
        {"", {{3, 0}, {5, 0}, {8, 0}}},
        {"3", {{3, 0}, {5, 0}, {8, 0}}},  // one character: nothing bought
        {"3-2,5-1", {{3, 2}, {5, 1}, {8, 0}}},
        {"3-2,9-4", {{3, 2}, {5, 0}, {8, 0}, {9, 4}}},  // a pack no longer listed is kept
        {"3-x,5-1,7,8-2-1,,-3,8-3", {{3, 0}, {5, 1}, {8, 3}}},
    };
    for (const Case& c : cases) {
        // The counts are static and are built anew by each call. Pack 9 from the fourth row is
        // gone again in the fifth, so nothing carries over between rows.
        TimeSalePackageView::takeBought(packs, c.gifids);
        EXPECT_EQ(*TimeSalePackageView::buyTimes, c.bought) << c.gifids;
    }
    TimeSalePack pack;
    pack.id = 5;
    pack.count = 5;
    TimeSalePackageView::takeBought(packs, "5-2");
    // The count is looked up by the pack's id, so a separate pack object works: 5 allowed less 2
    // bought leaves 3.
    EXPECT_EQ(TimeSalePackageView::left(pack), 3);
    // Drops the static counts so that they do not outlive the test.
    TimeSalePackageView::buyTimes.reset();
}

// The settings may give a number as text or as a number. The id "4" and the discountValue "45" are
// read as 4 and 45, while defaultValue keeps the form it came in.
TEST(TimeSalePacks, SettingsGiveThePacksInOrderAndBadSettingsNone) {
    auto packs = TimeSalePackageView::packsOf(
        R"({"activityCenterDiscountpackageConfigEnties":[{"id":"4","title":"甲","desc":"说明","count":150,)"
        R"("defaultValue":"120","discountValue":30},{"id":2,"title":"乙","count":3,"defaultValue":90,"discountValue":"45"}]})");
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0].id, 4);
    EXPECT_EQ(packs[0].count, 150);
    EXPECT_EQ(packs[0].defaultValue.asString(), "120");
    // The unit cost is the discountValue of 30, so four pieces cost 120. That defaultValue is also
    // 120 plays no part in it.
    EXPECT_EQ(packs[0].unitCost() * 4, 120);
    EXPECT_EQ(packs[1].unitCost(), 45);
    // The failures lie at different depths: no text, no JSON, no key, a key that holds no list,
    // and a root that is not an object. They end alike in an empty list and no exception.
    for (const char* bad : {"", "not json", "{}", R"({"activityCenterDiscountpackageConfigEnties":5})", "[1,2]"})
        EXPECT_TRUE(TimeSalePackageView::packsOf(bad).empty()) << bad;
}

TEST(MysteryShop, RefreshPriceComesFromTheSettingsOrStays) {
    // Leaves the table either empty or with one active record, so the price can come only from the
    // settings text passed in.
    auto setWith = [](const char* settings) {
        ActivityConfigCofObj::dataHash.clear();
        if (!settings) return;
        ActivityConfig c;
        c.openActivity = ActivityConfig::ACTIVITY_MYSTERY_SHOP_EVENT;
        c.activating = true;
        c.activityConfig = json::parse(settings).value;
        ActivityConfigCofObj::updateActivity(c);
    };
    setWith(nullptr);
    EXPECT_EQ(SecretShopView::refreshCost(20), 20);
    setWith(R"({"refreshFk": 35})");
    // The settings are present but lack the key that is read, so the caller's own 20 stays, just
    // as it does with no record at all.
    EXPECT_EQ(SecretShopView::refreshCost(20), 20);
    setWith(R"({"refreshPerTime": 35})");
    EXPECT_EQ(SecretShopView::refreshCost(20), 35);
    ActivityConfigCofObj::dataHash.clear();
}

// Stands in for the two sources of the activity centre, the configured switches and the running
// activities, with one map each. Both start empty for every test, and pages() returns the keys in
// display order.
class CentrePages : public ::testing::Test {
protected:
    void config(int code, int order, bool on = true) {
        auto c = std::make_shared<ActivityConfig>();
        c->openActivity = code;
        c->order = order;
        c->activating = on;
        switches[code] = c;
    }
    void running(int id, int order, int activating = 1) {
        auto a = std::make_shared<OperatingActivitiesVO>();
        a->id = id;
        a->order = order;
        a->isActivating = activating;
        runs[id] = a;
    }
    std::vector<int> pages(int platform) {
        // The lookups test count() first because operator[] on a missing code would insert an
        // empty entry. An absent record must come back as null.
        auto built =
            ActivityView::buildPages([this](int code) { return switches.count(code) ? switches[code] : nullptr; },
                                     [this](int id) { return runs.count(id) ? runs[id] : nullptr; }, platform);
        std::vector<int> keys;
        for (const auto& p : built) keys.push_back(p.entry->key);
        return keys;
    }
    std::map<int, std::shared_ptr<ActivityConfig>> switches;
    std::map<int, std::shared_ptr<OperatingActivitiesVO>> runs;
};

TEST_F(CentrePages, OrderKeysCompareAsTextAndOnlyRecordsPresentAreSorted) {
    EXPECT_TRUE(pages(0).empty());
    config(ActivityConfig::ACTIVITY_matchguess, 2);
    config(ActivityConfig::ACTIVITY_MYSTERY_SHOP_EVENT, 9);
    running(OperatingActivitiesVO::ACTIVITY_DISCOUNT_PACKS, 10);
    // As text, "10" sorts before "2" and "2" before "9", which puts the discount packs first.
    // Compared as numbers, their 10 would put them last.
    EXPECT_EQ(pages(0), (std::vector<int>{7, 103, 130}));
    // Switched off or not running: no page; equal keys keep the table's order.
    config(ActivityConfig::ACTIVITY_guesspic, 9, false);
    running(OperatingActivitiesVO::ACTIVITY_GOLDEN_EGGS, 9, 0);
    // Shares the order 9 with the mystery shop. The tie is settled by the table, so page 1 comes
    // after 130.
    running(OperatingActivitiesVO::ACTIVITY_COLLECT_PLAYERS, 9);
    EXPECT_EQ(pages(0), (std::vector<int>{7, 103, 130, 1}));
}

// The same three switches are on for each edition, with orders 1, 2 and 3. The publisher's
// editions lose the first two pages and keep 102, so the difference comes from the platform
// argument alone.
TEST_F(CentrePages, ThePublishersEditionsShowNoSingleMatchOrWinnersQuiz) {
    config(ActivityConfig::ACTIVITY_guessgameresult, 1);
    config(ActivityConfig::ACTIVITY_geussworldcup, 2);
    config(ActivityConfig::ACTIVITY_worldcupgame, 3);
    for (int edition : {Config::PLATFORM_HV_AND, Config::PLATFORM_HV_IOS})
        EXPECT_EQ(pages(edition), (std::vector<int>{102})) << edition;
    for (int edition : {0, Config::PLATFORM_OSTREL_VN_AND, Config::PLATFORM_OSTREL_TH_IOS})
        EXPECT_EQ(pages(edition), (std::vector<int>{105, 106, 102})) << edition;
}

TEST(CentreTable, EveryPageKindOpensItsOwnScreenUnderItsOwnButton) {
    std::map<int, int> byButton;
    for (const auto& e : ActivityView::ConfigDic()) {
        // emplace() does not overwrite: it reports false when the button is already taken, which
        // is how two entries on one button are caught.
        EXPECT_TRUE(byButton.emplace(e.buttonId, e.viewId).second) << "button " << e.buttonId << " twice";
    }
    const std::map<int, int> expected = {{2, 1010},  {3, 1030},  {4, 1026},  {5, 1032},  {6, 1035},
                                         {7, 1053},  {11, 3001}, {12, 3002}, {13, 6000}, {14, 6002},
                                         {15, 6003}, {16, 4004}, {17, 4005}, {18, 4007}, {21, 4010}};
    // Comparing whole maps catches a missing entry as well as an extra one, and the order of the
    // table does not matter here. A new page kind therefore needs a line in expected.
    EXPECT_EQ(byButton, expected);
}

}  // namespace
}  // namespace dugout
