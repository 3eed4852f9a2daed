// How the frame treats an answer, with answers of the test's own on a server run in this process.
#include "GameServer.h"
#include "Services.h"
#include "World.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace {

using nlohmann::json;
using sandbox::Call;
using sandbox::Services;

// Nothing uses this object by name: constructing it makes the service known to the server, which
// the tests then reach by its text name. The final true lets it run on a connection that has not
// logged in, as none here does.
const Services::Answer pushesTwice(
    "Probe.pushTwice",
    [](Call& call) {
        call.push("Probe.first", {{"n", 1}});
        call.push("Probe.second", {{"n", 2}});
        return json{{"done", true}};
    },
    true);

// The member is set before the throw so that the test can see whether it survives into the
// refusal. Index 3 of an empty array makes at() throw.
const Services::Answer breaks(
    "Probe.break",
    [](Call& call) -> json {
        call.top["success"] = false;
        return json::array().at(3);  // throws as a malformed state would
    },
    true);

// Leaves out the last argument that the two answers above pass, so it is refused before login.
const Services::Answer guarded("Probe.guarded", [](Call&) { return json::object(); });

// Runs a real server on its own thread and speaks to it as a client in JSON lines over a loopback
// socket. Port 0 lets the system pick a free port, which server.port() then reports.
class InProcess : public ::testing::Test {
protected:
    InProcess() : world("", sandbox::Tables(), 1), server(io, world, 0) {
        world.load();
        loop = std::thread([this] { io.run(); });
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(server.port());
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            throw std::runtime_error("cannot connect");
        }
        // Must be taken off the stream first, or the first test would read it as the answer to its
        // request.
        line();  // the greeting
    }
    ~InProcess() override {
        close(fd);
        // Posted, so that stop() runs on the loop's thread and not beside it; join() then waits
        // for run() to return.
        asio::post(io, [this] { server.stop(); });
        loop.join();
    }

    void send(const std::string& si, const std::string& ri) {
        auto text = json{{"si", si}, {"d", "1"}, {"ri", ri}, {"rps", json::object()}}.dump() + "\n";
        ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    }
    // One read may bring several messages, so whatever follows the newline stays in the buffer for
    // the next call. Text that is not JSON gives a discarded value instead of throwing, which the
    // greeting relies on.
    json line() {
        std::string::size_type end;
        while ((end = in.find('\n')) == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            char buf[4096];
            if (poll(&p, 1, 20000) <= 0) {
                throw std::runtime_error("no data");
            }
            auto n = recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                throw std::runtime_error("closed");
            }
            in.append(buf, static_cast<std::size_t>(n));
        }
        auto text = in.substr(0, end);
        in.erase(0, end + 1);
        return json::parse(text, nullptr, false);
    }

    // Declaration order matters: the server is built from io and world, so both must be
    // constructed before it and destroyed after it.
    asio::io_context io;
    sandbox::World world;
    sandbox::GameServer server;
    std::thread loop;
    int fd = -1;
    std::string in;
};

TEST_F(InProcess, PushesGoOutBeforeTheReplyThatCausedThem) {
    send("Probe.pushTwice", "7");
    // Declarators are initialised left to right, so the three names follow the order of arrival.
    auto first = line(), second = line(), reply = line();
    EXPECT_EQ(first["si"], "Probe.first");
    EXPECT_EQ(first["t"], "push");
    EXPECT_EQ(first["payload"]["n"], 1);
    EXPECT_EQ(second["si"], "Probe.second");
    EXPECT_EQ(reply["t"], "response");
    EXPECT_EQ(reply["ri"], "7");
    EXPECT_EQ(reply["rsp"]["done"], true);
}

TEST_F(InProcess, AnAnswerThatBreaksIsRefusedAndTheServerGoesOn) {
    send("Probe.break", "1");
    auto refused = line();
    EXPECT_NE(refused["sc"], 0);
    EXPECT_TRUE(refused["rsp"].contains("code"));
    EXPECT_EQ(refused["success"], false) << "members set beside rsp are kept";

    send("Probe.guarded", "2");
    EXPECT_EQ(line()["rsp"]["code"], sandbox::ErrorCode::kNotAuthenticated);
}

}  // namespace

// Covers value as JSON text, as an object, as broken text, as text holding an array and as a
// missing member. Id 99 has no row at all, and id 1 has two.
TEST(World, ASettingIsReadAsAnObjectFromTextOrObjectAndIsEmptyOtherwise) {
    sandbox::World world("", sandbox::Tables(), 1);
    ASSERT_TRUE(world.load());
    world.state()["settings"] = json::array({
        {{"id", 1}, {"value", R"({"fkForFill": {"1": 10}})"}},
        {{"id", 2}, {"value", {{"cap", 5}}}},
        {{"id", 3}, {"value", "{not json"}},
        {{"id", 4}, {"value", "[1, 2]"}},
        {{"id", 5}},
        {{"id", 1}, {"value", R"({"fkForFill": {}})"}},
    });
    EXPECT_EQ(world.setting(1), json::parse(R"({"fkForFill": {"1": 10}})")) << "the first row of an id holds";
    EXPECT_EQ(world.setting(2), json::parse(R"({"cap": 5})"));
    for (int id : {3, 4, 5, 99}) EXPECT_EQ(world.setting(id), json::object()) << "setting " << id;
}
