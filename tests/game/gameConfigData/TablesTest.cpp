/*
 * Feeds small handmade tables to the readers and checks the records, lookups and defaults that
 * result. Most cases build rows with cells, compress them with test::table and pass them to
 * recevieFile; the rows end up in static tables, which the static lookups then search. Activities
 * are the exception: they arrive as records from a login and from single updates. Many rows are
 * chosen so that two columns or ids could be confused, which makes a wrong key visible.
 */
#include <gtest/gtest.h>

#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/AwardConfigObj.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCLineupCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/utils/DateUtil.h"
#include "gameConfigData/TableFixture.h"

namespace dugout {
namespace {

// Builds a row of n columns in which only those listed matter, the rest holding `fill`. The index
// is not checked, so it must stay below n. Callers mostly fill with "0", so that unlisted number
// columns still parse.
std::vector<std::string> cells(std::size_t n, std::initializer_list<std::pair<std::size_t, std::string>> set,
                               const std::string& fill = "") {
    std::vector<std::string> row(n, fill);
    for (const auto& [i, v] : set) row[i] = v;
    return row;
}

TEST(RewardCofObj, ListsPropsThenEquipmentAndSkipsEntriesWithoutId) {
    auto row = cells(17,
                     {{0, "5"},
                      {2, "1000"},
                      {7, R"([{"id":27,"count":2,"rate":100},{"count":9},{"id":49}])"},
                      {8, R"([{"id":1001,"count":3}])"},
                      {12, R"([{"id":3001,"count":1,"rate":50}])"},
                      {14, "[1002]"}},
                     "0");
    RewardCofObj rewards;
    // The rows with ids 0 and -3 are skipped without being reported as problems, so a single
    // reward remains.
    auto report = rewards.recevieFile(test::table({row, cells(17, {{0, "0"}}, "0"), cells(17, {{0, "-3"}}, "0")}));
    EXPECT_TRUE(report.problems.empty());
    ASSERT_EQ(RewardCofObj::dataHash.size(), 1u);
    auto reward = RewardCofObj::get(5);
    // Column 7 gives 27 and 49, its middle entry having no id, and column 12 adds 3001: three
    // items, props first.
    ASSERT_EQ(reward->item.size(), 3u);
    EXPECT_EQ(reward->item[0].equipmentId, 27);
    EXPECT_EQ(reward->item[0].count, 2);
    EXPECT_EQ(reward->item[1].equipmentId, 49);
    // An entry without a count is kept with a count of 0.
    EXPECT_EQ(reward->item[1].count, 0);
    EXPECT_EQ(reward->item[2].category, ItemData::CATEGORY_EQUIP);
    EXPECT_EQ(reward->item[2].rate, 50);
    EXPECT_EQ(reward->player, std::vector<int>{1002});
    // Column 8 goes to the player chips and not into the item list.
    EXPECT_EQ(reward->playerChip[0].count, 3);
}

TEST(AwardConfigObj, FindsTheEquipmentThatAStageAwards) {
    AwardConfigObj awards;
    awards.recevieFile(
        test::table({cells(11, {{0, "1"}, {2, "7"}, {10, ""}}, "0"),
                     cells(11,
                           {{0, "2"},
                            {2, "8"},
                            {10, R"([{"type":3,"goodsId":3001},{"type":1,"goodsId":27},{"type":3,"goodsId":3002}])"}},
                           "0")}));
    // Records are found by column 2, here 7 and 8, and not by the row number in column 0. An empty
    // award cell gives an empty list.
    EXPECT_TRUE(AwardConfigObj::get(7)->getAwardEquip().empty());
    // Only goods of type 3 are equipment, so 27 is left out and the other two keep their order.
    EXPECT_EQ(AwardConfigObj::get(8)->getAwardEquip(), (std::vector<int>{3001, 3002}));
    EXPECT_FALSE(AwardConfigObj::get(9));
}

TEST(WorldCupTables, ReadTeamsFixturesAndLineups) {
    auto team = [](const std::string& id, const std::string& name, const std::string& teamId, const std::string& need) {
        // Column 7 is the fourth award cell, read back below as award[3]; it stays unparsed text.
        // Column 9 holds the list of required players.
        return cells(13, {{0, id}, {1, name}, {3, teamId}, {7, "[1001,5]"}, {9, need}, {11, "A"}}, "0");
    };
    WCTeamCofObj teams;
    teams.recevieFile(test::table({team("1", "甲", "382", "[7]"), team("2", "乙", "358", "[]"),
                                   team("3", "丙", "382", ""), team("4", "丁", "300", "[101,102]")}));
    // Both "[]" and an empty cell give a list with one empty string, so a reader must test the
    // entry and not the size of the list.
    EXPECT_EQ(WCTeamCofObj::getTeamByID(2)->needPIds, std::vector<std::string>{""});
    EXPECT_EQ(WCTeamCofObj::getTeamByID(1)->needPIds, std::vector<std::string>{"7"});
    EXPECT_EQ(WCTeamCofObj::getTeamByID(3)->needPIds, std::vector<std::string>{""});
    EXPECT_EQ(WCTeamCofObj::getTeamByID(4)->needPIds, (std::vector<std::string>{"101", "102"}));
    // Teams 1 and 3 share team id 382, which shows that the lookup and the static pointer settle a
    // duplicate differently.
    EXPECT_EQ(WCTeamCofObj::getTeamByTeamId(382)->name, "甲");  // the first in the file
    EXPECT_EQ(WCTeamCofObj::china->name, "丙");                 // the last read
    EXPECT_EQ(WCTeamCofObj::glby->name, "乙");
    EXPECT_EQ(WCTeamCofObj::getTeamByName("丁")->teamId, 300);
    EXPECT_FALSE(WCTeamCofObj::getTeamByTeamId(1));
    EXPECT_EQ(WCTeamCofObj::getTeamByID(1)->award[3], "[1001,5]");

    WCCalendarCofObj calendar;
    // Months are counted from zero in the file: 2014/5/12 is 12 June and 2014/0/31 is 31 January.
    calendar.recevieFile(test::table({{"1", "2014/5/20", "", "382", "300"},
                                      {"2", "2014/5/12", "", "358", "382"},
                                      {"3", "2014/0/31", "", "300", "358"}}));
    auto fixtures = WCCalendarCofObj::getCalendar(382);
    // Team 382 is first named in fixture 1 and second in fixture 2; both count. They come back by
    // date, so 12 June precedes 20 June although it stands later in the file.
    ASSERT_EQ(fixtures.size(), 2u);
    EXPECT_EQ(fixtures[0]->id, 2);
    EXPECT_EQ(DateUtil::formatYMD(fixtures[0]->time), "2014-06-12");
    EXPECT_EQ(DateUtil::formatYMD(WCCalendarCofObj::getCalendarById(3)->time), "2014-01-31");
    EXPECT_TRUE(WCCalendarCofObj::getCalendar(1).empty());
    EXPECT_EQ(WCCalendarCofObj::all().front()->id, 3);  // the whole calendar is sorted by date

    WCLineupCofObj lineups;
    lineups.recevieFile(test::table({{"382", "2", "30"}}));
    EXPECT_EQ(WCLineupCofObj::getLineup(382)->grade, 30);
    EXPECT_FALSE(WCLineupCofObj::getLineup(358));
}

TEST(VipCofData, GivesTheRechargeLeftForTheNextLevel) {
    VipCofData vip;
    std::vector<std::vector<std::string>> rows;
    // The recharge total at which each level from 0 to 5 begins.
    int values[] = {0, 100, 500, 2000, 5000, 10000};
    for (int level = 0; level <= 5; ++level) {
        // Columns 23 and 24 hold lists and so need "[]" instead of the "0" used elsewhere.
        rows.push_back(
            cells(25, {{1, std::to_string(level)}, {2, std::to_string(values[level])}, {23, "[]"}, {24, "[]"}}, "0"));
    }
    vip.recevieFile(test::table(rows));
    // Level 1 begins at 100, and 100 - 30 leaves 70.
    EXPECT_EQ(VipCofData::getNextLevelMoney(0, 30), 70);
    EXPECT_EQ(VipCofData::getNextLevelMoney(4, 3000), 7000);
    // Level 5 is the last in the table, so there is no next threshold and the answer is 0.
    EXPECT_EQ(VipCofData::getNextLevelMoney(5, 0), 0);
    // The difference is not clamped: level 2 begins at 500, and 500 - 800 gives -300.
    EXPECT_EQ(VipCofData::getNextLevelMoney(1, 800), -300);
}

TEST(SmallTables, ReadLogosPackagesAndMissions) {
    TeamLogoCofObj logos;
    // The second logo's picture number, 101, equals the first one's rule id, so a lookup by the
    // wrong key would find the wrong row.
    logos.recevieFile(
        test::table({{"101", "9001", "", "雄狮队徽", "创建球队时可选"}, {"102", "101", "", "猛虎队徽", ""}}));
    auto lion = TeamLogoCofObj::getTeamLogoCofObjById(101);
    EXPECT_EQ(TeamLogoCofObj::getTeamLogoCofObjByLogoId(9001), lion);
    EXPECT_TRUE(lion->isCanUse({101}));
    EXPECT_FALSE(lion->isCanUse({9001}));  // owned logos are rule ids, not pictures
    // Picture numbers come in file order, not sorted.
    EXPECT_EQ(TeamLogoCofObj::getLogoIds(), (std::vector<int>{9001, 101}));

    PackageCenterCofObj packages;
    auto pack = [](const std::string& id, const std::string& daily) {
        return cells(10, {{0, id}, {1, "11"}, {2, daily}, {8, "第一天"}}, "0");
    };
    packages.recevieFile(test::table({pack("1", "0"), pack("2", "")}));
    // Reading the same file again must replace the rows; appending them would give four.
    packages.recevieFile(test::table({pack("1", "0"), pack("2", "")}));
    ASSERT_EQ(PackageCenterCofObj::dataHash.size(), 2u);
    // A cell with any text marks the package as daily, even "0"; only the empty cell does not.
    EXPECT_TRUE(PackageCenterCofObj::dataHash[0]->isDaily);
    EXPECT_FALSE(PackageCenterCofObj::dataHash[1]->isDaily);

    TaskCofObj tasks;
    tasks.recevieFile(test::table({cells(13, {{0, "1"}, {7, ""}}, "0"), cells(13, {{0, "2"}, {7, "[5,10,20]"}}, "0")}));
    // An empty cell gives an empty list of parameters, not a null or a parse error.
    EXPECT_TRUE(TaskCofObj::dataHash[1]->prams.empty());
    EXPECT_EQ(TaskCofObj::dataHash[2]->prams[2].asInt(), 20);
}

TEST(PlayerConfigCofobj, ReadsTheRulesOfAQualityAndZeroForAnUnknownOne) {
    PlayerConfigCofobj config;
    config.recevieFile(
        test::table({{"1", "3", R"({"needChipCount":40,"upgradeFkRatioA":5,"upgradeFkRatioB":9,"breakColor":4})", "",
                      R"({"1":1000,"2":2500})", R"({"chip_count":20,"improve_rate":55})"}}));
    EXPECT_EQ(PlayerConfigCofobj::getNeedChipCount(3), 40);
    // The second argument selects the ratio: 0 gives A, which is 5, and -1 gives B, which is 9.
    EXPECT_EQ(PlayerConfigCofobj::getUpgradeFkRatio(3, 0), 5);
    EXPECT_EQ(PlayerConfigCofobj::getUpgradeFkRatio(3, -1), 9);
    EXPECT_EQ(PlayerConfigCofobj::getLevelUpExpByBreakCount(3, 2), 2500);
    // The row lists break counts 1 and 2 only; a count without an entry gives 0.
    EXPECT_EQ(PlayerConfigCofobj::getLevelUpExpByBreakCount(3, 3), 0);
    EXPECT_EQ(PlayerConfigCofobj::getEquipOpenGridByQuality(3), 0);
    auto exchange = PlayerConfigCofobj::getExchangeCondition(3);
    EXPECT_EQ(exchange[0].asInt(), 20);
    // Conditions missing from the row keep their place in the list as null, so the positions of
    // the others do not shift.
    EXPECT_TRUE(exchange[1].isNull());
    EXPECT_EQ(PlayerConfigCofobj::getBreakColor(8), 0);
    // An unknown quality gives null here as well, where the number lookups give 0.
    EXPECT_TRUE(PlayerConfigCofobj::getExchangeCondition(8)[3].isNull());
}

TEST(ActivityConfigCofObj, KeepsOneRecordPerActivity) {
    auto activity = [](int id, bool on, std::int64_t start, std::int64_t end) {
        return ActivityConfig::getData(
            Value::object({{"openActivity", id}, {"activating", on}, {"openStartTime", start}, {"openEndTime", end}}));
    };
    ActivityConfigCofObj::receiveLogin({activity(128, true, 1000, 2000), activity(130, false, 0, 0)});
    // Activity 130 is already known, so its record is replaced where it stands, at index 1; 131 is
    // new and is appended, which makes three.
    ActivityConfigCofObj::updateActivity(activity(130, true, 0, 5000));
    ActivityConfigCofObj::updateActivity(activity(131, true, 0, 5000));
    ASSERT_EQ(ActivityConfigCofObj::dataHash.size(), 3u);
    EXPECT_EQ(ActivityConfigCofObj::dataHash[1]->openActivity, 130);
    EXPECT_TRUE(ActivityConfigCofObj::isOpenById(130));
    EXPECT_FALSE(ActivityConfigCofObj::isOpenById(999));

    // Borrowed from the table's own record, so it is used only before the next login replaces the
    // records.
    const ActivityConfig* arena = ActivityConfigCofObj::getActiveConfig(128).get();
    // Both ends are exclusive: with a span of 1000 to 2000 the activity is closed at 1000, open at
    // 1001 and closed again at 2000. A null record counts as closed.
    EXPECT_FALSE(ActivityConfigCofObj::isOpen(arena, 1000));
    EXPECT_TRUE(ActivityConfigCofObj::isOpen(arena, 1001));
    EXPECT_FALSE(ActivityConfigCofObj::isOpen(arena, 2000));
    EXPECT_FALSE(ActivityConfigCofObj::isOpen(nullptr, 1500));

    ActivityConfigCofObj::receiveLogin({activity(128, true, 1000, 2000)});  // a new login starts afresh
    EXPECT_EQ(ActivityConfigCofObj::dataHash.size(), 1u);
}

}  // namespace
}  // namespace dugout
