// Levelled diagnostic lines in one fixed form: "[INFO ][2015-1-4 9:5:3:27][TeamService]text".
//
// A line below the level costs only the comparison. Lines go to the debug output and to the appender
// when one is set.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace dugout {

class Logger {
public:
    static constexpr int LEVEL_DEBUG = 4;
    static constexpr int LEVEL_INFO = 3;
    static constexpr int LEVEL_WARN = 2;
    static constexpr int LEVEL_ERROR = 1;
    static constexpr int LEVEL_OFF = 0;

    static inline int level = LEVEL_DEBUG;
    static inline std::function<void(const std::string&)> appender;
    // Where a line's date comes from: local wall-clock milliseconds since 1970. Tests fix it.
    static inline std::function<std::int64_t()> localClock;

    static void debug(std::string_view clz, std::string_view obj) { write(LEVEL_DEBUG, clz, obj); }
    static void info(std::string_view clz, std::string_view obj) { write(LEVEL_INFO, clz, obj); }
    static void warn(std::string_view clz, std::string_view obj) { write(LEVEL_WARN, clz, obj); }
    static void error(std::string_view clz, std::string_view obj) { write(LEVEL_ERROR, clz, obj); }
    static bool isDebugEnable() { return level >= LEVEL_DEBUG; }

    // The line as written, for a given local time (milliseconds since 1970, read as local time).
    static std::string formatLine(int lineLevel, std::int64_t localMillis, std::string_view clz, std::string_view obj);

private:
    static void write(int lineLevel, std::string_view clz, std::string_view obj);
};

}  // namespace dugout
