/*
 * Lays out one package row once, in the constructor, and afterwards only swaps its textures and
 * texts: update takes the package out of the std::any and repaints, clear lets go of the package
 * and the icon.
 */
#include "game/modules/view/giftcenter/GiftItem.h"

#include "game/core/Config.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/imgTobren/PictureName.h"

namespace dugout {

GiftItem::GiftItem() {
    // The frame takes the touch, so that the list finds the row it belongs to.
    bg_ = UiFactory::creatImage(this, 0, 0, UiFactory::texture("itemBg2"), true, kWidth, kHeight);
    icon_ = ImageL::getInstance();
    icon_->setPosition(18, 10);
    icon_->setScale(0.92);  // the icons are drawn 100 pixels a side
    icon_->setTouchable(false);
    addChild(icon_);
    name_ = UiFactory::creatTextField(this, 130, 12, 470, 44, "", 32, 0xFFFFFF, true);
    name_->setAutoScale(true);
    description_ = UiFactory::creatTextField(this, 130, 62, 470, 36, "", 24, 0x9FB8D8);
    description_->setAutoScale(true);
    corner_ = UiFactory::creatImage(this, 618, 4, UiFactory::texture("giftrewardin"));
}

void GiftItem::update(const std::any& value) {
    // The pointer form of any_cast gives null instead of throwing when the value holds another
    // type, so such a value hides the row just as a null package does.
    const auto* pack = std::any_cast<std::shared_ptr<PackageCenter>>(&value);
    data_ = pack ? *pack : nullptr;
    setVisible(data_ != nullptr);
    if (!data_) return;
    const bool claimable = data_->receiveStatus == PackageCenter::STATUS_BE_RECEIVE;
    bg_->setTexture(UiFactory::texture(claimable ? "itemBg3" : "itemBg2"));
    // The name is kept beside the texture because markName reports it.
    mark_ = claimable ? "taskfinsh" : "giftrewardin";
    corner_->setTexture(UiFactory::texture(mark_));
    icon_->updateTextureByUrl(Config::localPath(PictureName::url(PictureName::prop(data_->iconIndex))));
    name_->setText(data_->name);
    description_->setText(data_->description);
}

void GiftItem::clear() {
    data_.reset();
    icon_->clear();
}

}  // namespace dugout
