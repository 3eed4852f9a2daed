/*
 * Keeps an ordered list of shared child pointers in step with the children's parent pointers, and
 * walks it to draw, measure and find touches. List order is depth: render goes forward, hitTest
 * backward, so the topmost child is asked first. Events of an addition follow the link and those
 * of a removal precede the cut, so bubbling reaches the parent in both cases. Their handlers may
 * change the tree in mid-call, so positions found before an event are checked again after it.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

namespace dugout {

using Ptr = DisplayObjectContainer::Ptr;

// A child already here moves to the top: in [A, B, C], adding A passes index 3, and setChildIndex
// clamps it to 2 once A is out, giving [B, C, A].
Ptr DisplayObjectContainer::addChild(Ptr child) {
    return addChildAt(std::move(child), numChildren());
}

Ptr DisplayObjectContainer::addChildAt(Ptr child, int index) {
    if (!child) return child;
    if (child.get() == this) {
        log::error("display", "an object cannot be its own child");
        return child;
    }
    // If the child is an ancestor of this container, linking it would close a loop that parent
    // walks never leave.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this)) {
        log::error("display", "an object cannot be added inside itself");
        return child;
    }
    index = std::clamp(index, 0, numChildren());
    // A move within the same parent only reorders the list and raises no added or removed events.
    if (child->rawParent() == this) {
        setChildIndex(child.get(), index);
        return child;
    }
    // The old parent's removal raises events whose handlers may shrink this list, so the index is
    // clamped again before it becomes an iterator offset.
    if (DisplayObjectContainer* old = child->rawParent()) {
        old->removeChild(child.get());
        index = std::clamp(index, 0, numChildren());
    }
    children_.insert(children_.begin() + index, child);
    child->setParent(this);
    child->dispatchEventWith(Event::kAdded, true);
    if (stage()) {
        Event onStage{std::string(Event::kAddedToStage)};
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()))
            c->broadcastEvent(onStage);
        else
            child->dispatchEvent(onStage);
    }
    return child;
}

Ptr DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    return removeChildAt(childIndex(child), dispose);
}

Ptr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This copy keeps the child alive while handlers run and after the list drops it.
    Ptr child = children_[static_cast<std::size_t>(index)];
    child->dispatchEventWith(Event::kRemoved, true);
    if (stage()) {
        Event offStage{std::string(Event::kRemovedFromStage)};
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()))
            c->broadcastEvent(offStage);
        else
            child->dispatchEvent(offStage);
    }
    // A handler of those events may have moved the child already.
    auto it = std::find(children_.begin(), children_.end(), child);
    // The parent is cleared only if the child is still listed here; otherwise it may already point
    // to a new container.
    if (it != children_.end()) {
        children_.erase(it);
        child->setParent(nullptr);
    }
    if (dispose) child->dispose();
    deferRelease(child);
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Later children shift down after a removal, so the same index is used throughout: with five
    // children, begin 1 and end 3, index 1 is removed three times and the first and last remain.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

Ptr DisplayObjectContainer::childAt(int index) const {
    if (index < 0) index += numChildren();
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Ptr DisplayObjectContainer::childByName(std::string_view name) const {
    for (const Ptr& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::childIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index counts positions after the child is taken out: moving A to 1 in [A, B, C] gives [B, A,
// C].
void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = childIndex(child);
    if (old < 0) return;
    Ptr keep = children_[static_cast<std::size_t>(old)];
    children_.erase(children_.begin() + old);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = childIndex(a), ib = childIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(children_[static_cast<std::size_t>(ia)], children_[static_cast<std::size_t>(ib)]);
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const DisplayObject&, const DisplayObject&)>& less) {
    // Stable, so children that compare equal keep their drawing order.
    std::stable_sort(children_.begin(), children_.end(), [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->rawParent())
        if (o == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::bounds(const DisplayObject* target) const {
    if (children_.empty()) {
        Point p = transformationTo(target).apply(0, 0);
        return {p.x, p.y, 0, 0};
    }
    Rectangle all;
    // The default rectangle would pull the point (0, 0) into the union, so the first child's box
    // is taken as it is.
    bool first = true;
    for (const Ptr& c : children_) {
        Rectangle r = c->bounds(target);
        if (first) {
            all = r;
            first = false;
        } else {
            // Unlike Rectangle::united, this counts zero-size boxes too, so an empty child
            // container still stretches the result to its origin.
            double l = std::min(all.x, r.x), t = std::min(all.y, r.y);
            all = {l, t, std::max(all.right(), r.right()) - l, std::max(all.bottom(), r.bottom()) - t};
        }
    }
    // A rotated clip is widened to its axis-aligned box, so the result can be larger than the
    // visible area.
    if (clipRect_) all = all.intersection(transformationTo(target).transformBounds(*clipRect_));
    return all;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!hitTestable()) return nullptr;
    if (clipRect_ && !clipRect_->contains(local.x, local.y)) return nullptr;
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* child = children_[static_cast<std::size_t>(i)].get();
        if (!child->hitTestable()) continue;
        // A child scaled to nothing covers no point. Tested through the identity that its matrix inverts
        // to, it and all it holds would take touches over their unscaled size without being seen.
        const Matrix toChild = child->transformationMatrix();
        const double det = toChild.a * toChild.d - toChild.b * toChild.c;
        if (det == 0 || !std::isfinite(det)) continue;
        Point inChild = toChild.inverted().apply(local);
        if (DisplayObject* hit = child->hitTest(inChild)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::render(Painter& painter) {
    if (clipRect_) painter.pushClip(*clipRect_);
    // By index: a child's render never changes the list, but this stays safe if it did.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->paint(painter);
    if (clipRect_) painter.popClip();
}

void DisplayObjectContainer::broadcastEvent(Event& event) {
    // Listeners may change the tree: the objects to visit are fixed first and kept alive. Only this
    // container may lack an owner (it may still be in its constructor); it is alive all the same.
    std::vector<DisplayObject*> all;
    std::vector<std::shared_ptr<Object>> keep;
    std::vector<DisplayObject*> stack{this};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        all.push_back(o);
        if (auto owned = static_cast<Object*>(o)->weak_from_this().lock()) keep.push_back(std::move(owned));
        // Pushed in reverse so that the stack pops them in list order: a root holding A (with A1
        // inside) and B is visited as root, A, A1, B.
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (auto it = c->children_.rbegin(); it != c->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (DisplayObject* o : all) {
        o->dispatchEvent(event);
        // One event object serves the whole walk, so stopping propagation in one object also
        // silences those not yet visited.
        if (event.stopsPropagation()) break;
    }
}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children may outlive the container through other owners, and their raw parent pointers must
    // not dangle.
    for (const Ptr& c : children_) c->setParent(nullptr);
}

void DisplayObjectContainer::onDispose() {
    // Children first, so none outlives its parent's part in the game.
    std::vector<Ptr> kids = children_;
    // Walks a copy, since disposing a child may run code that changes children_.
    for (const Ptr& c : kids) c->dispose();
    DisplayObject::onDispose();
}

}  // namespace dugout
