// The bridge to a native extension (a publisher's SDK): synchronous calls by name, and events that the
// extension raises, delivered on the main loop.
//
// An extension may post events from any thread; they wait until poll() and are raised there in order.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/data/Value.h"
#include "platform/io/IoReactor.h"

namespace dugout {

class NativeExtension {
public:
    struct Event {
        std::string code;  // what happened, e.g. "login_success"
        Value data;
    };

    explicit NativeExtension(std::string id) : id_(std::move(id)) {}
    virtual ~NativeExtension() = default;
    NativeExtension(const NativeExtension&) = delete;
    NativeExtension& operator=(const NativeExtension&) = delete;

    const std::string& id() const { return id_; }

    // Calls a function of the extension. A name it does not know gives null.
    virtual Value call(std::string_view name, const Value& args) = 0;

    // Raises the events posted since the last poll.
    void poll();
    Signal<const Event&> events;

protected:
    void post(std::string code, Value data = {});

private:
    std::string id_;
    std::mutex mutex_;
    std::vector<Event> pending_;
};

// The extensions of this build, by id. A wrapper that finds none for its id knows its extension is absent.
class NativeExtensions {
public:
    void add(std::shared_ptr<NativeExtension> extension);
    NativeExtension* find(std::string_view id) const;
    void pollAll();

private:
    std::vector<std::shared_ptr<NativeExtension>> extensions_;
    IoReactor::Registration polled_{[this] { pollAll(); }};
};

}  // namespace dugout
