// The rules of the timed activities without a display: tier states, the time left, the lucky board's route,
// stop and coupon sum, its cell icons, the welfare gifts' claimed list and refusal, and the legend road's
// prices, free throws and board layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/view/activities/ActivitiesCollectionView.h"
#include "game/modules/view/activities/ActivitiesRechargeView.h"
#include "game/modules/view/consumeReward/ConsumeRewardView.h"
#include "game/modules/view/crazyTurning/CrazyTurningView.h"
#include "game/modules/view/greenLegendRoad/GreenLegendRoadView.h"
#include "game/modules/view/welfaregift/WelfareGiftView.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// Turns the JSON literals of the tests below into the Values that the views' rule functions and
// records take. It hands on the value without looking at whether the reading succeeded, so the
// text must be valid JSON; a slip in a literal shows only as a failed expectation further on.
Value parse(const char* text) {
    return json::parse(text).value;
}

TEST(CumulativeRecharge, AReachedTierIsClaimedWhenItsThresholdIsInTheClaimedList) {
    // The lists are named locals because the cases below hold pointers to them, so they have to
    // outlive the table. The thresholds in the text are separated by a bar.
    const auto claimed60 = ActivitiesRechargeView::claimedOf("60");
    const auto claimedBoth = ActivitiesRechargeView::claimedOf("60|300");
    struct Case {
        int fk, amount;
        const std::vector<std::string>* claimed;
        int state;
    };
    // Being claimed outranks being reached: the second and fourth rows have the same tier and the
    // same amount, 300 of 300, and differ only in the claimed list. In the third row 300 falls
    // short of 1000, so the tier stays locked.
    const Case cases[] = {{60, 300, &claimed60, RechargeItem::CLAIMED},
                          {300, 300, &claimed60, RechargeItem::CLAIMABLE},  // equal to the threshold reaches it
                          {1000, 300, &claimed60, RechargeItem::LOCKED},
                          {300, 300, &claimedBoth, RechargeItem::CLAIMED}};
    for (const auto& c : cases) {
        RechargeTier tier;
        tier.fk = c.fk;
        EXPECT_EQ(ActivitiesRechargeView::stateOf(tier, c.amount, *c.claimed), c.state) << c.fk;
    }
    EXPECT_TRUE(ActivitiesRechargeView::claimedOf("").empty()) << "an empty text claims nothing";
}

TEST(ActivityConfigurations, ATextThatDoesNotReadOrLacksItsListLeavesThePartEmpty) {
    // Four ways to have no list: no text, text that is not JSON, an object with nothing in it, and
    // an object with some other list.
    for (const char* text : {"", "not json", "{}", R"({"other": []})"}) {
        EXPECT_TRUE(ActivitiesRechargeView::tiersOf(text).empty()) << text;
        EXPECT_TRUE(ActivitiesCollectionView::groupsOf(text).empty()) << text;
    }
    auto groups = ActivitiesCollectionView::groupsOf(
        R"({"activityCenterSearchPlayersConfigEnty": [{"playerIds": [7, 9], "title": "t", "desc": "d"}]})");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].playerIds, (std::vector<int>{7, 9}));
}

TEST(CollectionPage, OneCardStandsCentredAndMoreStand150Apart) {
    // The lone card needs its own case: a row of three is centred on 500, and the same centring
    // would put a single card there and not at 450.
    EXPECT_EQ(collection::CollectionGrropInfoItem::cardPositions(1), (std::vector<double>{450}));
    EXPECT_EQ(collection::CollectionGrropInfoItem::cardPositions(3), (std::vector<double>{350, 500, 650}));
}

