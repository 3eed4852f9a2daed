#include "game/sdk/PayOrder.h"

#include <memory>

#include "net/HttpSocket.h"
#include "net/SecretMask.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace dugout {

bool PayOrder::get(const std::string& url, Done done, Failed failed) {
    if (send) return send(url, std::move(done), std::move(failed));
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        log::warn("PayOrder", "no payment server to ask: {}", SecretMask::maskUrl(url));
        return false;
    }
    HttpRequest request;
    request.url = url;
    request.method = HttpRequest::Method::Get;
    request.idleTimeoutMs = kTimeoutMs;
    log::info("PayOrder", "pay order: {}", SecretMask::maskUrl(url));
    HttpSocket::client().start(
        std::move(request), HttpClient::Done::unowned([done](const HttpResponse& response) { done(response.text()); }),
        HttpClient::Failed::unowned([failed](const std::string& why) {
            log::warn("PayOrder", "pay order failed: {}", why);
            failed();
        }));
    return true;
}

}  // namespace dugout
