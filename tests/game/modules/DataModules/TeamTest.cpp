/*
 * Checks how the club's own records are read from server replies and how they change afterwards.
 * Team is patched in place by partial pushes and emptied for a new login, TeamStat computes
 * stamina and remaining plays on request, and GameTip separates a null reply from one with missing
 * fields. The stamina period comes from the static configuration table, so it must be loaded
 * before currentPower is asked.
 */
#include "game/modules/DataModules/Team.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/modules/DataModules/GameTip.h"
#include "game/modules/DataModules/TeamStat.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

TEST(Team, APushChangesOnlyTheKeysItCarries) {
    auto team = DataModules::Team::getData(parse(R"({"teamId":7,"fk":100,"fp":"2500","teamName":"北港","vip":2})"));
    // The fraction is cut off, not rounded, so 80.9 becomes 80, and an unknown key is ignored.
    DataModules::Team::reset(*team, parse(R"({"fk":80.9,"nosuchkey":1})"));
    EXPECT_EQ(team->fk, 80);
    EXPECT_EQ(team->fp, 2500);
    EXPECT_EQ(team->teamName, "北港");
    EXPECT_EQ(team->vip, 2);
    // 4294967301 is 2^32 + 5, which leaves 5 in a 32-bit grade, while the time in milliseconds
    // needs 64 bits.
    DataModules::Team::reset(*team, parse(R"({"BrioVip":true,"boostStopTime":1700000000123,"grade":4294967301})"));
    EXPECT_TRUE(team->BrioVip);
    EXPECT_EQ(team->boostStopTime, 1700000000123);
    EXPECT_EQ(team->grade, 5);  // wrapped at 32 bits
    EXPECT_TRUE(team->canChallenge(1));

    DataModules::Team::clear(*team);  // a new login starts from nothing
    EXPECT_EQ(team->fk, 0);
    EXPECT_EQ(team->teamName, "");
}

TEST(TeamStat, KeepsItsOwnTutorialStepAndReadsTheUnionGoodsAsText) {
    auto stat = TeamStat::getData(parse(R"({"guideStep":9,"storageSize":12,"unionExchangeStatus":["7",8]})"));
    // The reply's guideStep of 9 is deliberately not taken over.
    EXPECT_EQ(stat->guideStep, 0);
    EXPECT_EQ(stat->storageSize, 12);
    EXPECT_TRUE(stat->unionExchangedBy(7));
    // Entries match as text, so the number 8 in the list does not count as good 8.
    EXPECT_FALSE(stat->unionExchangedBy(8));
    EXPECT_EQ(TeamStat().storageSize, 5);
    stat->worldCupPkNum = 2;
    // The remaining count is not stopped at zero.
    EXPECT_EQ(stat->leftWorldPkNum(), -1);
    EXPECT_EQ(stat->leftWorldCupPkFkNum(), 5);
}

TEST(TeamStat, RegainsStaminaWithTheServerClock) {
    ConfigCofObj::recevie(json::parse(R"([{"id":1,"value":"{\"timePerRecover\":6}"}])").value);
    const std::int64_t next = 1'700'000'000'000;
    // timePerRecover is in minutes, so 6 gives 360000 ms.
    const std::int64_t period = 6 * 60 * 1000;
    TeamStat stat;
    stat.power = 40;
    stat.maxPower = 100;
    stat.nextRecoverPowertime = next;
    struct Case {
        std::int64_t now;
        int power;
    } cases[] = {{next - 1, 40},
                 {next, 41},
                 {next + period - 1, 41},
                 {next + period, 42},
                 {next + 100 * period, 100},
                 {next - 30LL * 24 * 3600 * 1000, 40}};
    // One point returns at the stored time and one more per full period after it: at next +
    // period, 40 + 1 + 1 = 42. A hundred periods would give 141, so the maximum of 100 applies; a
    // clock far behind takes nothing away.
    for (const auto& c : cases) EXPECT_EQ(stat.currentPower(c.now), c.power) << c.now - next;
    stat.power = 150;
    EXPECT_EQ(stat.currentPower(next - 1), 100);
    // A span of weeks since the last update still counts: elapsed time is not cut to 32 bits.
    stat.power = 0;
    // Forty days are 3456000000 ms, beyond the signed 32-bit limit of 2147483647.
    EXPECT_EQ(stat.currentPower(next + 40LL * 24 * 3600 * 1000), 100);

    ConfigCofObj::recevie(json::parse(R"([{"id":1,"value":"{\"timePerRecover\":0}"}])").value);
    stat.power = 40;
    EXPECT_EQ(stat.currentPower(next + 100 * period), 40);  // without a period nothing comes back
}

TEST(GameTip, ANullTipStaysEmptyAndMissingNamesAreEmptyTexts) {
    GameTip none = GameTip::getData(Value());
    EXPECT_EQ(none.assistFp, 0);
    EXPECT_FALSE(none.friendName1);
    GameTip tip = GameTip::getData(parse(R"({"assistFp":300,"loseFp":50,"friendName1":"南岸码头"})"));
    EXPECT_EQ(tip.assistFp, 300);
    EXPECT_EQ(tip.friendName1, "南岸码头");
    EXPECT_EQ(tip.friendName2, "");
}

}  // namespace
}  // namespace dugout
