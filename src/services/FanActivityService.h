// Fan activities.
#pragma once

#include <cstdint>

#include "platform/core/Signal.h"
#include "services/BaseService.h"

namespace dugout {

class FanActivityService : public BaseService {
public:
    using BaseService::BaseService;
    static constexpr const char* UP_DATE_FAN_ACTIVITY = "UP_DATE_FAN_ACTIVITY";
    // The fan activity as the server last pushed it; raised on the proxy, not on the event bus.
    Signal<const Value&> upDateFanActivity;

    // When the running fan activity ends, milliseconds of the server clock.
    std::int64_t lastFinishTime = 0;

    void getMyFanActivity(Reply success = {});
    void getFanActivitys(Reply success = {});
    void startFanActivity(const Value& fanActivityId, Reply success = {});
    void quickFinish(Reply success = {});
    void resetFanActivityTimes(Reply success = {});

    void registerPushes() override;

private:
    void onMyFanActivityUpdated(const Value& message);
};

}  // namespace dugout
