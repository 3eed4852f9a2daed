// The process-wide event bus: screens and managers learn of changes they did not cause by event name.
//
// A handler is registered at most once a name. A dispatch reads the list anew at each step, so a handler
// registered during it is reached in the same dispatch, one removed before its turn is not called, nobody
// is skipped when a handler removes itself, and nobody is called twice (a handler that removes and
// re-adds itself runs once). Clearing the bus during a dispatch lets that dispatch finish its old list.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"

namespace dugout {

// An event's payload: any value, or none (an empty std::any). 0, false and "" are payloads like others.
using EventPayload = std::any;
using EventHandler = Callback<const EventPayload&>;

class EventDrive {
public:
    static void registerEvent(std::string_view type, const EventHandler& fun);
    static void removeEvent(std::string_view key, const EventHandler& fun);
    static void doEvent(std::string_view type, const EventPayload& par = {});
    static void destroy();

    // How many live handlers a name has; for tests and diagnostics.
    static std::size_t handlerCount(std::string_view type);
};

// The payload as T, or `fallback` when it is absent or of another type.
template <class T>
T payloadAs(const EventPayload& par, T fallback = T{}) {
    if (const T* v = std::any_cast<T>(&par)) return *v;
    return fallback;
}

}  // namespace dugout