TEST(TimeLeft, DaysHoursAndMinutesAreCutTowardZeroAndAPastEndReadsZero) {
    // Times are in milliseconds and need 64 bits: 30 days are 2,592,000,000, more than a 32-bit
    // int holds.
    const std::int64_t minute = 60000, hour = 60 * minute, day = 24 * hour;
    // The 59999 is one millisecond short of another minute, so the text stays at 20 minutes;
    // rounding would give 21.
    EXPECT_EQ(ConsumeRewardView::timeLeft(30 * day + 5 * hour + 20 * minute + 59999), "30天5小时20分");
    EXPECT_EQ(ConsumeRewardView::timeLeft(30 * day + 5 * hour + 10 * minute), "30天5小时10分");
    EXPECT_EQ(ConsumeRewardView::timeLeft(-5 * hour), "0天0小时0分");
}

TEST(LuckyBoard, TheRouteLeadsToCellZeroRunsTheLapsAndStopsOnTheLastCellDrawn) {
    // From cell 7 the lead-in is three steps: 8, 9, 0.
    auto r = CrazyTurningView::route(7, 1, 0);
    // The route lists each cell the frame steps on: three for the lead-in to cell 0, ten for the
    // one lap, and none after it because the stop is cell 0 itself.
    ASSERT_EQ(r.size(), 3u + 10u);
    EXPECT_EQ((std::vector<int>(r.begin(), r.begin() + 3)), (std::vector<int>{8, 9, 0}));
    // Cell number 10 is cell 9: nine steps after the laps, ending on the left side.
    const Value rewards = parse(R"([{"reward":{"fk":50}},{"reward":{"fk":50}},{"reward":{}},{"reward":{}},
        {"reward":{"fk":100}},{"reward":{}},{"reward":{}},{"reward":{}},{"reward":{}},{"reward":{"fp":5}}])");
    // The drawn list keeps the numbering of the result, which starts at 1, and stopCell turns its
    // last number into a cell index: 10 becomes 9. The earlier draw, 3, has no say in where the
    // frame stops.
    auto drawn = CrazyTurningView::drawnCells(parse("[3, 10]"), rewards);
    EXPECT_EQ(CrazyTurningView::stopCell(drawn), 9);
    // Starting on cell 0 there is no lead-in, so the length is two laps of ten plus the nine steps
    // to cell 9.
    EXPECT_EQ(CrazyTurningView::route(0, 2, 9).size(), 20u + 9u);
    EXPECT_EQ(CrazyTurningView::stopCell(CrazyTurningView::drawnCells(parse("[1]"), rewards)), 0);
    EXPECT_EQ(CrazyTurningView::stopCell({}), 0) << "an empty result leaves the frame on cell 0";
    // Numbers outside 1 to 10 have no cell and are ignored.
    EXPECT_EQ(CrazyTurningView::drawnCells(parse("[0, 11, -3, 4]"), rewards), (std::vector<int>{4}));
    // A cell without a prize entry is still where the frame stops; it wins nothing.
    const Value two = parse(R"([{"reward":{"fk":5}},{"reward":{"fk":6}}])");
    // Only cells 1 and 2 have prizes here. Number 7 stays in the list and sets the stop at index
    // 6, while the coupons come from number 2 alone, whose entry is at index 1 and pays 6.
    const auto past = CrazyTurningView::drawnCells(parse("[2, 7]"), two);
    EXPECT_EQ(past, (std::vector<int>{2, 7}));
    EXPECT_EQ(CrazyTurningView::stopCell(past), 6);
    EXPECT_EQ(CrazyTurningView::couponsWon(past, two), 6);
}

TEST(LuckyBoard, EachSideOfTheRingIsStraight) {
    // Cells numbered clockwise from the top-left corner: each side's cells share one line, so the frame
    // runs along it without a jog.
    const auto& cells = CrazyTurningView::cellOffsets();
    // Neighbouring sides share their corner cell, so each corner is checked against both lines.
    // The last side ends on 10, which the modulo below brings back to cell 0 to close the ring.
    const struct {
        int from, to;
        bool vertical;
    } sides[] = {{0, 3, false}, {3, 5, true}, {5, 8, false}, {8, 10, true}};
    for (const auto& side : sides) {
        for (int i = side.from; i <= side.to; ++i) {
            const auto& a = cells[static_cast<std::size_t>(side.from)];
            const auto& b = cells[static_cast<std::size_t>(i % CrazyTurningView::kCells)];
            // A vertical side must keep the x of its first cell, a horizontal one its y.
            EXPECT_DOUBLE_EQ(side.vertical ? b.x : b.y, side.vertical ? a.x : a.y) << "cell " << i % 10;
        }
    }
}

