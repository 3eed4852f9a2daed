// One club's part of a match result: its score, what it earned, and the card-flip gifts on offer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/modules/DataModules/DropReward.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "platform/data/Value.h"

namespace dugout {

class PKTeamResult {
public:
    int teamId = 0;
    std::string teamName;
    std::string leagueName;
    int teamCap = 0;     // replaced by the club's strength in the match when the result is stored
    int teamLineUp = 0;  // set from the club's lineup when the result is stored
    int teamLogo = 0;
    int score = 0;
    int penalty = 0;  // the club's goals in the shoot-out that decided a level knockout
    int experience = 0;
    bool isDoubleExperience = false;
    int attachBonus = 0;
    int enterBonus = 0;
    int mvpBonus = 0;
    int winBonus = 0;
    int reputation = 0;
    int tacticsAddValue = 0;
    Value propMap;
    // Absent when the server sent no list; an empty list stays an empty list.
    std::optional<std::vector<HalfPassConfig>> halfPass;
    std::optional<DropReward> reward;

    static PKTeamResult getData(const Value& obj);
    static void reset(PKTeamResult& result, const Value& obj);
};

}  // namespace dugout
