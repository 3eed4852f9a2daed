// The program's door to the regional publisher's native extension: login, account switch, the account's
// name and password, and payment, with the extension's notifications raised as events of their code.
// Like the publisher's wrapper, getInstance() throws SdkError where the extension is absent.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/sdk/HVSDK.h"

namespace dugout {

class OstrelSDK : public Object {
public:
    static constexpr const char* EXTENSION_ID = "com.quillon.ane.ostrel";

    static constexpr const char* CODE_LOGIN_SUCCESS = "CODE_LOGIN_SUCCESS";
    static constexpr const char* CODE_LOGIN_FAILURE = "CODE_LOGIN_FAILURE";
    static constexpr const char* CODE_PAY_SUCCESS = "CODE_PAY_SUCCESS";
    static constexpr const char* CODE_PAY_FAILURE = "CODE_PAY_FAILURE";

    static void useExtensions(NativeExtensions* extensions);
    static OstrelSDK& getInstance();
    static void reset();

    // A second construction while a context exists fails with error id 1000.
    OstrelSDK();
    ~OstrelSDK() override;
    OstrelSDK(const OstrelSDK&) = delete;
    OstrelSDK& operator=(const OstrelSDK&) = delete;

    void addEventListener(const std::string& type, const Callback<>& listener);
    void removeEventListener(const std::string& type, const Callback<>& listener);

    void initSDK(const std::string& sdkUrl, const std::string& appId, const std::string& appKey);
    void login();
    void switchLoginUser();
    std::string getUserName();
    std::string getPassword();
    void pay(const std::string& goodId, const std::string& billNo, const std::string& zoneId);
    void dispose();

private:
    Value invoke(std::string_view name, Value args = Value::array());
    void onStatus(const NativeExtension::Event& e);

    NativeExtension* context_ = nullptr;
    Callback<const NativeExtension::Event&> statusHandler_;
    std::map<std::string, Signal<>, std::less<>> listeners_;
};

}  // namespace dugout