TEST(LuckyBoard, MoreDrawsRunMoreLapsFaster) {
    struct Case {
        int draws, laps;
        double seconds;
    };
    // The last row is a count without a pace of its own: 7 draws get one lap at the slowest step,
    // not the pace of 5 or 10. A smaller baseV is a faster frame.
    const Case cases[] = {{1, 2, 0.2}, {3, 3, 0.14}, {5, 4, 0.1}, {10, 5, 0.06}, {7, 1, 0.2}};
    for (const auto& c : cases) {
        EXPECT_EQ(CrazyTurningView::paceFor(c.draws).baseCircle, c.laps) << c.draws;
        EXPECT_DOUBLE_EQ(CrazyTurningView::paceFor(c.draws).baseV, c.seconds) << c.draws;
    }
}

TEST(LuckyBoard, CouponsWonCountEveryDrawOfACell) {
    const Value rewards =
        parse(R"([{"reward":{}},{"reward":{"fk":50}},{"reward":{}},{"reward":{}},{"reward":{"fk":100}}])");
    // Cell 2 is drawn twice and pays twice: 50 + 50 + 100 = 200. Dropping repeated numbers
    // anywhere on the way would give 150.
    EXPECT_EQ(CrazyTurningView::couponsWon(CrazyTurningView::drawnCells(parse("[2, 2, 5]"), rewards), rewards), 200);
}

TEST(LuckyBoard, ACellShowsTheIconOfItsOnePartOrOfHowManyPartsItHas) {
    struct Case {
        const char* reward;
        const char* icon;
    };
    // Entries inside a list count one by one: 20 coupons and two props are three parts and show
    // item_p_203, whereas coupons with coins are two and show item_p_202. A single part is drawn
    // by its kind, and a chip with id 0 gets the general fragment icon because it names no player.
    const Case cases[] = {{R"({})", ""},
                          {R"({"fk": 20})", "item_fk"},
                          {R"({"fp": 20})", "item_fp"},
                          {R"({"equipmentList": [{"id": 999999, "quality": 4}]})", "item_q_1_4"},
                          {R"({"playerChipList": [{"id": 0, "count": 3}]})", "item_fragment"},
                          {R"({"playerChipList": [{"id": 1187, "count": 3}]})", "p_1187"},
                          {R"({"playerIdsList": [1188]})", "p_1188"},
                          {R"({"propList": [{"propId": 152, "count": 1}]})", "item_p_152"},
                          {R"({"fk": 20, "fp": 100})", "item_p_202"},
                          {R"({"fk": 20, "propList": [{"id": 1}, {"id": 2}]})", "item_p_203"},
                          {R"({"exp": 5})", "item_p_205"}};
    for (const auto& c : cases) EXPECT_EQ(DataAnylaze::analyzeData(parse(c.reward)), c.icon) << c.reward;
}

TEST(LuckyBoard, APrizeEntryBecomesTheRecordItStandsFor) {
    // A player is listed by his bare id or as an object holding it.
    EXPECT_EQ(DataAnylaze::obj2Player(parse("1188"))->playerId, 1188);
    EXPECT_EQ(DataAnylaze::obj2Player(parse(R"({"id": 1189})"))->playerId, 1189);
    const PlayerChip chip = DataAnylaze::obj2PlayerChips(parse(R"({"id": 1187, "count": 3})"));
    EXPECT_EQ(chip.playerId, 1187);
    EXPECT_EQ(chip.count, 3);
    // Id 0 is not kept as a player's id but replaced by the constant for the chip that suits all.
    EXPECT_EQ(DataAnylaze::obj2PlayerChips(parse(R"({"id": 0, "count": 5})")).playerId, PlayerChip::ALL_MATCH_CHIP_ID);
    // Whatever the piece's own type, the board takes it as type 1.
    const auto piece = DataAnylaze::obj2UserEquipment(parse(R"({"id": 4021, "quality": 4, "type": 3})"));
    EXPECT_EQ(piece->equipmentId, 4021);
    EXPECT_EQ(piece->quality, 4);
    EXPECT_EQ(piece->type, 1);
}

