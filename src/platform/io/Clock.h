// Where the platform's I/O reads the time. Objects that measure time-outs take a TimeSource, so that a
// test can advance time itself instead of sleeping.
#pragma once

#include <cstdint>
#include <functional>

namespace dugout {

// Milliseconds on a clock that never goes back.
using TimeSource = std::function<std::int64_t()>;

// The process's monotonic clock in milliseconds, the default TimeSource.
std::int64_t steadyMillis();
// Milliseconds since 1970-01-01 00:00 UTC.
std::int64_t wallMillis();

// A clock that only moves when told to: for tests and replays.
class ManualClock {
public:
    std::int64_t now() const { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    TimeSource source() {
        return [this] { return now_; };
    }

private:
    std::int64_t now_ = 0;
};

}  // namespace dugout
