// One club of the match input: its id, name, strength and lineup model.
#pragma once

#include <string>

namespace soccerengine::domain {

struct Team {
    int teamId = 0;
    std::string teamName;
    int cap = 0;         // the side's strength; the two sides' values are compared
    int lineupType = 0;  // 1 attack, 2 organise, 3 defend; anything else plays as formation 3

    Team() = default;
    Team(int teamId_, std::string teamName_, int cap_, int lineupType_)
        : teamId(teamId_), teamName(std::move(teamName_)), cap(cap_), lineupType(lineupType_) {}
};

}  // namespace soccerengine::domain
