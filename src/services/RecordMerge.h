// Where the data model plugs its merges into the proxies: a push handler, or a reply that a proxy
// merges itself, hands the payload to the merge registered under its service id and then raises its
// event with what the merge returns.
//
// Until a record's owner registers its merge, the event carries the payload itself, so that screens
// and tests see every push.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class RecordMerge {
public:
    // Applies a push or reply to the records and returns the event's payload (an empty one for "no payload").
    using Merge = std::function<EventPayload(const Value& payload)>;

    static void set(std::string_view key, Merge merge);
    static bool has(std::string_view key);
    static void clear();

    // The merge's result, or the payload as it came when no merge is registered.
    static EventPayload apply(std::string_view key, const Value& payload);
    // Applies the push and raises `event` with the result.
    static void raise(std::string_view key, std::string_view event, const Value& payload);
};

}  // namespace dugout
