#include "game/sdk/HVSDK.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace dugout {

namespace {

NativeExtensions* gExtensions = nullptr;
// The context is shared by the class: at most one per process.
NativeExtension* gContext = nullptr;
std::unique_ptr<HVSDK> gInstance;

}  // namespace

void HVSDK::useExtensions(NativeExtensions* extensions) {
    gExtensions = extensions;
}

HVSDK& HVSDK::getInstance() {
    if (!gInstance) gInstance = std::make_unique<HVSDK>();  // throws when the extension is absent
    return *gInstance;
}

void HVSDK::reset() {
    gInstance.reset();
    gContext = nullptr;
}

HVSDK::HVSDK() {
    if (gContext) throw SdkError(1000, "This is a singleton. Use instance property instead.");
    NativeExtension* found = gExtensions ? gExtensions->find(EXTENSION_ID) : nullptr;
    if (!found) throw SdkError(0, std::string("the native extension ") + EXTENSION_ID + " is not present");
    gContext = found;
    context_ = found;
    // The instance outlives its subscription: dispose() removes it.
    statusHandler_ =
        Callback<const NativeExtension::Event&>::unowned([this](const NativeExtension::Event& e) { onStatus(e); });
    context_->events.add(statusHandler_);
}

HVSDK::~HVSDK() {
    dispose();
}

void HVSDK::dispose() {
    if (!context_) return;
    context_->events.remove(statusHandler_);
    if (gContext == context_) gContext = nullptr;
    context_ = nullptr;
}

void HVSDK::onStatus(const NativeExtension::Event& e) {
    // Any code is raised, also one no listener knows.
    auto it = listeners_.find(e.code);
    if (it != listeners_.end()) it->second.emit();
}

void HVSDK::addEventListener(const std::string& type, const Callback<>& listener) {
    listeners_[type].add(listener);
}

void HVSDK::removeEventListener(const std::string& type, const Callback<>& listener) {
    auto it = listeners_.find(type);
    if (it != listeners_.end()) it->second.remove(listener);
}

bool HVSDK::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

Value HVSDK::invoke(std::string_view name, Value args) {
    if (!context_) return {};
    return context_->call(name, args);
}

int HVSDK::intOf(const Value& v) const {
    return v.isNumber() ? v.asInt() : 0;
}

bool HVSDK::boolOf(const Value& v) const {
    return v.isBool() && v.asBool();
}

std::string HVSDK::textOf(const Value& v) const {
    return v.isString() ? v.asString() : std::string();
}

