// A practice slot of the club: what it costs and the points it produces.
#pragma once

#include <string>

namespace dugout {

struct Practice {
    int id = 0;
    int index = 0;
    int unlockLevel = 0;
    std::string name;
    int cycle = 0;
    int status = 0;
    int producePoints = 0;
    int costFp = 0, costFk = 0;
};

}  // namespace dugout
