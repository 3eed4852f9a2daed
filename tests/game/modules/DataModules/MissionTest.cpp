/*
 * Checks mission progress, which is measured against the last number of a definition's targets,
 * and the fan activity's surprise, which outlives updates that do not bring a new one.
 */
#include <gtest/gtest.h>

#include "game/modules/DataModules/MyPractice.h"
#include "game/modules/DataModules/TaskDefine.h"
#include "game/modules/DataModules/TaskVo.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

TEST(Missions, ShowProgressAgainstTheLastTarget) {
    TaskDefine define = TaskDefine::getData(parse(R"({"id":3001,"prams":[5,10,20],"reward":{"fp":100}})"));
    EXPECT_EQ(define.goal(), 20);
    EXPECT_EQ(define.reward.fp, 100);
    TaskVo task = TaskVo::getData(parse(R"({"missionDefineId":3001,"missionDetail":27,"missionProperty":143})"));
    // Progress is capped at the goal for display, so 27 of 20 shows as 20/20.
    EXPECT_EQ(task.progressText(define.goal()), "20/20");
    task.missionDetail = 7;
    EXPECT_EQ(task.progressText(define.goal()), "7/20");
    EXPECT_TRUE(task.isUnionMission());
}

TEST(Missions, KeepASurpriseUntilANewOneArrives) {
    MyFanActivity fan = MyFanActivity::getData(parse(R"({"remainFillCount":2,"suppriseReward":{"name":"签名球衣"}})"));
    EXPECT_EQ(fan.remainfillCount, 2);
    // This record has no surprise, and unlike a plain field the earlier one must stay.
    MyFanActivity::reset(fan, parse(R"({"status":1})"));
    ASSERT_TRUE(fan.suppriseReward);
    EXPECT_EQ(fan.suppriseReward->rewardName, "签名球衣");
}

}  // namespace
}  // namespace dugout
