/*
 * Draws a badge from a picture and a text that the first update() creates and later ones reuse.
 */
#include "game/modules/view/chat/UnionLevelIcon.h"

#include <algorithm>

#include "game/uiComponent/UiFactory.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

std::shared_ptr<UnionLevelIcon> UnionLevelIcon::create() {
    auto icon = std::make_shared<UnionLevelIcon>();
    icon->setTouchable(false);
    return icon;
}

std::string UnionLevelIcon::pictureOf(int grade) {
    // Clamped at both ends: grade 0 gives union_1 and grade 9 gives union_7.
    return "union_" + std::to_string(std::clamp(grade, 1, kTopPicture));
}

void UnionLevelIcon::update(int grade, const std::string& unionAbbreviation) {
    picture_ = pictureOf(grade);
    auto texture = UiFactory::texture(picture_);
    if (!image_) {
        image_ = UiFactory::creatImage(this, 0, 0, texture);
        text_ = UiFactory::creatTextField(this, 0, 14, 64, 36, "", 22, 0xFFFFFF, true, "center");
    } else if (texture) {
        // Reached only with a texture in hand, so a picture that can't be found leaves the former
        // one on the badge.
        image_->setTexture(texture);
    }
    text_->setText(unionAbbreviation);
}

}  // namespace dugout
