// The pay server's side of a purchase: orders for known clubs, and the provider's signed notice that
// credits an order's coupons once; a store purchase, which has no order, by the account and the product.
#include "Sandbox.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using dugout::test::Sandbox;
using nlohmann::json;

const std::string kFixtures = DUGOUT_SANDBOX_FIXTURES;

Sandbox::Options fixtureOptions() {
    Sandbox::Options o;
    o.tables = kFixtures + "/tables";
    o.resources = kFixtures + "/pack";
    return o;
}

// Gives the lower-case hex HMAC-SHA256 of the body under a key written in hex. The init, update
// and final calls accept a key of whatever length the hex decodes to, where the one-shot function
// takes a fixed 32 bytes.
std::string macOf(const std::string& keyHex, const std::string& body) {
    std::string key(keyHex.size() / 2, '\0');
    sodium_hex2bin(reinterpret_cast<unsigned char*>(key.data()), key.size(), keyHex.c_str(), keyHex.size(), nullptr,
                   nullptr, nullptr);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(key.data()), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(body.data()), body.size());
    crypto_auth_hmacsha256_final(&state, mac);
    // Two digits for each of the 32 bytes and a terminating zero, 65 in all.
    char hex[2 * sizeof mac + 1];
    sodium_bin2hex(hex, sizeof hex, mac, sizeof mac);
    return hex;
}

class Payments : public ::testing::Test {
protected:
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    void SetUp() override { ASSERT_EQ(sodium_init() < 0, false); }
    // Fetches the state afresh on each call, so a test can compare the record before and after a
    // notice.
    json team() {
        auto state = json::parse(sandbox.state());
        return state["clubs"][std::to_string(veteran())]["team"];
    }
    std::int64_t veteran() {
        return json::parse(sandbox.state())["accounts"]["veteran"]["teams"][0].get<std::int64_t>();
    }
    // The caller passes the amount as a whole "&name=value" piece, since the two routes name it
    // differently. They also return the order id under different members, payId or url_params.
    std::string order(const std::string& path, const std::string& amount) {
        auto answer =
            json::parse(sandbox.get(path + "?serverId=1&teamName=x&teamId=" + std::to_string(veteran()) + amount));
        EXPECT_EQ(answer["ret"], 0) << answer.dump();
        return answer.value("payId", answer.value("url_params", ""));
    }
    // The status of a notice for the order, signed with `key`.
    int notify(const std::string& orderId, const std::string& key) {
        return post(json{{"orderId", orderId}, {"channel", "ostrel"}}, key);
    }
    // The status of the store's notice of a transaction of the veteran's.
    int storeNotice(const std::string& transaction, const std::string& product) {
        return post(json{{"orderId", transaction}, {"channel", "iap"}, {"openId", "veteran"}, {"productId", product}},
                    sandbox.providerKey());
    }
    int post(const json& notice, const std::string& key) {
        // Serialised once, so that the bytes signed are exactly the bytes sent. A request that
        // gets no response at all comes back as -1.
        std::string body = notice.dump();
        httplib::Client web("127.0.0.1", sandbox.webPort());
        auto res = web.Post("/pay/notify", {{"X-Provider-Signature", macOf(key, body)}}, body, "application/json");
        return res ? res->status : -1;
    }

    Sandbox sandbox{fixtureOptions()};
};

TEST_F(Payments, ASignedNoticeCreditsTheOrderOnceAndPushesTheCoupons) {
    const int fk = team()["fk"], charged = team()["chargeTotal"];
    auto regional = order("/pay/partner/vn_get_order", "&amt=10");
    auto publisher = order("/pay/partner/halvane_buy_goods", "&goodsnum=6");

    // An amount of 10 credits 100 coupons and one of 6 credits 60, which makes the 160 checked
    // after the second order. The repeated notice is still answered with 200, so only the
    // unchanged balance shows that it was recognised.
    EXPECT_EQ(notify(regional, sandbox.providerKey()), 200);
    EXPECT_EQ(team()["fk"], fk + 100);
    EXPECT_EQ(team()["chargeTotal"], charged + 10);
    EXPECT_EQ(notify(regional, sandbox.providerKey()), 200) << "the provider may tell it again";
    EXPECT_EQ(team()["fk"], fk + 100) << "but it is credited once";
    EXPECT_EQ(notify(publisher, sandbox.providerKey()), 200);
    EXPECT_EQ(team()["fk"], fk + 160);
    // Both count toward the cumulative recharge, on the 360 the veteran had recharged since it began.
    ASSERT_GT(team()["vip"].get<int>(), 0);
    const auto club = json::parse(sandbox.state())["clubs"][std::to_string(veteran())];
    EXPECT_EQ(club["timedActivities"]["recharge"]["rmb"], 360 + 10 + 6);
}

