#include "game/core/AphoneGame.h"
#include "launcher/ModuleHost.h"

// The host layout this module was built against; the launcher starts it only when its own is the same.
extern "C" __attribute__((visibility("default"))) int dugoutModuleHostVersion() {
    return dugout::kModuleHostVersion;
}

// The module's entry point, called by the launcher once its window is open.
extern "C" __attribute__((visibility("default"))) int dugoutModuleStart(const dugout::ModuleHost* host) {
    if (!host || !host->app) return 1;
    static std::shared_ptr<dugout::AphoneGame> game;
    game = std::make_shared<dugout::AphoneGame>(*host);
    game->start();
    return 0;
}
