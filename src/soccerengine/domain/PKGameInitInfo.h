// The match input: both clubs with their players, as the match driver fills it.
#pragma once

#include <optional>
#include <vector>

#include "soccerengine/domain/Coach.h"
#include "soccerengine/domain/Team.h"
#include "soccerengine/domain/TeamPlayer.h"
#include "soccerengine/domain/TeamScore.h"

namespace soccerengine::domain {

struct PKGameInitTeamInfo {
    Team team;
    std::vector<TeamPlayer> playerList;
    TeamScore teamScore;         // never read by the engine
    std::optional<Coach> coach;  // kept with the side, never read
};

struct PKGameInitInfo {
    PKGameInitTeamInfo homeTeamInfo;
    PKGameInitTeamInfo awayTeamInfo;
};

}  // namespace soccerengine::domain
