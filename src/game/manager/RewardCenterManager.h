// The reward centre's page and its coin-change page. The page has no screen of its own: opening it shows
// the main face.
#pragma once

#include "game/core/BaseManager.h"

namespace dugout {

class RewardCenterManager : public BaseManager {
public:
    int pageId = 1;
    void openRewardFpChang();
};

}  // namespace dugout
