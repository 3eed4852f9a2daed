// What the game asks of the device and its runtime: the system it runs on, its memory, opening a link
// in the browser, a memory sweep and the debug output.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout::device {

// The numbers are the game's own: 0 desktop, 1 iOS, 2 Android.
enum class SystemType : int { Desktop = 0, IOS = 1, Android = 2 };

// A desktop system unless set otherwise (a command-line option plays another system's edition).
SystemType systemType();
void setSystemType(SystemType type);
// Reads "desktop", "ios" or "android" (or 0, 1, 2); false leaves the type unchanged.
bool setSystemType(std::string_view name);

// The machine's physical memory in megabytes.
std::uint64_t memoryMegabytes();

// Opens an http or https address in the desktop's browser, the address passed as one argument and never
// read by a shell. Any other address, or one holding spaces or control characters, is refused (false).
bool openExternalLink(std::string_view url);
// Replaces the program start for tests: receives the argument list that would run.
using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
void setLauncher(Launcher launcher);

// Hands freed memory back to the system. Harmless at any time; the game calls it at every screen close.
void requestGarbageCollection();

// The runtime's debug output: one line on standard error, and to the sink when one is set (the debug
// console shows these lines).
void trace(std::string_view text);
void setTraceSink(std::function<void(std::string_view)> sink);

}  // namespace dugout::device
