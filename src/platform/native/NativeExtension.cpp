/*
 * Queues events under a mutex and raises them from poll(), while a registry keeps extensions
 * unique by id and polls a copy of its list.
 */
#include "platform/native/NativeExtension.h"

namespace dugout {

void NativeExtension::post(std::string code, Value data) {
    std::lock_guard lock(mutex_);
    pending_.push_back({std::move(code), std::move(data)});
}

void NativeExtension::poll() {
    std::vector<Event> due;
    {
        std::lock_guard lock(mutex_);
        // Swapping under the lock and emitting after it lets a handler cause another post()
        // without deadlock; that event waits for the next poll.
        due.swap(pending_);
    }
    for (const Event& e : due) events.emit(e);
}

void NativeExtensions::add(std::shared_ptr<NativeExtension> extension) {
    if (!extension) return;
    std::erase_if(extensions_, [&](const auto& e) { return e->id() == extension->id(); });
    extensions_.push_back(std::move(extension));
}

NativeExtension* NativeExtensions::find(std::string_view id) const {
    for (const auto& e : extensions_) {
        if (e->id() == id) return e.get();
    }
    return nullptr;
}

void NativeExtensions::pollAll() {
    // A handler may add an extension; poll the ones present now.
    auto current = extensions_;
    for (const auto& e : current) e->poll();
}

}  // namespace dugout
