// The installed program: opens the window, shows the splash, and starts the main game module.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "launcher/Main.h"
#include "launcher/ModuleHost.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/io/Directories.h"
#include "platform/io/Files.h"
#include "platform/native/Device.h"

namespace {

std::filesystem::path executableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace dugout;
    CLI::App cli{"Dugout"};
    std::string size = "1136x640";
    int edition = -1;
    int system = 0;
    std::string data;
    std::string webRoot;
    bool verbose = false;
    int giftPort = 0;
    std::vector<std::string> opened;
    cli.add_option("--size", size, "window size, WxH");
    cli.add_option("--edition", edition, "platform edition id (default: the descriptor's)");
    cli.add_option("--system", system, "system type: 0 desktop, 1 iOS, 2 Android")->check(CLI::Range(0, 2));
    cli.add_option("--data", data, "folder for downloaded resources and settings");
    cli.add_option("--web-root", webRoot, "the game's web services");
    cli.add_option("--gift-port", giftPort, "port of the version-gift portal on the web root's host")
        ->check(CLI::Range(0, 65535));
    cli.add_flag("--verbose", verbose, "debug logging");
    cli.add_option("--open", opened, "a link the application is opened with, as a platform's app link opens it");
    CLI11_PARSE(cli, argc, argv);

    int width = 1136, height = 640;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64) {
        std::fprintf(stderr, "dugout: --size wants WIDTHxHEIGHT, such as 1136x640\n");
        return 2;
    }
    log::setLevel(verbose ? log::Level::Debug : log::Level::Info);

    auto install = executableFolder();
    auto descriptorText = files::readText(install / "application.json").value_or("{}");
    auto descriptor = json::parse(descriptorText);
    std::string appId = descriptor ? descriptor.value["id"].asString() : "";
    if (appId.empty()) appId = "dugout";
    auto dirs = Directories::locate(appId, data, install);
    device::setSystemType(system == 1   ? device::SystemType::IOS
                          : system == 2 ? device::SystemType::Android
                                        : device::SystemType::Desktop);

    AppOptions options;
    options.width = width;
    options.height = height;
    App app(options);
    std::string error;
    if (!app.open(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    ModuleHost host;
    host.install = install;
    host.storage = dirs.storage;
    host.settings = dirs.settings;
    host.webRoot = webRoot;
    host.versionGiftPort = giftPort;
    host.descriptorText = descriptorText;
    host.edition = edition;
    host.systemType = system;
    host.verbose = verbose;
    host.invokeArguments = opened;
    Main launcher(dirs.storage, install, descriptor ? descriptor.value["publicKey"].asString() : "");
    auto module = launcher.launch(app, host);
    app.run();
    return 0;
}
