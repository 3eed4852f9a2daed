// A display object that holds others, drawn in order (the last on top), with an optional clip.
//
// A container owns its children. Disposing a container disposes them. A clip rectangle limits both
// what is drawn and where touches reach the children.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace dugout {

class DisplayObjectContainer : public DisplayObject {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObjectContainer() = default;
    ~DisplayObjectContainer() override;

    // Adds at the end (on top). A child of another parent moves here. Returns the child.
    Ptr addChild(Ptr child);
    // Index clamped to 0..numChildren().
    Ptr addChildAt(Ptr child, int index);
    // Takes a child out; it is kept alive until the end of the frame. Returns it (null if not a child).
    Ptr removeChild(const DisplayObject* child, bool dispose = false);
    Ptr removeChildAt(int index, bool dispose = false);
    // Removes children from `begin` to `end` inclusive (end -1: the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    int numChildren() const { return static_cast<int>(children_.size()); }
    Ptr childAt(int index) const;  // negative counts from the end; null out of range
    Ptr childByName(std::string_view name) const;
    int childIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    void sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less);
    // The object is this container or lies anywhere inside it.
    bool contains(const DisplayObject* object) const;
    const std::vector<Ptr>& children() const { return children_; }

    // In the container's own space; nothing outside it is drawn or touched.
    const std::optional<Rectangle>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rectangle> rect) { clipRect_ = rect; }

    Rectangle bounds(const DisplayObject* target) const override;
    DisplayObject* hitTest(Point local) override;
    void render(Painter& painter) override;

    // Runs a bubbling-free event through this container and every descendant (added/removed to stage).
    void broadcastEvent(Event& event);

protected:
    void onDispose() override;

private:
    std::vector<Ptr> children_;
    std::optional<Rectangle> clipRect_;
};

// The plain container that screens and widgets are built from.
class Sprite : public DisplayObjectContainer {};

}  // namespace dugout
