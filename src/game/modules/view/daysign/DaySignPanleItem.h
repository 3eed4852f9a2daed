// One day of the seven-day sign-in: its number, its gifts, and whether it is signed, today's or ahead.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/manager/DayRewardManager.h"
#include "game/modules/DataModules/DayRewardVo.h"

namespace dugout {

class DaySignItem;
class Image;

class DaySignPanleItem : public BaseSprint {
public:
    // Two rows of cards and the gap between them fill the sign-in's scroll area.
    static constexpr double kWidth = 477, kHeight = 212;

    DaySignPanleItem(const DayRewardVo& reward, DayRewardManager::DayState state);

    const DayRewardVo& reward() const { return reward_; }
    DayRewardManager::DayState state() const { return state_; }
    const std::vector<std::shared_ptr<DaySignItem>>& cells() const { return cells_; }

private:
    DayRewardVo reward_;
    DayRewardManager::DayState state_;
    std::vector<std::shared_ptr<DaySignItem>> cells_;
};

}  // namespace dugout
