// What one day of the seven-day sign-in gives.
#pragma once

#include "platform/data/Value.h"

namespace dugout {

struct DayRewardVo {
    int day = 0;
    int fp = 0, fk = 0, playerChipCount = 0;
    int brioVipFk = 0, brioVipFp = 0, brioVipPlayerChipCount = 0;  // extras for the messaging service's VIP

    // From one entry of the server's gift list: the day, and the rest from its effect.
    static DayRewardVo fromGift(const Value& entry) {
        const Value& e = entry["effect"];
        return {entry["day"].asInt(),
                e["fp"].asInt(),
                e["fk"].asInt(),
                e["playerChipCount"].asInt(),
                e["brioVipFk"].asInt(),
                e["brioVipFp"].asInt(),
                e["brioVipPlayerChipCount"].asInt()};
    }
};

}  // namespace dugout
