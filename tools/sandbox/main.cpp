// dugout-sandbox: stands in for the game server, the web server and the resource server on loopback.
#include "GameServer.h"
#include "Loop.h"
#include "Tables.h"
#include "WebServer.h"
#include "World.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    CLI::App app{"Local stand-in for the game, web and resource servers"};
    std::string statePath, resources, tables, portFile, providerKey;
    std::uint64_t seed = 1;
    std::uint16_t gamePort = 0, httpPort = 0, giftPort = 8090;
    app.add_option("--state", statePath, "the state file (JSON, replaced atomically); none keeps state in memory");
    app.add_option("--resources", resources, "the built resource pack, served below the resource root");
    app.add_option("--tables", tables, "the table sources (resources/tables)");
    app.add_option("--seed", seed, "seed of the chance source");
    app.add_option("--port-file", portFile,
                   "written once listening: the web port, the game port, the version-gift port, a line each");
    app.add_option("--game-port", gamePort, "game port (0 picks a free one)");
    app.add_option("--http-port", httpPort, "web port (0 picks a free one)");
    app.add_option("--gift-port", giftPort, "version-gift port (0 picks a free one)")->capture_default_str();
    app.add_option("--provider-key", providerKey,
                   "hex key shared with the payment provider; its notices of paid purchases must be signed with it")
        ->envname("DUGOUT_PROVIDER_KEY");
    CLI11_PARSE(app, argc, argv);
    std::signal(SIGPIPE, SIG_IGN);  // a client that goes away is a write error, not the end of the sandbox

    if (!statePath.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(statePath).parent_path(), ec);
    }
    sandbox::World world(statePath, sandbox::Tables(tables), seed);
    if (!world.load()) {
        return 1;
    }

    sandbox::Loop loop;
    std::unique_ptr<sandbox::GameServer> game;
    try {
        game = std::make_unique<sandbox::GameServer>(loop.io, world, gamePort);
    } catch (const std::exception& e) {
        std::cerr << "sandbox: cannot listen for the game on port " << gamePort << ": " << e.what() << "\n";
        return 1;
    }
    sandbox::WebServer web(loop, world, *game, resources);
    web.trustProvider(providerKey);
    if (!web.bind(httpPort, giftPort)) {
        std::cerr << "sandbox: cannot listen on the web ports " << httpPort << " and " << giftPort << "\n";
        return 1;
    }
    world.setWebRoot("http://127.0.0.1:" + std::to_string(web.httpPort()));
    web.start();

    // Stopping: the web side first, while the loop still serves the requests it has in flight.
    std::thread stopper;
    asio::signal_set signals(loop.io, SIGINT, SIGTERM);
    signals.async_wait([&](std::error_code, int) {
        web.stop();
        game->stop();
        stopper = std::thread([&] {
            web.join();
            loop.io.stop();
        });
    });

    if (!portFile.empty()) {
        auto tmp = portFile + ".tmp";
        {
            std::ofstream out(tmp);
            out << web.httpPort() << "\n" << game->port() << "\n" << web.giftPort() << "\n";
        }
        std::rename(tmp.c_str(), portFile.c_str());
    }
    std::cerr << "sandbox: web " << web.httpPort() << ", game " << game->port() << ", version gift " << web.giftPort()
              << "\n";

    loop.io.run();
    if (stopper.joinable()) {
        stopper.join();
    }
    world.saveIfChanged();
    return 0;
}
