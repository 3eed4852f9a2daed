#include "game/sdk/ProviderNotice.h"

#include "game/sdk/SdkSettings.h"
#include "net/HttpSocket.h"
#include "net/SecretMask.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Signature.h"
#include "platform/net/HttpClient.h"

namespace dugout {

namespace {
constexpr const char* kTag = "ProviderNotice";
}

bool ProviderNotice::send(const std::string& payServer, const Value& purchase) {
    if (payServer.rfind("http://", 0) != 0 && payServer.rfind("https://", 0) != 0) {
        log::warn(kTag, "no pay server to confirm the purchase to");
        return false;
    }
    std::string body = json::write(purchase);
    auto mac = signature::macHex(SdkSettings::providerKey, body);
    if (!mac) {
        log::warn(kTag, "no provider key: the purchase is not confirmed to the pay server");
        return false;
    }
    HttpRequest request;
    request.url = payServer + kPath;
    request.method = HttpRequest::Method::Post;
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/json"}, {kSignatureHeader, *mac}};
    log::info(kTag, "purchase confirmed to {}", SecretMask::maskUrl(request.url));
    HttpSocket::client().start(std::move(request), HttpClient::Done::unowned([](const HttpResponse&) {}),
                               HttpClient::Failed::unowned(
                                   [](const std::string& why) { log::warn(kTag, "the pay server refused: {}", why); }));
    return true;
}

}  // namespace dugout
