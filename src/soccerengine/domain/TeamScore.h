// One side's match statistics. The match keeps possession, goals and the set pieces it took; the other
// counters are carried for the caller and stay 0.
#pragma once

#include <string>

namespace soccerengine::domain {

struct TeamScore {
    int gameId = 0;
    int clubId = 0;
    std::string clubName;
    int controlTime = 0;  // rounds in open play with the ball
    int shootCount = 0;
    int shootMidCount = 0;
    int passCount = 0;
    int interceptCount = 0;
    int cornerBall = 0;
    int freeKick = 0;
    int offsideCount = 0;
    int yellowCard = 0;
    int redCard = 0;
    int goal = 0;
    int foulCount = 0;
    int foulBallCount = 0;  // throw-ins
    int penaltyKick = 0;
};

}  // namespace soccerengine::domain
