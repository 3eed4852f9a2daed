// One fixture of the world-cup calendar.
#pragma once

#include <cstdint>

namespace dugout {

struct WCCalendar {
    int id = 0;
    std::int64_t time = 0;  // the fixture's local date, in milliseconds since 1970
    int team1 = 0;
    int team2 = 0;
};

}  // namespace dugout
