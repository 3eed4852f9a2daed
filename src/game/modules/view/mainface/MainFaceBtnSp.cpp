#include "game/modules/view/mainface/MainFaceBtnSp.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/mainface/TipsSp.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/ViewLockIcon.h"

namespace dugout {
namespace {
constexpr double kTipBelowIcon = 138, kTipAboveIcon = 22;
constexpr int kBreakThrough = 158;
constexpr double kPressScale = 0.9;
constexpr double kLockRise = 0.42;  // a lock badge's middle, as a share of the tile's height from the top
}  // namespace

std::shared_ptr<MainFaceBtnSp> MainFaceBtnSp::create() {
    auto strip = std::make_shared<MainFaceBtnSp>();
    strip->build();
    return strip;
}

void MainFaceBtnSp::build() {
    setName("strip");
    auto click = ButtonL::Click(this, &MainFaceBtnSp::onButton);
    double x = 0;
    for (auto* slot : {&qyscBtn_, &qyycBtn_, &qyzbBtn_}) {
        int id = slot == &qyscBtn_ ? kDraw : slot == &qyycBtn_ ? kCultivate : kEquip;
        *slot = UiFactory::creatButton(this, x, 0, UiFactory::texture("mainBtn_" + std::to_string(id)), click, {}, id);
        (*slot)->setName("btn" + std::to_string(id));
        openStatDict_[id] = slot->get();
        x += kButtonWidth + kGap;
    }

    // A tile's tips stand in the free bands of its picture, between its icon and its name, and above the
    // icon for a second one: over the icon they covered half of it.
    kck_ = TipsSp::create("可抽卡");
    kck_->setPosition(6, kTipBelowIcon);
    qyscBtn_->contents().addChild(kck_);
    updateDrawTip();

    xlwcIcon1_ = TipsSp::create("训练完成");
    xlwcIcon1_->setPosition(6, kTipBelowIcon);
    xlwcIcon1_->setVisible(trainingCompleted && trainingCompleted() && isOpen(kCultivate));
    qyycBtn_->contents().addChild(xlwcIcon1_);

    break_ = TipsSp::create("有可进阶球员");
    break_->setPosition(6, kTipAboveIcon);
    auto& gm = GameManager::getInstance();
    break_->setVisible(isOpen(kBreakThrough) && gm.playerManager && gm.playerManager->getCanBreakAndSatisfyCondtions());
    qyycBtn_->contents().addChild(break_);

    update();
    EventDrive::registerEvent("training_completed", EventHandler(this, &MainFaceBtnSp::onTrainingCompleted));
    EventDrive::registerEvent("timer_second", EventHandler(this, &MainFaceBtnSp::onSecond));
}

bool MainFaceBtnSp::isOpen(int viewId) const {
    auto& fun = GameManager::getInstance().funManager;
    return !fun || !fun->getNotOpenReason(viewId);
}

void MainFaceBtnSp::update() {
    for (auto& lock : clearArr_) lock->removeFromParent(true);
    clearArr_.clear();
    for (auto& [id, button] : openStatDict_) {
        if (isOpen(id)) {
            button->contents().setAlpha(1);
            button->setScaleWhenDown(kPressScale);
            continue;
        }
        auto lock = ViewLockIcon::create();
        lock->setLevel(FunManager::getOpenLevel(id));
        // Over the tile's picture, not its corner, so that the name along its lower edge stays whole.
        lock->setPosition(button->x() + std::round((kButtonWidth - lock->width()) / 2),
                          button->y() + std::round(kButtonHeight * kLockRise - lock->height() / 2));
        addChild(lock);
        clearArr_.push_back(lock);
        button->contents().setAlpha(0.5);
        button->setScaleWhenDown(1);
    }
}

ButtonL* MainFaceBtnSp::button(int viewId) const {
    auto it = openStatDict_.find(viewId);
    return it == openStatDict_.end() ? nullptr : it->second;
}

void MainFaceBtnSp::onButton(const Value& id) {
    auto& vm = GameManager::getInstance().viewManager;
    if (vm) vm->openBuiltView(id.asInt());
}

void MainFaceBtnSp::onSecond(const EventPayload&) {
    updateDrawTip();
}

void MainFaceBtnSp::updateDrawTip() {
    auto& pm = GameManager::getInstance().playerManager;
    if (!kck_ || !pm) return;
    double cooldownEnd = pm->teamStat->normalCardTime;
    // A statistics record without the cooldown end hides the tip.
    bool ready = std::isfinite(cooldownEnd) && cooldownEnd < static_cast<double>(Core::getServerTime());
    kck_->setVisible(ready && isOpen(kDraw) && pm->teamStat->dailyNormalCard < ConfigCofObj::extremeCardCount());
}

void MainFaceBtnSp::onTrainingCompleted(const EventPayload&) {
    // Only a strip on the face shows it; once shown it stays while the strip lives.
    auto* face = rawParent();
    if (face && face->rawParent() && isOpen(kCultivate)) xlwcIcon1_->setVisible(true);
}

void MainFaceBtnSp::onDispose() {
    EventDrive::removeEvent("training_completed", EventHandler(this, &MainFaceBtnSp::onTrainingCompleted));
    EventDrive::removeEvent("timer_second", EventHandler(this, &MainFaceBtnSp::onSecond));
    BaseSprint::onDispose();
}

}  // namespace dugout
