// A stand-in for the publisher's native extension, for desktop builds and tests. It answers like the real
// one a moment later (its events wait for the next poll of the main loop): logins succeed with made-up
// tokens, shares are recorded, a download reports progress a step per query, and nothing is installed.
// Tests script its failures through the public fields.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/native/NativeExtension.h"

namespace dugout {

class SimulatedPublisherExtension : public NativeExtension {
public:
    SimulatedPublisherExtension();

    Value call(std::string_view name, const Value& args) override;

    // Scripted behaviour.
    int failLoginWith = 0;       // a login flag; non-zero makes the next logins fail with it
    int failLoginsLeft = -1;     // how many of them fail; negative, every one
    bool brioInstalled = true;   // the messaging app
    bool talloInstalled = true;  // the chat app
    bool failDownload = false;   // the package download raises its error instead of progressing
    bool installStarts = true;   // what installApk answers
    bool iapSupported = true;
    std::string failPurchaseWith;  // an IAP failure event raised instead of the paid sequence
    int progressStep = 25;         // how far a download moves per progress query; 0 stalls it
    // What a finished download leaves at its path, and the signature beside it; nothing when empty.
    std::vector<std::uint8_t> packageBytes;
    std::vector<std::uint8_t> packageSignature;
    double memoryMb = 2048;

    // A purchase confirmed by the provider: what the game server would hear from it.
    std::function<void(const Value& order)> confirmPurchase;

    // What was asked of it.
    std::vector<Value> shares;  // {function, args}
    std::vector<Value> calls;   // every call, {name, args}
    Value initArgs;
    Value pushRegistration;
    bool installed = false;
    std::string downloadedTo;

    int loginRecord = 0;

private:
    void loginAs(int record, const char* successCode);
    void pay(const Value& order);

    int eflag_ = 0;
    std::string openId_;
    std::string accessToken_;
    std::string payToken_;
    int progress_ = 0;
    bool downloading_ = false;
    int serial_ = 0;
    int purchases_ = 0;
};

}  // namespace dugout
