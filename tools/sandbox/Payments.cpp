#include "Payments.h"

#include "GameServer.h"
#include "World.h"

#include <sodium.h>

#include <cstdlib>
#include <vector>

namespace sandbox {
namespace Payments {
namespace {

using nlohmann::json;

constexpr int kCouponsPerUnit = 10;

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

int unitsOf(const json& query, const char* key) {
    if (!query.contains(key) || !query[key].is_string()) {
        return 0;
    }
    long units = std::strtol(query[key].get<std::string>().c_str(), nullptr, 10);
    return units > 0 && units <= 100000 ? static_cast<int>(units) : 0;
}

}  // namespace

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
    std::string orderId = "P" + std::to_string(world.now()) + "-" + std::to_string(orders.size() + 1);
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
    if (!signedWith(body, signature, keyHex)) {
        return {403, {{"ret", 2}, {"msg", "the notice is not signed by the provider"}}};
    }
    auto notice = json::parse(body, nullptr, false);
    if (notice.is_discarded() || !notice.is_object() || !notice.contains("orderId") || !notice["orderId"].is_string()) {
        return {400, {{"ret", 4}, {"msg", "no order in the notice"}}};
    }
    const auto orderId = notice["orderId"].get<std::string>();
    auto& orders = world.state()["payOrders"];
    json* order = nullptr;
    if (orders.is_array()) {
        for (auto& o : orders) {
            if (o.value("orderId", "") == orderId) {
                order = &o;
            }
        }
    }
    if (!order) {
        return {404, {{"ret", 1}, {"msg", "no such order"}}};
    }
    if (order->contains("paid")) {
        return {200, {{"ret", 0}, {"duplicate", true}}};
    }
    json* club = world.club((*order)["teamId"].get<std::int64_t>());
    if (!club) {
        return {404, {{"ret", 1}, {"msg", "no such team"}}};
    }
    int coupons = couponsFor(*order);
    auto& team = (*club)["team"];
    team["fk"] = team.value("fk", 0) + coupons;
    team["chargeTotal"] = team.value("chargeTotal", 0) + coupons / kCouponsPerUnit;
    (*order)["paid"] = world.now();
    (*order)["channel"] = notice.value("channel", "");
    world.changed();
    world.saveIfChanged();
    game.push((*club)["account"].get<std::string>(), "PushService.updateInfo",
              {{"teamUpdateInfo", {{"fk", team["fk"]}, {"chargeTotal", team["chargeTotal"]}}}});
    return {200, {{"ret", 0}, {"coupons", coupons}}};
}

}  // namespace Payments
}  // namespace sandbox
