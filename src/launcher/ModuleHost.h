// What the launcher hands to the main game module it starts: the one contract between the two.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dugout {

class App;

struct ModuleHost {
    App* app = nullptr;              // the window, the stage and the loop, already open
    std::filesystem::path install;   // resources installed with the application
    std::filesystem::path storage;   // downloaded resources and the stored main module
    std::filesystem::path settings;  // the local settings
    std::string webRoot;             // the game's web services
    std::string descriptorText;      // the application descriptor, as installed
    int edition = -1;                // a platform edition that replaces the descriptor's, or -1
    int systemType = 0;              // 0 desktop, 1 iOS, 2 Android
    bool verbose = false;
    int versionGiftPort = 0;  // the version-gift portal's port on the web root's host, or 0 for the usual
    std::vector<std::string> invokeArguments;  // what the application was opened with: a link, when one opened it
};

// The main module exports this; it returns once the game runs on the host's loop.
using ModuleStart = int(const ModuleHost*);
inline constexpr const char* kModuleStartSymbol = "dugoutModuleStart";

// The layout of ModuleHost above, raised whenever a field is added, moved or changed. A module exports the
// version it was built with; a stored module built for another launcher is never handed this struct.
inline constexpr int kModuleHostVersion = 2;
using ModuleHostVersion = int();
inline constexpr const char* kModuleHostVersionSymbol = "dugoutModuleHostVersion";

}  // namespace dugout
