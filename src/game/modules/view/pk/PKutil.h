// The match clock: an engine round as the minutes and seconds shown to the player. A round is 2.7
// seconds of match time, so 2000 rounds make 90 minutes.
#pragma once

#include <string>

namespace dugout {

class PKutil {
public:
    // The round the clock counts: 0 before the match and past the end of extra time.
    static int getRealRound(int round);
    // "mm:ss".
    static std::string getTimeTxtByRound(int round);
    static int getTimeByRound(int round);
};

}  // namespace dugout
