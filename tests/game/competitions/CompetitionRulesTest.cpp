// The competitions' rules as the screens apply them: the arena's reward, focus and reward time; the
// rankings' badges; the tower's gauge and refresh; the ladder's bands, settlement window, refill price,
// refusal codes, log times and shop lines; the world boss's rank, health cover, counts and strength lines;
// the market-value ranking's fetch hours and colours.
#include <gtest/gtest.h>

#include <ctime>

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/view/arena/ArenaManager.h"
#include "game/modules/view/arena/ArenaView.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/kuafurank/KFRankItem.h"
#include "game/modules/view/kuafurank/KuaFuRanksView.h"
#include "game/modules/view/kuafurank/KuaFuSideViews.h"
#include "game/modules/view/priceRank/PriceRankView.h"
#include "game/modules/view/ranking/NewRankingView.h"
#include "game/modules/view/worldboss/WorldBossView.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// Checks the competitions' rules by feeding static functions of the screens and managers small
// tables of inputs and comparing the results, so no stage or server is needed. Most tests are pure
// calls, but some go through state shared by the whole process: the ladder's settings, the game
// manager's player manager and the price ranking's kept reply. Those tests put that state back or
// clear it when they end, so that the order of tests does not matter. Times of day come from
// localMs, which builds them in the machine's own zone, so the hours tested are the hours a local
// clock shows.
std::int64_t localMs(int hour, int minute) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 29;
    t.tm_hour = hour;
    t.tm_min = minute;
    // With -1, mktime works out for itself whether daylight saving applies. A fixed 0 would move
    // the hour by one in zones that have summer time in December (tm_mon counts from zero, so 11
    // is December).
    t.tm_isdst = -1;
    // Widened before multiplying, so the milliseconds are computed in 64 bits whatever the size of
    // time_t.
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

Rival rival(int result) {
    Rival r;
    r.result = result;
    return r;
}

TEST(ArenaRules, TheDailyRewardFollowsTheRank) {
    // The reward falls with the rank down to 100 at place 100 and stays there for every later
    // place tried. 99 and 100 pin the step onto that floor. Zero and negative ranks earn nothing.
    const std::pair<int, int> cases[] = {{1, 11000}, {2, 5424},  {3, 3586},   {10, 1050}, {50, 203}, {99, 101},
                                         {100, 100}, {101, 100}, {5000, 100}, {0, 0},     {-4, 0}};
    for (const auto& [rank, reward] : cases) EXPECT_EQ(ArenaManager::rewardOf(rank), reward) << rank;
}

TEST(ArenaRules, TheCarouselCentresTheFirstRivalNotBeaten) {
    // A result of 1 is a win; both 0 and -1 count as not beaten, so {1, -1, 1} centres index 1.
    // Index 0 is also the answer when nobody is left to beat or the list is empty, so the focus
    // alone cannot tell these cases from an unbeaten first rival; allBeaten does.
    const struct {
        std::vector<int> results;
        int focus;
        bool allBeaten;
    } cases[] = {{{1, 1, 0, 0, 0}, 2, false},
                 {{0, 1, 1}, 0, false},
                 {{1, -1, 1}, 1, false},
                 {{1, 1, 1, 1, 1}, 0, true},
                 {{}, 0, true}};
    for (const auto& c : cases) {
        std::vector<Rival> rivals;
        for (int r : c.results) rivals.push_back(rival(r));
        EXPECT_EQ(ArenaView::focusIndex(rivals), c.focus);
        EXPECT_EQ(ArenaView::allBeaten(rivals), c.allBeaten);
    }
}

TEST(ArenaRules, TheRewardTimeShowsItsLargestUnit) {
    constexpr std::int64_t minute = 60000, hour = 60 * minute;
    // Smaller units are dropped, not rounded or appended: 25 hours read as 1 day, and 3 hours 5
    // minutes below as 3 hours.
    EXPECT_EQ(ArenaView::rewardTimeText(25 * hour), LanguageBag::getWords(101540, {Value(1)}));
    EXPECT_EQ(ArenaView::rewardTimeText(59 * minute), LanguageBag::getWords(101538, {Value(59)}));
    EXPECT_EQ(ArenaView::rewardTimeText(3 * hour + 5 * minute), LanguageBag::getWords(101539, {Value(3)}));
    EXPECT_EQ(ArenaView::rewardTimeText(-5 * minute), LanguageBag::getWords(101538, {Value(0)})) << "passed";
}

