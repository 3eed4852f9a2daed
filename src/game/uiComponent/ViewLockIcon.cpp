#include "game/uiComponent/ViewLockIcon.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

std::shared_ptr<ViewLockIcon> ViewLockIcon::create() {
    auto icon = std::make_shared<ViewLockIcon>();
    UiFactory::creatImage(icon.get(), 0, 0, UiFactory::texture("superfight_lock"));
    icon->text_ = UiFactory::creatTextField(icon.get(), 38, 16, 24, 24, "", 22, 0x9FD1F0, false, "center");
    // Two-digit levels run past the small box rather than wrapping out of sight.
    icon->text_->setWordWrap(false);
    return icon;
}

void ViewLockIcon::setLevel(int level) {
    text_->setText(std::to_string(level));
}

}  // namespace dugout
