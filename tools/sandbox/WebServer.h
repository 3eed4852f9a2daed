// The web side: the server list, the login notices and their pages, the resource files with their
// update list, the version gift (on a port of its own), and the control endpoints that tests use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

class GameServer;
class Loop;
class World;

class WebServer {
public:
    WebServer(Loop& loop, World& world, GameServer& game, std::filesystem::path resources);
    ~WebServer();

    // Binds both servers on loopback (0 picks a free port); false when a port is taken.
    bool bind(std::uint16_t httpPort, std::uint16_t giftPort);
    void start();
    // Stops listening; join() then waits for requests in flight, which may still need the loop.
    void stop();
    void join();

    // The key shared with the payment provider, as hex: its notices of paid purchases are signed with it.
    // Without one no notice is believed.
    void trustProvider(std::string keyHex) { providerKey_ = std::move(keyHex); }

    std::uint16_t httpPort() const { return httpPort_; }
    std::uint16_t giftPort() const { return giftPort_; }

private:
    void routeGame();
    void routeResources();
    void routeControl();
    void routeGift();

    Loop& loop_;
    World& world_;
    GameServer& game_;
    std::filesystem::path resources_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<httplib::Server> gift_;
    std::uint16_t httpPort_ = 0;
    std::uint16_t giftPort_ = 0;
    std::string providerKey_;
    std::thread httpThread_;
    std::thread giftThread_;
};

}  // namespace sandbox
