/*
 * Feeds small server replies to the ranking holders and checks what they keep. NewTeamRankInfo
 * holds static state stamped with a club and a day, so its steps build on each other in order; the
 * athletics types are plain values parsed afresh.
 */
#include <gtest/gtest.h>

#include "game/modules/DataModules/AthleticsInfo.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"
#include "game/utils/DateUtil.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

TEST(NewTeamRankInfo, KeepsTheRankingsForOneClubAndOneDay) {
    const std::int64_t may10 = DateUtil::localMillis(2026, 5, 10, 9);
    NewTeamRankInfo::reset(parse(R"({"rankType":1,"rankList":[{"teamId":8,"rank":3},{"teamId":7,"rank":1},
        {"teamId":9,"rank":2}]})"),
                           8, may10);
    ASSERT_TRUE(NewTeamRankInfo::capRankInfo);
    EXPECT_EQ((*NewTeamRankInfo::capRankInfo)[0].rank, 1);
    EXPECT_EQ((*NewTeamRankInfo::capRankInfo)[2].teamId, 8);
    EXPECT_EQ(NewTeamRankInfo::capRank, 3);
    // Club 8 is not in this list, so its world rank stays 0.
    NewTeamRankInfo::reset(parse(R"({"rankType":3,"rankList":[{"teamId":1,"rank":1}]})"), 8, may10);
    EXPECT_EQ(NewTeamRankInfo::worldRank, 0);

    EXPECT_FALSE(NewTeamRankInfo::isNeedUpdate(8, may10 + 3600000));
    // The same day of the next month is another day.
    EXPECT_TRUE(NewTeamRankInfo::isNeedUpdate(8, DateUtil::localMillis(2026, 6, 10, 9)));
    // The call that found a new day also dropped the stored list, so isNeedUpdate changes state as
    // well as answering.
    EXPECT_FALSE(NewTeamRankInfo::capRankInfo);
    NewTeamRankInfo::reset(parse(R"({"rankType":1,"rankList":[]})"), 8, may10);
    EXPECT_TRUE(NewTeamRankInfo::isNeedUpdate(9, may10));  // another club's login
}

TEST(AthleticsInfo, HoldsRivalsAndTopClubs) {
    auto info = AthleticsInfo::getData(parse(R"({"rank":12,"rivals":[{"teamId":5,"result":1},{"teamId":6}],
        "topTeams":[{"teamName":"北港流浪者"}],"receiveTime":1700000000000})"));
    ASSERT_EQ(info.rivals.size(), 2u);
    // A rival with result 1 is used up; one without a result can still be challenged.
    EXPECT_FALSE(info.rivals[0].canChallenge());
    EXPECT_TRUE(info.rivals[1].canChallenge());
    EXPECT_EQ(info.topTeams[0].teamName, "北港流浪者");
    EXPECT_EQ(Athletics::title(2), ".ND");
    // Titles outside the known ranks, 0 and 4 here, give an empty text.
    EXPECT_EQ(Athletics::title(4), "");
    EXPECT_EQ(Athletics::title(0), "");
    EXPECT_EQ(TeamRank::getData(parse(R"({"capRank":57})")).capRank, 57);
    EXPECT_FALSE(TeamRankInfo::getData(parse(R"({"infos":[]})")).myRankInfo);
}

}  // namespace
}  // namespace dugout
