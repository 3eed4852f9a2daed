// The program's one door to the publisher's native extension: a method per extension function, and the
// extension's status notifications raised again as events whose type is the notification's code.
//
// Where the extension is absent (the desktop build, a device without it) getInstance() throws SdkError;
// callers that also run there catch it and fall back.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Signal.h"
#include "platform/data/Value.h"
#include "platform/native/NativeExtension.h"

namespace dugout {

struct SdkError : std::runtime_error {
    SdkError(int id, const std::string& what) : std::runtime_error(what), errorID(id) {}
    int errorID;
};

class HVSDK : public Object {
public:
    static constexpr const char* EXTENSION_ID = "com.halvane.rkpl.verdalo";

    // Login records (getLoginRecord).
    static constexpr int EPlatform_None = 0, EPlatform_Tallo = 1, EPlatform_Brio = 2, EPlatform_BrioHall = 4,
                         EPlatform_GUEST = 5;
    // Login flags (getEflag): the outcome of the last login.
    static constexpr int eFlag_Succ = 0, eFlag_BRIO_NoAcessToken = 1000, eFlag_BRIO_UserCancel = 1001,
                         eFlag_BRIO_LoginFail = 1002, eFlag_BRIO_NetworkErr = 1003, eFlag_BRIO_NotInstall = 1004,
                         eFlag_BRIO_NotSupportApi = 1005, eFlag_BRIO_AccessTokenExpired = 1006,
                         eFlag_BRIO_PayTokenExpired = 1007, eFlag_TL_NotInstall = 2000, eFlag_TL_NotSupportApi = 2001,
                         eFlag_TL_UserCancel = 2002, eFlag_TL_UserDeny = 2003, eFlag_TL_LoginFail = 2004,
                         eFlag_TL_RefreshTokenSucc = 2005, eFlag_TL_RefreshTokenFail = 2006,
                         eFlag_TL_AccessTokenExpired = 2007, eFlag_TL_RefreshTokenExpired = 2008;
    // Android payment getter values.
    static constexpr int ANDROID_PAYRESULT_ERROR = -1, ANDROID_PAYRESULT_SUCC = 0, ANDROID_PAYRESULT_CANCEL = 2;
    static constexpr int ANDROID_PAYCHANEL_UNKOWN = -1, ANDROID_PAYCHANEL_ACCT = 0, ANDROID_PAYCHANEL_MONPAY_WALLET = 1,
                         ANDROID_PAYCHANEL_MONPAY_BANK = 2, ANDROID_PAYCHANEL_MONPAY_KJ = 3,
                         ANDROID_PAYCHANEL_BRIOCARD = 4, ANDROID_PAYCHANEL_MCARD = 5, ANDROID_PAYCHANEL_MFARE = 6,
                         ANDROID_PAYCHANEL_YB = 7, ANDROID_PAYCHANEL_TALLO = 8;
    static constexpr int ANDROID_PAYSTATE_PAYUNKOWN = -1, ANDROID_PAYSTATE_PAYSUCC = 0, ANDROID_PAYSTATE_PAYCANCEL = 1,
                         ANDROID_PAYSTATE_PAYERROR = 2;
    static constexpr int ANDROID_PAYPROVIDESTATE_UNKOWN = -1, ANDROID_PAYPROVIDESTATE_SUCC = 0;

    // Event types: each is its own name.
    static constexpr const char* CODE_TALLO_LOGIN_SUCCESS = "CODE_TALLO_LOGIN_SUCCESS";
    static constexpr const char* CODE_BRIO_LOGIN_SUCCESS = "CODE_BRIO_LOGIN_SUCCESS";
    static constexpr const char* CODE_GUEST_LOGIN_SUCCESS = "CODE_GUEST_LOGIN_SUCCESS";
    static constexpr const char* CODE_TALLO_REFRESH_TOKEN_SUCCESS = "CODE_TALLO_REFRESH_TOKEN_SUCCESS";
    static constexpr const char* CODE_LOGIN_FAIL = "CODE_LOGIN_FAIL";
    static constexpr const char* CODE_ANDROID_PAY_RESULT = "CODE_ANDROID_PAY_RESULT";
    static constexpr const char* CODE_ANDROID_NEED_LOGIN = "CODE_ANDROID_NEED_LOGIN";
    static constexpr const char* CODE_WAKEUP_OPEN_ID_ERROR = "CODE_WAKEUP_OPEN_ID_ERROR";
    static constexpr const char* CODE_SHARE_SUCCESS = "CODE_SHARE_SUCCESS";
    static constexpr const char* CODE_SHARE_FAIL = "CODE_SHARE_FAIL";
    static constexpr const char* CODE_IAP_ON_GET_PRODUCT_INFO_FAILE = "CODE_IAP_ON_GET_PRODUCT_INFO_FAILE";
    static constexpr const char* CODE_IAP_ORDER_FINISH = "CODE_IAP_ORDER_FINISH";
    static constexpr const char* CODE_IAP_ORDER_FAIL = "CODE_IAP_ORDER_FAIL";
    static constexpr const char* CODE_IAP_PAY_FINISH = "CODE_IAP_PAY_FINISH";
    static constexpr const char* CODE_IAP_PAY_FAIL = "CODE_IAP_PAY_FAIL";
    static constexpr const char* CODE_IAP_DISTRIBUTE_GOODS_FINISH = "CODE_IAP_DISTRIBUTE_GOODS_FINISH";
    static constexpr const char* CODE_IAP_DISTRIBUTE_GOODS_FAIL = "CODE_IAP_DISTRIBUTE_GOODS_FAIL";
    static constexpr const char* CODE_IAP_ONRESTORNOCONSUMABLE_FINISH = "CODE_IAP_ONRESTORNOCONSUMABLE_FINISH";
    static constexpr const char* CODE_IAP_ONRESTORNOCONSUMABLE_FAILED = "CODE_IAP_ONRESTORNOCONSUMABLE_FAILED";
    static constexpr const char* CODE_IAP_GET_RESTORE_INFO_FAILED = "CODE_IAP_GET_RESTORE_INFO_FAILED";
    static constexpr const char* CODE_DOWNLOAD_APK_ERROR = "CODE_DOWNLOAD_APK_ERROR";
    static constexpr const char* CODE_ON_LOGIN_EXPIRY = "CODE_ON_LOGIN_EXPIRY";
    static constexpr const char* CODE_ON_NETWORK_ERROR = "CODE_ON_NETWORK_ERROR";

