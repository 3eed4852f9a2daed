// The iOS store's offers as the recharge screen lays them out: the order, the picture tiers, and which
// once-only offers the club has bought.
#include <gtest/gtest.h>

#include <vector>

#include "game/modules/view/charge/IosRechargeData.h"
#include "game/modules/view/charge/IosRechargeItem.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

TEST(IosRechargeData, OnceOnlyOffersComeFirstAndEachKindIsSortedByPriceAsANumber) {
    auto list = json::parse(R"([
        {"id": 1, "chargeCount": 648, "fk": 7000, "displayFk": 6480, "productId": "p648", "varItem": "a", "isActivity": 0},
        {"id": 2, "chargeCount": 30, "fk": 600, "displayFk": 300, "productId": "p30", "varItem": "b", "isActivity": 2},
        {"id": 3, "chargeCount": 6, "fk": 60, "displayFk": 60, "productId": "p6", "varItem": "c", "isActivity": 0},
        {"id": 4, "chargeCount": 6, "fk": 120, "displayFk": 60, "productId": "p6x", "varItem": "d", "isActivity": 1},
        {"id": 5, "chargeCount": 98, "fk": 1000, "displayFk": 980, "productId": "p98", "varItem": "e", "isActivity": 0}
    ])")
                    .value;
    std::vector<int> ids;
    for (const auto& offer : IosRechargeData::sorted(list)) ids.push_back(offer.id);
    // Offers 4 and 2 have a nonzero isActivity and lead, at 6 and 30; the ordinary ones follow at
    // 6, 98 and 648. Compared as text, "648" would come before "98" and put offer 1 ahead of offer
    // 5.
    EXPECT_EQ(ids, (std::vector<int>{4, 2, 3, 5, 1}));

    auto offer = IosRechargeData::sorted(list)[1];
    EXPECT_EQ(offer.productID, "p30");
    EXPECT_EQ(offer.itemStr, "b");
    EXPECT_EQ(offer.fk - offer.displayFk, 300);
    Value paid = offer.toValue();
    // The payment value uses the keys productID and itemStr, not the productId and varItem of the
    // server's list, and its fk must read as text.
    EXPECT_EQ(paid["productID"].asString(), "p30");
    EXPECT_EQ(paid["fk"].asString(), "600") << "what the store's payment is handed";
    EXPECT_EQ(paid["itemStr"].asString(), "b");
}

TEST(IosRechargeData, APriceTierChangesJustAboveEachLimit) {
    const struct {
        int price, tier;
    } cases[] = {{1, 1},   {50, 1},  {51, 2},  {80, 2},   {81, 3},   {150, 3},
                 {151, 4}, {300, 4}, {301, 5}, {1000, 5}, {1001, 6}, {6480, 6}};
    // The limits 50, 80, 150, 300 and 1000 belong to the lower tier, so 50 is tier 1 and 51 is
    // tier 2. Prices above 1000 share tier 6.
    for (const auto& c : cases) EXPECT_EQ(IosRechargeItem::tier(c.price), c.tier) << c.price;
}

TEST(IosRechargeData, AOnceOnlyOfferIsBoughtWhenItsBitOfTheClubsFlagsIsSet) {
    IosRechargeData once;
    // isActivity doubles as the bit number: 3 tests 1 << 3, which is 0b1000.
    once.isActivity = 3;
    EXPECT_FALSE(once.bought(0));
    EXPECT_FALSE(once.bought(0b0111)) << "bits 0 to 2 are other offers'";
    EXPECT_TRUE(once.bought(0b1000));
    IosRechargeData ordinary;
    // With every bit set, bit 0 is set too, so an isActivity of 0 must be ruled out before the bit
    // test.
    EXPECT_FALSE(ordinary.bought(~0)) << "an ordinary offer is never used up";
}

}  // namespace
}  // namespace dugout
