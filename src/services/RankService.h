// The rankings of clubs and players.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Declares no field for a ranking, so a caller who leaves out success has nothing here to read the
// result from.
class RankService : public BaseService {
public:
    using BaseService::BaseService;

    void getPvpWinRank(Reply success = {});
    void getGradeRank(Reply success = {});
    void getPrestigeRank(Reply success = {});
    void getCapRank(Reply success = {});
    void getAppealRank(Reply success = {});
    void getTeamPlayerRank(Reply success = {});
    void getAchievementRank(Reply success = {});
    void getAchievementCountRank(Reply success = {});
    // type has no default, so unlike the other requests this one can't be called bare.
    void getNewRanking(const Value& type, Reply success = {});

    void registerPushes() override;

private:
    void onRankUpdated(const Value& message);
};

}  // namespace dugout
