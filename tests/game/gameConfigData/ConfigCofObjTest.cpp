/*
 * Feeds login settings to ConfigCofObj and checks what its static accessors make of them. Each
 * setting is an id with a JSON text; recevie parses the text and files it under the id in
 * dataHash, from which the accessors answer. That table is shared by the whole process, so the
 * test of neutral values holds only while it starts empty, which the FreshTables listener sees to
 * by restoring the tables after each test.
 */
#include "game/gameConfigData/ConfigCofObj.h"

#include <gtest/gtest.h>

namespace dugout {
namespace {

// Builds the list in the shape recevie takes: objects with an id and a value, where the value is
// JSON still in text form. That lets a test send text that does not parse.
Value settings(std::initializer_list<std::pair<int, const char*>> rows) {
    Value list = Value::array();
    for (const auto& [id, text] : rows) {
        Value row;
        row.set("id", id);
        row.set("value", text);
        list.push(std::move(row));
    }
    return list;
}

TEST(ConfigCofObj, KeepsTheRowsThatParseAndReplacesOnALaterLogin) {
    ConfigCofObj::recevie(settings({{1, R"({"timePerRecover":6,"freeTimes":2,"fkForFill":{"1":0,"2":20}})"},
                                    {1005, R"({"any":1})"},
                                    {28, "{not json"},
                                    {44, R"({"rate":300})"}}));
    // This row is valid JSON and is still not kept, whereas 28 is missing because its text does
    // not parse.
    EXPECT_FALSE(ConfigCofObj::dataHash.contains(1005));
    EXPECT_FALSE(ConfigCofObj::dataHash.contains(28));
    EXPECT_EQ(ConfigCofObj::getPowerRecoverTime(), 6);
    // A price of 0 is a real answer, for the first purchase here. A purchase without a price gives
    // -1, so callers must tell the two apart.
    EXPECT_EQ(ConfigCofObj::getBuyPowerFK(1), 0);
    EXPECT_EQ(ConfigCofObj::getBuyPowerFK(2), 20);
    EXPECT_EQ(ConfigCofObj::getBuyPowerFK(3), -1);
    EXPECT_EQ(ConfigCofObj::arenaMaxCount(), 0);

    // Only id 44 is sent this time. Its rate goes from 300 to 450, and setting 1 still answers
    // from the first login.
    ConfigCofObj::recevie(settings({{44, R"({"rate":450})"}}));
    EXPECT_EQ(ConfigCofObj::getExclusiveRate(), 450);
    EXPECT_EQ(ConfigCofObj::getFreeTimes(), 2);  // settings that a login does not send again stay
}

TEST(ConfigCofObj, AnswersEveryAccessorWithTheNeutralValueWhenNothingWasSent) {
    EXPECT_EQ(ConfigCofObj::getBuyPowerFK(1), -1);
    EXPECT_EQ(ConfigCofObj::getTranferPriceList(), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(ConfigCofObj::getTariningTime(3), 0);
    EXPECT_EQ(ConfigCofObj::getTariningOpenLevel(1, 2), 0);
    EXPECT_TRUE(ConfigCofObj::getBuySalaryCap().isNull());
    EXPECT_EQ(ConfigCofObj::getBuySalaryCapMaxTimes(), 0);
    EXPECT_EQ(ConfigCofObj::getNeedSkillBookCount(2), 0);
    EXPECT_EQ(ConfigCofObj::getCostContributionByPostion(0), 0);
    EXPECT_EQ(ConfigCofObj::copyPlayerexpend(1001, 3), 0);
    EXPECT_TRUE(ConfigCofObj::getCircuitExtend(1).isArray());
    EXPECT_TRUE(ConfigCofObj::getGameGuid().isArray());
    EXPECT_EQ(ConfigCofObj::getImageUrl(), "");
    EXPECT_TRUE(ConfigCofObj::getEquipTipsByEquipType(1).isNull());
    EXPECT_EQ(ConfigCofObj::getSkillShootProbability(4, 1), 0);
    EXPECT_EQ(ConfigCofObj::getCircuitEctypePlayer(3000), 0);
    // These two fall back to working numbers, not to zero.
    EXPECT_EQ(ConfigCofObj::getKuafumax_times(), 15);
    EXPECT_EQ(ConfigCofObj::getKuafufkPerTime(), 20);
}

TEST(ConfigCofObj, ReadsTheShapesOfTheSettings) {
    ConfigCofObj::recevie(settings({
        {16, R"({"normalCard":10,"sutraCard":50,"extremeCard":280,"chipCard":30,"extremeCardCount":3})"},
        {18, R"({"fpForUpgrade":500,"maxSkillPoint":9,"skillGradeConfig":{"2":"3,60"}})"},
        {19, "[10,20,40]"},
        {20, R"([{"id":1,"property":2,"unlockGrade":[5,8,12]},{"id":2,"property":3,"unlockGrade":[6]}])"},
        {21, R"([{"position":0,"ratio":[50,80]}])"},
        {22, "[100,200]"},
        {24, R"({"addSalary":10,"salaryCost":[50,100,200]})"},
        {30, R"({"free_grade":10,"fkPerTime":5})"},
        {37, R"({"0":3,"12":8})"},
        {38, R"({"needFp":1000,"needProp":1,"costContribution":[100,200,300,400]})"},
        {39, R"({"quality":{"3":100},"player":{"1001":0}})"},
        {40, R"({"player":{"1001":9}})"},
        {1003, R"({"1201":3001,"1202":2999})"},
        {1008, R"({"good":[10,20],"great":[5,8],"perfect":[1,2]})"},
        {2001, R"({"reward_hour":21})"},
    }));
    // The order is fixed by the accessor: normal, sutra, extreme, chip. The extremeCardCount of 3
    // is not part of the list.
    EXPECT_EQ(ConfigCofObj::getTranferPriceList(), (std::vector<int>{10, 50, 280, 30}));
    EXPECT_EQ(ConfigCofObj::getSkillUpgradePoint(0), 0);
    // The cost grows with the argument: 3 times fpForUpgrade, 3 * 500 = 1500.
    EXPECT_EQ(ConfigCofObj::getSkillUpgradePoint(3), 1500);
    EXPECT_EQ(ConfigCofObj::getNeedSkillBookCount(2), 3);
    EXPECT_EQ(ConfigCofObj::getNeedSkillPercent(2), 50);
    // The setting holds minutes and the accessor answers in milliseconds.
    EXPECT_EQ(ConfigCofObj::getTariningTime(0), 10 * 60000);
    // An index past the end takes the last entry, 40 minutes. The expend list below does the same,
    // giving 200 for index 5.
    EXPECT_EQ(ConfigCofObj::getTariningTime(9), 40 * 60000);
    EXPECT_EQ(ConfigCofObj::getTariningExpend(5), 200);
    EXPECT_EQ(ConfigCofObj::getTariningAddPropertyType(2), 3);
    // The first argument is matched against the id and the second is a zero-based index, so entry
    // 2 of [5,8,12] is 12. Past the end the answer is 0, not the last entry as with the times.
    EXPECT_EQ(ConfigCofObj::getTariningOpenLevel(1, 2), 12);
    EXPECT_EQ(ConfigCofObj::getTariningOpenLevel(2, 5), 0);
    EXPECT_EQ(ConfigCofObj::getTariningTimes(0, 1), 80);
    // The maximum is the number of prices in salaryCost, not a field of its own.
    EXPECT_EQ(ConfigCofObj::getBuySalaryCapMaxTimes(), 3);
    // Grade 10 itself is still free; the price starts at 11.
    EXPECT_EQ(ConfigCofObj::getJumpPKExpend(10), 0);
    EXPECT_EQ(ConfigCofObj::getJumpPKExpend(11), 5);
    EXPECT_EQ(ConfigCofObj::wipeOutExpend(12), 8);
    // 5 has no key of its own and gets the price under "0".
    EXPECT_EQ(ConfigCofObj::wipeOutExpend(5), 3);
    // Positions count from 1 here, so 4 picks the last of the four costs.
    EXPECT_EQ(ConfigCofObj::getCostContributionByPostion(4), 400);
    EXPECT_EQ(ConfigCofObj::copyPlayerexpend(1001, 3), 0);  // the player's own price, even when it is 0
    // Player 1002 has no price of its own and falls back to the one for quality 3.
    EXPECT_EQ(ConfigCofObj::copyPlayerexpend(1002, 3), 100);
    EXPECT_EQ(ConfigCofObj::copyChipexpend(1001, 3), 0);  // no quality prices, no price
    // 3000 lies below 3001 only, which gives 1201. 2000 lies below both values and gives 1202,
    // whose 2999 is nearer. Nothing reaches 4000, so the answer is 0.
    EXPECT_EQ(ConfigCofObj::getCircuitEctypePlayer(3000), 1201);
    EXPECT_EQ(ConfigCofObj::getCircuitEctypePlayer(2000), 1202);
    EXPECT_EQ(ConfigCofObj::getCircuitEctypePlayer(4000), 0);
    // Both arguments count from 1: the second number of "great" is 8. A third number does not
    // exist, so the next call gives 0.
    EXPECT_EQ(ConfigCofObj::getSkillShootProbability(2, 2), 8);
    EXPECT_EQ(ConfigCofObj::getSkillShootProbability(3, 3), 0);
    EXPECT_EQ(ConfigCofObj::getKuafuTimeHourse(), 21);
    // The setting is present but lacks this field, and the default of 15 still applies.
    EXPECT_EQ(ConfigCofObj::getKuafumax_times(), 15);
}

}  // namespace
}  // namespace dugout
