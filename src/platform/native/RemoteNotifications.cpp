/*
 * Holds the process-wide subscription state; subscribe() stores the options and the flag before it
 * emits a simulated token, so handlers see both.
 */
#include "platform/native/RemoteNotifications.h"

namespace dugout {

RemoteNotifications& RemoteNotifications::main() {
    static RemoteNotifications source;
    return source;
}

void RemoteNotifications::subscribe(const SubscribeOptions& options) {
    options_ = options;
    subscribed_ = true;
    if (!simulatedToken.empty()) deliverToken(simulatedToken);
}

void RemoteNotifications::unsubscribe() {
    subscribed_ = false;
}

}  // namespace dugout
