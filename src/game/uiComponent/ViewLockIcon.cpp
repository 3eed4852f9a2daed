#include "game/uiComponent/ViewLockIcon.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<ViewLockIcon> ViewLockIcon::create() {
    auto icon = std::make_shared<ViewLockIcon>();
    UiFactory::creatImage(icon.get(), 0, 0, UiFactory::texture("superfight_lock"));
    // The level fills the disc's right half beside the lock, two digits clear of the rim.
    icon->text_ = UiFactory::creatTextField(icon.get(), 32, 20, 26, 24, "", 20, 0x9FD1F0, false, "center");
    // A level never wraps out of sight.
    icon->text_->setWordWrap(false);
    return icon;
}

void ViewLockIcon::setLevel(int level) {
    text_->setText(std::to_string(level));
}

}  // namespace dugout
