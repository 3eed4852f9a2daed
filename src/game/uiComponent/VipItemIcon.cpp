/*
 * Lays a text field of the same size over a background picture, then changes texture and number
 * together by level. The children are made in create, so setVipLevel works only on an icon that
 * came from there.
 */
#include "game/uiComponent/VipItemIcon.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<VipItemIcon> VipItemIcon::create(bool enabled) {
    auto icon = std::make_shared<VipItemIcon>();
    icon->background_ = UiFactory::creatImage(icon.get(), 0, 0, UiFactory::texture("vip_gold_icon"), enabled);
    icon->text_ = UiFactory::creatTextField(icon.get(), 0, 0, icon->background_->width(), icon->background_->height(),
                                            "0", 24, 0x451201, false, "center");
    icon->setTouchable(enabled);
    return icon;
}

void VipItemIcon::setVipLevel(int level) {
    if (level == 0) {
        // A texture that is not found leaves the present background in place.
        if (auto t = UiFactory::texture("vip_gray_icon")) background_->setTexture(t);
        text_->setText("");
    } else {
        if (auto t = UiFactory::texture("vip_gold_icon")) background_->setTexture(t);
        text_->setText(std::to_string(level));
    }
}

}  // namespace dugout
