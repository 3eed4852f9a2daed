// One game connection: reads requests in either message type (told apart by the first byte that the
// client sends), answers them from the service table, and writes replies and pushes in the same type.
#pragma once

#include "Services.h"

#include <asio.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace sandbox {

class World;

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::ip::tcp::socket socket, World& world, std::uint64_t id,
               std::function<void(std::uint64_t)> onClosed);

    void start();
    void push(const std::string& serviceId, const nlohmann::json& payload);
    // Writes what the delivery mode has held back.
    void flush();
    void drop();

    const Session& session() const { return session_; }

    static constexpr int kJson = 1;
    static constexpr int kAmf = 2;
    // Every connection opens with this many bytes, which a binary client skips unread and a line
    // client skips as a line that begins with "<".
    static constexpr std::size_t kGreetingSize = 111;
    static std::string greeting();
    // Inbound limits: a longer line or frame ends the connection.
    static constexpr std::size_t kMaxLine = 1 << 20;
    static constexpr std::size_t kMaxFrame = 1 << 20;
    static constexpr std::size_t kMaxInflated = 8 << 20;

    // What goes on the wire for one server message in the given type.
    static std::string encode(int messageType, const nlohmann::json& message);

private:
    void read();
    void consume();
    void handle(const nlohmann::json& request);
    // The answer of the service, or its refusal.
    void answer(const nlohmann::json& request);
    void tellStrength(Call& call, const nlohmann::json& capBefore);
    void reply(const nlohmann::json& request, nlohmann::json rsp, int sc, const std::string& sm, nlohmann::json top);
    // The reply as the sweep spoils it, when a sweep runs.
    void sweptReply(const nlohmann::json& request, nlohmann::json rsp, nlohmann::json top);
    void sendGarbled(const std::string& serviceId);
    void send(std::string bytes);
    void enqueue(std::string bytes);
    void write();
    void close(const char* why);

    asio::ip::tcp::socket socket_;
    World& world_;
    Session session_;
    std::function<void(std::uint64_t)> onClosed_;
    std::string in_;
    char chunk_[8192];
    std::deque<std::string> out_;
    std::string held_;
    bool writing_ = false;
    bool closed_ = false;
    bool closeWhenWritten_ = false;
};

}  // namespace sandbox
