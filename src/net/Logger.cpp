/*
 * Builds a log line from a level, a time, a class name and a text, then sends it to stderr and
 * after that to the appender.
 */
#include "net/Logger.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "platform/io/Clock.h"

namespace dugout {
namespace {

std::string_view tag(int lineLevel) {
    switch (lineLevel) {
        case Logger::LEVEL_DEBUG: return "[DEBUG]";
        case Logger::LEVEL_INFO: return "[INFO ]";
        case Logger::LEVEL_WARN: return "[WARN ]";
        // LEVEL_ERROR lands here, as does a level not listed above.
        default: return "[ERROR]";
    }
}

}  // namespace

std::string Logger::formatLine(int lineLevel, std::int64_t localMillis, std::string_view clz, std::string_view obj) {
    std::time_t secs = static_cast<std::time_t>(localMillis / 1000);
    std::tm tm{};
    localtime_r(&secs, &tm);
    // The class is named without its namespace, as a reader of the log knows it.
    auto cut = clz.rfind("::");
    // "dugout::TeamService" is cut to "TeamService"; a name without "::" stays whole.
    if (cut != std::string_view::npos) clz.remove_prefix(cut + 2);
    return fmt::format("{}[{}-{}-{} {}:{}:{}:{}][{}]{}", tag(lineLevel), tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec, localMillis % 1000, clz, obj);
}

void Logger::write(int lineLevel, std::string_view clz, std::string_view obj) {
    // Larger numbers mean more detail: at level 2, info (3) is dropped and error (1) passes.
    if (level < lineLevel || lineLevel <= LEVEL_OFF) return;
    std::string line = formatLine(lineLevel, localClock ? localClock() : wallMillis(), clz, obj);
    std::fprintf(stderr, "%s\n", line.c_str());
    if (appender) appender(line);
}

}  // namespace dugout
