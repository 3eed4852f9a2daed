#include "game/sdk/OstrelSDK.h"

#include <memory>

namespace dugout {
namespace {

NativeExtensions* gExtensions = nullptr;
NativeExtension* gContext = nullptr;
std::unique_ptr<OstrelSDK> gInstance;

}  // namespace

void OstrelSDK::useExtensions(NativeExtensions* extensions) {
    gExtensions = extensions;
}

OstrelSDK& OstrelSDK::getInstance() {
    if (!gInstance) gInstance = std::make_unique<OstrelSDK>();
    return *gInstance;
}

void OstrelSDK::reset() {
    gInstance.reset();
    gContext = nullptr;
}

OstrelSDK::OstrelSDK() {
    if (gContext) throw SdkError(1000, "This is a singleton. Use instance property instead.");
    NativeExtension* found = gExtensions ? gExtensions->find(EXTENSION_ID) : nullptr;
    if (!found) throw SdkError(0, std::string("the native extension ") + EXTENSION_ID + " is not present");
    gContext = found;
    context_ = found;
    statusHandler_ =
        Callback<const NativeExtension::Event&>::unowned([this](const NativeExtension::Event& e) { onStatus(e); });
    context_->events.add(statusHandler_);
}

OstrelSDK::~OstrelSDK() {
    dispose();
}

void OstrelSDK::dispose() {
    if (!context_) return;
    context_->events.remove(statusHandler_);
    if (gContext == context_) gContext = nullptr;
    context_ = nullptr;
}

void OstrelSDK::onStatus(const NativeExtension::Event& e) {
    auto it = listeners_.find(e.code);
    if (it != listeners_.end()) it->second.emit();
}

void OstrelSDK::addEventListener(const std::string& type, const Callback<>& listener) {
    listeners_[type].add(listener);
}

void OstrelSDK::removeEventListener(const std::string& type, const Callback<>& listener) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second.remove(listener);
}

Value OstrelSDK::invoke(std::string_view name, Value args) {
    if (!context_) return {};
    return context_->call(name, args);
}

void OstrelSDK::initSDK(const std::string& sdkUrl, const std::string& appId, const std::string& appKey) {
    invoke("initSDK", Value::array({sdkUrl, appId, appKey}));
}

void OstrelSDK::login() {
    invoke("login");
}

void OstrelSDK::switchLoginUser() {
    invoke("switchLoginUser");
}

std::string OstrelSDK::getUserName() {
    Value v = invoke("getUserName");
    return v.isString() ? v.asString() : std::string();
}

std::string OstrelSDK::getPassword() {
    Value v = invoke("getPassword");
    return v.isString() ? v.asString() : std::string();
}

void OstrelSDK::pay(const std::string& goodId, const std::string& billNo, const std::string& zoneId) {
    invoke("pay", Value::array({goodId, billNo, zoneId}));
}

}  // namespace dugout
