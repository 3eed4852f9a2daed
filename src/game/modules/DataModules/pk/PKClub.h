// One side of a match: the club, its players in the order sent, their engine input, and its coach.
#pragma once

#include <string>
#include <vector>

#include "game/modules/DataModules/pk/PKPlayer.h"
#include "platform/data/Value.h"
#include "soccerengine/domain/TeamPlayer.h"

namespace dugout {

// The coach a club brings; an absent coach is the empty one (id 0, grade 0, no name).
struct PKCoach {
    int coachId = 0;
    std::string name;
    int grade = 0;
};

class PKClub {
public:
    bool isHome = false;
    int clubId = 0;
    std::string clubName;
    int clubLogo = 0;
    int grade = 0;
    int lineupModel = 0;
    int tactics = 0;
    std::vector<PKPlayer> playerList;
    std::vector<soccerengine::domain::TeamPlayer> teamplayerList;  // one per playerList entry, same order
    int actualStrength = 0;
    PKCoach coach;

    // The player of that lineup order, or null.
    const PKPlayer* playerByOrder(int order) const;

    static PKClub getData(const Value& obj);
    static void reset(PKClub& club, const Value& obj);
};

}  // namespace dugout
