// A client TCP connection driven from the main loop: nothing happens between calls to poll(), and every
// event is raised from inside poll(), so handlers run on the main thread like any other.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/io/Clock.h"
#include "platform/io/IoReactor.h"

namespace dugout {

class TcpSocket {
public:
    using Bytes = std::vector<std::uint8_t>;

    explicit TcpSocket(TimeSource clock = steadyMillis);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Starts resolving and connecting, dropping any earlier connection without an event. The attempt
    // ends in connected or error. With timeoutMs above 0 an attempt still open after that long fails.
    void connect(const std::string& host, std::uint16_t port, std::int64_t timeoutMs = 0);
    bool connected() const;
    bool connecting() const;
    const std::string& host() const;
    std::uint16_t port() const;

    // Queues bytes to send; false when not connected. Writes go out in order, as fast as the peer takes them.
    bool write(std::span<const std::uint8_t> bytes);
    bool write(std::string_view text);
    // Bytes received and not yet taken.
    std::size_t available() const;
    // Takes every waiting byte.
    Bytes read();
    // Closes from this side. No closed event follows. Unread bytes are dropped.
    void close();

    // Runs the I/O that is ready and raises its events. Never blocks.
    void poll();

    Signal<> connectedEvent;         // the attempt succeeded
    Signal<> closedEvent;            // the peer or the network ended an open connection
    Signal<std::string> errorEvent;  // the attempt failed (refused, unreachable, unresolvable, timed out)
    Signal<> dataEvent;              // new bytes are waiting; raised at most once a poll

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    IoReactor::Registration polled_{[this] { poll(); }};
};

}  // namespace dugout
