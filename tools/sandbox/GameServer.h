// The game server's TCP side: accepts connections on loopback and keeps them, so that tests can push
// to them or drop them.
#pragma once

#include "Connection.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace sandbox {

class World;

class GameServer {
public:
    GameServer(asio::io_context& io, World& world, std::uint16_t port);

    std::uint16_t port() const { return acceptor_.local_endpoint().port(); }
    // To the authenticated connections of the account, or of every account when it is empty; returns
    // how many were reached.
    int push(const std::string& account, const std::string& serviceId, const nlohmann::json& payload);
    int drop(const std::string& account);
    void stop();

private:
    void accept();

    asio::ip::tcp::acceptor acceptor_;
    World& world_;
    std::map<std::uint64_t, std::shared_ptr<Connection>> connections_;
    std::uint64_t nextId_ = 1;
};

}  // namespace sandbox
