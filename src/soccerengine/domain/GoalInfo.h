// One goal of a side's goal list: the round it was given in and the credited player's name.
#pragma once

#include <string>

namespace soccerengine::domain {

struct GoalInfo {
    int round = 0;
    std::string playerName;

    GoalInfo() = default;
    GoalInfo(int round_, std::string playerName_) : round(round_), playerName(std::move(playerName_)) {}
};

}  // namespace soccerengine::domain
