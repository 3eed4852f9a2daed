// The regional publisher's four editions (two regions, Android and iOS each): the account login that
// leads to the server list, the coupon purchase (a pay order, then the SDK's payment) and the account
// switch. They differ only in the region's app id and in the field that keeps the account's name.
// There is no guest, chat-app login or sharing here: those keep the base's empty behaviour.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/sdk/BaseSDKObject.h"
#include "platform/core/Callback.h"

namespace dugout {

class Object;

class OstrelSDKHandler : public BaseSDKObject {
public:
    void brioLogin() override;
    // `obj` is {amt, goodId}.
    void recharge(const Value& obj = {}) override;
    void logout() override;

    std::string accessToken;
    // The product of the purchase under way.
    std::string goodId;

    ~OstrelSDKHandler() override;

protected:
    OstrelSDKHandler(GameManager& gm, std::string appId, std::string& userField);

private:
    void onLoginSuccess();
    void onPayOutcome(std::int64_t text);

    std::string appId_;
    std::string& user_;
    std::shared_ptr<Object> life_;
};

class VNAndroidSDKHandler : public OstrelSDKHandler {
public:
    explicit VNAndroidSDKHandler(GameManager& gm);
    std::string roleId;
};

class VNIOSSDKHandler : public OstrelSDKHandler {
public:
    explicit VNIOSSDKHandler(GameManager& gm);
    std::string roleId;
};

class THAndroidSDKHandler : public OstrelSDKHandler {
public:
    explicit THAndroidSDKHandler(GameManager& gm);
    std::string openId;
};

class THIOSSDKHandler : public OstrelSDKHandler {
public:
    explicit THIOSSDKHandler(GameManager& gm);
    std::string roleId;
};

}  // namespace dugout
