// The pay-order request of the platform purchases: a GET to the payment server, the answer read as text.
// An order that is not answered within seven seconds counts as a network error, so that a purchase never
// leaves the stage locked.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace dugout {

struct PayOrder {
    static constexpr std::int64_t kTimeoutMs = 7000;

    using Done = std::function<void(const std::string& text)>;
    using Failed = std::function<void()>;
    // False, and neither callback, when the request cannot be started (no address to send it to).
    using Sender = std::function<bool(const std::string& url, Done done, Failed failed)>;

    static bool get(const std::string& url, Done done, Failed failed);
    // Where the orders go; unset, to the payment server over HTTP. Tests put in their own.
    static inline Sender send;
};

}  // namespace dugout
