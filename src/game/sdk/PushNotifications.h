// The iOS edition's push registration: subscribes the device to remote notifications and registers every
// device token it is given with the publisher's push service. The game does not act on the notifications.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"
#include "platform/data/Value.h"
#include "platform/native/RemoteNotifications.h"

namespace dugout {

class PushNotifications : public Object {
public:
    // The styles asked for, in order of preference.
    static constexpr const char* kStyles[] = {"alert", "badge", "sound"};

    explicit PushNotifications(RemoteNotifications& source = RemoteNotifications::main());
    ~PushNotifications() override;

    // Subscribes when the device offers at least one style; otherwise nothing.
    void activateHandler();
    void subsButtonHandler();
    void unSubsButtonHandler();

private:
    void onToken(const std::string& token);
    void onNotification(const Value& data);
    void onStatus(const std::string& level, const std::string& code);

    RemoteNotifications& source_;
    RemoteNotifications::SubscribeOptions options_;
    Callback<const std::string&> token_;
    Callback<const Value&> notification_;
    Callback<const std::string&, const std::string&> status_;
};

}  // namespace dugout
