// What the career shares with the matches: a stage's row, the strength of its rival, and what a won
// stage changes in the club.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;
class World;

class Career {
public:
    // The stage of that id from the table every club shares; null when there is none.
    static nlohmann::json stage(const World& world, int circuitId);
    // The displayed strength of a stage's rival: well below a new club's at first, then rising.
    static long long rivalStrength(const World& world, int circuitId);
    // A won stage: its best stars kept, the next stage opened, and the league's stars recounted; the
    // changed records are pushed. A legend stage opens the next legend stage instead and pushes its record
    // ("CircuitService.circuitUpdated"), leaving the leagues as they were.
    static void recordWin(Call& call, int circuitId, int stars);
    // A fight on a league, legend or all-star stage, won or lost: one more of the day's fights there (the
    // record's `pkCount` for a league or legend stage, `allStarTimes` for an all-star one), and on a win the
    // stage's record as recordWin keeps it. An all-star stage moves no frontier and no league. Other stages
    // (the tower's floors) are left alone.
    static void recordFight(Call& call, int circuitId, bool won, int stars);
    // One more of the day's fights on a stage, and nothing else.
    static void countFight(Call& call, int circuitId);
    // The fights of the current day on a stage, and a record with its day's count as the client reads it.
    static int fightsToday(const World& world, const nlohmann::json& club, int circuitId);
    static nlohmann::json withToday(const World& world, const nlohmann::json& club, nlohmann::json record);
    // The stars a club holds in one league type: its own records, and the stages behind its frontier
    // that a club made further on counts as won.
    static int leagueStars(const World& world, const nlohmann::json& club, int type);
    // The stars a stage's list shows the club holding on it: its own record's, or, behind the frontier of its
    // group (the leagues, the top or the super circuits, the legend copies), those a club made further on
    // counts as won.
    static int shownStars(const World& world, const nlohmann::json& club, int circuitId);
    // The place of a career rival's name among the clubs the stages meet, or -1 for another name: a club of
    // that name fields the same eleven wherever it is met.
    static int rivalOf(const std::string& teamName);
    // The first stage id of a league type; the stage ids run on across the types.
    static int firstStageOf(int type);
};

}  // namespace sandbox
