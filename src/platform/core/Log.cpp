/*
 * Filters messages by one process-wide level and writes those that pass to standard error; a
 * missing resource is logged the same way, then handed to an optional handler.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <ctime>

namespace dugout::log {
namespace {
Level gLevel = Level::Info;
MissingHandler gMissing;

const char* name(Level level) {
    switch (level) {
        case Level::Error: return "error";
        case Level::Warn: return "warn";
        case Level::Info: return "info";
        case Level::Debug: return "debug";
        case Level::Off: break;
    }
    return "off";
}
}  // namespace

void setLevel(Level level) {
    gLevel = level;
}
Level level() {
    return gLevel;
}

void write(Level level, std::string_view tag, std::string_view message) {
    // Larger levels are more verbose: with gLevel at Warn (2), Info (3) is dropped. Off (0) would
    // pass that comparison, so it is tested by itself.
    if (level == Level::Off || level > gLevel) return;
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
    std::string line = fmt::format("[{}][{}][{}]\t{}\n", name(level), stamp, tag, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void missing(std::string_view kind, std::string_view resource) {
    warn("Resources", "missing {}: {}", kind, resource);
    // Called even when the level has silenced the warning above; an empty handler is skipped.
    if (gMissing) gMissing(kind, resource);
}

void setMissingHandler(MissingHandler handler) {
    gMissing = std::move(handler);
}

}  // namespace dugout::log
