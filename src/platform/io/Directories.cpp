#include "platform/io/Directories.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace dugout {
namespace fs = std::filesystem;

namespace {

// An XDG variable counts only when it holds an absolute path.
fs::path xdg(const char* variable, const char* fallbackBelowHome) {
    if (const char* v = std::getenv(variable); v && *v && fs::path(v).is_absolute()) return v;
    const char* home = std::getenv("HOME");
    fs::path base = home && *home ? fs::path(home) : fs::temp_directory_path();
    return base / fallbackBelowHome;
}

fs::path executableFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

}  // namespace

Directories Directories::locate(std::string_view appId, const fs::path& dataOverride, const fs::path& installOverride) {
    Directories d;
    std::string name = appId.empty() ? std::string("dugout") : std::string(appId);
    if (!dataOverride.empty()) {
        d.storage = dataOverride / "storage";
        d.settings = dataOverride / "settings";
    } else {
        d.storage = xdg("XDG_DATA_HOME", ".local/share") / name;
        d.settings = xdg("XDG_CONFIG_HOME", ".config") / name;
    }
    d.install = installOverride.empty() ? executableFolder() : installOverride;
    for (const fs::path& p : {d.storage, d.settings}) {
        std::error_code ec;
        fs::create_directories(p, ec);
        if (ec) log::warn("files", "cannot create {}: {}", p.string(), ec.message());
    }
    return d;
}

}  // namespace dugout
