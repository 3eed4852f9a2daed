/*
 * Turns pointer input into touch events for the display tree. A finger's beginning picks its
 * target by hit test and is stored by id; later moves and the end reuse that entry, so they reach
 * the same target wherever the finger goes. Hovering stores nothing.
 */
#include "platform/display/Stage.h"

#include <cmath>

namespace dugout {

namespace {
constexpr double kMultiTapTime = 0.3;     // seconds between taps that count as one double tap
constexpr double kMultiTapDistance = 25;  // pixels
}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {}

void Stage::setSize(int width, int height) {
    width_ = width;
    height_ = height;
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local)) return hit;
    return this;
}

Rectangle Stage::bounds(const DisplayObject* target) const {
    return transformationTo(target).transformBounds({0, 0, static_cast<double>(width_), static_cast<double>(height_)});
}

void Stage::processTouch(int id, TouchPhase phase, double x, double y, double timestamp) {
    // The event carries the touch that changed first, then every other finger down, as stationary.
    auto deliver = [this](Touch touch) {
        // The locked pointer keeps the target alive while its listeners run.
        auto target = touch.target.lock();
        if (!target || target->isDisposed()) return;
        std::vector<Touch> touches{std::move(touch)};
        for (const auto& [otherId, other] : active_) {
            if (otherId == touches.front().id) continue;
            touches.push_back(other);
            touches.back().phase = TouchPhase::Stationary;
        }
        TouchEvent event(std::move(touches));
        target->dispatchEvent(event);
    };

    if (phase == TouchPhase::Hover) {
        // Hovering counts only while no finger is down.
        if (touchLocked_ || !active_.empty()) return;
        DisplayObject* hit = hitTest({x, y});
        if (!hit) return;
        Touch t;
        t.id = id;
        t.phase = TouchPhase::Hover;
        t.globalX = t.previousGlobalX = x;
        t.globalY = t.previousGlobalY = y;
        t.timestamp = timestamp;
        t.target = sharedFrom(hit);
        deliver(t);
        return;
    }

    if (phase == TouchPhase::Began) {
        // A repeated beginning for a finger already down is ignored, so its first target stays.
        if (touchLocked_ || active_.count(id)) return;
        DisplayObject* hit = hitTest({x, y});
        if (!hit) return;
        Touch t;
        t.id = id;
        t.phase = TouchPhase::Began;
        t.globalX = t.previousGlobalX = x;
        t.globalY = t.previousGlobalY = y;
        t.timestamp = timestamp;
        // Each tap is measured against the one before, not the first of the series: taps on one
        // spot at 1.0, 1.2 and 1.4 seconds count 1, 2, 3.
        bool again = timestamp - lastTap_.time < kMultiTapTime && std::abs(x - lastTap_.x) < kMultiTapDistance &&
                     std::abs(y - lastTap_.y) < kMultiTapDistance;
        lastTap_ = {x, y, timestamp, again ? lastTap_.count + 1 : 1};
        t.tapCount = lastTap_.count;
        t.target = sharedFrom(hit);
        active_[id] = t;
        deliver(t);
        return;
    }

    // The lock is not asked here, so a finger already down still moves and ends. Ids that never
    // began are dropped.
    auto it = active_.find(id);
    if (it == active_.end()) return;
    Touch t = it->second;
    t.previousGlobalX = t.globalX;
    t.previousGlobalY = t.globalY;
    t.globalX = x;
    t.globalY = y;
    t.timestamp = timestamp;
    t.phase = phase;
    // The map is brought up to date before delivery: listeners no longer find an ended finger
    // among the active ones, and its entry goes even when the target has died.
    if (phase == TouchPhase::Ended)
        active_.erase(it);
    else
        it->second = t;
    deliver(t);
}

}  // namespace dugout
