// HTTP requests driven from the main loop: many at once, each with an idle time-out, progress and cancel.
//
// Certificates and host names are checked for https, and only http and https are spoken, redirects
// included. Every callback is raised from inside poll(); a cancelled request raises nothing more.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/io/Clock.h"
#include "platform/io/IoReactor.h"

namespace dugout {

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url{};
    Method method = Method::Get;
    std::string body{};  // sent with Post; may be empty
    std::vector<std::pair<std::string, std::string>> headers{};
    // The request fails when no byte moves for this long. The game's own calls use 7 s.
    std::int64_t idleTimeoutMs = 7000;
    // A reply larger than this fails instead of filling memory.
    std::uint64_t maxBytes = 256u << 20;

    static constexpr std::int64_t kDownloadIdleTimeoutMs = 60000;
};

struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string text() const { return std::string(body.begin(), body.end()); }
};

class HttpClient {
public:
    using Id = std::uint64_t;
    using Done = Callback<const HttpResponse&>;
    using Failed = Callback<const std::string&>;
    using Progress = Callback<std::uint64_t, std::uint64_t>;  // bytes loaded, bytes total (0 when unknown)

    explicit HttpClient(TimeSource clock = steadyMillis);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request. Exactly one of done and failed follows unless it is cancelled first. A reply
    // with a status of 400 or more, a time-out, a refused or unverifiable connection and a URL that is
    // not http or https all fail, with a sentence that says why.
    Id start(HttpRequest request, Done done, Failed failed = {}, Progress progress = {});
    void cancel(Id id);
    std::size_t active() const;

    // Moves every request along and raises the callbacks that are due. Never blocks.
    void poll();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    IoReactor::Registration polled_{[this] { poll(); }};
};

}  // namespace dugout
