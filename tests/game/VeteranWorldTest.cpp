// The figures the screens' fixtures keep by hand for the veteran (VeteranClub.h) are the ones the sandbox
// gives him: a change to his world in the sandbox shows here before it shows as two clubs in the pictures.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// Each call asks a world the sandbox has just started, so the two tests read the same login answer
// and neither can disturb the other. The club's record lies under info.team, its stamina under
// info.stat and its cards under info.playerList.
Value login() {
    return test::veteran::answer("TeamService.teamLogin",
                                 R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})");
}

TEST(VeteranWorld, TheKeptClubRecordIsTheOneTheSandboxSends) {
    const Value rsp = login();
    const Value& team = rsp["info"]["team"];
    EXPECT_EQ(team["teamId"].asInt(), test::veteran::kTeamId);
    EXPECT_EQ(team["teamName"].asString(), test::veteran::kName);
    EXPECT_EQ(team["logoId"].asInt(), test::veteran::kLogo);
    EXPECT_EQ(team["grade"].asInt(), test::veteran::kGrade);
    EXPECT_EQ(team["fp"].asInt(), test::veteran::kCoins);
    EXPECT_EQ(team["fk"].asInt(), test::veteran::kCoupons);
    EXPECT_EQ(team["exp"].asInt(), test::veteran::kExp);
    EXPECT_EQ(team["maxExp"].asInt(), test::veteran::kMaxExp);
    EXPECT_EQ(team["cap"].asInt(), test::veteran::kStrength);
    EXPECT_EQ(team["playerSalary"].asInt(), test::veteran::kSalary);
    EXPECT_EQ(team["totalSalaryCap"].asInt(), test::veteran::kSalaryCap);
    EXPECT_EQ(team["vip"].asInt(), test::veteran::kVip);
    EXPECT_EQ(team["isOldPlayer"].asInt(), 0) << "the award for signing up before the launch is taken";
    EXPECT_EQ(rsp["info"]["stat"]["power"].asInt(), test::veteran::kStamina);
    EXPECT_EQ(rsp["info"]["stat"]["maxPower"].asInt(), test::veteran::kMaxStamina);

    const Value coach = test::veteran::answer("CoachService.getUsedCoach")["coach"];
    EXPECT_EQ(coach["coachId"].asInt(), test::veteran::kCoachId);
    EXPECT_EQ(coach["grade"].asInt(), test::veteran::kCoachGrade);
    EXPECT_EQ(coach["attack"].asInt(), test::veteran::kCoachAttack);
    EXPECT_EQ(coach["organize"].asInt(), test::veteran::kCoachOrganize);
    EXPECT_EQ(coach["defend"].asInt(), test::veteran::kCoachDefend);
    const Value lineups = test::veteran::answer("LineupService.getLineups");
    // Only the lineup whose type is the club's currLineup is compared, since kLineupGrade is the
    // grade of the formation in use; the others may have any grade.
    for (const auto& lineup : lineups["lineups"].elements()) {
        if (lineup["type"].asInt() == team["currLineup"].asInt()) {
            EXPECT_EQ(lineup["grade"].asInt(), test::veteran::kLineupGrade);
        }
    }
}

TEST(VeteranWorld, TheKeptCardsAreTheSandboxsCardsMemberForMember) {
    // Keyed by card id, so the order of the cards in either list does not matter.
    std::map<std::int64_t, Value> sent;
    const Value rsp = login();
    for (const auto& card : rsp["info"]["playerList"].elements()) sent[card["id"].asInt64()] = card;
    const auto kept = json::parse(test::veteran::kSquad);
    ASSERT_TRUE(kept);
    // An empty kept list would let the loop below pass without comparing a single card.
    ASSERT_FALSE(kept.value.elements().empty());
    for (const auto& card : kept.value.elements()) {
        const auto id = card["id"].asInt64();
        // Has to come before `sent[id]` below: on a missing id the map's operator[] would insert
        // an empty Value, and one missing card would be reported as many wrong members.
        ASSERT_TRUE(sent.contains(id)) << "card " << id;
        // The comparison runs one way: a member the kept card lacks may be sent freely, but each
        // one it has must match. Both sides are written out as JSON so that nested lists and
        // objects are compared whole.
        for (const auto& m : card.members())
            EXPECT_EQ(json::write(sent[id][m.key]), json::write(m.value)) << "card " << id << " " << m.key;
    }
}

}  // namespace
}  // namespace dugout
