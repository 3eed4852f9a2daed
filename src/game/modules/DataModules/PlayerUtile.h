// The rules that turn cards into strength: one card's strength for a role, and the club's strength from the
// lineup in use with equipment, formation, lineup grade, morale boost, coach and player combinations.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/modules/DataModules/Team.h"

namespace dugout::coach {
struct Coach;
}

namespace dugout::DataModules {

class TeamPlayer;

class PlayerUtile {
public:
    // Roles of slots 1 to 11 by formation type.
    static constexpr int lineUpArr[3][11] = {
        {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3}, {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3}, {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}};

    // What the club's strength is made of, as the lineup, club state and equipment managers hold it.
    struct Squad {
        int lineupGrade = 1;
        std::map<int, int> slots;                                     // slot -> card id of the lineup in use
        std::function<std::shared_ptr<TeamPlayer>(int cardId)> card;  // a held card, or null
        const coach::Coach* coach = nullptr;                          // the coach in use
    };

    // The card's strength for role `pos`, or for its own position when pos is -1.
    static int getBaseCap(const TeamPlayer& teamplayer, int pos = -1);
    // The club's strength from the lineup in use; stored in team.cap as well.
    static int getTeamCap(Team& team, const Squad& squad);
};

}  // namespace dugout::DataModules
