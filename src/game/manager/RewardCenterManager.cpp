/*
 * Opens the reward centre's view through the view manager, and does nothing while none exists.
 */
#include "game/manager/RewardCenterManager.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"

namespace dugout {

void RewardCenterManager::openRewardFpChang() {
    if (gm.viewManager) gm.viewManager->openView(UIType::REWARD_CENTER);
}

}  // namespace dugout
