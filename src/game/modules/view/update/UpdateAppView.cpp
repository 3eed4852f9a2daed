#include "game/modules/view/update/UpdateAppView.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/Dialogs.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/TimerManager.h"
#include "game/sdk/HVSDK.h"
#include "game/uiComponent/DialogLayout.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/core/Log.h"
#include "platform/data/Signature.h"

namespace dugout {
namespace {
constexpr const char* kTag = "UpdateAppView";
// 40 taller than the standard 500 by 200 box: our frame's rim and head take that much more, and the title, the
// text and the bar each keep their own room inside it.
constexpr double kPanelW = 500, kPanelH = 240;
}  // namespace

UpdateAppView::UpdateAppView() : BaseView(UIType::UPDATE_APP_VIEW) {
    setName("updateApp");
    addAtlas("updateAppResource");
}

bool UpdateAppView::packageVerified(const std::string& path) {
    auto key = signature::publicKeyFromText(Config::publicKey);
    if (!key) return false;
    return signature::readVerified(path, *key).has_value();
}

void UpdateAppView::initView() {
    // Above every screen and any message box already shown.
    if (Game* root = Game::instance()) root->addChild(sharedFrom(this));
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.6, 0x000000, true);
    auto panel = UiFactory::creatNewViewBg1(*this, kPanelW, kPanelH);
    auto* c = panel.get();
    dialog::title(*c, kPanelW, "游戏更新");
    UiFactory::creatTextField(c, 40, 110, kPanelW - 80, 36, "本次更新79M，正在努力更新中,请等待。", 22, 0x1B2F52, false,
                              "center");
    bar_ = UiFactory::creatScale3Bar(c, (kPanelW - 380) / 2, 158, "viewBarImgbg_2", "viewBarImg2", 380, 2, 2);
    bar_->update(0, 100, false);

    onError_ = Callback<>(this, &UpdateAppView::onDownloadError);
    path_ = (SystemUtil::documentsDirectory / kPackageName).string();
    try {
        HVSDK& sdk = HVSDK::getInstance();
        sdk.addEventListener(HVSDK::CODE_DOWNLOAD_APK_ERROR, onError_);
        sdk.downloadApk(Config::codeUrl, path_);
    } catch (const SdkError& e) {
        // An edition without the publisher's downloader (the desktop) cannot update here: the screen goes, as
        // after a refused install, so that it is not left dimming whatever opens next, and the box tells why.
        log::error(kTag, "no downloader: {}", e.what());
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        showFailure();
        return;
    }
    polling_ = true;
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler(this, &UpdateAppView::onSecond));
}

void UpdateAppView::stopPolling() {
    if (!polling_) return;
    polling_ = false;
    EventDrive::removeEvent(TimerManager::SECOND, EventHandler(this, &UpdateAppView::onSecond));
}

void UpdateAppView::onSecond(const std::any&) {
    double reading = 0;
    try {
        reading = HVSDK::getInstance().getProgress();
    } catch (const SdkError&) {
        reading = std::nan("");
    }
    if (std::isnan(reading)) reading = progress_;
    reading = std::min(reading, 100.0);
    if (reading > progress_) {
        progress_ = reading;
        stalled_ = 0;
    } else if (++stalled_ >= kStallSeconds) {
        // A download that has stopped moving is a failed one.
        log::warn(kTag, "the download has not moved for {} s", kStallSeconds);
        onDownloadError();
        return;
    }
    if (bar_) bar_->update(progress_, 100);
    if (progress_ < 100) return;
    stopPolling();
    bool installed = false;
    if (packageVerified(path_)) {
        try {
            installed = HVSDK::getInstance().installApk();
        } catch (const SdkError&) {
        }
    } else {
        log::error(kTag, "the downloaded package is not signed with the game's key; not installing it");
    }
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (!installed) showFailure();
}

void UpdateAppView::onDownloadError() {
    stopPolling();
    showFailure();
}

void UpdateAppView::showFailure() {
    AlertRequest box;
    box.text = kFailure;
    box.okLabel = LanguageBag::getWords(100451);
    box.onOk = [] { SystemUtil::closeApp(); };
    box.closeOnOk = false;
    Dialogs::showAlert(box);
}

void UpdateAppView::onDispose() {
    stopPolling();
    try {
        if (onError_) HVSDK::getInstance().removeEventListener(HVSDK::CODE_DOWNLOAD_APK_ERROR, onError_);
    } catch (const SdkError&) {
    }
    BaseView::onDispose();
}

}  // namespace dugout
