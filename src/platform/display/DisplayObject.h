// The base of everything on screen: a transform, an alpha, visibility, touchability and events.
//
// Display objects live in std::shared_ptr and derive from dugout::Object. A parent owns its children; the
// link back to the parent does not own it. dispose() ends the object's part in the game: its listeners are
// dropped and its tweens stop. An object removed from its parent is kept until the end of the frame,
// so a handler that removes its own button (or its own screen) never frees the object it runs in.
//
// Children may be added in a constructor. Listeners bound to `this` may not: a callback needs the
// object's shared pointer, which exists only once the constructor has returned.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/core/ReleaseQueue.h"
#include "platform/core/Signal.h"
#include "platform/display/Event.h"
#include "platform/display/Geometry.h"
#include "platform/display/Painter.h"

namespace dugout {

class DisplayObjectContainer;
class Stage;
class FragmentFilter;

using EventListener = Callback<Event&>;

class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Transform. Rotation and skew are in radians; a negative scale mirrors.
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    void setPivotX(double v);
    void setPivotY(double v);
    void setPivot(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);  // both
    double rotation() const { return rotation_; }
    void setRotation(double radians);  // kept within -pi..pi
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    void setSkewX(double v);
    void setSkewY(double v);

    double alpha() const { return alpha_; }
    void setAlpha(double v);  // clamped to 0..1
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool v) { touchable_ = v; }
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // A filter draws the object off screen and then through the filter (colour matrix, blur, glow).
    const std::shared_ptr<FragmentFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<FragmentFilter> filter) { filter_ = std::move(filter); }

    // Size of the bounds in the parent's space. Setting it changes the scale; an empty object ignores it.
    double width() const;
    double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    // The transformation from this object's space to its parent's.
    const Matrix& transformationMatrix() const;
    // From this object's space to `target`'s (null: the top of the tree).
    Matrix transformationTo(const DisplayObject* target) const;
    // The box around the object in `target`'s space (null: the top of the tree).
    virtual Rectangle bounds(const DisplayObject* target) const = 0;
    Rectangle bounds() const;  // in the parent's space

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    // The object under a point of this object's space that takes touches, or null. The default asks
    // whether the point lies within the object's own bounds.
    virtual DisplayObject* hitTest(Point local);
    // Visible and touchable, the condition hitTest applies to every object.
    bool hitTestable() const { return visible_ && touchable_ && alpha_ > 0; }

    // Null also while the parent is still being constructed (children may be added in a constructor).
    std::shared_ptr<DisplayObjectContainer> parent() const;
    DisplayObjectContainer* rawParent() const { return parent_; }
    // The top of the tree, and the stage when the object is on it.
    DisplayObject* base();
    Stage* stage();
    // Takes the object from its parent (kept until the end of the frame), and disposes it if asked.
    void removeFromParent(bool dispose = false);

    // Draws the object's own content in `painter`'s current state; containers draw their children.
    virtual void render(Painter& painter) = 0;
    // Pushes the object's transform, alpha and filter, then render(); skips it when hidden.
    void paint(Painter& painter);

    // Events. A listener is bound to its owner and goes quiet when its owner does.
    void addEventListener(std::string_view type, const EventListener& listener);
    void removeEventListener(std::string_view type, const EventListener& listener);
    void removeEventListeners(std::string_view type);
    void removeEventListeners();  // all
    bool hasEventListener(std::string_view type) const;
    // Runs the listeners of the target and, for a bubbling event, of every ancestor up to the top.
    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false, std::any data = {});

protected:
    void onDispose() override;
    void invalidateMatrix() { matrixDirty_ = true; }
    // Called when the object enters or leaves a parent.
    virtual void setParent(DisplayObjectContainer* parent) { parent_ = parent; }
    // Runs this object's own listeners of the event's type.
    void invokeListeners(Event& event);

private:
    friend class DisplayObjectContainer;

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1;
    double rotation_ = 0, skewX_ = 0, skewY_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    BlendMode blend_ = BlendMode::Auto;
    std::string name_;
    std::shared_ptr<FragmentFilter> filter_;
    // The parent holds its children, and clears this link in each of them when it goes.
    DisplayObjectContainer* parent_ = nullptr;

    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;

    struct Listeners {
        std::string type;
        Signal<Event&> signal;
    };
    std::deque<Listeners> listeners_;  // a deque: a handler may add a type while another type is emitted
};

}  // namespace dugout
