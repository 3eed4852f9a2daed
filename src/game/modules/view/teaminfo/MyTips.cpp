/*
 * Shows a logo's name and story in a box near a given point and removes it when a touch ends.
 * show() calls hide() first and then stores the new tip in the list behind shown(), which
 * current() reads and hide() empties.
 */
#include "game/modules/view/teaminfo/MyTips.h"

#include <algorithm>
#include <vector>

#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/display/Touch.h"

namespace dugout {
namespace {

// One logo's tip; the catcher behind it takes every touch and ends the tip when the touch ends.
class TeamLogoInfoTips : public Sprite {
public:
    void onTouch(Event& event) {
        auto* te = event.as<TouchEvent>();
        if (!te) return;
        event.stopPropagation();
        if (te->getTouch(*this, TouchPhase::Ended)) MyTips::hide();
    }
};

std::vector<std::shared_ptr<TeamLogoInfoTips>>& shown() {
    static std::vector<std::shared_ptr<TeamLogoInfoTips>> tips;
    return tips;
}

}  // namespace

void MyTips::show(double x, double y, const TeamLogoCofObj& logo) {
    hide();
    auto tip = std::make_shared<TeamLogoInfoTips>();
    auto body = std::make_shared<Sprite>();
    auto bg = UiFactory::creatScale9Image(UiFactory::texture("uplayerBg"), 40, 40, 456, 180);
    bg->setSize(400, 300);
    bg->setPosition(-70, -65);
    body->addChild(bg);
    UiFactory::creatTextField(body.get(), 15, 15, 228, 44, logo.logoName, 32, 0xFFFFFF, true);
    auto text = UiFactory::creatTextField(body.get(), 15, 60, 228, 100, logo.discreption, 20, 0xFFFFFF);
    text->setVAlign(VAlign::Top);
    double w = body->width(), h = body->height();
    // Stage pixels become design units, then the box is kept on the stage: x = 2000 at scale 2
    // gives 1000, which a 400 wide body limits to 736. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    double px = std::clamp(x / Core::scale, 0.0, std::max(0.0, 1136 - w));
    double py = std::clamp(y / Core::scale, 0.0, std::max(0.0, 640 - h));
    // The catcher covers the design stage, whatever the tip's place.
    auto catcher = UiFactory::creatQuad(tip.get(), -px, -py, 1136, 640, 0.0001, 0x000000, true);
    tip->addChild(body);
    tip->setPosition(px, py);
    tip->addEventListener(Event::kTouch, EventListener(tip, &TeamLogoInfoTips::onTouch));
    if (Game* game = Game::instance()) game->uiContainer->addChild(tip);
    shown().push_back(tip);
}

void MyTips::hide() {
    // The list is emptied before the tips are removed, so a nested call finds none left. The local
    // vector also keeps a tip alive while its own touch handler is what called hide().
    auto tips = std::move(shown());
    shown().clear();
    for (auto& t : tips) t->removeFromParent(true);
}

DisplayObjectContainer* MyTips::current() {
    return shown().empty() ? nullptr : shown().back().get();
}

}  // namespace dugout
