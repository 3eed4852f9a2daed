#include "game/sdk/SDKManger.h"

#include <filesystem>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/sdk/HVSDK.h"
#include "game/sdk/HVSDKHandler.h"
#include "game/sdk/RegionalSDKHandlers.h"
#include "game/sdk/SdkSettings.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/native/Device.h"

namespace dugout {

namespace {

constexpr int kRechargeActivity = 107;  // the server's switch for payments
constexpr int kOkText = 100451;
// What a control says on an edition that has no provider for it, rather than do nothing.
constexpr const char* kNoRecharge = "此版本暂不能充值";
constexpr const char* kNoShare = "此版本暂不能分享";
constexpr const char* kNoInvite = "此版本暂不能邀请好友";
constexpr const char* kNoMembership = "此版本暂不能开通会员";
constexpr const char* kInviteTitle = "Verdalo";
constexpr const char* kInviteText = "同台竞技？来和我分享这胜利的喜悦！";
constexpr const char* kChatIcon = "/icon/icon58.png";

// A file of the application as the device's own path.
std::string nativePath(const char* file) {
    return (std::filesystem::current_path() / (file + 1)).string();
}

bool publisher(int edition) {
    return edition == Config::PLATFORM_HV_AND || edition == Config::PLATFORM_HV_IOS;
}

}  // namespace

std::unique_ptr<BaseSDKObject> SDKManger::editionHandler(int edition, GameManager& gm) {
    switch (edition) {
        case Config::PLATFORM_HV_AND:
        case Config::PLATFORM_HV_IOS: return std::make_unique<HVSDKHandler>(gm, edition);
        case Config::PLATFORM_OSTREL_VN_AND: return std::make_unique<VNAndroidSDKHandler>(gm);
        case Config::PLATFORM_OSTREL_VN_IOS: return std::make_unique<VNIOSSDKHandler>(gm);
        case Config::PLATFORM_OSTREL_TH_AND: return std::make_unique<THAndroidSDKHandler>(gm);
        case Config::PLATFORM_OSTREL_TH_IOS: return std::make_unique<THIOSSDKHandler>(gm);
        default: return nullptr;
    }
}

SDKManger::SDKManger() {
    if (Config::PLATFORM_ID != 0)
        sdkObject_ = makeHandler ? makeHandler(Config::PLATFORM_ID, gm) : editionHandler(Config::PLATFORM_ID, gm);
    if (Config::PLATFORM_ID != 0 && !sdkObject_)
        log::error("SDKManger", "edition {} has no platform handler in this build", Config::PLATFORM_ID);
    loadImage = [](const std::string& url, std::function<void(std::shared_ptr<Texture>)> done) {
        auto& assets = AssetManager::main();
        std::string name = AssetManager::nameOf(url);
        if (!assets.findTexture(name)) {
            assets.enqueue(url);
            assets.loadQueueNow();
        }
        done(assets.findTexture(name));
    };
}

bool SDKManger::isRegional(int edition) {
    return edition == Config::PLATFORM_OSTREL_VN_AND || edition == Config::PLATFORM_OSTREL_VN_IOS ||
           edition == Config::PLATFORM_OSTREL_TH_AND || edition == Config::PLATFORM_OSTREL_TH_IOS;
}

bool SDKManger::isIosOffer(const Value& obj) {
    return obj.isObject() && obj.has("productID");
}

void SDKManger::openView(int id, bool closeOther) const {
    if (gm.viewManager) gm.viewManager->openView(id, closeOther);
}

void SDKManger::lockStage(bool value) const {
    if (gm.word) gm.word->lockWord(value);
}

// Every login first logs the handler out, so that the SDK starts from no account.
void SDKManger::brioLogin() {
    if (!sdkObject_) return;
    sdkObject_->logout();
    sdkObject_->brioLogin();
}

void SDKManger::talloLogin() {
    if (!sdkObject_) return;
    sdkObject_->logout();
    sdkObject_->talloLogin();
}

void SDKManger::loginByBinding(int index) {
    if (!sdkObject_) return;
    sdkObject_->logout();
    if (index == 1)
        sdkObject_->brioLogin();
    else
        sdkObject_->talloLogin();
}

void SDKManger::guestLogin() {
    if (!sdkObject_) return;
    sdkObject_->logout();
    sdkObject_->guestLogin();
}

void SDKManger::logout() {
    if (sdkObject_) sdkObject_->logout();
}

bool SDKManger::isTalloInstalled() const {
    return sdkObject_ && sdkObject_->isTalloInstalled();
}

bool SDKManger::isBrioLogin() const {
    return sdkObject_ && sdkObject_->isBrioLogin();
}

bool SDKManger::isTalloLogin() const {
    return sdkObject_ && sdkObject_->isTalloLogin();
}

bool SDKManger::isBrioPlatform() const {
    try {
        return HVSDK::getInstance().getLoginRecord() == HVSDK::EPlatform_Brio;
    } catch (const SdkError&) {
        return false;
    }
}

bool SDKManger::isTalloPlatform() const {
    try {
        return HVSDK::getInstance().getLoginRecord() == HVSDK::EPlatform_Tallo;
    } catch (const SdkError&) {
        return false;
    }
}

void SDKManger::recharge(const Value& obj) {
    if (!ActivityConfigCofObj::isOpenById(kRechargeActivity)) {
        AlertRequest closed;
        closed.text = "此功能暂未开放";
        closed.okLabel = LanguageBag::getWords(kOkText);
        Dialogs::showAlert(closed);
        return;
    }
    int edition = Config::PLATFORM_ID;
    if (isRegional(edition)) {
        if (obj.isNull()) {
            openView(UIType::RECHARGE_VIEW);
        } else if (sdkObject_) {
            // The handler gives touches back when its order request ends.
            lockStage(true);
            sdkObject_->recharge(obj);
        }
    } else if (edition == Config::PLATFORM_HV_AND) {
        if (obj.asBool() || obj.isObject()) {
            if (!sdkObject_) return;
            lockStage(true);
            sdkObject_->recharge();
        } else {
            openView(UIType::FIRSTCHARGE_VIEW);
        }
    } else if (edition == Config::PLATFORM_HV_IOS) {
        if (isIosOffer(obj) && sdkObject_)
            sdkObject_->recharge(obj);
        else
            openView(UIType::IOS_RECHARGE_VIEW);
    } else {
        // An edition without a payment provider cannot sell coupons: the button says so rather than do
        // nothing.
        Dialogs::showToast(kNoRecharge);
    }
}

void SDKManger::share(bool showSelect, int type, bool isShowModle) {
    if (!notGuestState()) return;
    if (showSelect) {
        shareSelectShowModle = isShowModle;
        openView(UIType::BRIO_SHARE_SELECT, false);
        return;
    }
    if (!publisher(Config::PLATFORM_ID) || !sdkObject_) {
        Dialogs::showToast(kNoShare);
        return;
    }
    if (type == 1 || type == 2) {
        bool installed = false;
        try {
            installed = HVSDK::getInstance().isPlatformInstalled(2);
        } catch (const SdkError&) {
        }
        if (!installed) {
            AlertRequest missing;
            missing.text = "你没有安装手机Brio，还不能使用该功能";
            missing.okLabel = "继续游戏";
            missing.withCancel = true;
            missing.cancelLabel = "安装Brio";
            missing.onCancel = [] { device::openExternalLink("market://search?q=Brio&c=apps"); };
            Dialogs::showAlert(missing);
            return;
        }
    }
    if (isShowModle)
        shareImg(type);
    else
        sdkObject_->share(type);
}

void SDKManger::shareImg(int type) {
    if (Game::waitContainer) Game::waitContainer->show("加载资源...");
    // Without its frame the screenshot is shared as it is, and the overlay never stays up.
    loadImage(Config::getBitmapResourceUrl("viewBg17"), [this, type](std::shared_ptr<Texture> image) {
        if (Game::waitContainer) Game::waitContainer->hide();
        if (!image) log::warn("SDKManger", "the share frame did not load; sharing without it");
        if (sdkObject_) sdkObject_->share(type, std::move(image));
    });
}

bool SDKManger::offerMembership() {
    if (publisher(Config::PLATFORM_ID) && sdkObject_) return true;
    Dialogs::showToast(kNoMembership);
    return false;
}

void SDKManger::addPlatformFiend() {
    int edition = Config::PLATFORM_ID;
    if (!publisher(edition) || !sdkObject_) {
        Dialogs::showToast(kNoInvite);
        return;
    }
    try {
        HVSDK& sdk = HVSDK::getInstance();
        if (isBrioLogin()) {
            std::string link = Config::GAMEWEB;
            if (link.empty()) link = SdkSettings::inviteUrl();
            std::string image =
                Config::GAMESHAREICON.empty() ? Config::dynamicAssetsUrl + "assistant.png" : Config::GAMESHAREICON;
            if (edition == Config::PLATFORM_HV_IOS) image = nativePath(kChatIcon);
            sdk.sendToBrio(2, kInviteTitle, kInviteText, link, image, 0);
        } else if (isTalloLogin()) {
            std::string image = edition == Config::PLATFORM_HV_IOS ? nativePath(kChatIcon) : kChatIcon;
            sdk.sendToTallo(kInviteTitle, kInviteText, "name", image);
        }
    } catch (const SdkError& e) {
        log::warn("SDKManger", "no invitation: {}", e.what());
    }
}

bool SDKManger::notGuestState(bool isAlert, const std::string& des) {
    if (Config::PLATFORM_ID != Config::PLATFORM_HV_IOS) return true;
    try {
        if (HVSDK::getInstance().getLoginRecord() != HVSDK::EPlatform_GUEST) return true;
    } catch (const SdkError&) {
        return true;  // no SDK: nobody can be a guest
    }
    if (isAlert) {
        ViewManager* views = gm.viewManager.get();
        AlertRequest bind;
        bind.text = des;
        bind.hAlign = HAlign::Left;
        bind.okLabel = "立即绑定";
        bind.onOk = [views] {
            if (views) views->openView(UIType::SET_VIEW);
        };
        bind.withCancel = true;
        bind.cancelLabel = "以后再说";
        Dialogs::showAlert(bind);
    }
    return false;
}

}  // namespace dugout
