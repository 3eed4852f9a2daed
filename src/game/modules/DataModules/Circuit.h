// The career's stages: the fixed description of each stage (its mode, league, opponent, cost, limits and
// reward), the club's state on a stage, and the stars the club holds in each league type.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct Circuit {
    static constexpr int GAME_CIRCUIT_MODE_NORMAL = 0, GAME_CIRCUIT_MODE_FB = 1, GAME_CIRCUIT_GAMESTAR = 2,
                         GAME_CIRCUIT_EUROPEAN_CLUB = 3;
    static constexpr int GAME_CIRCUIT_FAJIA = 1, GAME_CIRCUIT_DEJIA = 2, GAME_CIRCUIT_YIJIA = 3,
                         GAME_CIRCUIT_YINGCHAO = 4, GAME_CIRCUIT_XIJIA = 5, GAME_CIRCUIT_DINGJI = 6;
    // A legend-copy stage is legend x 1000 + its number within the legend.
    static constexpr int LEGEND_BLOCK = 1000;
    // Three crown thresholds for each league type 1 to 15.
    static constexpr std::array<int, 45> circuitCrowns = {20, 40, 60, 18, 36, 54, 20, 40, 60, 20, 40, 60, 20, 40, 60,
                                                          14, 28, 42, 20, 40, 60, 20, 40, 60, 21, 22, 63, 25, 50, 75,
                                                          6,  12, 18, 6,  12, 18, 6,  12, 18, 6,  12, 18, 6,  12, 18};

    // The stages the career keeps (those with an opponent), by id; the career manager fills it.
    static inline std::map<int, std::shared_ptr<Circuit>> circuitData;
    // Refill count -> cost; nothing fills it yet.
    static inline std::map<int, int> circuitFBFillSpends;

    int circuitId = 0;
    int teamId = 0;
    std::string teamName, clubName;
    int teamCap = 0;
    std::string circuitInfo;
    int teamLogoId = 0;
    int teamCurrLineup = 0, teamCurrLineipGrade = 0;
    int circuitMode = 0, circuitType = 0, circuitOrder = 0;
    Value rewardStarPropIds, rewardStarPlayerExps, rewardStarTeamExps, rewardSearchPlayers;
    std::vector<int> rewardPlayers;
    Value halfPassIds;
    int star = 0;
    int costPower = 0;
    int pkCountDay = 0;  // 0: no daily limit
    int pkArardTimes = 0;
    int pkTimesArard = 0;

    // Builds a stage and raises the highest id known for its mode and type.
    static std::shared_ptr<Circuit> getData(const Value& obj);
    static void reset(Circuit& c, const Value& obj);
    // Empties the stages kept, and with them the highest ids known: a table read after it starts afresh.
    static void clearData();

    static int getLastCircuitId(int mode, int type);
    static int getCircuitCrown(int type, int star);
    static int getExpendByCount(int type, int count);
    // The stage, or the nearest lower one that the career keeps.
    static std::shared_ptr<Circuit> getCircuit(int circuitId);
    static int getCircuitSizeByMode(int mode);
    static int getCircuitSize(int mode, int type);
    static int getCircuitStar(int type) { return 3 * getCircuitSize(GAME_CIRCUIT_MODE_NORMAL, type); }
    static std::vector<std::shared_ptr<Circuit>> getCircuitInfos(int mode, int type, int start = 0);
    static std::vector<std::shared_ptr<Circuit>> getCircuitFb(int legend);
    static std::vector<int> getCircuitFbFirstId(int type);
    static int getCircuitFBFillSpendByCount(int count);

private:
    static inline std::map<std::string, int> lastIds_;
};

struct TeamCircuit {
    int circuitId = 0, teamId = 0;
    int npcTeamId = 0;
    std::string npcTeamName;
    int npcLeagueType = 0, npcLeagueOrder = 0;
    int pkCount = 0, pkTotalCount = 0;
    int star = 0;
    int allStarTimes = 0;

    static TeamCircuit getData(const Value& obj) {
        TeamCircuit c;
        reset(c, obj);
        return c;
    }
    static void reset(TeamCircuit& c, const Value& obj);
    // Closed for the day once the daily limit is reached; a limit of 0 never closes it.
    bool closedToday(const Circuit& stage) const { return stage.pkCountDay > 0 && pkCount >= stage.pkCountDay; }
    // Matches left until the stage's extra reward, 0 when it has none.
    int matchesToExtraReward(const Circuit& stage) const {
        return stage.pkArardTimes > 0 ? stage.pkArardTimes - pkTotalCount % stage.pkArardTimes : 0;
    }
};

struct CircuitInfo {
    int type = 0;
    int star = 0;

    static CircuitInfo getData(const Value& obj) {
        CircuitInfo i;
        reset(i, obj);
        return i;
    }
    static void reset(CircuitInfo& stat, const Value& obj) {
        stat.type = obj["type"].asInt();
        stat.star = obj["star"].asInt();
    }
};

}  // namespace dugout
