/*
 * Turns moments and spans into display texts or a sortable number, and parses date texts back into
 * moments. The calendar functions take milliseconds and read their fields through `localDate`;
 * `localMillis` goes the other way and serves `changeDate`. Spans and countdowns are plain
 * arithmetic without a time zone, and countdowns take the current time from the caller. Moments
 * come in seconds for two of the countdowns and in milliseconds elsewhere.
 */
#include "game/utils/DateUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>
#include <vector>

#include "game/gameConfigData/LanguageBag.h"

namespace dugout {

namespace {

constexpr TextId kMonthWord{100500};
constexpr TextId kDayWord{100501};
constexpr TextId kDaysUnit{100502};
constexpr TextId kHoursUnit{100503};
constexpr TextId kMinutesUnit{100504};
constexpr TextId kSecondsUnit{100505};

// Rounds up for a positive `b`: 61 / 60 gives 2 and 60 / 60 gives 1. For zero or less, plain
// division already truncates upward.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) {
    return a <= 0 ? a / b : (a + b - 1) / b;
}

std::vector<int> numbers(std::string_view text, char separator) {
    std::vector<int> out;
    std::size_t start = 0;
    // Start may equal the size, so an empty text gives one 0 and "8:05:" gives 8, 5, 0. After the
    // last part it lies past the size, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        // Stays 0 when the part has no leading digits or its number overflows; digits followed by
        // other characters still count, so "07x" gives 7.
        int n = 0;
        std::from_chars(part.data(), part.data() + part.size(), n);
        out.push_back(n);
        start = end + 1;
    }
    return out;
}

}  // namespace

std::string DateUtil::to2string(std::int64_t num) {
    // Negative numbers are not padded: 5 gives "05", -5 gives "-5".
    return num < 10 && num >= 0 ? fmt::format("0{}", num) : fmt::format("{}", num);
}

std::string DateUtil::transformDateToMD(std::int64_t time) {
    std::tm t = DateUtil::localDate(time);
    return to2string(t.tm_mon + 1) + LanguageBag::getWords(kMonthWord) + to2string(t.tm_mday) +
           LanguageBag::getWords(kDayWord);
}

std::string DateUtil::transformDateToHM(std::int64_t time) {
    std::tm t = DateUtil::localDate(time);
    return to2string(t.tm_hour) + std::string(kClockColon) + to2string(t.tm_min);
}

std::string DateUtil::transformDateToMDHM(std::int64_t time) {
    return transformDateToMD(time) + " " + transformDateToHM(time);
}

std::string DateUtil::transformDateToHMS(std::int64_t time) {
    // 90061000 ms is 90061 s and reads 25:01:01.
    std::int64_t s = time / 1000;
    return to2string(s / 3600) + ":" + to2string(s / 60 % 60) + ":" + to2string(s % 60);
}

std::string DateUtil::transformDateToDHM(std::int64_t time) {
    // The unit is chosen before rounding: 3600001 ms gives 2 hours, but 3599999 ms gives 60
    // minutes.
    if (time >= 86400000) return fmt::format("{}{}", ceilDiv(time, 86400000), LanguageBag::getWords(kDaysUnit));
    if (time >= 3600000) return fmt::format("{}{}", ceilDiv(time, 3600000), LanguageBag::getWords(kHoursUnit));
    if (time >= 60000) return fmt::format("{}{}", ceilDiv(time, 60000), LanguageBag::getWords(kMinutesUnit));
    return fmt::format("{}{}", ceilDiv(time, 1000), LanguageBag::getWords(kSecondsUnit));
}

std::string DateUtil::cutDownAndTransformDate(std::int64_t time, std::int64_t deviceNowMs) {
    // Dropping the clock's fraction rounds the time left up: a moment at 100 s seen at 98900 ms
    // has 2 seconds left.
    std::int64_t left = std::max<std::int64_t>(0, time - deviceNowMs / 1000);
    return to2string(left / 3600) + ":" + to2string(left / 60 % 60) + ":" + to2string(left % 60);
}