TEST(RankingRules, PlacesWearTheirBadgeAndSuffix) {
    const struct {
        int rank;
        const char* badge;
        const char* suffix;
    } cases[] = {{1, "rank_score1", ".ST"},
                 {2, "rank_score2", ".ND"},
                 {3, "rank_score3", ".RD"},
                 {4, "rank_score4", ".TH"},
                 {11, "rank_score4", ".TH"}};
    for (const auto& c : cases) {
        // Both functions give C strings, so the characters are compared; EXPECT_EQ would compare
        // addresses.
        EXPECT_STREQ(ranking::RankingsIcon::badgeOf(c.rank), c.badge);
        EXPECT_STREQ(ranking::RankingsIcon::suffixOf(c.rank), c.suffix);
    }
    EXPECT_EQ(Athletics::title(1), ".ST");
    EXPECT_EQ(Athletics::title(4), "") << "the arena writes nothing after other places";
}

TEST(TowerRules, TheArrowClimbsTheGaugeAndHoldsAtItsEnds) {
    // The expected height is (1 - (cur - 1) / (max - 1)) * 388 + 2, so floor 1 stands at 390 and
    // the top at 2; floor 16 of 30 gives 14/29 * 388 + 2, about 189.3. A floor outside the range
    // holds at the nearer end. With one floor or none the divisor would be zero or negative, and
    // the arrow stands at the top.
    const struct {
        int cur, max;
        double y;
    } cases[] = {{30, 30, 2}, {1, 30, 390}, {16, 30, (1 - 15.0 / 29) * 388 + 2}, {0, 10, 390}, {12, 10, 2},
                 {1, 1, 2},   {5, 0, 2}};
    for (const auto& c : cases) EXPECT_NEAR(FloorItem::arrowY(c.cur, c.max), c.y, 1e-9) << c.cur << "/" << c.max;
}

TEST(TowerRules, ARefreshIsRefusedDoneOrBought) {
    // The total is one refresh plus the bought one. Step 0 is the first floor, even with a refresh
    // unused; 1 means both are used; 2 means one is left (0 of 1, or 1 of 2); 3 means the first is
    // used and the second not yet bought.
    const struct {
        int layer, used, bought, step, total;
    } cases[] = {{1, 0, 0, 0, 1}, {4, 2, 1, 1, 2}, {4, 0, 0, 2, 1}, {4, 1, 1, 2, 2}, {4, 1, 0, 3, 1}};
    for (const auto& c : cases) {
        const Value stat =
            Value::object({{"currentLayer", c.layer}, {"refreshTimes", c.used}, {"buyTimesFlag", c.bought}});
        EXPECT_EQ(EuropeanClubChallengeView::refreshStep(stat), c.step) << c.used << "/" << c.bought;
        EXPECT_EQ(EuropeanClubChallengeView::refreshTotal(stat), c.total);
    }
}

