// The publisher editions' handler (Android and iOS): logs in with the messaging service, the chat app or,
// on iOS, as a guest; hands the account's open id and token to the login; turns login failures into
// prompts; binds a guest account to a platform account; takes payments; and shares screenshots.
#pragma once

#include <memory>
#include <string>

#include "game/sdk/BaseSDKObject.h"
#include "platform/core/Callback.h"

namespace dugout {

class HVSDK;
class Object;
class PushNotifications;

class HVSDKHandler : public BaseSDKObject {
public:
    // The event-bus event of a purchase's end: 1 paid, 0 failed or cancelled.
    static constexpr const char* rechargeOver = "rechargeOver";
    static constexpr const char* kRechargeFailed = "充值失败！请稍后再试";
    static constexpr const char* kTicketInvalid = "充值票据失效，请重新登录。";
    static constexpr const char* kShareFailed = "分享失败......";

    HVSDKHandler(GameManager& gm, int edition);
    ~HVSDKHandler() override;

    void brioLogin() override;
    void talloLogin() override;
    void guestLogin() override;
    void recharge(const Value& obj = {}) override;
    void share(const Value& obj = {}, std::shared_ptr<Texture> mask = nullptr) override;
    bool isTalloInstalled() const override;
    bool isBrioLogin() const override;
    bool isTalloLogin() const override;
    void logout() override;

    // The SDK is logged in as a guest; false also where there is no SDK.
    static bool isGustUser();

    std::string openId;
    std::string accessToken;
    // The push registration of the iOS edition.
    std::shared_ptr<PushNotifications> pushNotifications;

private:
    void successBrio();
    void successTallo();
    void successHalvanePlatform(const char* type, const Callback<>& self, const char* code);
    void successGuestLogin();
    void onLoginFail();
    void onWakeupMismatch();
    void guessError(const Value* reply);
    void afterFailedBinding();
    void takeTokens(HVSDK& sdk);
    void startLogin(int record, const char* code, const Callback<>& listener, bool notifyDisplay,
                    void (HVSDK::*login)());

    void iosRecharge(const Value& offer);
    void androidRecharge();
    void onIapPaid();
    void onIapGoodsDelivered();
    void onIapFailed();
    void onTicketInvalid();
    void ticketAlert();
    void sharePath(int type, const std::string& path);

    int edition_;
    // Owns the SDK listeners: they go quiet with the handler.
    std::shared_ptr<Object> life_;
    Callback<> onBrio_, onTallo_, onGuest_;
};

}  // namespace dugout
