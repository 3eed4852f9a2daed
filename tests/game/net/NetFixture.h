// The connection under test: the real message layer and proxies, a loopback server the test answers
// itself, a virtual clock for the retry and heartbeat timers, and a screen stand-in that records what
// the connection asked it to show.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Config.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/net/NetManager.h"
#include "game/net/NetUi.h"
#include "gameConfigData/TableFixture.h"
#include "net/LoopbackServer.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/io/Clock.h"
#include "services/BaseService.h"
#include "services/RecordMerge.h"

namespace dugout::test {

// Notes calls instead of drawing. waitShown holds only the current state, while the lists and
// loginsOpened keep the history since start().
class RecordingUi : public NetUi {
public:
    void showWait(const std::string& caption) override {
        waitShown = true;
        captions.push_back(caption);
    }
    void hideWait() override { waitShown = false; }
    void toast(const std::string& text) override { toasts.push_back(text); }
    void alert(const std::string& text, const std::string& button, Callback<> onButton) override {
        alerts.push_back(text);
        buttons.push_back(button);
        // Only the newest alert's callback is kept; a test invokes it to act as the player
        // pressing the button.
        pressButton = std::move(onButton);
    }
    void openLogin() override { ++loginsOpened; }

    bool waitShown = false;
    std::vector<std::string> captions;
    std::vector<std::string> toasts;
    std::vector<std::string> alerts;
    std::vector<std::string> buttons;
    Callback<> pressButton;
    int loginsOpened = 0;
};

// The fixture loads these texts into the language table, so a test can compare them with what the
// screen was asked to show.
inline constexpr std::string_view kConnectFailedText = "无法连接服务器，请检查网络后重新登录";
inline constexpr std::string_view kDisconnectedText = "与服务器的连接已断开，请重新登录";
inline constexpr std::string_view kBackToLoginText = "返回登录";

// A test calls start() first, then connect(), and after that takes requests with request() and
// answers through deliver().
class NetFixture : public ::testing::Test {
protected:
    void start(int messageType) {
        type = messageType;
        Value texts = Value::object({{"50000332", kConnectFailedText},
                                     {"100320", kDisconnectedText},
                                     {"100321", kBackToLoginText},
                                     {"100322", "服务器错误：{0}"},
                                     {"100323", "操作失败（错误码：{0}）"}});
        // ASSERT macros return from the enclosing function, so they fit only void helpers such as
        // start() and connect(); request() returns a value and uses EXPECT.
        ASSERT_EQ(LanguageCofObj::init(dp(json::write(texts))), "");
        Config::message_type = messageType;
        Config::login_ip = "127.0.0.1";
        // The kernel picks a port for each server, so the configuration must be filled in before
        // connecting.
        Config::login_port = server.port();
        BaseService::ownTeamId = [] { return std::int64_t{4242}; };
        ui = std::make_shared<RecordingUi>();
        // The callback captures a bare this, so it must not run once the fixture is gone; TearDown
        // shuts the manager down while the members still exist.
        NetManager::init(Callback<>::unowned([this] { ++connects; }), ui, clock.source());
    }
    // These settings are static and outlive the fixture, so they are undone here or they would
    // leak into the next test.
    void TearDown() override {
        NetManager::shutdown();
        BaseService::ownTeamId = nullptr;
        RecordMerge::clear();
        EventDrive::destroy();
        Config::message_type = 1;
    }

    ServiceManager& sm() { return *NetManager::serviceManager; }

    // Connects and lets the server take the connection, with the binary type's preamble.
    void connect() {
        // Waiting for a count above the old one makes reconnects work: with connects at 1, only a
        // second callback ends the wait.
        int before = connects;
        NetManager::connectToServer();
        ASSERT_TRUE(pollUntil([&] { return server.accept(); }));
        if (type == 2) server.send(std::string(ServiceManager::kAmfPreambleBytes, 'x'));
        ASSERT_TRUE(pollUntil([&] { return connects > before; }));
    }

    // The next request the client sent.
    Value request() {
        Value r;
        // Each call removes one request and leaves later bytes buffered, so two requests arriving
        // together come out in order over two calls. On a timeout the result is an empty Value.
        bool got = pollUntil([&] {
            server.pump();
            return takeRequest(server.received(), type, r);
        });
        EXPECT_TRUE(got) << "no request arrived";
        return r;
    }

    // Sends a server message and polls until `done` holds.
    void deliver(const Value& message, const std::function<bool()>& done) {
        // Sending only queues bytes; the client handles them during the poll. `done` should be
        // false beforehand, because pollUntil checks it first and returns without polling if it
        // already holds.
        server.send(wire(message, type));
        EXPECT_TRUE(pollUntil(done));
    }

    // Copies si and ri from the request so that the answer names the call it belongs to; sc is 0
    // unless the test passes another value.
    static Value reply(const Value& req, Value rsp, Value sc = 0) {
        return Value::object({{"t", "response"},
                              {"si", req["si"]},
                              {"ri", req["ri"]},
                              {"sc", std::move(sc)},
                              {"d", 1700000000000},
                              {"rsp", std::move(rsp)}});
    }
    // A push answers no request, so it has no ri, and its data sits under payload instead of rsp.
    static Value push(std::string_view si, Value payload) {
        return Value::object({{"t", "push"}, {"si", si}, {"sc", 0}, {"d", 0}, {"payload", std::move(payload)}});
    }

    int type = 1;
    int connects = 0;
    LoopbackServer server;
    // Time on this clock is separate from the real time pollUntil waits in.
    ManualClock clock;
    std::shared_ptr<RecordingUi> ui;
};

}  // namespace dugout::test
