// Where the application finds what was installed with it and keeps what it stores between launches.
#pragma once

#include <filesystem>
#include <string_view>

namespace dugout {

struct Directories {
    std::filesystem::path install;   // read-only: the resources installed with the application
    std::filesystem::path storage;   // downloaded resources; may be wiped as a whole
    std::filesystem::path settings;  // the local settings, kept apart so a wipe of storage spares them

    // With `dataOverride` (the --data option): its "storage" and "settings" folders. Otherwise the XDG
    // base directories ($XDG_DATA_HOME, $XDG_CONFIG_HOME, falling back to ~/.local/share and ~/.config),
    // each with a folder named `appId`. The install directory is the folder of the running executable
    // unless `installOverride` is given. Folders are created when missing.
    static Directories locate(std::string_view appId, const std::filesystem::path& dataOverride = {},
                              const std::filesystem::path& installOverride = {});
};

}  // namespace dugout
