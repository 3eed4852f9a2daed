/*
 * Keeps a table of merge functions by push name; raise runs the one for its key and sends the
 * result out as an event, with the plain payload as the fallback.
 */
#include "services/RecordMerge.h"

#include <map>

namespace dugout {
namespace {

// The table is built on first use, so set works even during static initialisation elsewhere. The
// std::less<> comparator lets find take a string_view without building a string.
std::map<std::string, RecordMerge::Merge, std::less<>>& merges() {
    static std::map<std::string, RecordMerge::Merge, std::less<>> table;
    return table;
}

}  // namespace

// A second set for the same key replaces the first merge.
void RecordMerge::set(std::string_view key, Merge merge) {
    merges()[std::string(key)] = std::move(merge);
}

// Also true for a key whose stored merge is an empty function, which apply treats as if it were
// absent.
bool RecordMerge::has(std::string_view key) {
    return merges().find(key) != merges().end();
}

void RecordMerge::clear() {
    merges().clear();
}

EventPayload RecordMerge::apply(std::string_view key, const Value& payload) {
    auto it = merges().find(key);
    if (it == merges().end() || !it->second) return EventPayload(payload);
    return it->second(payload);
}

// The merge finishes before doEvent is entered, so listeners see any records it has changed.
void RecordMerge::raise(std::string_view key, std::string_view event, const Value& payload) {
    EventDrive::doEvent(event, apply(key, payload));
}

}  // namespace dugout
