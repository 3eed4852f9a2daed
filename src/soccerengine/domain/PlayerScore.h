// One player's match statistics, raised by the player's counting operations.
#pragma once

namespace soccerengine::domain {

struct PlayerScore {
    int playerId = 0;
    int gameId = 0;
    int clubId = 0;
    int number = 0;
    int enterTime = 0;
    int goalCount = 0;
    int shootCount = 0;
    int shootMidCount = 0;  // shots on target
    int successSaveCount = 0;
    int launchAttackCount = 0;
    int setUpCount = 0;  // assists
    int passCount = 0;
    int interceptCount = 0;
    int foulCount = 0;
    int yellowCard = 0;
    int redCard = 0;
    int offsideCount = 0;
    int passSuccessCount = 0;
    int ogScoreCount = 0;
    int foulBallCount = 0;  // throw-ins taken
    int property = 0;
};

}  // namespace soccerengine::domain
