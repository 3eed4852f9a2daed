#include "net/HttpSocket.h"

#include <fmt/format.h>

#include <memory>

#include "net/SecretMask.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"

namespace dugout {
namespace {

constexpr std::string_view kTag = "HttpSocket";

// Never destroyed at exit: the loop's I/O registry may already be gone by then.
HttpClient*& shared() {
    static HttpClient* client = nullptr;
    return client;
}

}  // namespace

HttpClient& HttpSocket::client() {
    if (!shared()) shared() = new HttpClient();
    return *shared();
}

void HttpSocket::useClock(TimeSource clock) {
    delete shared();
    shared() = new HttpClient(std::move(clock));
}

HttpSocket::HttpSocket(const std::string& url, OnData ondataHander, OnError error) {
    log::info(kTag, "向服务器发起http请求：{}", SecretMask::maskUrl(url));
    HttpRequest request;
    request.url = url;
    request.method = HttpRequest::Method::Post;
    request.idleTimeoutMs = kIdleTimeoutMs;
    client().start(std::move(request), HttpClient::Done::unowned([ondataHander, error](const HttpResponse& response) {
                       std::string text = response.text();
                       log::info(kTag, "收到服务器传来的数据{}", text);
                       // An empty reply carries nothing a caller could read: it counts as a failure, so
                       // that the server list offers to ask again rather than waiting for ever.
                       if (text.empty()) {
                           if (error) error();
                           return;
                       }
                       if (ondataHander) ondataHander(text);
                   }),
                   HttpClient::Failed::unowned([error](const std::string& why) {
                       log::info(kTag, "http request failed: {}", why);
                       if (error) error();
                   }));
}

std::string HttpSocket::urlEncode(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~';
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

std::string HttpSocket::query(std::initializer_list<std::pair<std::string_view, std::string_view>> params) {
    std::string out;
    for (const auto& [key, value] : params) {
        out += out.empty() ? '?' : '&';
        out += urlEncode(key) + '=' + urlEncode(value);
    }
    return out;
}

}  // namespace dugout
