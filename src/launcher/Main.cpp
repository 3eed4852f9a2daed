#include "launcher/Main.h"

#include "launcher/Logo.h"
#include "launcher/ModuleHost.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/data/Signature.h"
#include "platform/io/Files.h"

namespace dugout {

Main::Main(std::filesystem::path storage, std::filesystem::path install, std::string publicKey)
    : storage_(std::move(storage)), install_(std::move(install)), publicKey_(std::move(publicKey)) {}

std::unique_ptr<CodeModule> Main::launch(App& app, ModuleHost host) {
    auto splash = std::make_shared<Logo>(install_ / "assets/buildAssets/bitmap", app.stage().stageWidth(),
                                         app.stage().stageHeight());
    app.overlay().addChild(splash);
    splash->start();
    auto module = chooseModule();
    if (!module) {
        log::error("Main", "no main module could be started");
        return nullptr;
    }
    host.app = &app;
    module->function<ModuleStart>(kModuleStartSymbol)(&host);
    return module;
}

std::unique_ptr<CodeModule> Main::chooseModule() {
    // A process starts at most two modules: the stored one, then the installed one.
    if (storedTried_) return tryInstalled();
    storedTried_ = true;
    if (!storage_.empty() && files::exists(storage_ / MAIN_SWF_STORAGE_PATH / MAIN_SWF_NAME)) {
        if (auto module = tryStored()) return module;
    }
    return tryInstalled();
}

std::unique_ptr<CodeModule> Main::tryStored() {
    auto file = storage_ / MAIN_SWF_STORAGE_PATH / MAIN_SWF_NAME;
    auto key = signature::publicKeyFromText(publicKey_);
    if (!key) {
        attempts_.push_back("stored: no public key to check it with");
        return nullptr;
    }
    // The bytes that were verified are the bytes that run: the file is not read a second time.
    auto bytes = signature::readVerified(file, *key);
    if (!bytes) {
        attempts_.push_back("stored: unreadable or its signature does not verify");
        return nullptr;
    }
    auto module = load(*bytes, "stored");
    if (module) fromStorage_ = true;
    return module;
}

std::unique_ptr<CodeModule> Main::tryInstalled() {
    if (installedTried_) return nullptr;
    installedTried_ = true;
    auto bytes = files::read(install_ / MAIN_SWF_NAME);
    if (!bytes) {
        attempts_.push_back("installed: unreadable");
        return nullptr;
    }
    return load(*bytes, "installed");
}

std::unique_ptr<CodeModule> Main::load(std::span<const std::uint8_t> bytes, const char* what) {
    std::string error;
    auto module = CodeModule::load(bytes, MAIN_SWF_NAME, &error);
    if (module && !module->symbol(kModuleStartSymbol)) {
        error = "it has no entry point";
        module.reset();
    }
    if (module) {
        auto* version = module->function<ModuleHostVersion>(kModuleHostVersionSymbol);
        int built = version ? version() : 0;
        if (built != kModuleHostVersion) {
            error = "it was built for another launcher (host version " + std::to_string(built) + ", this one " +
                    std::to_string(kModuleHostVersion) + ")";
            module.reset();
        }
    }
    if (!module) {
        attempts_.push_back(std::string(what) + ": " + error);
        log::warn("Main", "the {} main module does not load: {}", what, error);
        return nullptr;
    }
    attempts_.push_back(std::string(what) + ": running");
    return module;
}

}  // namespace dugout
