/*
 * Implements the transform, drawing and event handling that display objects share. Transform
 * setters just mark the matrix stale; transformationMatrix() rebuilds it on demand, and
 * transformationTo() chains these matrices along the parent links for conversions between spaces.
 * paint() wraps the subclass's render() in painter state and, with a filter, in a layer. Events
 * travel from the target up the same parent links, and each object runs the listeners it keeps for
 * the event's type.
 */
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Filter.h"
#include "platform/display/Stage.h"

namespace dugout {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(double v) {
    x_ = v;
    invalidateMatrix();
}
void DisplayObject::setY(double v) {
    y_ = v;
    invalidateMatrix();
}
void DisplayObject::setPosition(double x, double y) {
    x_ = x;
    y_ = y;
    invalidateMatrix();
}
void DisplayObject::setPivotX(double v) {
    pivotX_ = v;
    invalidateMatrix();
}
void DisplayObject::setPivotY(double v) {
    pivotY_ = v;
    invalidateMatrix();
}
void DisplayObject::setPivot(double x, double y) {
    pivotX_ = x;
    pivotY_ = y;
    invalidateMatrix();
}
void DisplayObject::setScaleX(double v) {
    scaleX_ = v;
    invalidateMatrix();
}
void DisplayObject::setScaleY(double v) {
    scaleY_ = v;
    invalidateMatrix();
}
void DisplayObject::setScale(double v) {
    scaleX_ = scaleY_ = v;
    invalidateMatrix();
}
// Wraps the angle into -pi..pi: 3/2 pi passes fmod unchanged, exceeds pi and becomes -pi/2. NaN
// and infinity become 0, so they cannot spread into the matrix.
void DisplayObject::setRotation(double radians) {
    constexpr double pi = std::numbers::pi;
    if (!std::isfinite(radians)) radians = 0;
    radians = std::fmod(radians, 2 * pi);
    if (radians < -pi) radians += 2 * pi;
    if (radians > pi) radians -= 2 * pi;
    rotation_ = radians;
    invalidateMatrix();
}
void DisplayObject::setSkewX(double v) {
    skewX_ = v;
    invalidateMatrix();
}
void DisplayObject::setSkewY(double v) {
    skewY_ = v;
    invalidateMatrix();
}
void DisplayObject::setAlpha(double v) {
    // NaN would pass through clamp unchanged, so any value that is not finite becomes fully
    // opaque.
    alpha_ = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixDirty_) {
        matrixDirty_ = false;
        Matrix m;
        // Without rotation or skew the sines and cosines can be left out.
        if (rotation_ == 0 && skewX_ == 0 && skewY_ == 0) {
            m = {scaleX_, 0, 0, scaleY_, 0, 0};
        } else {
            // skewY turns the x axis and skewX the y axis, each on top of the rotation. A quarter
            // turn at scale 1 gives a = 0, b = 1, c = -1, d = 0.
            m.a = scaleX_ * std::cos(rotation_ + skewY_);
            m.b = scaleX_ * std::sin(rotation_ + skewY_);
            m.c = -scaleY_ * std::sin(rotation_ + skewX_);
            m.d = scaleY_ * std::cos(rotation_ + skewX_);
        }
        // Chosen so that the pivot lands on (x_, y_). With x = 100, pivotX = 20 and scaleX = 2, tx
        // is 60, and the local point 20 maps to 40 + 60 = 100.
        m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
        m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
        matrix_ = m;
    }
    return matrix_;
}

std::shared_ptr<DisplayObjectContainer> DisplayObject::parent() const {
    if (!parent_) return nullptr;
    // Locking a weak pointer yields null for a parent no shared pointer owns yet, where
    // shared_from_this would throw.
    return std::static_pointer_cast<DisplayObjectContainer>(static_cast<Object*>(parent_)->weak_from_this().lock());
}

// Multiplies the matrices upwards from this object and stops early if target is an ancestor.
// Otherwise it goes to the top and comes back down through the inverse of target's own path, which
// has meaning if both objects are in the same tree.
Matrix DisplayObject::transformationTo(const DisplayObject* target) const {
    if (target == this) return {};
    if (target && target == rawParent()) return transformationMatrix();
    Matrix toTop;
    for (const DisplayObject* o = this; o; o = o->rawParent()) {
        toTop = toTop.concat(o->transformationMatrix());
        if (o->rawParent() == target && target) return toTop;
    }
    if (!target) return toTop;
    return toTop.concat(target->transformationTo(nullptr).inverted());
}

Rectangle DisplayObject::bounds() const {
    return bounds(rawParent());
}

double DisplayObject::width() const {
    return bounds(rawParent()).width;
}
double DisplayObject::height() const {
    return bounds(rawParent()).height;
}

void DisplayObject::setWidth(double v) {
    // Measured without the own scale, so a mirrored object stays mirrored.
    double sx = scaleX_;
    // The scale is set to 1 to measure the plain width. If that is 200, asking for 50 on an object
    // mirrored at -0.5 gives 50 / 200 = 0.25, then -0.25. An object with no width gets its former
    // scale back, which also avoids dividing by zero.
    setScaleX(1);
    double unscaled = width();
    if (unscaled > 0)
        setScaleX(v / unscaled * (sx < 0 ? -1 : 1));
    else
        setScaleX(sx);
}

