/*
 * Checks how server JSON becomes the match's records: clubs with their players, results with their
 * rewards, and gift captions. Each test feeds a small literal through a getData function and reads
 * the fields back, with absent parts left out on purpose to pin the defaults. The gift test also
 * depends on the shared prop table, which it fills and cleans up itself.
 */
#include <gtest/gtest.h>

#include "game/gameConfigData/PropCofObj.h"
#include "game/modules/DataModules/Prop.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "game/modules/DataModules/pk/PKMain.h"
#include "game/modules/DataModules/pk/PKResult.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// EXPECT, because gtest's ASSERT needs a function returning void; bad JSON fails the test but does
// not stop it.
Value parse(const char* text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.value;
}

// Both lists keep the order sent, so order 2 stays at index 0 and playerByOrder searches by the
// field. A replaceStatus of 1 puts '14 before the name in both lists.
TEST(MatchRecords, ClubCarriesItsPlayersIntoTheEngineInOrderWithShownNames) {
    PKClub club = PKClub::getData(parse(R"({"teamId": 7, "teamName": "a", "lineupModel": 2, "actualStrength": 900.7,
        "playerList": [{"order": 2, "name": "abc", "replaceStatus": 1, "speed": 61, "playerId": 30},
                       {"order": 1, "name": "def", "replaceStatus": 0, "save": 80}]})"));
    ASSERT_EQ(club.playerList.size(), 2u);
    ASSERT_EQ(club.teamplayerList.size(), 2u);
    EXPECT_EQ(club.playerList[0].name(), "'14abc");
    EXPECT_EQ(club.teamplayerList[0].name, "'14abc");
    EXPECT_EQ(club.teamplayerList[0].velocity, 61);
    EXPECT_EQ(club.teamplayerList[0].playerId, 30);
    EXPECT_EQ(club.playerList[1].name(), "def");
    EXPECT_EQ(club.teamplayerList[1].save, 80);
    EXPECT_EQ(club.actualStrength, 900);
    EXPECT_EQ(club.coach.coachId, 0);  // no coach sent: the empty one
    EXPECT_EQ(club.playerByOrder(1)->name(), "def");
    EXPECT_EQ(club.playerByOrder(5), nullptr);
}

// Stars stay within 1 to 3, and a draw or loss still gets 1, so they do not tell a win.
TEST(MatchRecords, StarsFollowTheGoalDifference) {
    const std::pair<int, int> cases[] = {{5, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 1}, {-2, 1}};
    for (auto [diff, stars] : cases) EXPECT_EQ(PKResult::getStar(diff), stars) << diff;
}

// Home fp is 100 + 50 = 150 and exp is 3 + 7, teamExp adding to exp. An empty halfPass list is
// kept as present, unlike a missing one.
TEST(MatchRecords, PlainRewardCountsOnlyOnTopOfADrop) {
    PKResult r = PKResult::getData(parse(R"({
        "homeTeam": {"score": 2, "dropReward": {"fp": 100, "exp": 3}, "reward": {"fp": 50, "teamExp": 7, "fk": 2},
                     "halfPass": []},
        "awayTeam": {"score": 1, "reward": {"fp": 50}},
        "obj": {"aiFlag": 6, "aiMsg": "next"}})"));
    ASSERT_TRUE(r.homeTeam.reward);
    EXPECT_EQ(r.homeTeam.reward->fp, 150);
    EXPECT_EQ(r.homeTeam.reward->exp, 10);
    EXPECT_EQ(r.homeTeam.reward->fk, 2);
    EXPECT_FALSE(r.awayTeam.reward);
    ASSERT_TRUE(r.homeTeam.halfPass);
    EXPECT_TRUE(r.homeTeam.halfPass->empty());
    EXPECT_FALSE(r.awayTeam.halfPass);
    EXPECT_EQ(r.aiFlag, 6);
    EXPECT_EQ(r.aiMsg, "next");
    EXPECT_EQ(PKResult::getData(parse(R"({"homeTeam": {}})")).aiFlag, 0);
}

TEST(MatchRecords, GiftCaptionsNameThePropOrFallBackToItsId) {
    // The caption comes from the prop table the game loads at login.
    auto drink = std::make_shared<Prop>();
    drink->name = "能量饮料";
    PropCofObj::dataHash[5] = drink;
    EXPECT_EQ(HalfPassConfig::getData(parse(R"({"giftType": 3, "giftValue": 5})")).giftInfo, "能量饮料");
    EXPECT_EQ(HalfPassConfig::getData(parse(R"({"giftType": 3, "giftValue": 77})")).giftInfo, "77");
    for (int type : {1, 4, 5}) {
        Value gift = Value::object();
        gift.set("giftType", Value(type));
        gift.set("giftValue", Value(9));
        EXPECT_EQ(HalfPassConfig::getData(gift).giftInfo, "") << type;
    }
    // The table is static, so a prop left here would reach later tests.
    PropCofObj::dataHash.erase(5);
}

}  // namespace
}  // namespace dugout
