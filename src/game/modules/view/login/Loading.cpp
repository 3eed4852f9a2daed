#include "game/modules/view/login/Loading.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/AssetsUpdateManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr TextId kLoadingText{21600024};
constexpr TextId kUpdatingText{21600025};
constexpr double kBarWidth = 406;
// The bar and its caption stand below where a message box ends (y 560): a box the loading asks over it (a
// failed download's retry) left the bar's foot peeking out under its rim.
constexpr double kBarY = 594;

}  // namespace

Loading::Loading() : BaseView(UIType::LOADING) {
    addAtlas("LoadingResource");
    // Freed when the screen closes, so every opening loads it again and initOverFun is set by then.
    isDestroyAts = true;
}

void Loading::initView() {
    // The start-up's loads are set to report here before the screen is built. Opened with nothing to wait
    // for (over the game, say), it closes rather than hide what is on show behind a bar that never fills.
    if (!initOverFun) {
        if (gm.viewManager) gm.viewManager->closeView(viewId);
        return;
    }
    auto& assets = AssetManager::main();
    addChild(std::make_shared<Image>(assets.getTexture("loadingImg1")));

    auto logo = std::make_shared<Image>(assets.getTexture("loadingLogo"));
    logo->setPosition((1136 - logo->width()) / 2, 150);
    addChild(logo);

    double barX = (1136 - kBarWidth) / 2;
    auto track = std::make_shared<Image>(assets.getTexture("loadingImg2"));
    track->setPosition(barX, kBarY);
    addChild(track);
    barFill_ = std::make_shared<Image>(assets.getTexture("loadingImg3"));
    barFill_->setPosition(barX, kBarY);
    addChild(barFill_);

    TextFormat format;
    format.style.size = 18;
    format.hAlign = HAlign::Center;
    info_ = std::make_shared<TextField>(700, 30, LanguageBag::getWords(kLoadingText), format);
    info_->setPosition((1136 - 700) / 2.0, kBarY - 34);
    addChild(info_);
    setBar(0);

    EventDrive::registerEvent(UPDATE, EventHandler(this, &Loading::updateInfo));
    EventDrive::registerEvent(ASSETS_UPDATE, EventHandler(this, &Loading::updateInfo));
    if (initOverFun) initOverFun();
}

void Loading::updateInfo(const EventPayload& payload) {
    if (!openState || !info_) return;
    // The resource update reports its share and its file count.
    if (const auto* update = std::any_cast<AssetsUpdateRatio>(&payload)) {
        setBar(update->ratio);
        info_->setText(LanguageBag::getWords(kUpdatingText) + "(" + std::to_string(update->CompletedNum) + "/" +
                       std::to_string(update->TotalNum) + ")");
        return;
    }
    const Value* data = std::any_cast<Value>(&payload);
    if (!data) return;
    if ((*data)["stepName"].asString() == "init") {
        double value = (*data)["value"].asNumber();
        setBar(value < 1 ? value * 100 : value);
        info_->setText(LanguageBag::getWords(kLoadingText));
        return;
    }
}

void Loading::setBar(double value) {
    barValue_ = std::clamp(std::isfinite(value) ? value : 0.0, 0.0, 100.0);
    double part = barValue_ / 100;
    barFill_->setTexCoords({0, 0, part, 1});
    barFill_->setWidth(kBarWidth * part);
    barFill_->setVisible(part > 0);
}

void Loading::close() {
    EventDrive::removeEvent(UPDATE, EventHandler(this, &Loading::updateInfo));
    EventDrive::removeEvent(ASSETS_UPDATE, EventHandler(this, &Loading::updateInfo));
    BaseView::close();
}

}  // namespace dugout
