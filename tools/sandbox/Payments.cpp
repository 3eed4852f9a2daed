/*
 * Keeps the pay orders in the world state's "payOrders" array and turns a signed payment notice
 * into coupons for a club. placeOrder stores an order unpaid; confirm checks the notice's
 * signature before it reads the text, then finds the order by its id. A notice of channel "iap"
 * takes its own path, which looks the product up among the offers and writes an order record that
 * is paid from the start. Both paths end in credit, which updates the club's totals, saves and
 * pushes the new figures.
 */
#include "Payments.h"

#include "GameServer.h"
#include "TimedActivities.h"
#include "World.h"

#include <sodium.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace sandbox {
namespace Payments {
namespace {

using nlohmann::json;

constexpr int kCouponsPerUnit = 10;
constexpr const char* kNoticePath = "/pay/notify";

// An empty result stands for failure: empty text, an odd number of digits or a character that is
// not hex. "0aff" gives the bytes 10 and 255, "0af" gives none.
std::vector<unsigned char> fromHex(const std::string& hex) {
    if (hex.empty() || hex.size() % 2 != 0) {
        return {};
    }
    std::vector<unsigned char> bytes(hex.size() / 2);
    std::size_t length = 0;
    if (sodium_hex2bin(bytes.data(), bytes.size(), hex.c_str(), hex.size(), nullptr, &length, nullptr) != 0 ||
        length * 2 != hex.size()) {
        return {};
    }
    bytes.resize(length);
    return bytes;
}

// Recomputes the HMAC over the raw body. A key or signature that does not decode, or a signature
// of the wrong length, counts as not signed, so the comparison at the end has a full MAC on both
// sides.
bool signedWith(const std::string& body, const std::string& signatureHex, const std::string& keyHex) {
    auto key = fromHex(keyHex);
    auto mac = fromHex(signatureHex);
    if (key.empty() || mac.size() != crypto_auth_hmacsha256_BYTES || sodium_init() < 0) {
        return false;
    }
    crypto_auth_hmacsha256_state state;
    unsigned char expected[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_init(&state, key.data(), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(body.data()), body.size());
    crypto_auth_hmacsha256_final(&state, expected);
    return sodium_memcmp(expected, mac.data(), sizeof expected) == 0;
}

// Gives 0 for a missing, non-string, non-positive or too large amount, and couponsFor then tries
// its other key. The ceiling of 100000 units keeps the product with kCouponsPerUnit at 1000000 or
// less, well inside an int.
int unitsOf(const json& query, const char* key) {
    if (!query.contains(key) || !query[key].is_string()) {
        return 0;
    }
    long units = std::strtol(query[key].get<std::string>().c_str(), nullptr, 10);
    return units > 0 && units <= 100000 ? static_cast<int>(units) : 0;
}

// `fk` includes the bonus and `displayFk` does not: offer(1, 30, 300, 1) gives displayFk 300, fk
// 600 and a product id ending in "30.once". `isActivity` holds the flag bit's number, not a yes or
// no.
json offer(int id, int price, int bonus, int onceOnlyBit) {
    return {{"id", id},
            {"chargeCount", price},
            {"fk", price * kCouponsPerUnit + bonus},
            {"displayFk", price * kCouponsPerUnit},
            {"productId", "verdalo.coupons." + std::to_string(price) + (onceOnlyBit ? ".once" : "")},
            {"varItem", std::to_string(price * kCouponsPerUnit) + "点券"},
            {"isActivity", onceOnlyBit}};
}

// The pointer leads into the stored array, so confirm can mark the order paid through it;
// appending to the array may invalidate it.
json* orderById(World& world, const std::string& orderId) {
    auto& orders = world.state()["payOrders"];
    if (!orders.is_array()) {
        return nullptr;
    }
    for (auto& o : orders) {
        if (o.value("orderId", "") == orderId) {
            return &o;
        }
    }
    return nullptr;
}

// Credits a club what it paid and pushes the new figures to its connections.
void credit(World& world, GameServer& game, json& club, int coupons, int paid, int flagBit) {
    // Counted toward the cumulative recharge before the payment can raise the club's VIP level.
    TimedActivities::recharged(club, paid);
    auto& team = club["team"];
    team["fk"] = team.value("fk", 0) + coupons;
    team["chargeTotal"] = team.value("chargeTotal", 0) + paid;
    // 0 means that the purchase has no once-only flag; 30 is the highest bit that leaves a 32-bit
    // int positive.
    if (flagBit > 0 && flagBit < 31) {
        team["property"] = team.value("property", 0) | (1 << flagBit);
    }
    // Reads the total with this payment already in it; the maximum keeps a higher level that the
    // club already holds.
    team["vip"] = std::max(team.value("vip", 0), vipFor(world, team["chargeTotal"].get<long long>()));
    world.changed();
    world.saveIfChanged();
    game.push(club["account"].get<std::string>(), "PushService.updateInfo",
              {{"teamUpdateInfo",
                {{"fk", team["fk"]},
                 {"chargeTotal", team["chargeTotal"]},
                 {"property", team.value("property", 0)},
                 {"vip", team["vip"]}}}});
}

Answer confirmStorePurchase(World& world, GameServer& game, const json& notice) {
    const auto orderId = notice["orderId"].get<std::string>();
    if (json* known = orderById(world, orderId); known && known->contains("paid")) {
        return {200, {{"ret", 0}, {"duplicate", true}}};
    }
    const auto product = notice.value("productId", "");
    json bought;
    for (const auto& o : chargeConfigs(world)) {
        if (o.value("productId", "") == product) {
            // Copied, because the offer list is a temporary that ends with the loop. If several
            // offers share the product id, the last one wins.
            bought = o;
        }
    }
    if (bought.is_null()) {
        return {404, {{"ret", 1}, {"msg", "no such product"}}};
    }
    const auto account = notice.value("openId", "");
    auto& accounts = world.state()["accounts"];
    if (account.empty() || !accounts.contains(account)) {
        return {404, {{"ret", 1}, {"msg", "no such account"}}};
    }
    const auto& owned = accounts[account].value("teams", json::array());
    std::int64_t teamId = accounts[account].value("lastTeam", std::int64_t{0});
    // A last team that the account does not list gives way to its first one: teams 7 and 9 with
    // lastTeam 12 give 7.
    if (std::find(owned.begin(), owned.end(), teamId) == owned.end()) {
        teamId = owned.empty() ? 0 : owned.front().get<std::int64_t>();
    }
    json* club = world.club(teamId);
    if (!club) {
        return {404, {{"ret", 1}, {"msg", "no club for the account"}}};
    }
    const int bit = bought.value("isActivity", 0);
    const int flags = (*club)["team"].value("property", 0);
    // Worked out before credit sets the bit, or a first purchase would pass for a repeated one.
    // With bit 1 and property 2, (2 >> 1) & 1 is 1, so the offer gives displayFk instead of fk.
    const bool again = bit > 0 && bit < 31 && ((flags >> bit) & 1) != 0;
    const int coupons = again ? bought.value("displayFk", 0) : bought.value("fk", 0);
    auto& orders = world.state()["payOrders"];
    if (!orders.is_array()) {
        orders = json::array();
    }
    // Carries "paid" at once, which the check at the top looks for when a notice arrives again.
    // Written before credit, so that the save made there covers the record and the coupons
    // together.
    orders.push_back({{"orderId", orderId},
                      {"teamId", teamId},
                      {"path", kNoticePath},
                      {"query", notice},
                      {"time", world.now()},
                      {"paid", world.now()},
                      {"channel", "iap"}});
    credit(world, game, *club, coupons, bought.value("chargeCount", 0), bit);
    return {200, {{"ret", 0}, {"coupons", coupons}}};
}

}  // namespace

json chargeConfigs(World& world) {
    const json& set = world.state().value("chargeConfigs", json());
    if (set.is_array()) {
        return set;
    }
    return json::array({offer(5, 328, 656, 0), offer(2, 6, 0, 0), offer(6, 1288, 3864, 0), offer(1, 30, 300, 1),
                        offer(4, 128, 192, 0), offer(3, 68, 68, 0)});
}

// Goes through the whole table and keeps the highest level reached, so the rows may stand in any
// order; a total equal to `value` is enough.
int vipFor(World& world, long long chargeTotal) {
    int level = 0;
    for (const auto& row : world.tables().rows("t_vip_config")) {
        if (row.number("value", 2) <= chargeTotal) {
            level = std::max(level, static_cast<int>(row.number("level", 1)));
        }
    }
    return level;
}

json placeOrder(World& world, const std::string& path, const json& query, const char* idKey) {
    if (world.state().value("payRefused", false)) {
        return {{"ret", 2}, {"msg", "payments are closed"}};
    }
    std::int64_t teamId = 0;
    if (query.contains("teamId") && query["teamId"].is_string()) {
        teamId = std::strtoll(query["teamId"].get<std::string>().c_str(), nullptr, 10);
    }
    if (!world.club(teamId)) {
        return {{"ret", 1}, {"msg", "no such team"}};
    }
    auto& orders = world.state()["payOrders"];
    if (!orders.is_array()) {
        orders = json::array();
    }
    // The running number keeps orders placed at the same time apart: with four orders stored and
    // now() at 1000, the id is "P1000-5".
    std::string orderId = "P" + std::to_string(world.now()) + "-" + std::to_string(orders.size() + 1);
    // The query is kept whole because couponsFor reads the amount from it at confirmation. "paid"
    // is left out: its presence alone marks an order as credited.
    orders.push_back(
        {{"orderId", orderId}, {"teamId", teamId}, {"path", path}, {"query", query}, {"time", world.now()}});
    world.changed();
    world.saveIfChanged();
    return {{"ret", 0}, {idKey, orderId}};
}

int couponsFor(const json& order) {
    const json& query = order.value("query", json::object());
    int units = unitsOf(query, "amt");
    if (units == 0) {
        units = unitsOf(query, "goodsnum");
    }
    return units * kCouponsPerUnit;
}

Answer confirm(World& world, GameServer& game, const std::string& body, const std::string& signature,
               const std::string& keyHex) {
    if (keyHex.empty()) {
        return {403, {{"ret", 3}, {"msg", "no provider is trusted"}}};
    }
    // Checked over the exact text received, since JSON parsed and written out again could differ
    // in spacing or key order and no longer match.
    if (!signedWith(body, signature, keyHex)) {
        return {403, {{"ret", 2}, {"msg", "the notice is not signed by the provider"}}};
    }
    auto notice = json::parse(body, nullptr, false);
    if (notice.is_discarded() || !notice.is_object() || !notice.contains("orderId") || !notice["orderId"].is_string()) {
        return {400, {{"ret", 4}, {"msg", "no order in the notice"}}};
    }
    if (notice.value("channel", "") == "iap") {
        return confirmStorePurchase(world, game, notice);
    }
    json* order = orderById(world, notice["orderId"].get<std::string>());
    if (!order) {
        return {404, {{"ret", 1}, {"msg", "no such order"}}};
    }
    if (order->contains("paid")) {
        return {200, {{"ret", 0}, {"duplicate", true}}};
    }
    // Looked up before the order is marked, so a notice that fails here leaves the order unpaid
    // and open to a later one.
    json* club = world.club((*order)["teamId"].get<std::int64_t>());
    if (!club) {
        return {404, {{"ret", 1}, {"msg", "no such team"}}};
    }
    int coupons = couponsFor(*order);
    (*order)["paid"] = world.now();
    (*order)["channel"] = notice.value("channel", "");
    // The division gives back the units without remainder, as couponsFor multiplied by the same
    // constant: 300 coupons add 30 to `chargeTotal`.
    credit(world, game, *club, coupons, coupons / kCouponsPerUnit, 0);
    return {200, {{"ret", 0}, {"coupons", coupons}}};
}

}  // namespace Payments
}  // namespace sandbox
