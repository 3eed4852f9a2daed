#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../io/TempDir.h"

extern char** environ;

namespace dugout {
namespace {

// A loopback HTTP server with a few fixed answers, one connection at a time, on its own thread.
class Server {
public:
    Server() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~Server() {
        stop_ = true;
        thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    std::string lastRequestLine() {
        std::lock_guard lock(mutex_);
        return lastLine_;
    }

private:
    void run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req;
            char buf[4096];
            while (req.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<std::size_t>(n));
            }
            std::string line = req.substr(0, req.find("\r\n"));
            {
                std::lock_guard lock(mutex_);
                lastLine_ = line;
            }
            std::string path = line.substr(line.find(' ') + 1);
            path = path.substr(0, path.find(' '));
            if (path.rfind("/stall", 0) == 0) {
                held_.push_back(c);  // answers nothing, keeps the connection open
                continue;
            }
            std::string body, status = "200 OK";
            if (path.rfind("/text", 0) == 0) body = "hello 你好";
            if (path == "/big") body.assign(300000, 'b');
            if (path == "/missing") status = "404 Not Found";
            std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                "\r\nConnection: close\r\n\r\n" + body;
            ::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    int fd_ = -1;
    std::uint16_t port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::vector<int> held_;
    std::mutex mutex_;
    std::string lastLine_;
};

struct Outcome {
    bool done = false, failed = false;
    HttpResponse response;
    std::string error;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

HttpClient::Id start(HttpClient& http, HttpRequest req, Outcome& o) {
    return http.start(std::move(req), HttpClient::Done::unowned([&o](const HttpResponse& r) {
                          o.done = true;
                          o.response = r;
                      }),
                      HttpClient::Failed::unowned([&o](const std::string& e) {
                          o.failed = true;
                          o.error = e;
                      }),
                      HttpClient::Progress::unowned([&o](std::uint64_t l, std::uint64_t t) {
                          o.progress.push_back({l, t});
                      }));
}

// Polls until the condition holds; real sockets need the kernel, so this waits on wall time (bounded).
bool pollUntil(HttpClient& http, const std::function<bool()>& done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        http.poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(HttpClient, PostsWithTheQueryAndReadsTheReply) {
    Server server;
    HttpClient http;
    Outcome o;
    HttpRequest req{.url = server.url("/text?version=1.2&openId=x"), .method = HttpRequest::Method::Post};
    start(http, req, o);
    ASSERT_TRUE(pollUntil(http, [&] { return o.done || o.failed; }));
    ASSERT_TRUE(o.done) << o.error;
    EXPECT_EQ(o.response.status, 200);
    EXPECT_EQ(o.response.text(), "hello 你好");
    EXPECT_EQ(server.lastRequestLine(), "POST /text?version=1.2&openId=x HTTP/1.1");
    EXPECT_EQ(http.active(), 0u);
}

TEST(HttpClient, ReportsProgressOfADownload) {
    Server server;
    HttpClient http;
    Outcome o;
    start(http, {.url = server.url("/big"), .idleTimeoutMs = HttpRequest::kDownloadIdleTimeoutMs}, o);
    ASSERT_TRUE(pollUntil(http, [&] { return o.done || o.failed; }));
    ASSERT_TRUE(o.done) << o.error;
    EXPECT_EQ(o.response.body.size(), 300000u);
    ASSERT_FALSE(o.progress.empty());
    for (std::size_t i = 1; i < o.progress.size(); ++i) EXPECT_GE(o.progress[i].first, o.progress[i - 1].first);
    EXPECT_EQ(o.progress.back().second, 300000u);
}

TEST(HttpClient, FailsOnErrorsStatusesSizeAndForeignSchemes) {
    Server server;
    std::uint16_t closedPort;
    {
        Server gone;
        closedPort = static_cast<std::uint16_t>(std::stoi(gone.url("").substr(17)));
    }
    struct Case {
        const char* name;
        HttpRequest request;
        const char* errorPart;
    };
    const Case cases[] = {
        {"status", {.url = server.url("/missing")}, "404"},
        {"too large", {.url = server.url("/big"), .maxBytes = 1000}, "larger"},
        {"refused", {.url = "http://127.0.0.1:" + std::to_string(closedPort) + "/"}, ""},
        {"file scheme", {.url = "file:///etc/passwd"}, "http"},
        {"no scheme", {.url = "not a url"}, "http"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpClient http;
        Outcome o;
        start(http, c.request, o);
        ASSERT_TRUE(pollUntil(http, [&] { return o.done || o.failed; }));
        EXPECT_TRUE(o.failed);
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << o.error;
        EXPECT_TRUE(o.response.body.empty());
    }
}

TEST(HttpClient, AnIdleRequestTimesOutOnItsClockAndACancelledOneStaysQuiet) {
    Server server;
    ManualClock clock;
    HttpClient http(clock.source());
    Outcome idle, cancelled;
    start(http, {.url = server.url("/stall/a")}, idle);
    auto id = start(http, {.url = server.url("/stall/b")}, cancelled);
    ASSERT_TRUE(pollUntil(http, [&] { return server.lastRequestLine().find("/stall/") != std::string::npos; }));
    http.cancel(id);
    clock.advance(6999);
    http.poll();
    EXPECT_FALSE(idle.failed);
    clock.advance(1);
    http.poll();
    EXPECT_TRUE(idle.failed);
    EXPECT_NE(idle.error.find("7000"), std::string::npos) << idle.error;
    EXPECT_FALSE(cancelled.failed || cancelled.done);
    EXPECT_EQ(http.active(), 0u);
}

// Runs a program of the test's own, waiting for it to end when `wait` is set.
pid_t run(std::vector<std::string> args, bool wait) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    if (pid > 0 && wait) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
    }
    return pid;
}

TEST(HttpClient, RefusesAServerWhoseCertificateIsNotTrusted) {
    test::TempDir dir;
    const std::string key = (dir / "key.pem").string(), cert = (dir / "cert.pem").string();
    if (run({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
             "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1", "-addext",
             "subjectAltName=IP:127.0.0.1"},
            true) != 0) {
        GTEST_SKIP() << "openssl is not installed";
    }
    std::uint16_t port;
    {
        Server probe;  // a free port, released for the TLS server
        port = static_cast<std::uint16_t>(std::stoi(probe.url("").substr(17)));
    }
    pid_t tls = run(
        {"openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port), "-cert", cert, "-key", key}, false);
    ASSERT_GT(tls, 0);
    HttpClient http;
    Outcome o;
    // Retried while the server is still starting: a refused connection says nothing about certificates.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        o = Outcome();
        start(http, {.url = "https://127.0.0.1:" + std::to_string(port) + "/"}, o);
        pollUntil(http, [&] { return o.done || o.failed; });
    } while (o.failed && o.error.find("onnect") != std::string::npos && std::chrono::steady_clock::now() < until);
    ::kill(tls, SIGTERM);
    waitpid(tls, nullptr, 0);
    EXPECT_TRUE(o.failed);
    EXPECT_NE(o.error.find("certificate"), std::string::npos) << o.error;
}

}  // namespace
}  // namespace dugout
