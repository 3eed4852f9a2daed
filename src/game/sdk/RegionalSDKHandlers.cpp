#include "game/sdk/RegionalSDKHandlers.h"

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/sdk/OstrelSDK.h"
#include "game/sdk/PayOrder.h"
#include "game/sdk/SdkSettings.h"
#include "net/HttpSocket.h"
#include "net/JSONUtil.h"
#include "platform/core/Log.h"

namespace dugout {
namespace {

constexpr const char* kTag = "OstrelSDKHandler";
constexpr std::int64_t kPaid = 50000462, kPayFailed = 50000463;

template <class F>
void withSdk(F&& body) {
    try {
        body(OstrelSDK::getInstance());
    } catch (const SdkError& e) {
        log::warn(kTag, "no regional SDK: {}", e.what());
    }
}

void hideOverlay() {
    if (Game::waitContainer) Game::waitContainer->hide();
}

}  // namespace

OstrelSDKHandler::OstrelSDKHandler(GameManager& gm, std::string appId, std::string& userField)
    : BaseSDKObject(gm), appId_(std::move(appId)), user_(userField), life_(std::make_shared<Object>()) {
    withSdk([this](OstrelSDK& sdk) {
        sdk.initSDK(SdkSettings::regionalSdkUrl, appId_, SdkSettings::regionalAppKey);
        // These listeners stay for the process: every login leads to the server list again.
        sdk.addEventListener(OstrelSDK::CODE_LOGIN_SUCCESS, Callback<>::bind(life_, [this] { onLoginSuccess(); }));
        sdk.addEventListener(OstrelSDK::CODE_LOGIN_FAILURE, Callback<>::bind(life_, [] { hideOverlay(); }));
        sdk.addEventListener(OstrelSDK::CODE_PAY_SUCCESS, Callback<>::bind(life_, [this] { onPayOutcome(kPaid); }));
        sdk.addEventListener(OstrelSDK::CODE_PAY_FAILURE,
                             Callback<>::bind(life_, [this] { onPayOutcome(kPayFailed); }));
    });
}

OstrelSDKHandler::~OstrelSDKHandler() {
    life_->dispose();
}

void OstrelSDKHandler::brioLogin() {
    withSdk([](OstrelSDK& sdk) { sdk.login(); });
}

void OstrelSDKHandler::logout() {
    withSdk([](OstrelSDK& sdk) { sdk.switchLoginUser(); });
}

void OstrelSDKHandler::onLoginSuccess() {
    withSdk([this](OstrelSDK& sdk) {
        user_ = sdk.getUserName();
        accessToken = sdk.getPassword();
    });
    Core::userName = user_;
    Core::passWord = accessToken;
    if (gm.selectManager) gm.selectManager->goSelect();
}

void OstrelSDKHandler::onPayOutcome(std::int64_t text) {
    hideOverlay();
    AlertRequest outcome;
    outcome.text = LanguageBag::getWords(text);
    outcome.okLabel = LanguageBag::getWords(100451);
    outcome.withCancel = true;
    outcome.cancelLabel = LanguageBag::getWords(100355);
    Dialogs::showAlert(outcome);
}

void OstrelSDKHandler::recharge(const Value& obj) {
    auto unlock = [this] {
        if (gm.word) gm.word->lockWord(false);
    };
    std::string teamId, teamName;
    if (gm.playerManager && gm.playerManager->team) {
        teamId = std::to_string(gm.playerManager->team->teamId);
        teamName = gm.playerManager->team->teamName;
    }
    // The product id is kept for the payment, not sent with the order; the latest purchase's wins.
    goodId = obj["goodId"].asString();
    std::string amount = obj.has("amt") ? obj["amt"].asString() : std::string();
    std::string url =
        Config::rootUrl + "/pay/partner/vn_get_order" +
        HttpSocket::query(
            {{"serverId", Core::serverId}, {"openId", user_}, {"teamId", teamId}, {"teamName", teamName}});
    if (obj.has("amt")) url += "&amt=" + HttpSocket::urlEncode(amount);
    std::weak_ptr<Object> alive = life_;
    bool started = PayOrder::get(
        url,
        [this, alive, unlock](const std::string& text) {
            if (alive.expired()) return;
            unlock();
            auto decoded = JSONUtil::decode(text);
            if (!decoded || !decoded.value.isObject() || decoded.value["ret"].asInt() != 0) return;
            if (Game::waitContainer) Game::waitContainer->show();
            std::string billNo = decoded.value["payId"].asString();
            withSdk([&](OstrelSDK& sdk) { sdk.pay(goodId, billNo, Core::serverId); });
        },
        [alive, unlock] {
            if (!alive.expired()) unlock();
        });
    if (!started) unlock();
}

VNAndroidSDKHandler::VNAndroidSDKHandler(GameManager& gm)
    : OstrelSDKHandler(gm, SdkSettings::regionalAppIdVN, roleId) {}
VNIOSSDKHandler::VNIOSSDKHandler(GameManager& gm) : OstrelSDKHandler(gm, SdkSettings::regionalAppIdVN, roleId) {}
THAndroidSDKHandler::THAndroidSDKHandler(GameManager& gm)
    : OstrelSDKHandler(gm, SdkSettings::regionalAppIdTH, openId) {}
THIOSSDKHandler::THIOSSDKHandler(GameManager& gm) : OstrelSDKHandler(gm, SdkSettings::regionalAppIdTH, roleId) {}

}  // namespace dugout
