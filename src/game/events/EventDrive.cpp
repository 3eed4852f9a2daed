/*
 * Keeps one list of handlers for each event name in a process-wide table. Registering appends an
 * entry with a rising serial number, and a dispatch walks the list by serial instead of by
 * position, which lets handlers register, remove or dispatch while it runs.
 */
#include "game/events/EventDrive.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace dugout {
namespace {

struct Entry {
    EventHandler handler;
    std::uint64_t serial;
};
using List = std::vector<Entry>;

// The transparent hash and comparison let a name be looked up as a string_view without building a
// string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Table {
    std::unordered_map<std::string, std::shared_ptr<List>, NameHash, std::equal_to<>> lists;
    std::uint64_t serial = 0;
};

Table& table() {
    static Table t;
    return t;
}

// Returns a shared reference, so a dispatch keeps its list when destroy clears the table.
std::shared_ptr<List> find(std::string_view type) {
    auto& lists = table().lists;
    auto it = lists.find(type);
    return it == lists.end() ? nullptr : it->second;
}

// Keys already called by the dispatches under way; nested dispatches push and pop their own frame.
using KeyList = std::vector<EventHandler::Key>;
std::vector<KeyList>& calledStack() {
    static std::vector<KeyList> stack;
    return stack;
}

}  // namespace

void EventDrive::registerEvent(std::string_view type, const EventHandler& fun) {
    if (!fun.live()) return;
    auto& t = table();
    auto it = t.lists.find(type);
    if (it == t.lists.end()) it = t.lists.emplace(std::string(type), std::make_shared<List>()).first;
    List& list = *it->second;
    // A repeated registration is ignored, and the first keeps its place.
    if (std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.handler == fun; })) return;
    // Serials start at 1 and entries are only appended, so each list stays in ascending order.
    list.push_back({fun, ++t.serial});
}

void EventDrive::removeEvent(std::string_view key, const EventHandler& fun) {
    if (auto list = find(key)) std::erase_if(*list, [&](const Entry& e) { return e.handler == fun; });
}

void EventDrive::doEvent(std::string_view type, const EventPayload& par) {
    std::shared_ptr<List> list = find(type);
    if (!list || list->empty()) return;
    // Each nesting depth keeps its key list between dispatches, so a dispatch does not allocate.
    static std::size_t depthInUse = 0;
    auto& stack = calledStack();
    const std::size_t depth = depthInUse;
    if (stack.size() <= depth) stack.emplace_back();
    stack[depth].clear();
    // The destructor gives the depth back even when a handler throws.
    struct DepthGuard {
        DepthGuard() { ++depthInUse; }
        ~DepthGuard() { --depthInUse; }
    } guard;
    std::uint64_t done = 0;
    for (;;) {
        // The next entry after the last one called; the list may have changed under us.
        const Entry* next = nullptr;
        // With serials 3, 5 and 8, if handler 5 removes itself, the search for a serial above 5
        // still finds 8. If it registers again it gets a new serial and is found again, but its
        // key stops a second call.
        for (const Entry& e : *list) {
            if (e.serial > done) {
                next = &e;
                break;
            }
        }
        if (!next) break;
        done = next->serial;
        EventHandler::Key key = next->handler.key();
        // Fetched anew on each pass, because a nested dispatch may grow the stack and move its
        // lists.
        KeyList& called = stack[depth];
        if (std::find(called.begin(), called.end(), key) != called.end()) continue;
        called.push_back(key);
        EventHandler handler = next->handler;  // the entry may be erased while it runs
        if (!handler.live()) {
            // Handlers that are no longer live are cleared out here, when a dispatch reaches them.
            std::erase_if(*list, [&](const Entry& e) { return e.serial == done; });
            continue;
        }
        handler(par);
    }
}

// The serial counter is not reset, so later registrations still get higher numbers.
void EventDrive::destroy() {
    table().lists.clear();
}

std::size_t EventDrive::handlerCount(std::string_view type) {
    auto list = find(type);
    if (!list) return 0;
    return static_cast<std::size_t>(
        std::count_if(list->begin(), list->end(), [](const Entry& e) { return e.handler.live(); }));
}

}  // namespace dugout
