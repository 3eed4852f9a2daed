/*
 * Runs the login path against a sandbox server, from the HTTP server list through the socket login
 * to the team list, once for each pairing of message type and delivery mode. The test chooses the
 * list entry whose message type matches its parameter, copies its address into the shared Config,
 * then starts NetManager. From there each callback issues the next request, while pollUntil keeps
 * turning the reactor until the last reply has filled a local variable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "Sandbox.h"
#include "game/core/Config.h"
#include "game/net/NetManager.h"
#include "game/net/NetUi.h"
#include "net/HttpSocket.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/io/IoReactor.h"
#include "services/LoginService.h"
#include "services/TeamService.h"

namespace dugout {
namespace {

using Reply = ServiceManager::Reply;

// Keeps every toast and alert, but only the latest state of the wait overlay. The alert's callback
// is dropped, so nothing that depends on an alert being answered will go on.
class QuietUi : public NetUi {
public:
    void showWait(const std::string&) override { waitShown = true; }
    void hideWait() override { waitShown = false; }
    void toast(const std::string& text) override { toasts.push_back(text); }
    void alert(const std::string& text, const std::string&, Callback<>) override { alerts.push_back(text); }
    void openLogin() override {}
    bool waitShown = false;
    std::vector<std::string> toasts, alerts;
};

// The condition is tested before the deadline, so one that already holds succeeds even with a
// timeout of 0.
bool pollUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        IoReactor::poll();
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

struct Route {
    int messageType;
    test::Sandbox::Delivery delivery;
};

class NetJourney : public ::testing::TestWithParam<Route> {
protected:
    void TearDown() override { NetManager::shutdown(); }
};

TEST_P(NetJourney, TheVeteranPicksAServerFromTheListLogsInAndGetsItsTeam) {
    test::Sandbox sandbox;
    sandbox.deliver(GetParam().delivery);
    auto owner = std::make_shared<Object>();

    Value servers;
    HttpSocket(
        sandbox.webRoot() + "/game/data/getServerList" + HttpSocket::query({{"version", "1.0"}, {"openId", "veteran"}}),
        HttpSocket::OnData::bind(owner, [&](const std::string& text) { servers = json::parse(text).value["list"]; }),
        HttpSocket::OnError::bind(owner, [] { ADD_FAILURE() << "no server list"; }));
    ASSERT_TRUE(pollUntil([&] { return !servers.empty(); }));
    const Value* chosen = nullptr;
    // Each entry's config is itself JSON text inside the list, hence the second parse. The pointer
    // refers into servers, which must stay unchanged while it is used; if several entries match,
    // the last one wins.
    for (const Value& s : servers.elements())
        if (json::parse(s["config"].asString()).value["message_type"].asInt() == GetParam().messageType) chosen = &s;
    ASSERT_NE(chosen, nullptr);
    Config::login_ip = (*chosen)["addr"].asString();
    Config::login_port = (*chosen)["port"].asInt();
    Config::message_type = GetParam().messageType;

    auto ui = std::make_shared<QuietUi>();
    Value teams;
    // Login is sent only from the init callback, and the team request only from the login reply,
    // so a break anywhere in the chain shows up as the timeout below.
    NetManager::init(Callback<>::unowned([&] {
                         NetManager::loginService->loginFromFlash(
                             "veteran", "x", Reply::unowned([&](const Value& m) {
                                 EXPECT_TRUE(m["success"].asBool());
                                 NetManager::teamService->getTeams(
                                     Reply::unowned([&](const Value& r) { teams = r["rsp"]["list"]; }));
                             }));
                     }),
                     ui);
    NetManager::connectToServer();
    ASSERT_TRUE(pollUntil([&] { return !teams.empty(); }));

    EXPECT_GT(teams[0]["teamId"].asInt64(), 0);
    EXPECT_FALSE(ui->waitShown);
    EXPECT_TRUE(ui->toasts.empty());
    EXPECT_TRUE(ui->alerts.empty());
    auto auth = sandbox.received("Control.auth");
    // Exactly one login must arrive; the assertion also guards the indexing that follows.
    ASSERT_EQ(auth.size(), 1u);
    EXPECT_EQ(auth[0].messageType, GetParam().messageType);
    EXPECT_EQ(auth[0].rps["accountName"], "veteran");
    EXPECT_EQ(auth[0].rps["type"], "loginFromFlash");
    Config::message_type = 1;
}

// The table is indexed by the enumerator's value, so its order must follow Delivery. Route{2,
// Delivery::ByteByByte} becomes "BinaryByteByByte".
std::string routeName(const ::testing::TestParamInfo<Route>& info) {
    constexpr std::string_view kDelivery[] = {"Normal", "ByteByByte", "Together"};
    return std::string(info.param.messageType == 1 ? "Json" : "Binary") +
           std::string(kDelivery[static_cast<int>(info.param.delivery)]);
}

using Delivery = test::Sandbox::Delivery;
INSTANTIATE_TEST_SUITE_P(BothTypes, NetJourney,
                         ::testing::Values(Route{1, Delivery::Normal}, Route{1, Delivery::ByteByByte},
                                           Route{2, Delivery::Normal}, Route{2, Delivery::ByteByByte},
                                           Route{2, Delivery::Together}),
                         routeName);

}  // namespace
}  // namespace dugout
