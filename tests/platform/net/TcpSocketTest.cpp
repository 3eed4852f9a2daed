/*
 * Checks TcpSocket over real loopback connections: exchanging bytes, closing from either side, a
 * refused connection and one that times out. Listener plays the remote end on the test's own
 * thread, and Events records what the socket raises. A test attaches its handlers, calls connect
 * or write, and then pollUntil repeats the poll until a counter or a byte count shows the result.
 * Those waits are bounded by real time, while the timeout itself is driven by a manual clock.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace dugout {
namespace {

// A loopback listener driven by the test itself, on plain non-blocking sockets.
class Listener {
public:
    // Binding to port 0 lets the kernel choose a free port, which getsockname then reports. The
    // descriptor becomes non-blocking so that accept() cannot stall the test.
    explicit Listener(int backlog = 8) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, backlog);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~Listener() {
        if (peer_ >= 0) ::close(peer_);
        ::close(fd_);
    }
    std::uint16_t port() const { return port_; }
    // Gives false while no connection is waiting. Once a peer is held, later calls keep it and
    // answer true until closePeer().
    bool accept() {
        if (peer_ < 0) peer_ = ::accept(fd_, nullptr, nullptr);
        if (peer_ >= 0) ::fcntl(peer_, F_SETFL, O_NONBLOCK);
        return peer_ >= 0;
    }
    void send(const std::string& s) { ASSERT_EQ(::send(peer_, s.data(), s.size(), MSG_NOSIGNAL), (ssize_t)s.size()); }
    // Takes at most 4096 bytes per call and returns everything gathered so far, so a large message
    // needs repeated calls: 200011 bytes take at least 49.
    std::string received() {
        char buf[4096];
        ssize_t n = ::recv(peer_, buf, sizeof buf, 0);
        if (n > 0) got_.append(buf, static_cast<std::size_t>(n));
        return got_;
    }
    void closePeer() {
        ::close(peer_);
        // Keeps the destructor from closing the descriptor again and lets accept() take a new
        // peer.
        peer_ = -1;
    }

private:
    int fd_ = -1;
    int peer_ = -1;
    std::uint16_t port_ = 0;
    std::string got_;
};

// Polls until the condition holds; real sockets need the kernel, so this waits on wall time (bounded).
bool pollUntil(const std::function<void()>& step, const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        step();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

struct Events {
    int connected = 0, closed = 0, data = 0;
    std::string error;
    void watch(TcpSocket& s) {
        s.connectedEvent.add(Callback<>::unowned([this] { ++connected; }));
        s.closedEvent.add(Callback<>::unowned([this] { ++closed; }));
        s.dataEvent.add(Callback<>::unowned([this] { ++data; }));
        s.errorEvent.add(Callback<std::string>::unowned([this](std::string e) { error = e; }));
    }
};

TEST(TcpSocket, ExchangesBytesAndReportsThePeerClosing) {
    Listener server;
    TcpSocket socket;
    Events ev;
    ev.watch(socket);
    EXPECT_FALSE(socket.write("too early"));
    socket.connect("127.0.0.1", server.port());
    EXPECT_TRUE(socket.connecting());
    // The kernel completes the handshake from the listen backlog, so the socket can be connected
    // before the server accepts.
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return ev.connected == 1; }));
    ASSERT_TRUE(server.accept());
    EXPECT_TRUE(socket.connected());

    ASSERT_TRUE(socket.write("{\"si\":\"a\"}\n"));
    ASSERT_TRUE(socket.write(std::string(200000, 'x')));
    // The JSON line is 11 bytes with its newline. Both sides advance in turn here: poll() lets the
    // socket go on sending and received() drains the peer, making room for more.
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return server.received().size() == 11 + 200000; }));
    EXPECT_EQ(server.received().substr(0, 11), "{\"si\":\"a\"}\n");

    server.send("line one\n");
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return socket.available() == 9; }));
    EXPECT_GE(ev.data, 1);
    auto bytes = socket.read();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "line one\n");
    EXPECT_EQ(socket.available(), 0u);

    server.closePeer();
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return ev.closed == 1; }));
    EXPECT_FALSE(socket.connected());
    EXPECT_TRUE(ev.error.empty());
}

TEST(TcpSocket, ClosingFromThisSideRaisesNothingAndAllowsAReconnect) {
    Listener server;
    TcpSocket socket;
    Events ev;
    ev.watch(socket);
    socket.connect("localhost", server.port());
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return ev.connected == 1; }));
    ASSERT_TRUE(server.accept());
    // Sent before the close, so the bytes may already be waiting in the kernel. The fifty polls
    // show that they raise no event.
    server.send("late");
    socket.close();
    for (int i = 0; i < 50; ++i) socket.poll();
    EXPECT_EQ(ev.closed, 0);
    EXPECT_EQ(ev.data, 0);
    EXPECT_EQ(socket.available(), 0u);

    socket.connect("127.0.0.1", server.port());
    ASSERT_TRUE(pollUntil([&] { socket.poll(); }, [&] { return ev.connected == 2; }));
}

TEST(TcpSocket, ReportsARefusedConnection) {
    std::uint16_t port;
    {
        // Taking the port of a listener that is destroyed at the end of the block gives an address
        // where nothing listens.
        Listener gone;
        port = gone.port();
    }
    TcpSocket socket;
    Events ev;
    ev.watch(socket);
    socket.connect("127.0.0.1", port);
    // Driven by the application loop's one call, as in the game.
    ASSERT_TRUE(pollUntil(&IoReactor::poll, [&] { return !ev.error.empty(); }));
    EXPECT_EQ(ev.connected, 0);
    EXPECT_FALSE(socket.connected());
    EXPECT_FALSE(socket.connecting());
}

TEST(TcpSocket, AnAttemptThatHangsTimesOutOnItsClock) {
    // A listener with a full backlog drops further handshakes, so a connect to it hangs.
    Listener server(0);
    int fillers[3];
    for (int& f : fillers) {
        // Non-blocking, so connect returns at once even when the handshake gets no answer. The
        // test never accepts, so the fillers keep the backlog occupied.
        f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(server.port());
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    ManualClock clock;
    TcpSocket socket(clock.source());
    Events ev;
    ev.watch(socket);
    socket.connect("127.0.0.1", server.port(), 5000);
    for (int i = 0; i < 20; ++i) socket.poll();
    // 4999 ms is one short of the 5000 ms limit, so nothing may have happened yet; the next single
    // millisecond reaches it.
    clock.advance(4999);
    socket.poll();
    EXPECT_TRUE(ev.error.empty() && ev.connected == 0) << "the backlog did not hold: " << ev.error;
    clock.advance(1);
    socket.poll();
    EXPECT_NE(ev.error.find("timed out"), std::string::npos) << ev.error;
    EXPECT_FALSE(socket.connecting());
    for (int f : fillers) ::close(f);
}

}  // namespace
}  // namespace dugout
