// What the career shares with the matches: a stage's row, the strength of its rival, and what a won
// stage changes in the club.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;
class World;

class Career {
public:
    // The stage of that id from the table every club shares; null when there is none.
    static nlohmann::json stage(const World& world, int circuitId);
    // The displayed strength of a stage's rival: well below a new club's at first, then rising.
    static long long rivalStrength(const World& world, int circuitId);
    // A won stage: its best stars kept, the next stage opened, and the league's stars recounted; the
    // changed records are pushed.
    static void recordWin(Call& call, int circuitId, int stars);
};

}  // namespace sandbox
