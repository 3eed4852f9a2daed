#include "game/modules/view/tips/BaseTips.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {

void BaseTips::build(double width, double height) {
    layer_ = UiFactory::creatQuad(this, 0, 0, 1136, 640, 0, 0x000000, true);
    // A clear layer still has to be hit: the least alpha that hit tests take cannot be seen.
    layer_->setAlpha(0.0001);
    addChild(container);
    // Nine slices, so that a panel fitted to a short text keeps its rounded corners.
    bg_ = UiFactory::creatScale9Image(UiFactory::texture("uplayerBg"), 24, 24, 488, 212);
    bg_->setSize(width, height);
    bg_->setTouchable(true);
    container->addChild(bg_);
    addEventListener(Event::kTouch, EventListener(this, &BaseTips::closeFun));
}

std::shared_ptr<TextField> BaseTips::addRow(double y, int captionId, const std::string& value, std::uint32_t valueColor,
                                            double valueWidth, double valueHeight) {
    UiFactory::creatTextField(container.get(), 10, y, 150, 30, LanguageBag::getWords(captionId), 24, 0x84E3FF, false,
                              "right");
    auto v = UiFactory::creatTextField(container.get(), 170, y, valueWidth, valueHeight, value, 24, valueColor);
    return v;
}

void BaseTips::fitHeight(double contentBottom) {
    constexpr double kMargin = 25;
    if (bg_) bg_->setSize(bg_->width(), contentBottom + kMargin);
}

void BaseTips::setXY(double valueX, double valueY) {
    double x = static_cast<int>(valueX / Core::scale);
    double y = static_cast<int>(valueY / Core::scale);
    // The panel keeps a small margin from the stage's edges: flush against the bottom of the screen its rim
    // reads as cut off. (Clamping to the bare edges would leave it touching them.)
    constexpr double kMargin = 8;
    x = std::clamp(x, kMargin, std::max(kMargin, 1136 - kMargin - container->width()));
    y = std::clamp(y, kMargin, std::max(kMargin, 640 - kMargin - container->height()));
    container->setPosition(x, y);
}

void BaseTips::closeFun(Event& event) {
    auto* te = event.as<TouchEvent>();
    if (!te) return;
    event.stopPropagation();
    if (closing_ || !te->getTouch(*this, TouchPhase::Ended)) return;
    closing_ = true;
    setVisible(false);
    setTouchable(false);
    removeEventListener(Event::kTouch, EventListener(this, &BaseTips::closeFun));
    if (destroyFlag) TipsManager::destroyAll();
}

void BaseTips::onDispose() {
    removeEventListeners(Event::kTouch);
    BaseSprint::onDispose();
}

}  // namespace dugout