void DisplayObject::setHeight(double v) {
    double sy = scaleY_;
    setScaleY(1);
    double unscaled = height();
    if (unscaled > 0)
        setScaleY(v / unscaled * (sy < 0 ? -1 : 1));
    else
        setScaleY(sy);
}

Point DisplayObject::localToGlobal(Point local) const {
    return transformationTo(nullptr).apply(local);
}
Point DisplayObject::globalToLocal(Point global) const {
    return transformationTo(nullptr).inverted().apply(global);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    if (!hitTestable()) return nullptr;
    return bounds(this).contains(local.x, local.y) ? this : nullptr;
}

DisplayObject* DisplayObject::base() {
    DisplayObject* o = this;
    while (DisplayObject* p = o->rawParent()) o = p;
    return o;
}

Stage* DisplayObject::stage() {
    // The top of a detached tree is some other object, and the cast then gives null.
    return dynamic_cast<Stage*>(base());
}

void DisplayObject::removeFromParent(bool dispose) {
    if (DisplayObjectContainer* p = rawParent()) {
        p->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::paint(Painter& painter) {
    // A zero scale on either axis flattens the object to nothing, so it is skipped like a hidden
    // one.
    if (!visible_ || alpha_ <= 0 || scaleX_ == 0 || scaleY_ == 0) return;
    painter.pushState(transformationMatrix(), alpha_, blend_);
    if (filter_) {
        // Relies on pushState() having run: the painter's matrix then includes this object's
        // transform and can take its local bounds to the stage.
        Rectangle onStage = painter.matrix().transformBounds(bounds(this));
        double pad = filter_->padding();
        // Grows the box to whole pixels. The extra 1 makes up for the origin being rounded down: x
        // = 10.9, width 20 and padding 4 give an origin of 6 and a width of 29, reaching 35 where
        // the content ends at 34.9.
        onStage = {std::floor(onStage.x - pad), std::floor(onStage.y - pad), std::ceil(onStage.width + 2 * pad) + 1,
                   std::ceil(onStage.height + 2 * pad) + 1};
        painter.beginLayer(onStage, filter_);
        render(painter);
        painter.endLayer();
    } else {
        render(painter);
    }
    painter.popState();
}

void DisplayObject::addEventListener(std::string_view type, const EventListener& listener) {
    for (Listeners& l : listeners_) {
        if (l.type == type) {
            l.signal.add(listener);
            return;
        }
    }
    // One entry per type. The removal methods empty an entry's signal but leave the entry in
    // place, so a signal being emitted is not destroyed by its own handler.
    listeners_.push_back({std::string(type), {}});
    listeners_.back().signal.add(listener);
}

void DisplayObject::removeEventListener(std::string_view type, const EventListener& listener) {
    for (Listeners& l : listeners_)
        if (l.type == type) l.signal.remove(listener);
}

void DisplayObject::removeEventListeners(std::string_view type) {
    for (Listeners& l : listeners_)
        if (l.type == type) l.signal.clear();
}

void DisplayObject::removeEventListeners() {
    for (Listeners& l : listeners_) l.signal.clear();
}

bool DisplayObject::hasEventListener(std::string_view type) const {
    for (const Listeners& l : listeners_)
        if (l.type == type && !l.signal.empty()) return true;
    return false;
}

void DisplayObject::invokeListeners(Event& event) {
    for (Listeners& l : listeners_) {
        if (l.type != event.type()) continue;
        event.currentTarget_ = this;
        l.signal.emitUntil([&event] { return event.stopsImmediatePropagation(); }, event);
        // Returning at once matters: a handler may have added a new type, and growing a deque
        // invalidates the loop's iterators, though not the reference to l.
        return;
    }
}

void DisplayObject::dispatchEvent(Event& event) {
    // The chain is fixed before the first handler runs and held alive, so a handler
    // that takes the target out of the tree, or disposes its parent, changes nothing mid-way.
    // An object still in its constructor has no owner yet; it is alive all the same.
    std::vector<DisplayObject*> chain{this};
    if (event.bubbles())
        for (DisplayObject* p = rawParent(); p; p = p->rawParent()) chain.push_back(p);
    std::vector<std::shared_ptr<Object>> keep;
    keep.reserve(chain.size());
    for (DisplayObject* o : chain)
        if (auto owned = static_cast<Object*>(o)->weak_from_this().lock()) keep.push_back(std::move(owned));
    event.target_ = this;
    for (DisplayObject* object : chain) {
        // An earlier handler may have disposed an object further up; it is passed over and the
        // ones above it still get the event.
        if (object->isDisposed()) continue;
        object->invokeListeners(event);
        // Tested between objects, so the current object's other listeners still run; stopping
        // those as well is what stopsImmediatePropagation() is for.
        if (event.stopsPropagation()) break;
    }
    event.currentTarget_ = nullptr;
}

void DisplayObject::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // The event lives on this stack frame, so a handler must not keep a reference to it.
    Event event(std::string(type), bubbles, std::move(data));
    dispatchEvent(event);
}

void DisplayObject::onDispose() {
    removeEventListeners();
    // Tweens are dropped along with the listeners, so the main juggler stops animating a disposed
    // object.
    Juggler::main().removeTweens(this);
}

}  // namespace dugout
