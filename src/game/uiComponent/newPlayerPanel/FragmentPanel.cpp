#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"

#include "game/core/Config.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

std::shared_ptr<FragmentPanel> FragmentPanel::create(const Player& player, int count) {
    auto p = std::make_shared<FragmentPanel>();
    auto* s = p.get();
    p->bg_ = UiFactory::creatImage(s, 0, 0, UiFactory::texture("fragment_bg_" + std::to_string(player.quality)));
    p->portrait_ = ImageL::getInstance(PictureName::url(PictureName::portrait(player.logoId)));
    p->portrait_->setPosition(10, 22);
    p->portrait_->setTouchable(false);
    p->addChild(p->portrait_);
    p->icon_ = UiFactory::creatImage(s, 2, 110, UiFactory::texture("fragmenticon"));
    p->name_ = UiFactory::creatTextField(s, 12, 140, 125, 40, player.name, 24, 0xFFFFFF, true, "center", "");
    p->name_->setVAlign(VAlign::Top);
    p->name_->setAutoScale(true);
    if (count > 1) {
        // Shrunk to stay on the card, whose frame is narrower than the text's box.
        p->count_ = UiFactory::creatTextField(s, 95, 110, 52, 35, "X" + std::to_string(count), 32, 0x000000, true);
        p->count_->setAutoScale(true);
    }
    return p;
}

void FragmentPanel::clear() {
    if (portrait_) portrait_->removeFromParent(true);
    portrait_.reset();
}

void FragmentPanel::onDispose() {
    clear();
    BaseSprint::onDispose();
}

}  // namespace dugout
