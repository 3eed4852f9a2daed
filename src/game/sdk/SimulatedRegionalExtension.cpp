#include "game/sdk/SimulatedRegionalExtension.h"

#include "game/sdk/OstrelSDK.h"

namespace dugout {

SimulatedRegionalExtension::SimulatedRegionalExtension() : NativeExtension(OstrelSDK::EXTENSION_ID) {}

Value SimulatedRegionalExtension::call(std::string_view name, const Value& args) {
    const std::string n(name);
    calls.push_back(n);
    if (n == "initSDK") {
        initArgs = args;
    } else if (n == "login") {
        if (failLogin) {
            post(OstrelSDK::CODE_LOGIN_FAILURE);
        } else {
            ++serial_;
            userName_ = "ostrel-" + std::to_string(serial_);
            password_ = "pw-" + userName_;
            post(OstrelSDK::CODE_LOGIN_SUCCESS);
        }
    } else if (n == "switchLoginUser") {
        userName_.clear();
        password_.clear();
    } else if (n == "getUserName") {
        return userName_;
    } else if (n == "getPassword") {
        return password_;
    } else if (n == "pay") {
        payments.push_back(args);
        if (failPayment) {
            post(OstrelSDK::CODE_PAY_FAILURE);
        } else {
            if (confirmPurchase)
                confirmPurchase(Value::object({{"orderId", args[1]},
                                               {"goodId", args[0]},
                                               {"billNo", args[1]},
                                               {"zoneId", args[2]},
                                               {"channel", "ostrel"}}));
            post(OstrelSDK::CODE_PAY_SUCCESS);
        }
    }
    return {};
}

}  // namespace dugout
