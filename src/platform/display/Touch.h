// Touches: one finger (or the mouse) in a phase, and the event that carries the touches to the tree.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/Geometry.h"

namespace dugout {

// Hover: the mouse moves with no button down. Stationary: a finger held still while another moves.
enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double globalX = 0;  // stage pixels
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    double timestamp = 0;  // seconds on the loop's clock
    int tapCount = 0;
    // The object the finger came down on; a moving finger keeps it, as a dragged slider keeps its thumb.
    std::weak_ptr<DisplayObject> target;

    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;
    // The movement since the previous event, in `space`'s coordinates.
    Point movement(const DisplayObject& space) const;
    // The touch's target is `object` or lies inside it.
    bool isTouching(const DisplayObject& object) const;
};

class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches) : Event(std::string(kTouch), true), touches_(std::move(touches)) {}

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch on `target` or inside it, in the given phase if one is given.
    const Touch* getTouch(const DisplayObject& target, std::optional<TouchPhase> phase = std::nullopt) const;
    std::vector<const Touch*> getTouches(const DisplayObject& target,
                                         std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject& target) const { return getTouch(target) != nullptr; }

private:
    std::vector<Touch> touches_;
};

}  // namespace dugout
