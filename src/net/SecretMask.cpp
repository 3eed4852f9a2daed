/*
 * Replaces credential values in message trees and URL queries with a fixed mark. Both ways ask
 * isSecretKey about each name and build a new copy, so the original keeps its real values.
 */
#include "net/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace dugout {
namespace {

constexpr std::string_view kHidden = "***";

std::string lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

bool SecretMask::isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 9> kNames = {
        "sign", "password", "passwd", "pwd", "token", "accesstoken", "access_token", "sessionkey", "secret"};
    std::string k = lower(key);
    if (std::find(kNames.begin(), kNames.end(), k) != kNames.end()) return true;
    // The endings catch names that the list lacks, such as refreshToken.
    return k.ends_with("token") || k.ends_with("password");
}

Value SecretMask::mask(const Value& message) {
    if (message.isArray()) {
        Value out = Value::array();
        for (const Value& e : message.elements()) out.push(mask(e));
        return out;
    }
    if (!message.isObject()) return message;
    Value out = Value::object();
    for (const auto& m : message.members()) {
        // Objects and arrays are searched rather than hidden whole, and null stays null, so the
        // log still shows that no value was there.
        bool hide = isSecretKey(m.key) && !m.value.isNull() && !m.value.isObject() && !m.value.isArray();
        out.set(m.key, hide ? Value(kHidden) : mask(m.value));
    }
    return out;
}

std::string SecretMask::maskUrl(std::string_view url) {
    auto q = url.find('?');
    if (q == std::string_view::npos) return std::string(url);
    std::string out(url.substr(0, q + 1));
    std::string_view query = url.substr(q + 1);
    bool first = true;
    while (!query.empty()) {
        auto amp = query.find('&');
        // With no '&' left, amp is npos and substr takes the rest.
        std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (!first) out += '&';
        first = false;
        auto eq = pair.find('=');
        if (eq != std::string_view::npos && isSecretKey(pair.substr(0, eq))) {
            out += std::string(pair.substr(0, eq + 1)) + std::string(kHidden);
        } else {
            // A parameter without '=' or with an ordinary name is copied as it stands.
            out += pair;
        }
    }
    return out;
}

}  // namespace dugout
