// The activities the server runs for this login, looked up by activity id, and the countdown of the
// online-time gift.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/view/activities/OperatingActivitiesVO.h"

namespace dugout {

class OperatingActivitiesManger : public BaseManager {
public:
    std::vector<std::shared_ptr<OperatingActivitiesVO>> activitys;

    // The load reply's list, appended in reply order.
    void receiveActivitys(const Value& list);
    std::shared_ptr<OperatingActivitiesVO> getOperatingActivitiesVOByID(int id) const;
    // Whether the club owns a card of every player of at least one group of the collect-players activity.
    bool isFinsh() const;

    const std::shared_ptr<TimeRewardVO>& timeGiftVo() const { return timeGiftVo_; }
    // Stops the running countdown, then counts down the new gift's seconds unless it has none to count.
    void setTimeGiftVo(std::shared_ptr<TimeRewardVO> gift);

    void destroy() override;

private:
    void onSecond(const EventPayload&);
    void stopCountdown();

    std::shared_ptr<TimeRewardVO> timeGiftVo_;
};

}  // namespace dugout
