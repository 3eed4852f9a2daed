// What the payment provider's own server tells the game's pay server once a purchase made through one of
// the desktop's stand-in extensions is paid: a JSON notice (the order id, the channel and what the
// extension was asked to pay) POSTed to "<pay server>/pay/notify", signed with the key the provider shares
// with the pay server (SdkSettings::providerKey): the hex HMAC-SHA-256 of the body in the header
// "X-Provider-Signature". The pay server credits the club and pushes the new coupons to the game.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct ProviderNotice {
    static constexpr const char* kPath = "/pay/notify";
    static constexpr const char* kSignatureHeader = "X-Provider-Signature";

    // False when nothing was sent: no key, or no pay server to tell.
    static bool send(const std::string& payServer, const Value& purchase);
};

}  // namespace dugout
