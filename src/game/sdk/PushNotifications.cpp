#include "game/sdk/PushNotifications.h"

#include "game/sdk/HVSDK.h"
#include "game/sdk/SdkSettings.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {
constexpr const char* kTag = "PushNotifications";
}

PushNotifications::PushNotifications(RemoteNotifications& source) : source_(source) {
    for (const char* style : kStyles) options_.notificationStyles.emplace_back(style);
    token_ = Callback<const std::string&>::unowned([this](const std::string& t) { onToken(t); });
    notification_ = Callback<const Value&>::unowned([this](const Value& d) { onNotification(d); });
    status_ = Callback<const std::string&, const std::string&>::unowned(
        [this](const std::string& level, const std::string& code) { onStatus(level, code); });
    source_.tokenReceived.add(token_);
    source_.notificationReceived.add(notification_);
    source_.statusReceived.add(status_);
    activateHandler();
}

PushNotifications::~PushNotifications() {
    source_.tokenReceived.remove(token_);
    source_.notificationReceived.remove(notification_);
    source_.statusReceived.remove(status_);
}

void PushNotifications::activateHandler() {
    if (source_.supportedNotificationStyles.empty()) return;
    source_.subscribe(options_);
}

void PushNotifications::subsButtonHandler() {
    source_.subscribe(options_);
}

void PushNotifications::unSubsButtonHandler() {
    source_.unsubscribe();
}

void PushNotifications::onToken(const std::string& token) {
    // Every token is registered again; none is kept to compare.
    try {
        HVSDK::getInstance().pqRegisterDevice(SdkSettings::PQ_IOS_APP_ID, SdkSettings::PQ_IOS_APP_KEY, token);
    } catch (const SdkError& e) {
        log::warn(kTag, "no push registration: {}", e.what());
    }
}

void PushNotifications::onNotification(const Value& data) {
    if (!data.isObject()) return;
    for (const auto& [key, value] : data.members()) log::debug(kTag, "{}: {}", key, value.asString());
}

void PushNotifications::onStatus(const std::string& level, const std::string& code) {
    log::debug(kTag, "status {} {}", level, code);
}

}  // namespace dugout
