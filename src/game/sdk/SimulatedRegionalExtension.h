// A stand-in for the regional publisher's native extension, for desktop builds and tests: its login
// succeeds a moment later with a made-up account, a payment is confirmed to the provider's hook and then
// reported paid. Tests script its failures through the public fields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/native/NativeExtension.h"

namespace dugout {

class SimulatedRegionalExtension : public NativeExtension {
public:
    SimulatedRegionalExtension();

    Value call(std::string_view name, const Value& args) override;

    bool failLogin = false;
    bool failPayment = false;
    // A payment confirmed by the provider: what the game server would hear from it.
    std::function<void(const Value& order)> confirmPurchase;

    Value initArgs;
    std::vector<Value> payments;  // {goodId, billNo, zoneId}
    std::vector<std::string> calls;

private:
    int serial_ = 0;
    std::string userName_;
    std::string password_;
};

}  // namespace dugout
