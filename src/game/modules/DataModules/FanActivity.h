// A fan activity of the club: the points and coins it produces.
#pragma once

#include <string>

namespace dugout {

struct FanActivity {
    int id = 0;
    int index = 0;
    int unlockLevel = 0;
    std::string name;
    int cycle = 0;
    int producePoints = 0;
    int produceFp = 0;
};

}  // namespace dugout
