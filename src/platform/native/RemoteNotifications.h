// The device's remote notifications: which styles it offers, the subscription, and what the operating
// system reports back (the device token, a notification's data, a status). A desktop offers no style;
// a phone build, or a desktop standing in for one, fills the offer in and delivers the token.
//
// Deliveries arrive on the main loop, like every other event.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/data/Value.h"

namespace dugout {

class RemoteNotifications {
public:
    struct SubscribeOptions {
        std::vector<std::string> notificationStyles;
    };

    // The one source of the process.
    static RemoteNotifications& main();

    std::vector<std::string> supportedNotificationStyles;

    void subscribe(const SubscribeOptions& options);
    void unsubscribe();
    bool subscribed() const { return subscribed_; }
    const SubscribeOptions& options() const { return options_; }

    // What a device without its own push service hands to a subscriber; empty gives none.
    std::string simulatedToken;

    // The device or its stand-in reports.
    void deliverToken(const std::string& token) { tokenReceived.emit(token); }
    void deliverNotification(const Value& data) { notificationReceived.emit(data); }
    void deliverStatus(const std::string& level, const std::string& code) { statusReceived.emit(level, code); }

    Signal<const std::string&> tokenReceived;
    Signal<const Value&> notificationReceived;
    Signal<const std::string&, const std::string&> statusReceived;

private:
    bool subscribed_ = false;
    SubscribeOptions options_;
};

}  // namespace dugout
