// The pointer's position and one display object that may ride on it.
#pragma once

#include <memory>

#include "game/core/BaseManager.h"

namespace dugout {

class DisplayObject;

class CursorManager : public BaseManager {
public:
    int mouseX = 0;
    int mouseY = 0;

    void addToCursor(std::shared_ptr<DisplayObject> obj) { attached_ = std::move(obj); }
    // Clears the attached object whatever is passed.
    void removeFromCursor(const std::shared_ptr<DisplayObject>&) { attached_.reset(); }
    const std::shared_ptr<DisplayObject>& attached() const { return attached_; }

private:
    std::shared_ptr<DisplayObject> attached_;
};

}  // namespace dugout