TEST(WelfareGifts, TheClaimedTextMarksOnlyTheGiftsItNames) {
    // markClaimed sets the flags on the shared records themselves, so the results are read back
    // through the same pointers.
    std::vector<std::shared_ptr<WelfareGiftData>> gifts;
    for (int id : {1, 2, 3}) {
        auto g = std::make_shared<WelfareGiftData>();
        g->id = id;
        gifts.push_back(g);
    }
    WelfareGiftView::markClaimed(gifts, Value());
    EXPECT_FALSE(gifts[0]->flag || gifts[1]->flag || gifts[2]->flag) << "absent: nothing claimed";
    // This text is separated by commas, unlike the recharge tiers' claimed list with its bars.
    WelfareGiftView::markClaimed(gifts, Value("3,9"));
    EXPECT_TRUE(gifts[2]->flag);
    EXPECT_FALSE(gifts[0]->flag || gifts[1]->flag) << "9 matches no gift";
}

TEST(WelfareGifts, AClubBelowEitherLevelIsRefusedWithBothNamed) {
    // The arguments after the gift are the club's level and its VIP level. Each of the first two
    // calls fails on just one of them, yet the text is the same, and an empty text means the gift
    // may be claimed.
    WelfareGiftData gift;
    gift.leveal = 20;
    gift.vipLeveal = 2;
    EXPECT_EQ(WelfareGiftView::refusal(gift, 30, 0), "领取该福利需要球队等级20 贵族等级2");
    EXPECT_EQ(WelfareGiftView::refusal(gift, 19, 2), "领取该福利需要球队等级20 贵族等级2");
    EXPECT_EQ(WelfareGiftView::refusal(gift, 20, 2), "") << "exactly the levels may claim";
}

TEST(WelfareGifts, TheLineUnderTheListStartsWithTheNextGiftToClaim) {
    // The line is chosen in steps: an empty list has its own text, then the first gift not yet
    // flagged gives its introduce, or its title when that is empty, and once all are flagged the
    // closing text appears. The gifts are flagged in list order below to walk through these steps.
    std::vector<std::shared_ptr<WelfareGiftData>> gifts;
    EXPECT_EQ(WelfareGiftView::openingLine(gifts), "暂无福利礼包");
    for (const char* title : {"新秀礼包", "成长礼包"}) {
        auto g = std::make_shared<WelfareGiftData>();
        g->title = title;
        gifts.push_back(g);
    }
    gifts[1]->introduce = "10级可领";
    EXPECT_EQ(WelfareGiftView::openingLine(gifts), "新秀礼包") << "a gift without its line names itself";
    gifts[0]->flag = true;
    EXPECT_EQ(WelfareGiftView::openingLine(gifts), "10级可领");
    gifts[1]->flag = true;
    EXPECT_EQ(WelfareGiftView::openingLine(gifts), "福利礼包已全部领取");
}

// The score exchange tells the quantity of the part whose icon it shows.
TEST(LegendRoad, AnExchangeCountsThePartItShows) {
    // The first row has two parts and shows the 50 coupons, not the 10 props, so the count has to
    // follow the same precedence as the icon. Coins are shortened by ten thousands, 50000 to 5万,
    // while 2500 stays in full. A player has no count and reads x1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"fk": 50, "propList": [{"id": 116, "count": 10}]})", "x50"},
        {R"({"fp": 50000})", "x5万"},
        {R"({"fp": 2500})", "x2500"},
        {R"({"propList": [{"id": 152, "count": 3}]})", "x3"},
        {R"({"playerChipList": [{"id": 0, "count": 10}]})", "x10"},
        {R"({"playerIdsList": [1001]})", "x1"},
        {R"({})", ""}};
    for (const auto& [reward, count] : cases) {
        legend::RoadGridData entry;
        entry.reward = parse(reward);
        EXPECT_EQ(entry.rewardCount(), count) << reward;
    }
}

