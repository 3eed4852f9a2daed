#include "platform/native/Device.h"

#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/core/Log.h"

extern char** environ;

namespace dugout::device {

namespace {

SystemType gSystem = SystemType::Desktop;
Launcher gLauncher;
std::function<void(std::string_view)> gTraceSink;

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

// Runs the program detached: a short-lived shell starts it in the background and exits at once, so no
// child is left to reap. The shell only expands "$@"; the arguments are never parsed as commands.
bool spawnDetached(const std::vector<std::string>& argv) {
    std::vector<std::string> args = {"sh", "-c", "\"$@\" >/dev/null 2>&1 &", "sh"};
    args.insert(args.end(), argv.begin(), argv.end());
    std::vector<char*> raw;
    for (std::string& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, raw.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

SystemType systemType() {
    return gSystem;
}
void setSystemType(SystemType type) {
    gSystem = type;
}

bool setSystemType(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (n == "desktop" || n == "0") {
        gSystem = SystemType::Desktop;
    } else if (n == "ios" || n == "1") {
        gSystem = SystemType::IOS;
    } else if (n == "android" || n == "2") {
        gSystem = SystemType::Android;
    } else {
        return false;
    }
    return true;
}

std::uint64_t memoryMegabytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long size = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(size) / (1024 * 1024);
}

bool openExternalLink(std::string_view url) {
    if (!startsWithNoCase(url, "http://") && !startsWithNoCase(url, "https://")) {
        log::warn("device", "not opening a link that is not http or https");
        return false;
    }
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) {
            log::warn("device", "not opening a link with spaces or control characters");
            return false;
        }
    }
    std::vector<std::string> argv = {"xdg-open", std::string(url)};
    bool ok = gLauncher ? gLauncher(argv) : spawnDetached(argv);
    if (!ok) log::warn("device", "cannot open {}", url);
    return ok;
}

void setLauncher(Launcher launcher) {
    gLauncher = std::move(launcher);
}

void requestGarbageCollection() {
    malloc_trim(0);
}

void trace(std::string_view text) {
    std::string line(text);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    if (gTraceSink) gTraceSink(text);
}

void setTraceSink(std::function<void(std::string_view)> sink) {
    gTraceSink = std::move(sink);
}

}  // namespace dugout::device
