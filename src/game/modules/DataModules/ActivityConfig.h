// One server-configured activity: whether it is switched on and when it runs.
#pragma once

#include <cstdint>

#include "platform/data/Value.h"

namespace dugout {

struct ActivityConfig {
    int openActivity = 0;
    bool activating = false;
    std::int64_t openStartTime = 0;
    std::int64_t openEndTime = 0;
    Value raw;  // the whole server object, for the activity screens that read more of it

    static ActivityConfig getData(const Value& obj) {
        ActivityConfig ac;
        ac.openActivity = obj["openActivity"].asInt();
        ac.activating = obj["activating"].asBool();
        ac.openStartTime = obj["openStartTime"].asInt64();
        ac.openEndTime = obj["openEndTime"].asInt64();
        ac.raw = obj;
        return ac;
    }
};

}  // namespace dugout