double HVSDK::numberOf(const Value& v) const {
    if (v.isNumber()) return v.asNumber();
    const std::string& s = v.stringRef();
    auto first = std::find_if_not(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
    auto last = std::find_if_not(s.rbegin(), s.rend(), [](unsigned char c) { return std::isspace(c); }).base();
    if (first >= last) return std::numeric_limits<double>::quiet_NaN();
    double out = 0;
    auto [end, ec] = std::from_chars(&*first, &*first + (last - first), out);
    if (ec != std::errc() || end != &*first + (last - first)) return std::numeric_limits<double>::quiet_NaN();
    return out;
}

void HVSDK::init(const std::string& brioAppId, const std::string& brioAppKey, const std::string& tlAppId,
                 const std::string& tlAppKey, const std::string& offerId, const std::string& env) {
    invoke("init", Value::array({brioAppId, brioAppKey, tlAppId, tlAppKey, offerId, env}));
}
void HVSDK::invokeHandler() {
    invoke("invokeHandler");
}
double HVSDK::getApkFileLength() {
    return numberOf(invoke("getApkFileLength"));
}
void HVSDK::downloadApk(const std::string& apkUrl, const std::string& savePath) {
    invoke("downloadApk", Value::array({apkUrl, savePath}));
}
void HVSDK::cancelDownloadApk() {
    invoke("cancelDownloadApk");
}
bool HVSDK::installApk() {
    return boolOf(invoke("installApk"));
}
double HVSDK::getProgress() {
    return numberOf(invoke("getProgress"));
}
void HVSDK::talloLogin() {
    invoke("talloLogin");
}
void HVSDK::sendToTallo(const std::string& title, const std::string& desc, const std::string& mediaTagName,
                        const std::string& thumbImgData) {
    invoke("sendToTallo", Value::array({title, desc, mediaTagName, thumbImgData}));
}
void HVSDK::shareToTallo(const std::string& mediaTagName, const std::string& thumbImgData) {
    invoke("shareToTallo", Value::array({mediaTagName, thumbImgData}));
}
void HVSDK::sendToBrio(int scene, const std::string& title, const std::string& desc, const std::string& url,
                       const std::string& imgUrl, int imgUrlLen) {
    invoke("sendToBrio", Value::array({scene, title, desc, url, imgUrl, imgUrlLen}));
}
void HVSDK::sendToBrioWithPhoto(int scene, const std::string& imgFilePath) {
    invoke("sendToBrioWithPhoto", Value::array({scene, imgFilePath}));
}
void HVSDK::refreshTLToken() {
    invoke("refreshTLToken");
}
void HVSDK::brioLogin() {
    invoke("brioLogin");
}
bool HVSDK::isPlatformInstalled(int platform) {
    return boolOf(invoke("isPlatformInstalled", Value::array({platform})));
}
void HVSDK::logout() {
    invoke("logout");
}
void HVSDK::guestLogin() {
    invoke("guestLogin");
}
void HVSDK::guestReset() {
    invoke("guestReset");
}
void HVSDK::handleOpenURL(const std::string& url) {
    invoke("handleOpenURL", Value::array({url}));
}
int HVSDK::getEflag() {
    return intOf(invoke("getEflag"));
}
std::string HVSDK::getOpenId() {
    return textOf(invoke("getOpenId"));
}
std::string HVSDK::getRefreshToken() {
    return textOf(invoke("getRefreshToken"));
}
std::string HVSDK::getAccessToken() {
    return textOf(invoke("getAccessToken"));
}
std::string HVSDK::getPayToken() {
    return textOf(invoke("getPayToken"));
}
int HVSDK::getLoginRecordPlatform() {
    return intOf(invoke("getLoginRecordPlatform"));
}
int HVSDK::getLoginRecord() {
    return intOf(invoke("getLoginRecord"));
}
int HVSDK::getLoginRecordFlag() {
    return intOf(invoke("getLoginRecordFlag"));
}
std::string HVSDK::getPf() {
    return textOf(invoke("getPf"));
}
std::string HVSDK::getPfKey() {
    return textOf(invoke("getPfKey"));
}
void HVSDK::saveGameCoinsWithoutNum(const std::string& openId, const std::string& payToken,
                                    const std::string& sessionId, const std::string& sessionType,
                                    const std::string& zoneId, const std::string& pf, const std::string& pfKey,
                                    const std::string& acctType, const std::string& imagePath) {
    invoke("saveGameCoinsWithoutNum",
           Value::array({openId, payToken, sessionId, sessionType, zoneId, pf, pfKey, acctType, imagePath}));
}
void HVSDK::saveGameCoinsWithNum(const std::string& openId, const std::string& payToken, const std::string& sessionId,
                                 const std::string& sessionType, const std::string& zoneId, const std::string& pf,
                                 const std::string& pfKey, const std::string& acctType, const std::string& saveValue,
                                 bool isCanChange, const std::string& imagePath) {
    invoke("saveGameCoinsWithNum", Value::array({openId, payToken, sessionId, sessionType, zoneId, pf, pfKey, acctType,
                                                 saveValue, isCanChange, imagePath}));
}
void HVSDK::saveGoods(const std::string& openId, const std::string& payToken, const std::string& sessionId,
                      const std::string& sessionType, const std::string& zoneId, const std::string& pf,
                      const std::string& pfKey, const std::string& tokenUrl, const std::string& imagePath) {
    invoke("saveGoods",
           Value::array({openId, payToken, sessionId, sessionType, zoneId, pf, pfKey, tokenUrl, imagePath}));
}
int HVSDK::getAndroidPayResultCode() {
    return intOf(invoke("getAndroidPayResultCode"));
}
int HVSDK::getAndroidPayChannel() {
    return intOf(invoke("getAndroidPayChannel"));
}
int HVSDK::getAndroidPayState() {
    return intOf(invoke("getAndroidPayState"));
}
int HVSDK::getAndroidPayProviderState() {
    return intOf(invoke("getAndroidPayProviderState"));
}
int HVSDK::getAndroidPaySaveNum() {
    return intOf(invoke("getAndroidPaySaveNum"));
}
std::string HVSDK::getAndroidPayResultMsg() {
    return textOf(invoke("getAndroidPayResultMsg"));
}
std::string HVSDK::getAndroidPayExtendInfo() {
    return textOf(invoke("getAndroidPayExtendInfo"));
}
bool HVSDK::isSupprotIapPay() {
    return boolOf(invoke("isSupprotIapPay"));
}
void HVSDK::iapRegisterPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                           const std::string& sessionId, const std::string& sessionType, const std::string& pf,
                           const std::string& pfKey) {
    invoke("iapRegisterPay", Value::array({offerId, openId, openKey, sessionId, sessionType, pf, pfKey}));
}
void HVSDK::enableIapLog() {
    invoke("enableIapLog");
}
void HVSDK::setIapEnvirenment(const std::string& env) {
    invoke("setIapEnvirenment", Value::array({env}));
}
void HVSDK::iapPay(const std::string& offerId, const std::string& openId, const std::string& openKey,
                   const std::string& sessionId, const std::string& sessionType, const std::string& payItem,
                   const std::string& productId, const std::string& pf, const std::string& pfKey,
                   bool isDepositGameCoin, int productType, int quantity, const std::string& zoneId,
                   const std::string& varItem) {
    invoke("iapPay", Value::array({offerId, openId, openKey, sessionId, sessionType, payItem, productId, pf, pfKey,
                                   isDepositGameCoin, productType, quantity, zoneId, varItem}));
}
std::string HVSDK::getIDFA() {
    return textOf(invoke("getIDFA"));
}
void HVSDK::pqRegisterDevice(double appId, const std::string& appKey, const std::string& tokenId) {
    std::string lower = tokenId;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    invoke("pqRegisterDevice", Value::array({appId, appKey, lower}));
}
void HVSDK::pqunRegisterDevice(double appId, const std::string& appKey) {
    invoke("pqunRegisterDevice", Value::array({appId, appKey}));
}
double HVSDK::totalMemory() {
    // A number, unlike the download figures: an answer of another type reads as 0.
    const Value answer = invoke("totalMemory");
    return answer.isNumber() ? answer.asNumber() : 0;
}

}  // namespace dugout
