// One request to the game's web server: POST with every parameter in the query and no body, the reply
// read as text, 7 s of idleness allowed. It lives until its request ends; its caller keeps no handle.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Callback.h"
#include "platform/io/Clock.h"

namespace dugout {

class HttpClient;

class HttpSocket {
public:
    static constexpr std::int64_t kIdleTimeoutMs = 7000;

    using OnData = Callback<const std::string&>;
    using OnError = Callback<>;

    // Sends at once. A reply with text goes to onData; a failure, a time-out or an empty reply to onError.
    HttpSocket(const std::string& url, OnData ondataHander = {}, OnError error = {});

    // "?key=value&..." with every key and value percent-encoded, for the callers' URLs.
    static std::string query(std::initializer_list<std::pair<std::string_view, std::string_view>> params);
    static std::string urlEncode(std::string_view text);

    // The client that carries every request; tests give it their own clock.
    static HttpClient& client();
    static void useClock(TimeSource clock);
};

}  // namespace dugout