TEST(LegendRoad, BoughtThrowsArePricedByTheirNumberOfTheDay) {
    // The second argument of init is the VIP level, which picks the day's free throws from
    // freeTimes: level 0 takes n0, here 2. With 100 boxes the finish has index 101, as index 0 is
    // the start.
    legend::GreenLegendData d;
    d.init(parse(R"({"boxNum": 100, "leveal": 19, "leveal2": 29, "leveal3": 49,
                     "freeTimes": {"n0": 2, "n1": 3, "n2": 3, "n3": 4}})"),
           0);
    EXPECT_EQ(d.maxFreeTimes, 2);
    EXPECT_EQ(d.finishIndex(), 101);
    const std::int64_t now = 1767000000000;
    // Five throws are already more than the two free ones, so it is the update time alone that
    // makes the next throw free here and in the step after.
    d.updateTime = 0;
    d.hadPlayTimes = 5;
    EXPECT_FALSE(d.isBought(now)) << "a club that never threw throws free";
    d.updateTime = now - 24LL * 3600 * 1000;
    EXPECT_FALSE(d.isBought(now)) << "yesterday's throws do not count";
    EXPECT_EQ(d.freeLeft(now), 2);
    d.updateTime = now;
    // Two throws made today use up both free ones; the next is the third of the day and the first
    // bought, 2 - 2 + 1 = 1.
    d.hadPlayTimes = 2;
    ASSERT_TRUE(d.isBought(now));
    EXPECT_EQ(d.boughtNumber(), 1);
    EXPECT_EQ(d.freeLeft(now), 0);
    // Both ends of each price step are tested: bought throws 1 to 10 cost leveal, 11 to 20
    // leveal2, and from 21 on leveal3.
    const std::pair<int, int> prices[] = {{1, 19}, {10, 19}, {11, 29}, {20, 29}, {21, 49}};
    for (auto [n, price] : prices) EXPECT_EQ(d.priceOf(n), price) << n;
    // Nothing else changes from the state that was bought above, so winPoint by itself lifts the
    // charge.
    d.winPoint = 3;
    EXPECT_FALSE(d.isBought(now)) << "an again-throw is free";
    legend::GreenLegendData vip;
    vip.init(parse(R"({"freeTimes": {"n0": 2, "n1": 3, "n2": 3, "n3": 4}})"), 7);
    EXPECT_EQ(vip.maxFreeTimes, 4) << "VIP 3 and above share n3";
}

TEST(LegendRoad, GridsSnakeAcrossPagesOfFourteen) {
    using V = GreenLegendRoadView;
    // A page runs six grids to the right, 114 apart, one down the right edge, six back to the left
    // and one down the left edge, which makes 14. Index 101 is 7 * 14 + 3, the fourth grid of its
    // page, so x is 3 * 114 = 342.
    const std::pair<int, V::Slot> slots[] = {{0, {0, 0}},    {5, {570, 0}},  {6, {570, 100}}, {7, {570, 200}},
                                             {12, {0, 200}}, {13, {0, 300}}, {14, {0, 0}},    {101, {342, 0}}};
    for (const auto& [index, slot] : slots) {
        EXPECT_EQ(V::slotOf(index).x, slot.x) << index;
        EXPECT_EQ(V::slotOf(index).y, slot.y) << index;
    }
    // Pages count from 0: 97 is 6 * 14 + 13, the last grid of page 6, and 98 is 7 * 14, the first
    // of page 7.
    EXPECT_EQ(V::pageOf(97), 6);
    EXPECT_EQ(V::pageOf(98), 7) << "with 100 grids the last page holds 98 to 101";
    EXPECT_EQ(V::pageOf(101), 7);
}

}  // namespace
}  // namespace dugout
