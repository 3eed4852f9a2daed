// Payments: the pay orders that the client asks for before a platform purchase, and the provider's
// notice that a purchase was paid, which credits the club its coupons and pushes them to its client.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sandbox {

class GameServer;
class World;

namespace Payments {

// What an order request is answered with: an order id under `idKey` for a known club, kept so that the
// provider's notice can be matched with it; `ret` 1 for an unknown club, 2 while the state's
// "payRefused" holds (the pay server turning purchases away).
nlohmann::json placeOrder(World& world, const std::string& path, const nlohmann::json& query, const char* idKey);

struct Answer {
    int status;
    nlohmann::json body;
};

// The provider's notice of a paid purchase: `body` is its JSON text, `signature` the hex HMAC-SHA-256 of
// that text under the key shared with the provider (`keyHex`). A notice that is not signed with it, or
// when no key is shared, is refused and credits nothing; an order is credited once however often it is
// confirmed. A store purchase (`channel` "iap") has no pay order: the notice names the store's transaction
// (`orderId`), the account (`openId`) and the product (`productId`); the account's club of its last team
// login gets the offer's coupons (a once-only offer bought before, only the coupons bought, without the
// bonus) and its price in `chargeTotal`, and the once-only offer's flag bit is set in `property`.
Answer confirm(World& world, GameServer& game, const std::string& body, const std::string& signature,
               const std::string& keyHex);

// Coupons for an order: ten for each unit of money paid (`amt` of a regional order, `goodsnum` of the
// publisher's).
int couponsFor(const nlohmann::json& order);

// The coupon offers of the publisher's iOS store: the state's "chargeConfigs" when a test has set them,
// else six of the sandbox's own (a once-only offer, flag bit 1, and five ordinary ones), in no order.
nlohmann::json chargeConfigs(World& world);

// The VIP level a charge total reaches by the VIP table (0 without one).
int vipFor(World& world, long long chargeTotal);

}  // namespace Payments
}  // namespace sandbox
