/*
 * Shared helpers of the proxies: they shape request parameters and wrap replies so that a record
 * is merged before the caller's handler runs.
 */
#include "services/BaseService.h"

#include "services/RecordMerge.h"

namespace dugout {

// A single id is wrapped into a one-element array first, so 7 gives "[7]" just as the array 3, 5
// gives "[3,5]".
std::string BaseService::bracketList(const Value& ids) {
    return "[" + ServiceManager::paramText(ids.isArray() ? ids : Value::array({ids})) + "]";
}

// With club 42 and a rest of id 7 the result is teamId "42", then id 7. An unset ownTeamId gives
// teamId "0" rather than an error.
Value BaseService::withTeamId(std::initializer_list<std::pair<std::string_view, Value>> rest) {
    Value params = Value::object();
    params.set("teamId", std::to_string(teamId()));  // every value goes out as text anyway
    for (const auto& [key, value] : rest) params.set(key, value);
    return params;
}

ServiceManager::Reply BaseService::mergedReply(std::string_view key, std::string_view event, Reply then,
                                               std::function<Value(const Value&)> pick) {
    // Key and event are copied into strings because the views may no longer be valid when the
    // reply arrives.
    return Reply::bind(this, [key = std::string(key), event = std::string(event), then = std::move(then),
                              pick = std::move(pick)](const Value& reply) {
        // Without a pick function the whole reply is merged.
        Value body = pick ? pick(reply) : reply;
        if (event.empty()) {
            RecordMerge::apply(key, body);
        } else {
            RecordMerge::raise(key, event, body);
        }
        // Runs after the merge, so the handler can rely on it having been done. It receives the
        // full reply, not the picked part.
        if (then) then(reply);
    });
}

}  // namespace dugout
