// The server's verdict on a match: both clubs' results and, for a union match, what to offer next.
#pragma once

#include <string>

#include "game/modules/DataModules/pk/PKTeamResult.h"
#include "platform/data/Value.h"

namespace dugout {

class PKResult {
public:
    static constexpr int RESULT_WIN = 2;
    static constexpr int RESULT_DRAW = 1;
    static constexpr int RESULT_LOSE = 0;

    PKTeamResult homeTeam;  // the user's club
    PKTeamResult awayTeam;
    int gameType = 0;
    int gameId = 0;
    int sessionId = 0;
    int mvpPlayer = 0;
    // Union-match extras, read only when the server sends them.
    int aiFlag = 0;
    int logoId = 0;
    int playerId = 0;
    std::string aiMsg;
    int reputation = 0;

    // The stars of a won match from its goal difference.
    static int getStar(int goalDifference);
    // RESULT_WIN, RESULT_DRAW or RESULT_LOSE for the user's club; a shoot-out decides a level knockout.
    int outcome() const;

    static PKResult getData(const Value& obj);
    static void reset(PKResult& result, const Value& obj);
};

}  // namespace dugout