TEST(LadderRules, RanksFallIntoBandsOfAThousand) {
    // The band is (rank - 1) / 1000, held at 5, and the place is the remainder plus one: 1025
    // gives band 1, place 25. The last band has no end, but its places still start again every
    // thousand, so 6001 reads as place 1 like 5001.
    const struct {
        int rank, band;
        const char* label;
    } cases[] = {{1, 0, "超级 1"},       {1000, 0, "超级 1000"}, {1001, 1, "甲级 1"},
                 {1025, 1, "甲级 25"},   {5000, 4, "丁级 1000"}, {5001, 5, "新手 1"},
                 {6000, 5, "新手 1000"}, {6001, 5, "新手 1"},    {0, 0, "超级 0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KFRankItem::bandOf(c.rank), c.band) << c.rank;
        EXPECT_EQ(KFRankItem::labelOf(c.rank), c.label) << c.rank;
    }
}

// The settings table is static and shared with every other test, so it is copied before each test
// and restored after it.
class LadderSettings : public ::testing::Test {
protected:
    void SetUp() override { saved = ConfigCofObj::dataHash; }
    void TearDown() override { ConfigCofObj::dataHash = saved; }
    // ASSERT_TRUE needs a void function and leaves only this one: bad JSON fails the test, but its
    // body goes on with the settings as they were.
    void set(const char* json) {
        auto v = json::parse(json);
        ASSERT_TRUE(v.ok());
        // The whole row is replaced, so a key left out of the JSON does not keep its value from an
        // earlier call.
        ConfigCofObj::dataHash[ConfigCofObj::KUAFU_ID] = ConfigData{ConfigCofObj::KUAFU_ID, v.value};
    }
    std::map<int, ConfigData> saved;
};

TEST_F(LadderSettings, TheSettlementWindowRunsToMinuteThirtyIncluded) {
    set(R"({"reward_hour": 21, "max_times": 5, "fkPerTime": 10})");
    EXPECT_FALSE(KuaFuRanksView::inSettlement(localMs(20, 59)));
    EXPECT_TRUE(KuaFuRanksView::inSettlement(localMs(21, 0)));
    EXPECT_TRUE(KuaFuRanksView::inSettlement(localMs(21, 30)));
    EXPECT_FALSE(KuaFuRanksView::inSettlement(localMs(21, 31)));
    EXPECT_EQ(KuaFuRanksView::settlementToast(), "正在结算奖励中…… 比赛将于21:30重新开启");
    set(R"({"reward_hour": 7})");
    // The hour is padded to two digits here, unlike in the fight log.
    EXPECT_EQ(KuaFuRanksView::settlementToast(), "正在结算奖励中…… 比赛将于07:30重新开启");
    // The countdown runs to the next settlement, never more than a day away.
    EXPECT_EQ(KuaFuRanksView::untilSettlement(localMs(6, 0)), 3600000);
    // At 8:00 the settlement of 7:00 has passed, so the count runs to tomorrow's: 24 - 1 = 23
    // hours.
    EXPECT_EQ(KuaFuRanksView::untilSettlement(localMs(8, 0)), 23LL * 3600000);
}

TEST_F(LadderSettings, TheRefillCostsTheMissingChallenges) {
    set("{}");
    EXPECT_EQ(KuaFuRanksView::maxTimes(), 15) << "the default";
    // Price and limit both fall back to defaults here: 15 - 3 = 12 missing challenges at 20 each
    // make 240.
    EXPECT_EQ(KuaFuRanksView::refillCost(3), 240);
    set(R"({"max_times": 5, "fkPerTime": 10})");
    EXPECT_EQ(KuaFuRanksView::refillCost(0), 50);
}

TEST(LadderRules, RefusalCodesCompareAsText) {
    // The code may arrive as a number or as a string; both give plain digits, so a caller has one
    // form to match.
    EXPECT_EQ(KuaFuRanksManger::codeOf(Value::object({{"rsp", Value::object({{"code", 2700002}})}})), "2700002");
    EXPECT_EQ(KuaFuRanksManger::codeOf(Value::object({{"rsp", Value::object({{"code", "10008"}})}})), "10008");
}

TEST(LadderRules, TheLogWritesTheHourWithoutALeadingZero) {
    EXPECT_EQ(KFFightInfoItem::timeOf(static_cast<double>(localMs(9, 5))), "9:05");
    EXPECT_EQ(KFFightInfoItem::timeOf(static_cast<double>(localMs(21, 30))), "21:30");
}

TEST(LadderRules, TheShopShowsFragmentsThenEquipmentSevenALineAndOnlyPlayersItKnows) {
    auto& gm = GameManager::getInstance();
    gm.playerManager = std::make_shared<PlayerManager>();
    std::map<int, std::shared_ptr<Player>> catalogue;
    // Blank players will do, since the shop lines depend on whether an id is present.
    for (int id = 1; id <= 9; ++id) catalogue[id] = std::make_shared<Player>();
    // The manager holds a plain pointer to this local map, so it is dropped at the end of the
    // test, before the map goes.
    gm.playerManager->playerBaseData = &catalogue;
    std::vector<BattleNetMarket> goods;
    for (int id = 1; id <= 10; ++id) {  // the tenth player is not in the catalogue
        BattleNetMarket g;
        g.type = BattleNetMarket::TYPE_PLAYER_CHIP;
        g.playerId = id;
        goods.push_back(g);
    }
    for (int i = 0; i < 2; ++i) {
        BattleNetMarket g;
        g.type = BattleNetMarket::TYPE_EQUIPMENT;
        goods.push_back(g);
    }
    BattleNetMarket other;
    other.type = 3;
    // A good of neither kind goes first, to show that it takes no place in a line.
    goods.insert(goods.begin(), other);
    const auto lines = KuaFuJifenMarketView::linesOf(goods);
    // Each kind gets one line, cut at seven. Of the nine known fragments the last two are left out
    // rather than wrapped, so the second line holds the two pieces of equipment.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 7u);
    EXPECT_EQ(lines[1].size(), 2u);
    // The unknown good is at index 0, so fragments 1 to 8 are at indexes 1 to 8; the end of the
    // range is exclusive.
    goods.erase(goods.begin() + 1, goods.begin() + 9);  // fragments 9 and 10 are left, 10 unknown
    EXPECT_EQ(KuaFuJifenMarketView::linesOf(goods)[0].size(), 1u);
    gm.playerManager.reset();
}

TEST(WorldBossRules, TheOwnRankTheCoverAndTheCountsReadAsShown) {
    EXPECT_EQ(WorldBossView::rankText(Value(100)), "100");
    EXPECT_EQ(WorldBossView::rankText(Value(101)), "100+");
    EXPECT_EQ(WorldBossView::rankText(Value("150")), "100+");
    // The cover hides the health already lost: full width at zero health, none at full health.
    EXPECT_DOUBLE_EQ(WorldBossView::coverWidth(0, 1000, 456), 456);
    EXPECT_DOUBLE_EQ(WorldBossView::coverWidth(1000, 1000, 456), 0);
    EXPECT_DOUBLE_EQ(WorldBossView::coverWidth(500, 0, 456), 0) << "no full health, no cover";
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is not shown.
    EXPECT_EQ(WorldBossView::minutesSeconds(3725), "02:05");
    EXPECT_EQ(WorldBossView::minutesSeconds(59), "00:59");
}

TEST(WorldBossRules, TheLineupThatRestrainsCutsTheOtherSidesStrength) {
    // The player's attack lineup against the boss's organise lineup of the same grade.
    const double onBoss = Lineup::getRestrainValue(Lineup::TYPE_ATTACK, 5, Lineup::TYPE_ORGAN, 5);
    // The order of the arguments matters: the first pair is the side that restrains. Attack
    // restrains organise and not the reverse, so this value cuts nothing.
    const double onPlayer = Lineup::getRestrainValue(Lineup::TYPE_ORGAN, 5, Lineup::TYPE_ATTACK, 5);
    // At equal grades the cut is 10.5 %: 5000 * 0.105 = 525.
    EXPECT_EQ(WorldBossDareView::strengthLine(5000, onBoss), "5000 -525");
    EXPECT_EQ(WorldBossDareView::strengthLine(4200, onPlayer), "4200");
}

TEST(PriceRankRules, TheRankingIsFetchedOnceBeforeAndOnceFromThreeOClock) {
    PriceRankView::data.reset();
    PriceRankView::getDataHour.reset();
    // A reply fetched before 15:00 serves until 15:00, and one fetched from then on is kept. In
    // {16, 9, 20} the 9 comes after a fetch at 16 and asks for nothing, nor does the 20.
    const struct {
        std::vector<int> hours;
        int fetches;
    } cases[] = {{{14, 15}, 2}, {{15, 16}, 1}, {{9, 10, 14}, 1}, {{16, 9, 20}, 1}};
    for (const auto& c : cases) {
        PriceRankView::data.reset();
        PriceRankView::getDataHour.reset();
        int fetches = 0;
        for (int h : c.hours) {
            if (!PriceRankView::needsFetch(h)) continue;
            ++fetches;
            // Keeping the reply also records its hour, by which the next needsFetch decides. An
            // empty reply counts as fetched too.
            PriceRankView::keep(Value::object(), h);
        }
        EXPECT_EQ(fetches, c.fetches);
    }
    PriceRankView::data.reset();
    PriceRankView::getDataHour.reset();
}

TEST(PriceRankRules, GroupsAreNumberedInReplyOrderAndColouredByTheChange) {
    // The reply carries no ranks; they come from each group's order. Group 7 is neither of the two
    // groups read below, and its entry has no salaries: keep has to get past it.
    auto reply = json::parse(R"({"3": [{"playerId": 7, "salary": 90, "lastSalary": 80},
                                       {"playerId": 8, "salary": 70, "lastSalary": 75},
                                       {"playerId": 9, "salary": 60, "lastSalary": 60}],
                                 "0": [{"playerId": 4, "salary": 50, "lastSalary": 50}], "7": [{"playerId": 1}]})");
    ASSERT_TRUE(reply.ok());
    PriceRankView::keep(reply.value, 15);
    ASSERT_TRUE(PriceRankView::data);
    const auto& forwards = (*PriceRankView::data)[PriceRankView::GROUP_ST];
    // Stops the test here if the size is wrong, before the entries are indexed.
    ASSERT_EQ(forwards.size(), 3u);
    EXPECT_EQ(forwards[0].rank, 1);
    EXPECT_EQ(forwards[2].rank, 3);
    EXPECT_EQ((*PriceRankView::data)[PriceRankView::GROUP_GK].size(), 1u);
    // In the order of the forwards above: 90 after 80 is up, 70 after 75 is down, 60 after 60 is
    // unchanged.
    const std::pair<std::string, std::uint32_t> looks[] = {{"priceUp", PriceRankItem::UP_COLOR},
                                                           {"priceDown", PriceRankItem::DOWN_COLOR},
                                                           {"priceNormal", PriceRankItem::NORMAL_COLOR}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(PriceRankItem::backgroundOf(forwards[i], "priceUp", "priceDown", "priceNormal"), looks[i].first);
        EXPECT_EQ(PriceRankItem::colorOf(forwards[i]), looks[i].second);
    }
    PriceRankView::data.reset();
    PriceRankView::getDataHour.reset();
}

}  // namespace
}  // namespace dugout
