/*
 * Steps a list of animatables by the same frame time, in the order they were added. Removal only
 * empties a slot, so indices stay valid for a loop already walking the list, and the advance
 * closes the gaps at its end; keys_ stays parallel to items_ throughout. When a tween completes
 * within a frame, carryRest lets add() record through gCarrying what the completion adds, then
 * gives those animatables the rest of that frame.
 */
#include "platform/anim/Juggler.h"

#include <algorithm>

#include "platform/anim/Carry.h"
#include "platform/anim/Tween.h"
#include "platform/core/ReleaseQueue.h"

namespace dugout {

namespace {
bool disposedObject(const Animatable* a) {
    auto* o = dynamic_cast<const Object*>(a);
    return o && o->isDisposed();
}

// While a completion runs under carryRest: the juggler it may add to, and what it adds. Animation runs on
// the one game thread.
struct Carrying {
    const Juggler* juggler = nullptr;
    std::vector<std::shared_ptr<Animatable>>* added = nullptr;
};
Carrying gCarrying;
}  // namespace

void carryRest(Juggler& juggler, double seconds, const Callback<>& call) {
    if (!(seconds > 0)) {
        call();
        return;
    }
    std::vector<std::shared_ptr<Animatable>> added;
    const Carrying outer = gCarrying;
    gCarrying = {&juggler, &added};
    call();
    // Restored before the loop below, where an added tween may itself finish and come back here
    // with a smaller rest. A tween that ends 0.04 s before the frame does gives its follower 0.04
    // s now.
    gCarrying = outer;
    // The completion may also have removed or disposed what it added, hence both checks.
    for (const auto& a : added)
        if (a->juggler() == &juggler && !disposedObject(a.get())) a->advanceTime(seconds);
}

Juggler& Juggler::main() {
    // Never destroyed: animatables may still refer to it while statics go away at exit.
    static auto* juggler = new std::shared_ptr<Juggler>(std::make_shared<Juggler>());
    return **juggler;
}

void Juggler::add(const std::shared_ptr<Animatable>& a) {
    if (!a || a.get() == this || contains(a.get())) return;
    // Leaves the old juggler first, because remove() clears juggler_, which is set just after.
    if (a->juggler_ && a->juggler_ != this) a->juggler_->remove(a.get());
    a->juggler_ = this;
    items_.push_back(a);
    // Stays null for other kinds; removeTweens() refuses a null target, so it never matches them.
    const void* key = nullptr;
    if (auto* t = dynamic_cast<const Tween*>(a.get()))
        key = t->targetKey();
    else if (auto* d = dynamic_cast<const DelayedCall*>(a.get()))
        key = d->ownerKey();
    keys_.push_back(key);
    if (gCarrying.juggler == this) gCarrying.added->push_back(a);
}

void Juggler::remove(const Animatable* a) {
    for (auto& item : items_) {
        if (item.get() == a) {
            item->juggler_ = nullptr;
            deferRelease(item);
            item.reset();  // compacted after the current advance
        }
    }
}

bool Juggler::contains(const Animatable* a) const {
    return std::any_of(items_.begin(), items_.end(), [a](const auto& i) { return i.get() == a; });
}

void Juggler::removeTweens(const Object* target) {
    if (!target) return;
    const void* key = target;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (keys_[i] == key && items_[i]) remove(items_[i].get());
}

bool Juggler::containsTweens(const Object* target) const {
    // Looks at the items rather than keys_, so that delayed calls with the same key and tweens
    // already complete do not count.
    return std::any_of(items_.begin(), items_.end(), [target](const auto& item) {
        auto* t = dynamic_cast<const Tween*>(item.get());
        return t && t->targetKey() == target && !t->isComplete();
    });
}

void Juggler::purge() {
    for (auto& item : items_) {
        if (!item) continue;
        item->juggler_ = nullptr;
        deferRelease(item);
        item.reset();
    }
}

// Counts filled slots, as removed ones stay in the list until the next advance compacts it.
std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& i) { return i != nullptr; }));
}

std::shared_ptr<Tween> Juggler::tween(const std::shared_ptr<Object>& target, double seconds, Transition transition) {
    auto t = std::make_shared<Tween>(target, seconds, transition);
    add(t);
    return t;
}

std::shared_ptr<DelayedCall> Juggler::delayCall(const Callback<>& call, double delay, int repeatCount) {
    auto d = std::make_shared<DelayedCall>(call, delay, repeatCount);
    add(d);
    return d;
}

void Juggler::advanceTime(double seconds) {
    if (seconds < 0) seconds = 0;
    elapsed_ += seconds;
    // Those added while advancing wait for the next frame.
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Animatable> item = items_[i];  // kept alive through its own advance
        if (!item) continue;
        if (disposedObject(item.get())) {
            remove(item.get());
            continue;
        }
        item->advanceTime(seconds);
    }
    // Moves the remaining items down in order, each with its key: A, empty, C becomes A, C. It
    // runs over the whole list, including what was added during this advance.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (!items_[i]) continue;
        items_[kept] = std::move(items_[i]);
        keys_[kept] = keys_[i];
        ++kept;
    }
    items_.resize(kept);
    keys_.resize(kept);
}

}  // namespace dugout
