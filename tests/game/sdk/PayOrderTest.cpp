// A pay order that its server never answers fails after its time, once, so that the purchase gives the
// stage back; one that cannot be sent at all says so at once.
#include "game/sdk/PayOrder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "../../platform/net/LoopbackHttpServer.h"
#include "net/HttpSocket.h"
#include "platform/net/HttpClient.h"

namespace dugout {
namespace {

TEST(PayOrder, AnOrderThatIsNeverAnsweredFailsOnceAfterSevenSeconds) {
    test::Server server;
    std::int64_t now = 0;
    HttpSocket::useClock([&now] { return now; });
    int failures = 0;
    bool answered = false;
    ASSERT_TRUE(PayOrder::get(
        server.url("/stall"), [&](const std::string&) { answered = true; }, [&] { ++failures; }));
    // The server has the request; the client's clock moves up to just short of the limit.
    auto pump = [&](int rounds) {
        for (int i = 0; i < rounds; ++i) {
            HttpSocket::client().poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    pump(50);
    now = PayOrder::kTimeoutMs - 200;
    pump(50);
    EXPECT_EQ(failures, 0) << "still waiting within its time";
    now = PayOrder::kTimeoutMs + 200;
    for (int i = 0; i < 2000 && failures == 0; ++i) pump(1);
    EXPECT_EQ(failures, 1);
    pump(50);
    EXPECT_EQ(failures, 1) << "a failure is reported once";
    EXPECT_FALSE(answered);
    HttpSocket::useClock(steadyMillis);
}

TEST(PayOrder, AnOrderWithoutAPaymentServerIsNotStarted) {
    bool called = false;
    for (const char* url : {"", "pay/partner/halvane_buy_goods", "ftp://pay/x", "file:///etc/passwd"})
        EXPECT_FALSE(PayOrder::get(
            url, [&](const std::string&) { called = true; }, [&] { called = true; }))
            << url;
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace dugout
