// The engine's debug log: silent unless switched on for one match.
//
// A switch per log object rather than a process-wide one, so that the engine keeps no global state; the
// pitch owns one and every debug line of the match goes through it.
#pragma once

#include <string_view>

namespace soccerengine {

class PKUtil {
public:
    bool LOG_ENABLE = false;

    void print(std::string_view message) const;
};

}  // namespace soccerengine
