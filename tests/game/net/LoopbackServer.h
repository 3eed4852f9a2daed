// A game server stand-in for the connection tests: one listening socket on 127.0.0.1 at a port the
// kernel picks, plain non-blocking POSIX sockets, driven by the test itself between client polls.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "net/JSONUtil.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "platform/io/IoReactor.h"

namespace dugout::test {

class LoopbackServer {
public:
    explicit LoopbackServer(int backlog = 8) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, backlog);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        ::fcntl(listen_, F_SETFL, O_NONBLOCK);
    }
    ~LoopbackServer() {
        dropClient();
        for (int fd : fillers_) ::close(fd);
        ::close(listen_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    bool hasClient() const { return client_ >= 0; }

    // Takes a waiting connection, dropping the one before.
    bool accept() {
        int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0) return false;
        dropClient();
        client_ = fd;
        ::fcntl(client_, F_SETFL, O_NONBLOCK);
        return true;
    }
    void dropClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
        received_.clear();
    }
    // Fills the accept queue without accepting, so that further connection attempts hang unanswered.
    void fillBacklog(int count) {
        for (int i = 0; i < count; ++i) {
            int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            addr.sin_port = htons(static_cast<std::uint16_t>(port_));
            ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fillers_.push_back(fd);
        }
    }

    void send(std::string_view bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n > 0) done += static_cast<std::size_t>(n);
        }
    }
    void send(const std::vector<std::uint8_t>& bytes) {
        send(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // Reads what has arrived into the receive buffer.
    void pump() {
        char buf[65536];
        for (;;) {
            ssize_t n = ::recv(client_, buf, sizeof buf, 0);
            if (n <= 0) break;
            received_.insert(received_.end(), buf, buf + n);
        }
    }
    std::vector<std::uint8_t>& received() { return received_; }

private:
    int listen_ = -1;
    int client_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
    std::vector<std::uint8_t> received_;
};

// Polls the client's I/O until `done` holds, for at most a few seconds of real time: sockets need the
// kernel to move bytes, which no virtual clock can hurry.
inline bool pollUntil(const std::function<bool()>& done, int timeoutMs = 3000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        IoReactor::poll();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// One message frame: a 4-byte big-endian length, then the zlib-compressed binary object.
inline std::vector<std::uint8_t> frame(const Value& object) {
    auto packed = zlib::compress(amf3::encode(object));
    auto n = static_cast<std::uint32_t>(packed.size());
    std::vector<std::uint8_t> out(4 + packed.size());
    for (int i = 0; i < 4; ++i) out[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (24 - 8 * i));
    std::copy(packed.begin(), packed.end(), out.begin() + 4);
    return out;
}

// Takes one complete request from the bytes the client sent, in either message type.
inline bool takeRequest(std::vector<std::uint8_t>& bytes, int messageType, Value& request) {
    if (messageType == 1) {
        auto nl = std::find(bytes.begin(), bytes.end(), '\n');
        if (nl == bytes.end()) return false;
        std::string line(bytes.begin(), nl);
        bytes.erase(bytes.begin(), nl + 1);
        request = json::parse(line).value;
        return true;
    }
    if (bytes.size() < 4) return false;
    std::uint32_t n =
        (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
    if (bytes.size() < 4 + n) return false;
    std::vector<std::uint8_t> body(bytes.begin() + 4, bytes.begin() + 4 + n);
    bytes.erase(bytes.begin(), bytes.begin() + 4 + n);
    request = amf3::decode(zlib::inflate(body).value).value;
    return true;
}

// The bytes of a server message in a message type: a JSON line, or a frame whose object wraps it in "msg".
inline std::vector<std::uint8_t> wire(const Value& message, int messageType) {
    if (messageType == 2) return frame(Value::object({{"msg", message}}));
    std::string line = json::write(message) + "\n";
    return {line.begin(), line.end()};
}

}  // namespace dugout::test