TEST_F(Payments, NoticesThatTheProviderDidNotSignOrForNoOrderCreditNothing) {
    const int fk = team()["fk"];
    auto regional = order("/pay/partner/vn_get_order", "&amt=20");
    // Well-formed hex for a 32-byte key, so the notice carries a proper signature that merely
    // belongs to another key.
    std::string other(64, 'a');
    EXPECT_EQ(notify(regional, other), 403) << "another key";
    EXPECT_EQ(notify("P0-99", sandbox.providerKey()), 404) << "an order it never gave";
    httplib::Client web("127.0.0.1", sandbox.webPort());
    // The order exists and is still unpaid, which leaves the missing header as the reason for the
    // refusal.
    auto unsigned_ = web.Post("/pay/notify", json{{"orderId", regional}}.dump(), "application/json");
    ASSERT_TRUE(unsigned_);
    EXPECT_EQ(unsigned_->status, 403) << "no signature";
    EXPECT_EQ(team()["fk"], fk);

    // Comes last because order() expects ret to be 0, and from here on the route answers 2.
    sandbox.editState(R"({"payRefused": true})");
    auto refused = json::parse(sandbox.get("/pay/partner/vn_get_order?teamId=" + std::to_string(veteran())));
    EXPECT_EQ(refused["ret"], 2);
}

TEST_F(Payments, AStorePurchaseCreditsTheOffersCouponsAndAOnceOnlyOfferItsBonusOnce) {
    // Starts just short of the first VIP level, with the once-only flag clear: the purchase of 30
    // takes the charge total from 90 to 120 and the level from 0 to 1.
    sandbox.editState(R"({"clubs": {")" + std::to_string(veteran()) +
                      R"(": {"team": {"vip": 0, "chargeTotal": 90, "property": 0}}}})");
    auto offers = json::parse(sandbox.state())["chargeConfigs"];
    EXPECT_TRUE(offers.is_null()) << "the sandbox's own offers";
    const int fk = team()["fk"];

    EXPECT_EQ(storeNotice("t-1", "verdalo.coupons.30.once"), 200);
    EXPECT_EQ(team()["fk"], fk + 600) << "300 bought and 300 besides";
    EXPECT_EQ(team()["property"], 2) << "the once-only offer's flag";
    EXPECT_EQ(team()["chargeTotal"], 120);
    EXPECT_EQ(team()["vip"], 1) << "the charge total reached the first VIP level";
    EXPECT_EQ(storeNotice("t-1", "verdalo.coupons.30.once"), 200);
    EXPECT_EQ(team()["fk"], fk + 600) << "one transaction is credited once";
    // A new transaction for the same product is credited again, but property already holds the
    // flag, so only the 300 bought are added: 600 + 300 = 900.
    EXPECT_EQ(storeNotice("t-2", "verdalo.coupons.30.once"), 200);
    EXPECT_EQ(team()["fk"], fk + 900) << "bought again, without the bonus";
    EXPECT_EQ(storeNotice("t-3", "verdalo.coupons.6"), 200);
    EXPECT_EQ(team()["fk"], fk + 960);
    // An unknown product and, below it, an unknown account are each refused with 404 although
    // correctly signed, and the balance stays at the 960 reached by t-3.
    EXPECT_EQ(storeNotice("t-4", "no.such.product"), 404);
    EXPECT_EQ(
        post(json{{"orderId", "t-5"}, {"channel", "iap"}, {"openId", "nobody"}, {"productId", "verdalo.coupons.6"}},
             sandbox.providerKey()),
        404);
    EXPECT_EQ(team()["fk"], fk + 960);
}

}  // namespace