    // The extensions of this build; set once by the application (or a test) before the first getInstance().
    static void useExtensions(NativeExtensions* extensions);
    // The one instance, created on the first call. Throws SdkError when the extension is absent.
    static HVSDK& getInstance();
    // Forgets the instance and its context (a test's fresh start).
    static void reset();

    // Opens the extension context. A second construction while one exists fails with error id 1000.
    HVSDK();
    ~HVSDK() override;
    HVSDK(const HVSDK&) = delete;
    HVSDK& operator=(const HVSDK&) = delete;

    // Listeners by event type.
    void addEventListener(const std::string& type, const Callback<>& listener);
    void removeEventListener(const std::string& type, const Callback<>& listener);
    bool hasEventListener(const std::string& type) const;

    void init(const std::string& brioAppId, const std::string& brioAppKey, const std::string& tlAppId,
              const std::string& tlAppKey, const std::string& offerId, const std::string& env);
    void invokeHandler();
    double getApkFileLength();
    void downloadApk(const std::string& apkUrl, const std::string& savePath);
    void cancelDownloadApk();
    bool installApk();
    double getProgress();
    void talloLogin();
    void sendToTallo(const std::string& title, const std::string& desc, const std::string& mediaTagName,
                     const std::string& thumbImgData);
    void shareToTallo(const std::string& mediaTagName, const std::string& thumbImgData);
    void sendToBrio(int scene, const std::string& title, const std::string& desc, const std::string& url,
                    const std::string& imgUrl, int imgUrlLen);
    void sendToBrioWithPhoto(int scene, const std::string& imgFilePath);
    void refreshTLToken();
    void brioLogin();
    bool isPlatformInstalled(int platform);
    void logout();
    void guestLogin();
    void guestReset();
    void handleOpenURL(const std::string& url);
    int getEflag();
    std::string getOpenId();
    std::string getRefreshToken();
    std::string getAccessToken();
    std::string getPayToken();
    int getLoginRecordPlatform();
    int getLoginRecord();
    int getLoginRecordFlag();
    std::string getPf();
    std::string getPfKey();
    void saveGameCoinsWithoutNum(const std::string& openId, const std::string& payToken, const std::string& sessionId,
                                 const std::string& sessionType, const std::string& zoneId, const std::string& pf,
                                 const std::string& pfKey, const std::string& acctType, const std::string& imagePath);
    void saveGameCoinsWithNum(const std::string& openId, const std::string& payToken, const std::string& sessionId,
                              const std::string& sessionType, const std::string& zoneId, const std::string& pf,
                              const std::string& pfKey, const std::string& acctType, const std::string& saveValue,
                              bool isCanChange, const std::string& imagePath);
    void saveGoods(const std::string& openId, const std::string& payToken, const std::string& sessionId,
                   const std::string& sessionType, const std::string& zoneId, const std::string& pf,
                   const std::string& pfKey, const std::string& tokenUrl, const std::string& imagePath);
    int getAndroidPayResultCode();
    int getAndroidPayChannel();
    int getAndroidPayState();
    int getAndroidPayProviderState();
    int getAndroidPaySaveNum();
    std::string getAndroidPayResultMsg();
    std::string getAndroidPayExtendInfo();
    bool isSupprotIapPay();
    void iapRegisterPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                        const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                        const std::string& pfKey);
    void enableIapLog();
    void setIapEnvirenment(const std::string& env);
    void iapPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                const std::string& sessionId, const std::string& sessionType, const std::string& payItem,
                const std::string& productId, const std::string& pf, const std::string& pfKey, bool isDepositGameCoin,
                int productType, int quantity, const std::string& zoneId, const std::string& varItem);
    std::string getIDFA();
    void pqRegisterDevice(double appId, const std::string& appKey, const std::string& tokenId);
    void pqunRegisterDevice(double appId, const std::string& appKey);
    double totalMemory();
    // Releases the extension context.
    void dispose();

private:
    Value invoke(std::string_view name, Value args = Value::array());
    // An answer of another type reads as 0, false or "".
    int intOf(const Value& v) const;
    bool boolOf(const Value& v) const;
    std::string textOf(const Value& v) const;
    // The extension reports some numbers as text; text that is no number gives NaN.
    double numberOf(const Value& v) const;
    void onStatus(const NativeExtension::Event& e);

    NativeExtension* context_ = nullptr;
    Callback<const NativeExtension::Event&> statusHandler_;
    std::map<std::string, Signal<>, std::less<>> listeners_;
};

}  // namespace dugout
