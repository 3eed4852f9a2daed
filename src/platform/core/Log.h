// Diagnostic output of the platform and the game: levelled lines on standard error.
//
// A missing resource (texture, text, sound) is reported through missing(): harmless for a player, but a
// test installs a handler that fails on it.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace dugout::log {

enum class Level { Off = 0, Error = 1, Warn = 2, Info = 3, Debug = 4 };

void setLevel(Level level);
Level level();
void write(Level level, std::string_view tag, std::string_view message);

template <class... A>
void error(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    write(Level::Error, tag, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void warn(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    write(Level::Warn, tag, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void info(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    if (level() >= Level::Info) write(Level::Info, tag, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void debug(std::string_view tag, fmt::format_string<A...> f, A&&... a) {
    if (level() >= Level::Debug) write(Level::Debug, tag, fmt::format(f, std::forward<A>(a)...));
}

// A resource that the game asked for and does not have. kind is "texture", "text", "sound", ...
void missing(std::string_view kind, std::string_view name);
using MissingHandler = std::function<void(std::string_view kind, std::string_view name)>;
void setMissingHandler(MissingHandler handler);

}  // namespace dugout::log
