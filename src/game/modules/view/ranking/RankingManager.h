// The club rankings: the strength, money and world lists, asked for per list and kept for the server
// day in NewTeamRankInfo; and the older rankings by level, prestige, strength, appeal and achievement.
#pragma once

#include <string>

#include "game/core/BaseManager.h"

namespace dugout {

class RankingManager : public BaseManager {
public:
    // Raised, without payload, once a list of the ranking screen has been stored.
    static constexpr const char* UPDATE_NEW_RANKING = "rank_update_Rank";
    // Raised with a TeamRankInfo by the older rankings.
    static constexpr const char* UPDATE_RANKING = "rankingmanager_update_ranking";

    // The type of the last older ranking asked for.
    int curRankType = 0;

    // Asks for the list of type "1" (strength), "2" (money) or "3" (world).
    void getNewRanking(const std::string& type);
    // An older ranking: 2 level, 3 prestige, 4 strength, 6 appeal, 10 achievement; other types send nothing.
    void getRanking(int type);
};

}  // namespace dugout
