/*
 * Accepts clients on loopback, numbers each one and keeps it in a map until its close callback
 * takes it out. accept() arms itself again after each client, so one pending accept carries the
 * server until the acceptor is closed. The world reaches logged-in clients through the broadcast
 * hook set in the constructor, which stop() clears before it closes the acceptor and drops the
 * connections.
 */
#include "GameServer.h"

#include "World.h"

#include <vector>

namespace sandbox {

GameServer::GameServer(asio::io_context& io, World& world, std::uint16_t port)
    : acceptor_(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), port)), world_(world) {
    world_.broadcast = [this](const std::string& serviceId, const nlohmann::json& payload) {
        push("", serviceId, payload);
    };
    accept();
}

void GameServer::accept() {
    acceptor_.async_accept([this](std::error_code ec, asio::ip::tcp::socket socket) {
        if (ec) {
            return;  // the acceptor was closed
        }
        socket.set_option(asio::ip::tcp::no_delay(true));
        auto id = nextId_++;
        auto connection = std::make_shared<Connection>(std::move(socket), world_, id,
                                                       [this](std::uint64_t closed) { connections_.erase(closed); });
        connections_[id] = connection;
        connection->start();
        accept();
    });
}

int GameServer::push(const std::string& account, const std::string& serviceId, const nlohmann::json& payload) {
    int reached = 0;
    for (auto& [id, connection] : connections_) {
        const auto& session = connection->session();
        if (!session.account.empty() && (account.empty() || session.account == account)) {
            connection->push(serviceId, payload);
            connection->flush();
            ++reached;
        }
    }
    return reached;
}

// Unlike push(), an empty account here also takes in connections that have not logged in.
int GameServer::drop(const std::string& account) {
    // Collected first, so that a connection erasing itself from the map while it is dropped
    // neither upsets the loop nor is destroyed midway.
    std::vector<std::shared_ptr<Connection>> doomed;
    for (auto& [id, connection] : connections_) {
        if (account.empty() || connection->session().account == account) {
            doomed.push_back(connection);
        }
    }
    for (auto& connection : doomed) {
        connection->drop();
    }
    return static_cast<int>(doomed.size());
}

void GameServer::stop() {
    world_.broadcast = nullptr;
    std::error_code ignored;
    acceptor_.close(ignored);
    drop("");
}

}  // namespace sandbox
