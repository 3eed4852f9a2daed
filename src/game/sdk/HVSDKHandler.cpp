#include "game/sdk/HVSDKHandler.h"

#include <vector>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SystemUtil.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/set/SetView.h"
#include "game/net/NetManager.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/PayOrder.h"
#include "game/sdk/PushNotifications.h"
#include "game/sdk/SDKManger.h"
#include "game/sdk/SdkSettings.h"
#include "net/HttpSocket.h"
#include "net/JSONUtil.h"
#include "platform/app/App.h"
#include "platform/core/Log.h"
#include "platform/display/Texture.h"
#include "platform/native/Device.h"
#include "services/BreakEggService.h"

namespace dugout {
namespace {

constexpr const char* kTag = "HVSDKHandler";
constexpr int kOkText = 100451;
constexpr const char* kBrioStore = "market://search?q=brio&c=apps";
constexpr const char* kTalloStore = "market://search?q=tallo&c=apps";
constexpr const char* kShareTitle = "Verdalo";

// Runs `body` on the SDK; a missing SDK is logged and otherwise ignored.
template <class F>
void withSdk(F&& body) {
    try {
        body(HVSDK::getInstance());
    } catch (const SdkError& e) {
        log::warn(kTag, "no publisher SDK: {}", e.what());
    }
}

void toast(const std::string& text) {
    Dialogs::showToast(text);
}

void showOverlay(const std::string& text) {
    if (Game::waitContainer) Game::waitContainer->show(text);
}

void hideOverlay() {
    if (Game::waitContainer) Game::waitContainer->hide();
}

// The display layer is told that a GPU context was created: the platform's screens that the Android
// edition hands over to may have taken the game's context.
void noticeContextCreated() {
    if (Game* game = Game::instance()) game->app().contextCreated();
}

// A login prompt: the OK button opens `store` and ends the game when a store is given, else it only closes.
void loginPrompt(const std::string& text, const char* store) {
    AlertRequest prompt;
    prompt.text = text;
    prompt.okLabel = "确定";
    if (store) {
        prompt.onOk = [store] {
            device::openExternalLink(store);
            SystemUtil::closeApp();
        };
    }
    prompt.withCancel = true;
    prompt.cancelLabel = LanguageBag::getWords(100355);
    Dialogs::showAlert(prompt);
}

}  // namespace

HVSDKHandler::HVSDKHandler(GameManager& gm, int edition)
    : BaseSDKObject(gm), edition_(edition), life_(std::make_shared<Object>()) {
    onBrio_ = Callback<>::bind(life_, [this] { successBrio(); });
    onTallo_ = Callback<>::bind(life_, [this] { successTallo(); });
    onGuest_ = Callback<>::bind(life_, [this] { successGuestLogin(); });
    withSdk([&](HVSDK& sdk) {
        // The chat app's key slot carries its app id.
        sdk.init(SdkSettings::brioAppId, SdkSettings::brioAppKey, SdkSettings::talloAppId, SdkSettings::talloAppId,
                 SdkSettings::offerId, "release");
        sdk.addEventListener(HVSDK::CODE_BRIO_LOGIN_SUCCESS, onBrio_);
        sdk.addEventListener(HVSDK::CODE_LOGIN_FAIL, Callback<>::bind(life_, [this] { onLoginFail(); }));
        sdk.addEventListener(HVSDK::CODE_WAKEUP_OPEN_ID_ERROR, Callback<>::bind(life_, [this] { onWakeupMismatch(); }));
        // Each launch or reopening of the application, by a link among other ways, is told to the SDK, with
        // the link it was opened by.
        if (Game* game = Game::instance()) {
            game->app().onInvoke.add(
                Callback<const std::vector<std::string>&>::bind(life_, [](const std::vector<std::string>& args) {
                    withSdk([&](HVSDK& invoked) {
                        invoked.invokeHandler();
                        if (!args.empty()) invoked.handleOpenURL(args.front());
                    });
                }));
        }
        if (edition_ != Config::PLATFORM_HV_IOS) return;
        sdk.addEventListener(HVSDK::CODE_IAP_PAY_FINISH, Callback<>::bind(life_, [this] { onIapPaid(); }));
        sdk.addEventListener(HVSDK::CODE_IAP_DISTRIBUTE_GOODS_FINISH,
                             Callback<>::bind(life_, [this] { onIapGoodsDelivered(); }));
        for (const char* failure : {HVSDK::CODE_IAP_ORDER_FAIL, HVSDK::CODE_IAP_PAY_FAIL,
                                    HVSDK::CODE_IAP_DISTRIBUTE_GOODS_FAIL, HVSDK::CODE_IAP_ON_GET_PRODUCT_INFO_FAILE}) {
            sdk.addEventListener(failure, Callback<>::bind(life_, [this] { onIapFailed(); }));
        }
        for (const char* ticket : {HVSDK::CODE_ON_NETWORK_ERROR, HVSDK::CODE_ON_LOGIN_EXPIRY}) {
            sdk.addEventListener(ticket, Callback<>::bind(life_, [this] { onTicketInvalid(); }));
        }
        sdk.addEventListener(HVSDK::CODE_GUEST_LOGIN_SUCCESS, onGuest_);
        pushNotifications = std::make_shared<PushNotifications>();
    });
}

HVSDKHandler::~HVSDKHandler() {
    life_->dispose();
}

bool HVSDKHandler::isGustUser() {
    try {
        return HVSDK::getInstance().getLoginRecord() == HVSDK::EPlatform_GUEST;
    } catch (const SdkError&) {
        return false;
    }
}

void HVSDKHandler::startLogin(int record, const char* code, const Callback<>& listener, bool notifyDisplay,
                              void (HVSDK::*login)()) {
    withSdk([&](HVSDK& sdk) {
        if (sdk.getLoginRecord() == record && sdk.getEflag() == HVSDK::eFlag_Succ) return;  // already in
        if (notifyDisplay && edition_ == Config::PLATFORM_HV_AND) noticeContextCreated();
        if (!sdk.hasEventListener(code)) sdk.addEventListener(code, listener);
        (sdk.*login)();
    });
}

void HVSDKHandler::brioLogin() {
    startLogin(HVSDK::EPlatform_Brio, HVSDK::CODE_BRIO_LOGIN_SUCCESS, onBrio_, true, &HVSDK::brioLogin);
}

void HVSDKHandler::talloLogin() {
    startLogin(HVSDK::EPlatform_Tallo, HVSDK::CODE_TALLO_LOGIN_SUCCESS, onTallo_, true, &HVSDK::talloLogin);
}

void HVSDKHandler::guestLogin() {
    startLogin(HVSDK::EPlatform_GUEST, HVSDK::CODE_GUEST_LOGIN_SUCCESS, onGuest_, false, &HVSDK::guestLogin);
}

void HVSDKHandler::logout() {
    withSdk([](HVSDK& sdk) { sdk.logout(); });
}

bool HVSDKHandler::isTalloInstalled() const {
    try {
        return HVSDK::getInstance().isPlatformInstalled(HVSDK::EPlatform_Tallo);
    } catch (const SdkError&) {
        return false;
    }
}

bool HVSDKHandler::isBrioLogin() const {
    try {
        return HVSDK::getInstance().getLoginRecord() == HVSDK::EPlatform_Brio;
    } catch (const SdkError&) {
        return false;
    }
}

bool HVSDKHandler::isTalloLogin() const {
    try {
        return HVSDK::getInstance().getLoginRecord() == HVSDK::EPlatform_Tallo;
    } catch (const SdkError&) {
        return false;
    }
}

void HVSDKHandler::takeTokens(HVSDK& sdk) {
    openId = sdk.getOpenId();
    accessToken = sdk.getAccessToken();
    Core::userName = openId;
    Core::passWord = accessToken;
}

void HVSDKHandler::successBrio() {
    successHalvanePlatform("brio", onBrio_, HVSDK::CODE_BRIO_LOGIN_SUCCESS);
}

void HVSDKHandler::successTallo() {
    successHalvanePlatform("tallo", onTallo_, HVSDK::CODE_TALLO_LOGIN_SUCCESS);
}

void HVSDKHandler::successHalvanePlatform(const char* type, const Callback<>& self, const char* code) {
    withSdk([&](HVSDK& sdk) {
        // One success a login start: the next start listens again.
        sdk.removeEventListener(code, self);
        takeTokens(sdk);
    });
    if (!Core::ShakeBindingStatus) {
        if (gm.selectManager) gm.selectManager->goSelect();
        return;
    }
    Core::ShakeBindingStatus = false;
    Core::CutToGuestLogin = true;
    if (!NetManager::breakEggService) {
        guessError(nullptr);
        return;
    }
    NetManager::breakEggService->guestBingFunc(
        Value::object({{"type", type}, {"openid", openId}, {"accessToken", accessToken}}),
        ServiceManager::Reply::bind(
            life_,
            [this](const Value&) {
                withSdk([](HVSDK& sdk) { sdk.guestReset(); });
                Core::CutToGuestLogin = false;
                toast("账号绑定成功！");
                if (!gm.viewManager) return;
                gm.viewManager->openView(UIType::SET_VIEW);
                if (auto set = std::dynamic_pointer_cast<SetView>(gm.viewManager->getView(UIType::SET_VIEW)))
                    set->updateShow();
            }),
        ServiceManager::Reply::bind(life_, [this](const Value& reply) { guessError(&reply); }));
}

void HVSDKHandler::successGuestLogin() {
    withSdk([&](HVSDK& sdk) {
        sdk.removeEventListener(HVSDK::CODE_GUEST_LOGIN_SUCCESS, onGuest_);
        takeTokens(sdk);
    });
    if (Core::CutToGuestLogin) {
        // A binding was undone: back to the settings, still playing as the guest.
        Core::CutToGuestLogin = false;
        Core::ShakeBindingStatus = false;
        if (gm.viewManager) gm.viewManager->openView(UIType::SET_VIEW);
        return;
    }
    if (gm.selectManager) gm.selectManager->goSelect();
}

void HVSDKHandler::onLoginFail() {
    int flag = 0;
    withSdk([&](HVSDK& sdk) { flag = sdk.getEflag(); });
    switch (flag) {
        // A messaging app too old for the login's interface must be upgraded; a network error is only
        // worth a retry.
        case HVSDK::eFlag_BRIO_NotSupportApi:
            loginPrompt("你的brio版本较低，请升级您的brio后再次尝试登陆!", kBrioStore);
            break;
        case HVSDK::eFlag_BRIO_NotInstall: loginPrompt("需要安装手机Brio才能进行游戏！", kBrioStore); break;
        case HVSDK::eFlag_TL_NotInstall: loginPrompt("需要安装Tallo才能进行游戏！", kTalloStore); break;
        case HVSDK::eFlag_TL_NotSupportApi:
            loginPrompt("你的Tallo版本较低，请升级您的Tallo后再次尝试登陆!", kTalloStore);
            break;
        case HVSDK::eFlag_TL_UserCancel: loginPrompt("用户取消Tallo授权，请重新授权!", nullptr); break;
        case HVSDK::eFlag_TL_UserDeny: loginPrompt("用户拒绝Tallo授权，请获取授权!", nullptr); break;
        case HVSDK::eFlag_TL_LoginFail: loginPrompt("Tallo授权失败，请获取授权!", nullptr); break;
        default: toast("登录失败，请重新登录！"); break;
    }
    hideOverlay();
    afterFailedBinding();
}

void HVSDKHandler::afterFailedBinding() {
    if (!Core::ShakeBindingStatus) return;
    Core::ShakeBindingStatus = false;
    Core::CutToGuestLogin = true;
    guessError(nullptr);
}

void HVSDKHandler::onWakeupMismatch() {
    auto switchAccount = [this] {
        try {
            if (NetManager::serviceManager) NetManager::serviceManager->close();
            NetManager::closeServer();
            if (gm.sdkManger) gm.sdkManger->logout();
        } catch (const std::exception& e) {
            log::warn(kTag, "switching the account: {}", e.what());
        }
    };
    if (edition_ == Config::PLATFORM_HV_IOS) {
        AlertRequest ask;
        ask.text = "登录Brio的帐号与游戏登录的Brio帐号不一到致，是否继续游戏？";
        ask.okLabel = "继续游戏";
        ask.withCancel = true;
        ask.cancelLabel = "更换帐号";
        ask.onCancel = switchAccount;
        Dialogs::showAlert(ask);
    } else {
        switchAccount();
    }
    afterFailedBinding();
}

void HVSDKHandler::guessError(const Value* reply) {
    if (reply) NetManager::globalExceptionHandler(*reply);
    logout();
    guestLogin();
}

void HVSDKHandler::recharge(const Value& obj) {
    if (edition_ == Config::PLATFORM_HV_IOS)
        iosRecharge(obj);
    else
        androidRecharge();
}

void HVSDKHandler::iosRecharge(const Value& offer) {
    if (!offer.isObject() || !offer.has("productID")) return;
    bool started = false;
    try {
        HVSDK& sdk = HVSDK::getInstance();
        // The early refusals stop before anything has started: they raise no end of purchase.
        if (!sdk.isSupprotIapPay()) {
            toast("请检查IAP支付是否开启！");
            return;
        }
        if (Config::debug) sdk.enableIapLog();
        std::string openKey, sessionId, sessionType;
        switch (sdk.getLoginRecord()) {
            case HVSDK::EPlatform_GUEST:
                openKey = sdk.getAccessToken();
                sessionId = "ct_bseamh";
                sessionType = "ey_newct";
                break;
            case HVSDK::EPlatform_Brio:
                openKey = sdk.getPayToken();
                sessionId = "openid";
                sessionType = "io_zxesath";
                break;
            case HVSDK::EPlatform_Tallo:
                openKey = sdk.getAccessToken();
                sessionId = "talloid";
                sessionType = "zt_actoken";
                break;
            default: break;
        }
        if (openKey.empty()) {
            toast("登录平台出错！");
            return;
        }
        showOverlay("检测支付环境");
        started = true;
        std::string pf = sdk.getPf(), pfKey = sdk.getPfKey();
        sdk.iapRegisterPay(SdkSettings::iapOfferId, openId, openKey, sessionId, sessionType, pf, pfKey);
        sdk.setIapEnvirenment(Config::debug ? "test" : "release");
        std::string zone = Core::serverId.size() > 20 ? Core::serverId.substr(20) : std::string();
        sdk.iapPay(SdkSettings::iapOfferId, openId, openKey, sessionId, sessionType, offer["fk"].asString(),
                   offer["productID"].asString(), pf, pfKey, true, 0, 1, zone, offer["itemStr"].asString());
    } catch (const SdkError& e) {
        hideOverlay();
        toast("登录平台出错！");
        // Only a purchase that had begun ends with a failure; a refusal before that raises nothing.
        if (started) EventDrive::doEvent(rechargeOver, 0);
        log::warn(kTag, "no purchase: {}", e.what());
    }
}

void HVSDKHandler::onIapPaid() {
    EventDrive::doEvent(rechargeOver, 1);
    toast("充值成功！");
}

void HVSDKHandler::onIapGoodsDelivered() {
    hideOverlay();
}

void HVSDKHandler::onIapFailed() {
    hideOverlay();
    toast(kRechargeFailed);
    EventDrive::doEvent(rechargeOver, 0);
}

void HVSDKHandler::onTicketInvalid() {
    // The purchase ends here too: the overlay never outlives it.
    hideOverlay();
    EventDrive::doEvent(rechargeOver, 0);
    ticketAlert();
}

void HVSDKHandler::ticketAlert() {
    AlertRequest expired;
    expired.text = kTicketInvalid;
    expired.okLabel = LanguageBag::getWords(kOkText);
    expired.onOk = [] {
        try {
            HVSDK::getInstance().logout();
        } catch (const SdkError&) {
        }
        NetManager::closeServer();
    };
    Dialogs::showAlert(expired);
}

void HVSDKHandler::androidRecharge() {
    auto unlock = [this] {
        hideOverlay();
        if (gm.word) gm.word->lockWord(false);
    };
    std::string payToken, pf, pfKey;
    try {
        HVSDK& sdk = HVSDK::getInstance();
        payToken = sdk.getPayToken();
        pf = sdk.getPf();
        pfKey = sdk.getPfKey();
    } catch (const SdkError& e) {
        log::warn(kTag, "no purchase: {}", e.what());
        unlock();
        return;
    }
    showOverlay("检测支付环境");
    std::string teamId, teamName;
    if (gm.playerManager && gm.playerManager->team) {
        teamId = std::to_string(gm.playerManager->team->teamId);
        teamName = gm.playerManager->team->teamName;
    }
    std::string url = Config::payBaseUrl + "/pay/partner/halvane_buy_goods" +
                      HttpSocket::query({{"serverId", Core::serverId},
                                         {"openid", openId},
                                         {"openkey", accessToken},
                                         {"pf", pf},
                                         {"goodsnum", "6"},
                                         {"zoneid", "1"},
                                         {"pay_token", payToken},
                                         {"pfkey", pfKey},
                                         {"teamId", teamId},
                                         {"teamName", teamName}});
    std::weak_ptr<Object> alive = life_;
    bool started = PayOrder::get(
        url,
        [this, alive, unlock, payToken, pf, pfKey](const std::string& text) {
            if (alive.expired()) return;
            unlock();
            auto decoded = JSONUtil::decode(text);
            if (!decoded || !decoded.value.isObject()) return;  // nothing readable: the purchase ends quietly
            const Value& answer = decoded.value;
            if (answer["ret"].asInt() != 0) {
                EventDrive::doEvent(rechargeOver, 0);
                ticketAlert();
                return;
            }
            withSdk([&](HVSDK& sdk) {
                sdk.saveGoods(openId, payToken, "openid", "io_zxesath", "1", pf, pfKey, answer["url_params"].asString(),
                              "moneyicon.png");
            });
        },
        [alive, unlock] {
            if (alive.expired()) return;
            unlock();
            toast(kRechargeFailed);
            EventDrive::doEvent(rechargeOver, 0);
        });
    if (!started) unlock();
}

void HVSDKHandler::share(const Value& obj, std::shared_ptr<Texture> mask) {
    int type = obj.isNull() ? 1 : static_cast<int>(obj.asInt());
    std::string path =
        SystemUtil::drawToBitmapData("shareImage", mask && mask->base() ? &mask->base()->pixels() : nullptr);
    sharePath(type, path);
}

void HVSDKHandler::sharePath(int type, const std::string& path) {
    withSdk([&](HVSDK& sdk) {
        if (type == 1 || type == 2) {
            if (path.empty()) {
                toast(kShareFailed);
                return;
            }
            if (edition_ == Config::PLATFORM_HV_AND) noticeContextCreated();
            sdk.sendToBrioWithPhoto(type, path);
            return;
        }
        if (!sdk.isPlatformInstalled(HVSDK::EPlatform_Tallo)) {
            AlertRequest missing;
            missing.text = "你没有安装Tallo，还不能使用该功能";
            missing.okLabel = "继续游戏";
            missing.withCancel = true;
            missing.cancelLabel = "安装Tallo";
            missing.onCancel = [] { device::openExternalLink("market://search?q=Tallo&c=apps"); };
            Dialogs::showAlert(missing);
            return;
        }
        if (type != 3 && type != 4) return;
        if (path.empty()) {
            toast(kShareFailed);
            return;
        }
        if (edition_ == Config::PLATFORM_HV_AND) noticeContextCreated();
        if (type == 3)
            sdk.sendToTallo(kShareTitle, kShareTitle, kShareTitle, path);
        else
            sdk.shareToTallo(kShareTitle, path);
    });
}

}  // namespace dugout