std::string DateUtil::cutDownAndTransformDateMS(std::int64_t time, std::int64_t serverNowMs) {
    std::int64_t left = std::max<std::int64_t>(0, time - serverNowMs / 1000);
    // Whole hours are dropped, so 3700 seconds left reads 01:40.
    return to2string(left / 60 % 60) + ":" + to2string(left % 60);
}

std::string DateUtil::cutDownMSAndTransformDate(std::int64_t time, std::int64_t serverNowMs) {
    // Subtracts in milliseconds first, so the rest is rounded down: 1100 ms left reads 00:01, and
    // the last 999 ms read 00:00.
    std::int64_t left = std::max<std::int64_t>(0, (time - serverNowMs) / 1000);
    return to2string(left / 60 % 60) + ":" + to2string(left % 60);
}

std::int64_t DateUtil::formatToYYMMDDHHMM(std::int64_t timeStamp) {
    std::tm t = DateUtil::localDate(timeStamp);
    // Each step shifts two digits left: 25, 2503, 250307, and so on. The result outgrows 32 bits,
    // hence the wide type from the first factor. Within 2000 to 3999 later minutes give larger
    // numbers.
    return (((static_cast<std::int64_t>((t.tm_year + 1900) % 2000) * 100 + t.tm_mon + 1) * 100 + t.tm_mday) * 100 +
            t.tm_hour) *
               100 +
           t.tm_min;
}

std::string DateUtil::formatYMD(std::int64_t fdate, std::string_view spa) {
    std::tm t = DateUtil::localDate(fdate);
    return fmt::format("{}{}{}{}{}", t.tm_year + 1900, spa, to2string(t.tm_mon + 1), spa, to2string(t.tm_mday));
}

std::string DateUtil::formatDate(std::int64_t fdate) {
    std::tm t = DateUtil::localDate(fdate);
    return fmt::format("{}-{}-{} {}:{}:{}", t.tm_year + 1900, to2string(t.tm_mon + 1), to2string(t.tm_mday),
                       to2string(t.tm_hour), to2string(t.tm_min), to2string(t.tm_sec));
}

std::tm DateUtil::localDate(std::int64_t millis) {
    // Whole seconds, a moment before 1970 rounded down to the second it falls in.
    std::int64_t whole = millis / 1000;
    // Division truncates toward zero, so -1 ms would land in second 0; this puts it in second -1.
    // An exact -2000 has no remainder and stays at -2.
    if (millis % 1000 < 0) --whole;
    std::time_t seconds = static_cast<std::time_t>(whole);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

bool DateUtil::sameLocalDate(std::int64_t a, std::int64_t b) {
    std::tm x = localDate(a), y = localDate(b);
    return x.tm_year == y.tm_year && x.tm_yday == y.tm_yday;
}

std::int64_t DateUtil::localMillis(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // Leaves it to `mktime` to find out whether daylight saving time applies on that date. It also
    // normalises fields out of range, so month 13 becomes January of the next year.
    t.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&t)) * 1000;
}

std::int64_t DateUtil::changeDate(std::string_view ds, std::int64_t nowMs) {
    if (ds.empty()) return nowMs;
    std::size_t blank = ds.find(' ');
    // Without a blank the whole text is the date part. A second blank before the time does no
    // harm, as `numbers` strips leading blanks.
    std::vector<int> ymd = numbers(ds.substr(0, blank), '/');
    std::vector<int> hms = blank == std::string_view::npos ? std::vector<int>{} : numbers(ds.substr(blank + 1), ':');
    // Missing date fields become 1 and missing time fields 0, so "2025/3" is midnight on 1 March;
    // surplus fields are cut off.
    ymd.resize(3, 1);
    hms.resize(3, 0);
    return localMillis(ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2]);
}

}  // namespace dugout
