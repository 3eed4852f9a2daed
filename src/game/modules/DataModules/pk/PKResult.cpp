/*
 * Reads the server's result for both clubs and derives the outcome and the stars from goals.
 */
#include "game/modules/DataModules/pk/PKResult.h"

namespace dugout {

// Differences of 1, 2 and 5 give 1, 2 and 3 stars. Zero or a negative difference also gives 1, so
// the caller must know that the match was won.
int PKResult::getStar(int goalDifference) {
    if (goalDifference >= 3) return 3;
    return goalDifference == 2 ? 2 : 1;
}

// Goals decide first and penalties only when they are level: 1-1 with penalties 4-3 is a win for
// the home team.
int PKResult::outcome() const {
    if (homeTeam.score != awayTeam.score) return homeTeam.score > awayTeam.score ? RESULT_WIN : RESULT_LOSE;
    if (homeTeam.penalty != awayTeam.penalty) return homeTeam.penalty > awayTeam.penalty ? RESULT_WIN : RESULT_LOSE;
    return RESULT_DRAW;
}

PKResult PKResult::getData(const Value& obj) {
    PKResult r;
    reset(r, obj);
    return r;
}

void PKResult::reset(PKResult& r, const Value& obj) {
    PKTeamResult::reset(r.homeTeam, obj["homeTeam"]);
    PKTeamResult::reset(r.awayTeam, obj["awayTeam"]);
    r.gameType = obj["gameType"].asInt();
    r.gameId = obj["gameId"].asInt();
    r.sessionId = obj["sessionId"].asInt();
    r.mvpPlayer = obj["mvpPlayer"].asInt();
    // Without this key the extras keep their values, which are the defaults in a new result.
    if (obj.has("obj")) {
        const Value& extra = obj["obj"];
        r.aiFlag = extra["aiFlag"].asInt();
        r.logoId = extra["logoId"].asInt();
        r.playerId = extra["playerId"].asInt();
        r.aiMsg = extra["aiMsg"].asString();
        r.reputation = extra["reputation"].asInt();
    }
}

}  // namespace dugout
