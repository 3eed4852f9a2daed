/*
 * Parses club union and friend records from small replies and checks the values derived from them,
 * such as prices, remaining days and rounded strength. Offer prices also read the configuration
 * table, which must be loaded first.
 */
#include <gtest/gtest.h>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/DataModules/Union.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

TEST(Union, HoldsItsContestAndItsHonourTime) {
    Union none = Union::getData(parse(R"({"unionId":3,"brLastUpdateTime":0,"applyed":true})"));
    // A time of 0 means none, so the optional stays empty.
    EXPECT_FALSE(none.brLastUpdateTime);
    EXPECT_TRUE(none.isApplyed);
    EXPECT_EQ(none.unionCompeteService.id, 0);
    Union some =
        Union::getData(parse(R"({"brLastUpdateTime":1700000000000,"unionCompeteService":{"id":4,"homePrice":30}})"));
    EXPECT_EQ(some.brLastUpdateTime, 1700000000000);
    EXPECT_EQ(some.unionCompeteService.homePrice, 30);
}

TEST(UnionMallBoon, PricesOffersBySlotQualityNumberAndDiscount) {
    ConfigCofObj::recevie(parse(R"([{"id":38,"value":"{\"costContribution\":[99,150,120,200]}"}])"));
    struct Case {
        const char* offer;
        int price;
    } cases[] = {
        {R"({"position":4,"quality":3,"number":1,"discount":85})", 510},
        {R"({"position":2,"number":2,"discount":50})", 150},
        {R"({"position":1,"number":1,"discount":50})", 49},
    };
    // The position picks the base cost, counted from 1, then quality, number and discount percent
    // multiply it: 200 * 3 * 1 * 85 / 100 = 510. A missing quality counts as 1, and 49.5 is cut to
    // 49.
    for (const auto& c : cases) EXPECT_EQ(UnionMallBoon::creatModel(parse(c.offer)).price(), c.price) << c.offer;
}

TEST(Friend, ReadsFriendsGiftsAndHelpCards) {
    Friend f = Friend::createFriend(parse(R"({"friendId":9,"logoId":12})"));
    EXPECT_EQ(f.friendName, "");
    EXPECT_EQ(f.teamLogoId, 12);
    EXPECT_TRUE(f.isMySelf(9));
    EXPECT_EQ(PKFriendVo::getData(parse(R"({"plyCap":99})")).plyCap, 0);
    // plyCap is kept in whole hundreds, so 250 gives 2 and 99 gives 0.
    EXPECT_EQ(PKFriendVo::getData(parse(R"({"plyCap":250})")).plyCap, 2);
    const std::int64_t now = 1'700'000'000'000;
    GiftRequest gift = GiftRequest::getData(parse(R"({"createTime":1699438400000})"));  // 6.5 days ago
    // Half a day remains of seven, and it still counts as one day.
    EXPECT_EQ(gift.daysLeft(now), 1);
}

}  // namespace
}  // namespace dugout
