#include "game/modules/view/clew/UpClew.h"

#include "game/core/Game.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

void UpClew::build(const std::string& text, double height, float size, std::uint32_t color, bool bold, bool hasBg) {
    setTouchable(false);
    hasBg_ = hasBg;
    if (hasBg) {
        auto tex = UiFactory::texture("upClewBg");
        auto bg = UiFactory::creatImage(this, 50, 0, tex);
        // The band spans the screen inside a 50-pixel margin on both sides.
        bg->setWidth(1136 - 100);
        bg->setHeight(height + 60);
    }
    line_ = UiFactory::creatTextField(this, 0, 30, 1136, height, text, size, color, bold, "center");
    line_->setWordWrap(false);
    line_->setAutoScale(true);
}

void UpClew::rise(double seconds) {
    auto t = Juggler::main().tween(sharedFrom(this), seconds);
    t->moveTo(x(), y() - 100);
    t->onComplete(Callback<>(this, &UpClew::finish));
}

void UpClew::finish() {
    auto keep = sharedFrom(this);
    removeFromParent();
    Juggler::main().removeTweens(this);
    removeChildren(0, -1, true);
    dispose();
}

std::shared_ptr<UpClew> UpClew::addClew(const std::string& text, std::uint32_t color, bool bold, int, int speend,
                                        float size, bool hasBg) {
    auto toast = std::make_shared<UpClew>();
    toast->build(text, 35, size, color, bold, hasBg);
    toast->setPosition(0, 300);
    if (Game* root = Game::instance()) root->uiContainer->addChild(toast);
    toast->rise(speend);
    return toast;
}

std::shared_ptr<UpClew> UpClew::clew(const std::string& text, double startX, double startY, double,
                                     std::uint32_t color) {
    auto toast = std::make_shared<UpClew>();
    toast->build(text, 45, 40, color, false, false);
    toast->setPosition(startX, startY);
    if (Game* root = Game::instance()) root->addChild(toast);
    toast->rise(1.3);
    return toast;
}

}  // namespace dugout
