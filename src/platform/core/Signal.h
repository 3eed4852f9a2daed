// A list of handlers called together: the building block of every event in the game.
//
// A dispatch survives handlers that add and remove handlers, including themselves: a handler removed
// during a dispatch is not called after its removal, one added during a dispatch waits for the next,
// and nobody is skipped or called twice. Handlers whose owners have gone are dropped on the way.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Callback.h"

namespace dugout {

template <class... Args>
class Signal {
public:
    using Handler = Callback<Args...>;

    // Adds a handler unless an equal one is present. Returns whether it was added.
    bool add(const Handler& handler) {
        if (!handler.live() || has(handler)) return false;
        entries_.push_back({handler, ++serial_});
        return true;
    }
    void remove(const Handler& handler) {
        std::erase_if(entries_, [&](const Entry& e) { return e.handler == handler; });
    }
    // Removes every handler bound to this owner.
    void removeOwner(const void* ownerKey) {
        std::erase_if(entries_, [&](const Entry& e) { return e.handler.ownerKey() == ownerKey; });
    }
    bool has(const Handler& handler) const {
        return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handler == handler; });
    }
    void clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    void emit(Args... args) {
        emitUntil([] { return false; }, args...);
    }

    // As emit, but stops before the next handler once `stop()` is true (an event whose propagation a
    // handler stopped at once).
    template <class Stop>
    void emitUntil(Stop&& stop, Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler.live(); });
        if (entries_.empty()) return;
        const std::uint64_t last = serial_;
        std::uint64_t done = 0;  // serials rise along the list, so this is the dispatch's position
        for (;;) {
            Handler next;
            bool found = false;
            for (const Entry& e : entries_) {
                if (e.serial > done && e.serial <= last) {
                    next = e.handler;
                    done = e.serial;
                    found = true;
                    break;
                }
            }
            if (!found || stop()) break;
            next(args...);
        }
    }

private:
    struct Entry {
        Handler handler;
        std::uint64_t serial;
    };
    std::vector<Entry> entries_;
    std::uint64_t serial_ = 0;
};

}  // namespace dugout
