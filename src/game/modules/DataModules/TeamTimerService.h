// A timed service of the club: VIP time or double experience, with when it starts and ends.
#pragma once

#include <cstdint>

#include "platform/data/Value.h"

namespace dugout {

struct TeamTimerService {
    static constexpr int SERVICE_VIP = 1, SERVICE_DOUBLE_EXPERIENCE = 2;

    int teamId = 0;
    int serviceId = 0;
    std::int64_t startTime = 0, endTime = 0;
    std::int64_t createTime = 0, updateTime = 0;

    static TeamTimerService getData(const Value& obj) {
        TeamTimerService ts;
        reset(ts, obj);
        return ts;
    }
    static void reset(TeamTimerService& ts, const Value& obj) {
        ts.teamId = obj["teamId"].asInt();
        ts.serviceId = obj["serviceId"].asInt();
        ts.startTime = obj["startTime"].asInt64();
        ts.endTime = obj["endTime"].asInt64();
    }
};

}  // namespace dugout
