/*
 * Follows table data from raw text to typed fields to the class-level tables that the game looks
 * up. Rows built here are packed by test::table and handed to recevieFile, whose report says
 * whether the file was readable, how many rows were taken and what went wrong. The static lookups
 * then show what was stored. Loading adds to shared state, so several tests load twice to see what
 * is replaced and what stays.
 */
#include "game/gameConfigData/BaseCofObj.h"

#include <gtest/gtest.h>

#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "gameConfigData/TableFixture.h"

namespace dugout {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Whatever follows the last CR LF is dropped, so text with bare line feeds is one unfinished piece
// and yields no rows. A blank line still gives a row with one empty field, and trailing tabs give
// empty fields.
TEST(BaseCofObj, CutsRowsOnlyAtCrLfAndDropsTheLastPiece) {
    struct Case {
        std::string text;
        Rows rows;
    } cases[] = {
        {"a\tb\r\nc\r\n", {{"a", "b"}, {"c"}}}, {"a\r\nlast without end", {{"a"}}}, {"a\nb\nc\n", {}},
        {"a\r\n\r\n\r\n", {{"a"}, {""}, {""}}}, {"x\ry\tz\r\n", {{"x\ry", "z"}}},   {"a\t\t\r\n", {{"a", "", ""}}},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseCofObj::splitRows(c.text), c.rows) << c.text;
}

TEST(TableRow, ConvertsFieldsAsTheColumnsRead) {
    TableRow row({"7.9", "-7.9", "abc", " 12 ", "", "4294967297", "0", "false"});
    EXPECT_EQ(row.intAt(0), 7);
    // Fractions are cut toward zero; rounding down would give -8.
    EXPECT_EQ(row.intAt(1), -7);
    EXPECT_EQ(row.intAt(2), 0);
    EXPECT_EQ(row.intAt(3), 12);
    EXPECT_EQ(row.intAt(4), 0);
    EXPECT_EQ(row.intAt(5), 1);  // wrapped at 32 bits
    // A column past the end reads like an empty field instead of failing.
    EXPECT_EQ(row.intAt(99), 0);
    EXPECT_TRUE(row.boolAt(6));  // any non-empty field is true
    EXPECT_TRUE(row.boolAt(7));
    EXPECT_FALSE(row.boolAt(4));
    EXPECT_FALSE(row.boolAt(99));
    EXPECT_EQ(row.textAt(99), "");
    // An empty field is an error for JSON unless the third argument allows it, in which case it
    // reads as an array.
    EXPECT_THROW(row.jsonAt(4, TableRow::Json::Standard), TableRowError);
    EXPECT_TRUE(row.jsonAt(4, TableRow::Json::Standard, true).isArray());
    TableRow commented({"[1, /* two */ 2] // end"});
    EXPECT_EQ(commented.jsonAt(0, TableRow::Json::Commented).size(), 2u);
    EXPECT_THROW(commented.jsonAt(0, TableRow::Json::Standard), TableRowError);
}

// Builds a row of 36 columns, the last two holding JSON. The produce argument goes into column 34,
// so a test can break just that field.
std::vector<std::string> playerRow(int id, const std::string& name, const std::string& produce = "[]") {
    std::vector<std::string> row(36, "");
    row[0] = std::to_string(id);
    row[1] = name;
    row[5] = "3";
    row[20] = "6";
    row[34] = produce;
    row[35] = "[]";
    return row;
}

TEST(BaseCofObj, ReportsABadRowWithFileAndRowAndReadsTheRest) {
    PlayerCofObj players;
    // The middle row has cut-off JSON. It is left out of the row count and the table, while the
    // row after it is still read.
    auto report = players.recevieFile(test::table({playerRow(1, "甲"), playerRow(2, "乙", "[1,"), playerRow(3, "丙")}));
    EXPECT_TRUE(report.readable);
    EXPECT_EQ(report.rows, 2);
    ASSERT_EQ(report.problems.size(), 1u);
    // rfind from position 0 is a prefix test, which leaves the rest of the message free. Rows are
    // counted from 1.
    EXPECT_EQ(report.problems[0].rfind("t_player.dp:2: column 34", 0), 0u) << report.problems[0];
    EXPECT_TRUE(PlayerCofObj::get(1));
    EXPECT_FALSE(PlayerCofObj::get(2));
    EXPECT_EQ(PlayerCofObj::get(3)->name, "丙");
}

TEST(BaseCofObj, AnUnreadableUpdateLeavesTheTableAsItWas) {
    PlayerCofObj players;
    players.recevieFile(test::table({playerRow(1, "甲")}));
    std::vector<std::uint8_t> broken = test::table({playerRow(1, "乙")});
    // Half of the packed bytes no longer read as a table, so the new name must not reach the
    // stored row.
    broken.resize(broken.size() / 2);
    auto report = players.recevieFile(broken);
    EXPECT_FALSE(report.readable);
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("t_player.dp"), std::string::npos);
    EXPECT_EQ(PlayerCofObj::get(1)->name, "甲");
}

TEST(BaseCofObj, ANewerFileReplacesKeyedRowsAndTheListsWhole) {
    PlayerCofObj players;
    players.recevieFile(test::table({playerRow(1, "甲"), playerRow(2, "乙")}));
    players.recevieFile(test::table({playerRow(1, "甲二")}));
    EXPECT_EQ(PlayerCofObj::get(1)->name, "甲二");
    EXPECT_EQ(PlayerCofObj::get(2)->name, "乙");  // keys that the newer file lacks stay

    PlayerGropCofObj groups;
    // Group 2 names player 10 twice. Each mention counts, both in needPlayerCount (3) and in the
    // player's list of groups (1, 2, 2).
    Rows rows = {{"1", "双子", "[10,11]", "1", "5", ""}, {"2", "三叉戟", "[10,12,10]", "5", "8", ""}};
    groups.recevieFile(test::table(rows));
    // Loading the same rows again must not double the lists, as appending to the old ones would.
    groups.recevieFile(test::table(rows));
    EXPECT_EQ(PlayerGropCofObj::dataList().size(), 2u);
    EXPECT_EQ(PlayerGropCofObj::playerBeGrop[10], (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(PlayerGropCofObj::dataHash[2]->needPlayerCount, 3);
    // Uses contains because operator[] would itself insert an entry for 13.
    EXPECT_FALSE(PlayerGropCofObj::playerBeGrop.contains(13));
}

TEST(EquipCofObj, SkipsRowsWithoutIdAndKeepsTheTopGradeOfEachSlot) {
    // Fills the 26 columns with "0", then puts empty arrays where JSON is read.
    auto row = [](const std::string& id, const std::string& grade, const std::string& type) {
        std::vector<std::string> r(26, "0");
        r[0] = id;
        r[3] = grade;
        r[4] = type;
        r[6] = r[15] = r[16] = "[]";
        r[25] = "";
        return r;
    };
    EquipCofObj equipment;
    // The blank row and the row with id 0 are passed over without being reported. The skipped
    // grade 20 does not count towards the slot's top, and the later 5 does not lower the 9.
    auto report =
        equipment.recevieFile(test::table({row("10", "9", "4"), {""}, row("0", "20", "4"), row("11", "5", "4")}));
    EXPECT_TRUE(report.problems.empty());
    EXPECT_EQ(EquipCofObj::dataHash.size(), 2u);
    EXPECT_EQ(EquipCofObj::maxLevel(4), 9);
    // A slot without equipment answers 0.
    EXPECT_EQ(EquipCofObj::maxLevel(1), 0);
}

}  // namespace
}  // namespace dugout
