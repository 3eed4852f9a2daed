/*
 * Checks how DateUtil turns moments, spans and countdowns into text and reads dates back. Moments
 * are built from local calendar fields, so the results do not depend on the machine's time zone,
 * and countdowns are given their "now" instead of reading a clock.
 */
#include "game/utils/DateUtil.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/gameConfigData/LanguageCofObj.h"

namespace dugout {
namespace {

TEST(DateUtil, WritesDatesWithTheWordsOfTheLanguageTable) {
    // The words come from this shared table, so it is filled before the first call.
    LanguageCofObj::dataHash = {{"100500", "月"},   {"100501", "日"},   {"100502", "天"},
                                {"100503", "小时"}, {"100504", "分钟"}, {"100505", "秒"}};
    std::int64_t t = DateUtil::localMillis(2025, 3, 7, 8, 5);
    EXPECT_EQ(DateUtil::transformDateToMD(t), "03月07日");
    EXPECT_EQ(DateUtil::transformDateToHM(t), "08:05");
    EXPECT_EQ(DateUtil::transformDateToMDHM(t), "03月07日 08:05");
    EXPECT_EQ(DateUtil::formatYMD(t, "/"), "2025/03/07");
    EXPECT_EQ(DateUtil::formatDate(t), "2025-03-07 08:05:00");
    EXPECT_EQ(DateUtil::formatToYYMMDDHHMM(t), 2503070805);
    // The result is a number, so the leading zero of year 05 is lost.
    EXPECT_EQ(DateUtil::formatToYYMMDDHHMM(DateUtil::localMillis(2005, 3, 7, 8, 5)), 503070805);
    EXPECT_EQ(DateUtil::changeDate("2025/3/7 8:05:00", 0), t);
    EXPECT_EQ(DateUtil::changeDate("2025/3/7", 0), DateUtil::localMillis(2025, 3, 7));
    // Empty text returns the second argument.
    EXPECT_EQ(DateUtil::changeDate("", 42), 42);

    // Only the largest unit is written, rounded up: 90 seconds give 2 minutes, and a day plus one
    // millisecond gives 2 days.
    EXPECT_EQ(DateUtil::transformDateToDHM(90000), "2分钟");
    EXPECT_EQ(DateUtil::transformDateToDHM(86400001), "2天");
    EXPECT_EQ(DateUtil::transformDateToDHM(3600000), "1小时");
    EXPECT_EQ(DateUtil::transformDateToDHM(0), "0秒");
    // Hours run past 24 without turning into days.
    EXPECT_EQ(DateUtil::transformDateToHMS(100LL * 3600000 + 61000), "100:01:01");
}

TEST(DateUtil, AMomentBeforeNineteenSeventyFallsInItsSecondAndNoMomentIsOutOfReach) {
    // Rounds down, not towards zero, so -1 belongs to the second before 1970.
    EXPECT_EQ(DateUtil::formatDate(-1), DateUtil::formatDate(-1000));
    EXPECT_NE(DateUtil::formatDate(-1), DateUtil::formatDate(0));
    EXPECT_EQ(DateUtil::formatDate(999), DateUtil::formatDate(0));
    for (std::int64_t t : {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        EXPECT_FALSE(DateUtil::formatYMD(t, ".").empty()) << t;
}

TEST(DateUtil, CountsDownAndStopsAtZero) {
    const std::int64_t now = 1700000000000;  // milliseconds
    EXPECT_EQ(DateUtil::cutDownAndTransformDate(now / 1000 + 3725, now), "01:02:05");
    // 3725 seconds are 1:02:05; this form leaves the hour out.
    EXPECT_EQ(DateUtil::cutDownAndTransformDateMS(now / 1000 + 3725, now), "02:05");
    // Takes its end in milliseconds, the two above in seconds.
    EXPECT_EQ(DateUtil::cutDownMSAndTransformDate(now + 65000, now), "01:05");
    EXPECT_EQ(DateUtil::cutDownAndTransformDate(now / 1000 - 10, now), "00:00:00");
    EXPECT_EQ(DateUtil::cutDownAndTransformDateMS(now / 1000 - 10, now), "00:00");
    EXPECT_EQ(DateUtil::cutDownMSAndTransformDate(now - 1, now), "00:00");
}

}  // namespace
}  // namespace dugout
