#include "game/modules/view/activities/CommonUtils.h"

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "platform/display/Image.h"

namespace dugout {

void CommonUtils::clearDs(DisplayObjectContainer* container) {
    if (!container) return;
    while (container->numChildren() > 0) {
        auto child = container->removeChildAt(0);
        // Textures are shared with the atlas: the image lets go of its own and the atlas keeps the pixels.
        if (auto* image = dynamic_cast<Image*>(child.get())) image->setTexture(nullptr);
        if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child.get())) clearDs(inner);
        child->dispose();
    }
    container->removeFromParent();
}

bool CommonUtils::FkConditionCheck(int need) {
    auto& pm = GameManager::getInstance().playerManager;
    if (pm && pm->team->fk >= need) return true;
    Alert::show("点卷数量不够。", {}, "ok", "");
    return false;
}

}  // namespace dugout
