// Sign-in, online rewards, invitations, gift codes, the mystery shop and the wheel.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Keeps no sign-in, shop or wheel state, so callers must hold what the replies bring. It has no
// push handlers of its own, and changes reach callers only through the replies they ask for.
class ActivityService : public BaseService {
public:
    using BaseService::BaseService;

    void getExtremeCardAward(Reply success = {});
    void getSignInfo(Reply success = {});
    void sign(Reply success = {});
    void signActivityAward(const Value& type, Reply success = {});
    void contSignActivityAward(const Value& type, Reply success = {});
    void patchSign(const Value& day, Reply success = {});
    void queryOnlineActivityReward(Reply success = {});
    void getOnlineActivityReward(Reply success = {});
    void queryActivityInvite(Reply success = {});
    void getInviteActivityReward(const Value& id, Reply success = {});
    void getCodeGift(const Value& cdKey, Reply success = {});
    void getActivityMysteryShops(Reply success = {});
    void refreshActivityMysteryShops(Reply success = {});
    // The id comes first, then the type; both are Value, so the compiler does not catch a swap.
    void buyActivityMysteryShop(const Value& id, const Value& type, Reply success = {});
    // The only method here with a separate error handler.
    void revolveWheel(const Value& times, Reply success = {}, Reply error = {});
    void getWheelLogs(const Value& pageIndex, Reply callback = {});
};

}  // namespace dugout
