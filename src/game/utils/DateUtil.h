// Date and countdown texts of the screens: month-day and hour-minute, coarse durations, countdowns to a
// moment, the update check's date number, and date parsing. Dates are in the device's local time zone.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace dugout {

class DateUtil {
public:
    static std::string to2string(std::int64_t num);
    // "03月07日" with the month and day words of the language table.
    static std::string transformDateToMD(std::int64_t time);
    // What stands between a clock's hours, minutes and seconds. The full-width colon, drawn at the left of
    // a whole character's width, read as "11： 07"; the plain colon keeps a time of day in one piece, as
    // the countdowns already write it.
    static constexpr std::string_view kClockColon = ":";
    // "08:05".
    static std::string transformDateToHM(std::int64_t time);
    static std::string transformDateToMDHM(std::int64_t time);
    // A span as hh:mm:ss, hours not wrapped at 24.
    static std::string transformDateToHMS(std::int64_t time);
    // A span as one figure, rounded up, with its unit: days, hours, minutes or seconds.
    static std::string transformDateToDHM(std::int64_t time);

    // Countdowns to a moment. Each takes the clock that it counts by (device or server, in milliseconds)
    // and stops at zero once the moment has passed.
    // Time left until `time` (seconds since 1970) as hh:mm:ss.
    static std::string cutDownAndTransformDate(std::int64_t time, std::int64_t deviceNowMs);
    // Time left until `time` (seconds since 1970) as mm:ss, minutes modulo 60.
    static std::string cutDownAndTransformDateMS(std::int64_t time, std::int64_t serverNowMs);
    // Time left until `time` (milliseconds since 1970) as mm:ss, minutes modulo 60.
    static std::string cutDownMSAndTransformDate(std::int64_t time, std::int64_t serverNowMs);

    // The number whose digits are yy MM dd hh mm: 7 March 2025 08:05 gives 2503070805.
    static std::int64_t formatToYYMMDDHHMM(std::int64_t timeStamp);
    static std::string formatYMD(std::int64_t fdate, std::string_view spa = "-");
    static std::string formatDate(std::int64_t fdate);
    // "2025/3/7 8:05:00" as a local moment in milliseconds; the empty text gives `nowMs`. A text without
    // its time part is midnight of that day.
    static std::int64_t changeDate(std::string_view ds, std::int64_t nowMs);
    // The local calendar fields of a moment.
    static std::tm localDate(std::int64_t millis);
    // Whether two moments fall on the same local calendar day (year, month and day).
    static bool sameLocalDate(std::int64_t a, std::int64_t b);
    // Milliseconds of a local calendar date and time of day (month counted from 1).
    static std::int64_t localMillis(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
};

}  // namespace dugout
