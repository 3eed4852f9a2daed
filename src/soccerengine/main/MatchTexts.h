// The texts the engine needs, in the player's language, handed in by the caller so that the engine reads
// no language table of its own.
#pragma once

#include <string>

namespace soccerengine {

struct MatchTexts {
    std::string homeSide;  // the home side's name in debug lines
    std::string awaySide;
};

}  // namespace soccerengine
