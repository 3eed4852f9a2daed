// The loop's clock: the one source of time for tweens, timers, touches and the game's millisecond counter.
//
// The application advances it once a frame from the system's monotonic time; a test advances it by hand
// and never sleeps.
#pragma once

#include <cstdint>

namespace dugout {

class Clock {
public:
    // The clock the loop drives.
    static Clock& main();

    // Seconds since the clock started.
    double now() const { return now_; }
    // Whole milliseconds since the clock started, as the game's timers count.
    std::int64_t millis() const { return static_cast<std::int64_t>(now_ * 1000.0 + 1e-6); }
    void advance(double seconds) {
        if (seconds > 0) now_ += seconds;
    }
    void reset() { now_ = 0; }

private:
    double now_ = 0;
};

}  // namespace dugout
