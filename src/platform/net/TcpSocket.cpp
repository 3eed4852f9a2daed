/*
 * Runs one TCP connection on a private asio context that makes progress only inside poll().
 * Completion handlers change the state, fill the inbox or drain the outbox, and queue events;
 * poll() raises that queue after the I/O has run. The generation number ties this together:
 * reset() raises it, so late completions and queued events of a dropped connection are recognised
 * and skipped.
 */
#include "platform/net/TcpSocket.h"

#include <array>
#include <asio.hpp>
#include <deque>

#include "platform/core/Log.h"

namespace dugout {

namespace {
enum class State { Idle, Connecting, Connected };
enum class Kind { Connected, Closed, Error, Data };
struct Event {
    Kind kind;
    std::uint64_t generation;
    std::string text;
};
}  // namespace

struct TcpSocket::Impl {
    explicit Impl(TimeSource c) : clock(std::move(c)) {}

    TimeSource clock;
    // Declared before the resolver and the socket, which use it, so it is destroyed after them.
    asio::io_context io;
    asio::ip::tcp::resolver resolver{io};
    asio::ip::tcp::socket socket{io};
    State state = State::Idle;
    // Raised by every connect and close; completions of an older generation are stale and ignored.
    std::uint64_t generation = 0;
    std::string host;
    std::uint16_t port = 0;
    std::int64_t deadline = 0;  // 0: none
    std::array<std::uint8_t, 64 * 1024> buffer{};
    Bytes inbox;
    std::deque<Bytes> outbox;
    bool writing = false;
    std::vector<Event> events;

    // Leaves events alone, since the new generation already makes the queued ones stale. host and
    // port also stay, so they can still be asked for after a close.
    void reset() {
        ++generation;
        std::error_code ec;
        resolver.cancel();
        socket.close(ec);
        state = State::Idle;
        deadline = 0;
        inbox.clear();
        outbox.clear();
        writing = false;
    }

    // The event is queued after reset() and so carries the new generation: an attempt at 5 fails,
    // its event gets 6 and poll() delivers it, unless a handler reconnects first and makes the
    // generation 7.
    void fail(std::string why) {
        reset();
        events.push_back({Kind::Error, generation, std::move(why)});
    }

    void lost() {
        reset();
        events.push_back({Kind::Closed, generation, {}});
    }

    void readMore() {
        std::uint64_t g = generation;
        socket.async_read_some(asio::buffer(buffer), [this, g](const std::error_code& ec, std::size_t n) {
            if (g != generation) return;
            if (ec) {
                lost();
                return;
            }
            inbox.insert(inbox.end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
            // Back-to-back reads share one Data event, since read() takes the whole inbox at once.
            if (events.empty() || events.back().kind != Kind::Data) events.push_back({Kind::Data, generation, {}});
            readMore();
        });
    }

    // One write at a time, because overlapping async_write calls could mix their bytes. The front
    // buffer must stay put until its completion; adding to the end of a deque does not move it.
    void writeMore() {
        if (writing || outbox.empty() || state != State::Connected) return;
        writing = true;
        std::uint64_t g = generation;
        asio::async_write(socket, asio::buffer(outbox.front()), [this, g](const std::error_code& ec, std::size_t) {
            if (g != generation) return;
            writing = false;
            if (ec) {
                lost();
                return;
            }
            outbox.pop_front();
            writeMore();
        });
    }
};

TcpSocket::TcpSocket(TimeSource clock) : impl_(std::make_unique<Impl>(clock ? std::move(clock) : steadyMillis)) {}

TcpSocket::~TcpSocket() {
    impl_->reset();
}

void TcpSocket::connect(const std::string& host, std::uint16_t port, std::int64_t timeoutMs) {
    Impl& s = *impl_;
    s.reset();
    s.host = host;
    s.port = port;
    s.state = State::Connecting;
    // With timeoutMs 5000 at clock 1000 the attempt fails from 6000 on; the limit spans both
    // resolving and connecting.
    s.deadline = timeoutMs > 0 ? s.clock() + timeoutMs : 0;
    std::uint64_t g = s.generation;
    s.resolver.async_resolve(host, std::to_string(port), [&s, g](const std::error_code& ec, auto results) {
        if (g != s.generation) return;
        if (ec) {
            s.fail("cannot resolve " + s.host + ": " + ec.message());
            return;
        }
        // Tries the resolved addresses in turn until one accepts.
        asio::async_connect(s.socket, results, [&s, g](const std::error_code& ec, const auto&) {
            if (g != s.generation) return;
            if (ec) {
                s.fail("cannot connect to " + s.host + ":" + std::to_string(s.port) + ": " + ec.message());
                return;
            }
            std::error_code ignored;
            s.socket.set_option(asio::ip::tcp::no_delay(true), ignored);
            s.state = State::Connected;
            s.deadline = 0;
            s.events.push_back({Kind::Connected, s.generation, {}});
            s.readMore();
            s.writeMore();
        });
    });
}

bool TcpSocket::connected() const {
    return impl_->state == State::Connected;
}
bool TcpSocket::connecting() const {
    return impl_->state == State::Connecting;
}
const std::string& TcpSocket::host() const {
    return impl_->host;
}
std::uint16_t TcpSocket::port() const {
    return impl_->port;
}

bool TcpSocket::write(std::span<const std::uint8_t> bytes) {
    // Tested before emptiness, so an empty write still tells whether the socket is connected.
    if (!connected()) return false;
    if (bytes.empty()) return true;
    impl_->outbox.emplace_back(bytes.begin(), bytes.end());
    impl_->writeMore();
    return true;
}

bool TcpSocket::write(std::string_view text) {
    return write(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::size_t TcpSocket::available() const {
    return impl_->inbox.size();
}

TcpSocket::Bytes TcpSocket::read() {
    return std::exchange(impl_->inbox, {});
}

void TcpSocket::close() {
    impl_->reset();
}

void TcpSocket::poll() {
    Impl& s = *impl_;
    // A context that ran out of work stays stopped, and without restart() the next poll would run
    // nothing.
    s.io.restart();
    s.io.poll();
    // Checked after the I/O, so a connection completed in this same poll wins over its deadline.
    if (s.state == State::Connecting && s.deadline != 0 && s.clock() >= s.deadline) {
        s.fail("connecting to " + s.host + ":" + std::to_string(s.port) + " timed out");
    }
    // Handlers may connect, close or write; what they cause is delivered at the next poll.
    std::vector<Event> events = std::move(s.events);
    s.events.clear();
    for (Event& e : events) {
        if (e.generation != s.generation) continue;  // a handler closed or reconnected meanwhile
        switch (e.kind) {
            case Kind::Connected: connectedEvent.emit(); break;
            case Kind::Closed: closedEvent.emit(); break;
            case Kind::Error:
                log::info("net", "{}", e.text);
                errorEvent.emit(e.text);
                break;
            case Kind::Data:
                // An earlier handler in this loop may have read the bytes already.
                if (!s.inbox.empty()) dataEvent.emit();
                break;
        }
    }
}

}  // namespace dugout
