#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

Point Touch::location(const DisplayObject& space) const {
    return space.globalToLocal({globalX, globalY});
}

Point Touch::previousLocation(const DisplayObject& space) const {
    return space.globalToLocal({previousGlobalX, previousGlobalY});
}

Point Touch::movement(const DisplayObject& space) const {
    Point now = location(space), before = previousLocation(space);
    return {now.x - before.x, now.y - before.y};
}

bool Touch::isTouching(const DisplayObject& object) const {
    auto t = target.lock();
    for (const DisplayObject* o = t.get(); o; o = o->rawParent())
        if (o == &object) return true;
    return false;
}

const Touch* TouchEvent::getTouch(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    for (const Touch& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(target)) return &t;
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject& target, std::optional<TouchPhase> phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(target)) out.push_back(&t);
    return out;
}

}  // namespace dugout
