/*
 * Runs the HTTP client against a loopback server over real sockets, covering replies, progress,
 * failures, timeouts, cancelling and certificates. start ties a request's callbacks to an Outcome,
 * and pollUntil keeps the client going until the test's condition holds. Tests wait for done or
 * failed, whichever comes, and only then check which it was, so an unexpected failure shows its
 * error at once instead of using up the whole wait.
 */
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
#include "LoopbackHttpServer.h"

// POSIX leaves this declaration to the program. It hands the test's own environment to the
// programs it spawns.
extern char** environ;

namespace dugout {
namespace {

// done and failed are separate flags so that a test can also see that neither callback ran, as for
// a cancelled request.
struct Outcome {
    bool done = false, failed = false;
    HttpResponse response;
    std::string error;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress;
};

HttpClient::Id start(HttpClient& http, HttpRequest req, Outcome& o) {
    // The callbacks hold a plain reference to `o` and have no owner, so `o` must stay in place
    // until the request has finished or been cancelled.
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
    // A steady clock keeps the limit at ten seconds even if the system time is changed. On expiry
    // the result is false and the caller's ASSERT reports it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
        http.poll();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST(HttpClient, PostsWithTheQueryAndReadsTheReply) {
    test::Server server;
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
    test::Server server;
    HttpClient http;
    Outcome o;
    start(http, {.url = server.url("/big"), .idleTimeoutMs = HttpRequest::kDownloadIdleTimeoutMs}, o);
    ASSERT_TRUE(pollUntil(http, [&] { return o.done || o.failed; }));
    ASSERT_TRUE(o.done) << o.error;
    EXPECT_EQ(o.response.body.size(), 300000u);
    ASSERT_FALSE(o.progress.empty());
    // The loaded count may repeat between reports but must not fall.
    for (std::size_t i = 1; i < o.progress.size(); ++i) EXPECT_GE(o.progress[i].first, o.progress[i - 1].first);
    EXPECT_EQ(o.progress.back().second, 300000u);
}

TEST(HttpClient, FailsOnErrorsStatusesSizeAndForeignSchemes) {
    test::Server server;
    std::uint16_t closedPort;
    {
        // Started only to learn a port number. Once it is destroyed at the end of the block,
        // nothing listens there and a connection is refused.
        test::Server gone;
        closedPort = gone.port();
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
        // A new client and outcome for each case, so no state carries over from the one before.
        HttpClient http;
        Outcome o;
        start(http, c.request, o);
        ASSERT_TRUE(pollUntil(http, [&] { return o.done || o.failed; }));
        EXPECT_TRUE(o.failed);
        EXPECT_NE(o.error.find(c.errorPart), std::string::npos) << o.error;
        // `response` is filled only by the done callback, so a body here would mean that a failed
        // request had also been reported as done.
        EXPECT_TRUE(o.response.body.empty());
    }
}

TEST(HttpClient, AnIdleRequestTimesOutOnItsClockAndACancelledOneStaysQuiet) {
    test::Server server;
    // This time moves only through advance. The real milliseconds spent in pollUntil don't count
    // towards the idle limit.
    ManualClock clock;
    HttpClient http(clock.source());
    Outcome idle, cancelled;
    start(http, {.url = server.url("/stall/a")}, idle);
    auto id = start(http, {.url = server.url("/stall/b")}, cancelled);
    // Waits until the server has seen a stalled request, so the timeout is tested on a connection
    // that is really open and silent.
    ASSERT_TRUE(pollUntil(http, [&] { return server.lastRequestLine().find("/stall/") != std::string::npos; }));
    http.cancel(id);
    // Neither request sets a limit, so the default applies. At 6999 ms the request must still be
    // alive, and the one further millisecond brings it to exactly 7000, where it fails.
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
    // The pointers lead into `args`, which is this function's own copy and lives until it returns.
    // The list must end with a null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawnp returns an error number rather than -1, so any nonzero result is turned into -1
    // here. It looks the program up in PATH.
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    if (pid > 0 && wait) {
        int status = 0;
        waitpid(pid, &status, 0);
        // When waiting, the result is 0 for a clean exit and -1 for anything else, not a process
        // id. Without waiting the caller gets the id and has to reap the child itself.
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
        test::Server probe;  // a free port, released for the TLS server
        port = probe.port();
    }
    pid_t tls = run(
        {"openssl", "s_server", "-quiet", "-www", "-accept", std::to_string(port), "-cert", cert, "-key", key}, false);
    ASSERT_GT(tls, 0);
    HttpClient http;
    Outcome o;
    // Retried while the server is still starting: a refused connection says nothing about certificates.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        // Without this reset, `failed` from the previous attempt would end the wait below before
        // the new request had an answer.
        o = Outcome();
        start(http, {.url = "https://127.0.0.1:" + std::to_string(port) + "/"}, o);
        pollUntil(http, [&] { return o.done || o.failed; });
    } while (o.failed && o.error.find("onnect") != std::string::npos && std::chrono::steady_clock::now() < until);
    ::kill(tls, SIGTERM);
    // Collects the ended child so that it doesn't remain as a zombie.
    waitpid(tls, nullptr, 0);
    EXPECT_TRUE(o.failed);
    // Failing is not enough, since a server that never came up would fail too. The message has to
    // name the certificate.
    EXPECT_NE(o.error.find("certificate"), std::string::npos) << o.error;
}

}  // namespace
}  // namespace dugout
