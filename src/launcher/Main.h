// The launcher: starts the newest main game module, the stored one if its signature verifies, else the
// one installed with the application, which it tries once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/native/CodeModule.h"

namespace dugout {

class App;
struct ModuleHost;

class Main {
public:
    static constexpr const char* MAIN_SWF_STORAGE_PATH = "assetsAndroid/mainSwf";
    static constexpr const char* MAIN_SWF_NAME = "AphoneGame.swf";

    // `publicKey` is the descriptor's key as text; without a valid key no stored module runs.
    Main(std::filesystem::path storage, std::filesystem::path install, std::string publicKey);

    // The module to run: the stored one when it is readable, verified and loads, else the installed one,
    // at most once. Null when both fail.
    std::unique_ptr<CodeModule> chooseModule();

    // The launcher's whole run on an open window: the splash on the upper layer, then the chosen module
    // started with `host` (its app set to this window). The module that runs, to be kept loaded while
    // the game lives; null when none could start, and the splash then runs out over a black screen.
    std::unique_ptr<CodeModule> launch(App& app, ModuleHost host);

    // What was tried, in order ("stored", "installed"), with the reason each one failed.
    const std::vector<std::string>& attempts() const { return attempts_; }
    bool fromStorage() const { return fromStorage_; }

private:
    std::unique_ptr<CodeModule> tryStored();
    std::unique_ptr<CodeModule> tryInstalled();
    std::unique_ptr<CodeModule> load(std::span<const std::uint8_t> bytes, const char* what);

    std::filesystem::path storage_;
    std::filesystem::path install_;
    std::string publicKey_;
    bool storedTried_ = false;
    bool installedTried_ = false;
    bool fromStorage_ = false;
    std::vector<std::string> attempts_;
};

}  // namespace dugout
