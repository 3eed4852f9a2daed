/*
 * Checks that the club's own entry is inserted into the ranking page before the first entry with a
 * higher rank number, the received order being kept: 1500 goes between 900 and 1800, and 5 goes
 * after 1.
 */
#include <gtest/gtest.h>

#include "game/modules/DataModules/BattleNet.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

TEST(BattleNetIndex, PutsTheClubsOwnEntryInItsPlaceByRank) {
    auto page = BattleNetIndex::getData(
        json::parse(
            R"({"team":{"teamId":1,"rank":1500},"teamList":[{"teamId":2,"rank":900},{"teamId":3,"rank":1800},
            {"teamId":4,"rank":1200}]})")
            .value);
    ASSERT_EQ(page.teamList.size(), 4u);
    EXPECT_EQ(page.teamList[1], page.team);
    auto last = BattleNetIndex::getData(json::parse(R"({"team":{"teamId":1,"rank":5},"teamList":[{"rank":1}]})").value);
    EXPECT_EQ(last.teamList.back(), last.team);
    EXPECT_TRUE(BattleNetTeamLog::getData(json::parse(R"({"win":true})").value).isWin);
}

}  // namespace
}  // namespace dugout
