/*
 * Fits the game area to the screen and keeps a running server clock. applyMetrics publishes what
 * computeMetrics works out, while the clock adds local elapsed time to the last value set.
 */
#include "game/core/Core.h"

#include <algorithm>
#include <chrono>

#include "platform/core/Num.h"

namespace dugout {
namespace {

std::int64_t deviceNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// `clock` is the server time at the moment the local counter read `mark`; the two must change
// together. Until a server value arrives, it runs from the device's time.
struct ServerClock {
    std::function<std::int64_t()> local;
    std::int64_t clock = deviceNowMillis();
    std::int64_t mark = 0;
};

ServerClock& serverClock() {
    static ServerClock c;
    return c;
}

std::int64_t localNow() {
    auto& c = serverClock();
    if (c.local) return c.local();
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

ScreenMetrics Core::computeMetrics(int width, int height) {
    ScreenMetrics m;
    m.fullScreenWidth = std::max(width, height);
    m.fullScreenHeight = std::min(width, height);
    m.scale = std::min(m.fullScreenHeight / 640.0, m.fullScreenWidth / 960.0);
    m.gameWidth = maxWidth * m.scale;
    m.gameHeight = maxHeight * m.scale;
    // Truncate, then halve rounding down: an arithmetic shift, as negative offsets need.
    m.viewportX = toInt(m.fullScreenWidth - m.gameWidth) >> 1;
    m.viewportY = toInt(m.fullScreenHeight - m.gameHeight) >> 1;
    m.viewOffx = m.scale > 0 ? toInt(m.viewportX / m.scale) : 0;
    m.viewOffy = m.scale > 0 ? toInt(m.viewportY / m.scale) : 0;
    return m;
}

ScreenMetrics Core::applyMetrics(int width, int height) {
    ScreenMetrics m = computeMetrics(width, height);
    fullScreenWidth = m.fullScreenWidth;
    fullScreenHeight = m.fullScreenHeight;
    scale = m.scale;
    gameWidth = m.gameWidth;
    gameHeight = m.gameHeight;
    viewOffx = m.viewOffx;
    viewOffy = m.viewOffy;
    return m;
}

void Core::setLocalClock(std::function<std::int64_t()> millisSinceStart) {
    auto& c = serverClock();
    c.local = std::move(millisSinceStart);
    // Taken from the new counter; a mark from the old one would add the gap between the counters
    // to the server time.
    c.mark = localNow();
}

void Core::updateServerTime(std::int64_t value) {
    auto& c = serverClock();
    c.clock = value;
    c.mark = localNow();
}

std::int64_t Core::getServerTime() {
    auto& c = serverClock();
    std::int64_t now = localNow();
    c.clock += now - c.mark;
    // Moving the mark keeps the next call from adding the same interval twice.
    c.mark = now;
    return c.clock;
}

}  // namespace dugout
