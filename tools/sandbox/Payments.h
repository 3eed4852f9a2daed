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
// confirmed.
Answer confirm(World& world, GameServer& game, const std::string& body, const std::string& signature,
               const std::string& keyHex);

// Coupons for an order: ten for each unit of money paid (`amt` of a regional order, `goodsnum` of the
// publisher's).
int couponsFor(const nlohmann::json& order);

}  // namespace Payments
}  // namespace sandbox
