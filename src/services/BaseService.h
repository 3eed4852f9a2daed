// Base of the service proxies: each names the operations of one server area, turns each into one call
// of the message layer, and registers its push handlers once, for the life of the process.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "net/ServiceManager.h"
#include "platform/core/Object.h"
#include "platform/data/Value.h"

namespace dugout {

class BaseService : public Object {
public:
    using Reply = ServiceManager::Reply;

    explicit BaseService(std::shared_ptr<ServiceManager> serviceManager) : serviceManager(std::move(serviceManager)) {}

    // Builds a proxy and registers its push handlers, which need the proxy to be shared already.
    template <class T>
    static std::shared_ptr<T> create(std::shared_ptr<ServiceManager> serviceManager) {
        auto proxy = std::make_shared<T>(std::move(serviceManager));
        proxy->registerPushes();
        return proxy;
    }

    // The own club's id, read at the moment of a call. The club record sets it when it exists.
    static inline std::function<std::int64_t()> ownTeamId;
    static std::int64_t teamId() { return ownTeamId ? ownTeamId() : 0; }

    // The parameters of a request that names the own club: its id first, then the rest.
    static Value withTeamId(std::initializer_list<std::pair<std::string_view, Value>> rest = {});

    // Ids joined by "," between square brackets, one text: the form some operations want for a list.
    static std::string bracketList(const Value& ids);

    // Each proxy with pushes registers its handlers here, once.
    virtual void registerPushes() {}

protected:
    void invoke(std::string_view serviceId, Value parameters = Value::object(), Reply callback = {},
                Reply errorCallback = {}, bool isShowWait = true) const {
        serviceManager->invoke(serviceId, std::move(parameters), std::move(callback), std::move(errorCallback),
                               isShowWait);
    }
    // A reply that first goes to the merge registered under `key` (with pick(reply), or the whole reply),
    // raises `event` when one is named, and then reaches `then`.
    Reply mergedReply(std::string_view key, std::string_view event, Reply then,
                      std::function<Value(const Value&)> pick = {});

    // Registers a push handler of this proxy; it lives as long as the proxy.
    template <class T>
    void onPush(std::string_view serviceId, void (T::*handler)(const Value&)) {
        serviceManager->addPushHandler(serviceId, Reply(static_cast<T*>(this), handler));
    }

    std::shared_ptr<ServiceManager> serviceManager;
};

}  // namespace dugout
