/*
 * Checks how activity records are built from server objects: cron texts become a daily window on
 * the day of the given time, settings are parsed for certain codes, and records that cannot be
 * built drop out of a list. The current time is passed in as milliseconds, so no result depends on
 * when the tests run. Window times are compared as local time.
 */
#include "game/modules/DataModules/ActivityConfig.h"

#include <gtest/gtest.h>

#include <ctime>

namespace dugout {
namespace {

// Without settings the key is left out altogether, not sent as null.
Value activity(int code, std::string start, std::string end, Value settings = Value()) {
    Value obj = Value::object({{"openActivity", code},
                               {"activating", true},
                               {"openStartTime", 1000},
                               {"openEndTime", 2000},
                               {"startTime", std::move(start)},
                               {"endTime", std::move(end)}});
    if (!settings.isNull()) obj.set("activityConfig", std::move(settings));
    return obj;
}

std::tm localAt(std::int64_t ms) {
    const std::time_t s = static_cast<std::time_t>(ms / 1000);
    std::tm t{};
    localtime_r(&s, &t);
    return t;
}

TEST(ActivityConfig, ReadsTheDailyWindowFromCronTexts) {
    const std::int64_t now = 1798000000123;  // some afternoon
    auto ac = ActivityConfig::getData(activity(111, "0 30 20 * * ?", "5 * 23 * * ? 2027"), now);
    ASSERT_TRUE(ac) << ac.error;
    const std::tm start = localAt(ac.value.startDataTime);
    const std::tm end = localAt(ac.value.endDataTime);
    const std::tm today = localAt(now);
    EXPECT_EQ(start.tm_hour, 20);
    EXPECT_EQ(start.tm_min, 30);
    EXPECT_EQ(start.tm_sec, 0);
    EXPECT_EQ(start.tm_mday, today.tm_mday);
    EXPECT_EQ(end.tm_hour, 23);
    EXPECT_EQ(end.tm_min, 0);  // a field that is not a number counts as 0
    EXPECT_EQ(end.tm_sec, 5);
    // The milliseconds of `now` carry over into the window, so it opens at 20:30:00.123. The
    // opening instant itself is still outside; one millisecond later is inside.
    EXPECT_EQ(ac.value.startDataTime % 1000, 123);
    EXPECT_FALSE(ac.value.inDailyWindow(ac.value.startDataTime));
    EXPECT_TRUE(ac.value.inDailyWindow(ac.value.startDataTime + 1));
}

TEST(ActivityConfig, ParsesSettingsOnlyForTheCodesThatHaveThem) {
    // Settings arrive as JSON text inside the record. Code 128 has them parsed, while for 104 the
    // same kind of text is ignored and the field stays null.
    auto arena = ActivityConfig::getData(activity(128, "0 0 0 * * ?", "0 0 0 * * ?", R"({"activity":30})"), 0);
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena.value.activityConfig["activity"].asInt(), 30);
    auto quiz = ActivityConfig::getData(activity(104, "0 0 0 * * ?", "0 0 0 * * ?", R"({"a":1})"), 0);
    ASSERT_TRUE(quiz);
    EXPECT_TRUE(quiz.value.activityConfig.isNull());
}

TEST(ActivityConfig, LeavesOutRecordsThatCannotBeBuilt) {
    // 102 fails because its start has five cron fields where the others have six, and 130 because
    // its settings are not JSON. 132 and 133 remain, in their order.
    const Value list = Value::array(
        {activity(102, "0 0 0 * *", "0 0 0 * * ?"), activity(130, "0 0 0 * * ?", "0 0 0 * * ?", "{not json"),
         activity(132, "0 0 0 * * ?", "0 0 0 * * ?"),
         Value::object({{"openActivity", 133}, {"startTime", "0 0 0 * * ?"}, {"endTime", "0 0 0 * * ?"}})});
    auto records = ActivityConfig::getList(list, 0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].openActivity, 132);
    EXPECT_EQ(ActivityConfig::getData(list[0], 0).error, "cron is error");
    // Without its bounds a record is never inside its date window.
    EXPECT_FALSE(1500 > records[1].openStartTime && 1500 < records[1].openEndTime);
}

TEST(ActiveCenterManager, BuildsAnEntryFromTheServerObject) {
    auto ac = ActiveCenterManager::createActivityCenter(Value::object({{"id", 3}, {"clearOlddata", true}}));
    EXPECT_EQ(ac->id, 3);
    EXPECT_TRUE(ac->isClearOlddata);
    // The object has no such key, so 1 is the default.
    EXPECT_EQ(ac->inCenter, 1);
}

}  // namespace
}  // namespace dugout
