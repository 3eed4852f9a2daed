#include "game/sdk/SimulatedPublisherExtension.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "game/sdk/HVSDK.h"
#include "platform/io/Files.h"

namespace dugout {

SimulatedPublisherExtension::SimulatedPublisherExtension() : NativeExtension(HVSDK::EXTENSION_ID) {}

void SimulatedPublisherExtension::loginAs(int record, const char* successCode) {
    if (failLoginWith != 0 && failLoginsLeft != 0) {
        if (failLoginsLeft > 0) --failLoginsLeft;
        eflag_ = failLoginWith;
        post(HVSDK::CODE_LOGIN_FAIL);
        return;
    }
    ++serial_;
    eflag_ = HVSDK::eFlag_Succ;
    loginRecord = record;
    const char* kind = record == HVSDK::EPlatform_GUEST ? "guest" : record == HVSDK::EPlatform_Tallo ? "tallo" : "brio";
    openId_ = std::string(kind) + "-" + std::to_string(serial_);
    accessToken_ = "access-" + openId_;
    payToken_ = "pay-" + openId_;
    post(successCode);
}

void SimulatedPublisherExtension::pay(const Value& order) {
    if (!failPurchaseWith.empty()) {
        post(failPurchaseWith);
        return;
    }
    if (confirmPurchase) confirmPurchase(order);
    post(HVSDK::CODE_IAP_PAY_FINISH);
    post(HVSDK::CODE_IAP_DISTRIBUTE_GOODS_FINISH);
}

Value SimulatedPublisherExtension::call(std::string_view name, const Value& args) {
    calls.push_back(Value::array({std::string(name), args}));
    const std::string n(name);
    if (n == "init") {
        initArgs = args;
    } else if (n == "brioLogin") {
        loginAs(HVSDK::EPlatform_Brio, HVSDK::CODE_BRIO_LOGIN_SUCCESS);
    } else if (n == "talloLogin") {
        if (!talloInstalled) {
            eflag_ = HVSDK::eFlag_TL_NotInstall;
            post(HVSDK::CODE_LOGIN_FAIL);
        } else {
            loginAs(HVSDK::EPlatform_Tallo, HVSDK::CODE_TALLO_LOGIN_SUCCESS);
        }
    } else if (n == "guestLogin") {
        loginAs(HVSDK::EPlatform_GUEST, HVSDK::CODE_GUEST_LOGIN_SUCCESS);
    } else if (n == "logout") {
        loginRecord = HVSDK::EPlatform_None;
        openId_.clear();
        accessToken_.clear();
        payToken_.clear();
    } else if (n == "guestReset") {
        if (loginRecord == HVSDK::EPlatform_GUEST) loginRecord = HVSDK::EPlatform_None;
    } else if (n == "getEflag") {
        return eflag_;
    } else if (n == "getLoginRecord" || n == "getLoginRecordPlatform") {
        return loginRecord;
    } else if (n == "getLoginRecordFlag") {
        return eflag_;
    } else if (n == "getOpenId") {
        return openId_;
    } else if (n == "getAccessToken") {
        return accessToken_;
    } else if (n == "getRefreshToken") {
        return accessToken_.empty() ? std::string() : "refresh-" + openId_;
    } else if (n == "getPayToken") {
        return payToken_;
    } else if (n == "getPf") {
        return std::string("desktop");
    } else if (n == "getPfKey") {
        return std::string("pfkey-desktop");
    } else if (n == "isPlatformInstalled") {
        return args[0].asInt() == 1 ? talloInstalled : brioInstalled;
    } else if (n == "sendToTallo" || n == "shareToTallo" || n == "sendToBrio" || n == "sendToBrioWithPhoto") {
        shares.push_back(Value::array({n, args}));
        post(HVSDK::CODE_SHARE_SUCCESS);
    } else if (n == "downloadApk") {
        downloadedTo = args[1].asString();
        progress_ = 0;
        downloading_ = true;
        if (failDownload) {
            downloading_ = false;
            post(HVSDK::CODE_DOWNLOAD_APK_ERROR);
        }
    } else if (n == "cancelDownloadApk") {
        downloading_ = false;
    } else if (n == "getProgress") {
        if (downloading_) {
            progress_ = std::min(100, progress_ + std::max(0, progressStep));
            if (progress_ >= 100) {
                downloading_ = false;
                if (!packageBytes.empty()) {
                    std::error_code ec;
                    std::filesystem::create_directories(std::filesystem::path(downloadedTo).parent_path(), ec);
                    files::write(downloadedTo, packageBytes);
                    if (!packageSignature.empty()) files::write(downloadedTo + ".sig", packageSignature);
                }
            }
        }
        return std::to_string(progress_);
    } else if (n == "getApkFileLength") {
        return std::string(downloading_ || progress_ > 0 ? "52428800" : "0");
    } else if (n == "installApk") {
        // Nothing is installed on a desktop; the answer says whether an installer would have started.
        installed = installStarts && progress_ >= 100;
        return installed;
    } else if (n == "isSupprotIapPay") {
        return iapSupported;
    } else if (n == "iapPay") {
        // The store names its own transaction, unique across runs; the provider tells the pay server the
        // account and the product.
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        pay(Value::object({{"orderId", "iap-" + std::to_string(micros) + "-" + std::to_string(++purchases_)},
                           {"openId", args[1]},
                           {"payItem", args[5]},
                           {"productId", args[6]},
                           {"quantity", args[11]},
                           {"zoneId", args[12]},
                           {"varItem", args[13]},
                           {"channel", "iap"}}));
    } else if (n == "saveGoods") {
        // The pay server's order comes back as the goods' token; the provider confirms that order.
        pay(Value::object({{"orderId", args[7]},
                           {"openId", args[0]},
                           {"zoneId", args[4]},
                           {"tokenUrl", args[7]},
                           {"channel", "android"}}));
    } else if (n == "pqRegisterDevice") {
        pushRegistration = args;
    } else if (n == "pqunRegisterDevice") {
        pushRegistration = Value();
    } else if (n == "getIDFA") {
        return std::string("00000000-0000-0000-0000-000000000000");
    } else if (n == "totalMemory") {
        return memoryMb;
    } else if (n == "getAndroidPayResultCode" || n == "getAndroidPayChannel" || n == "getAndroidPayState" ||
               n == "getAndroidPayProviderState") {
        return -1;
    } else if (n == "getAndroidPaySaveNum") {
        return 0;
    } else if (n == "getAndroidPayResultMsg" || n == "getAndroidPayExtendInfo") {
        return std::string();
    }
    return {};
}

}  // namespace dugout
