// The European club tower: its state, refreshes and skipped floors.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class EuropeClubService : public BaseService {
public:
    using BaseService::BaseService;

    void getTeamEuropeClubStat(Reply success = {});
    void buyTimes(Reply success = {});
    void refresh(Reply success = {});
    void skipLayer(const Value& skipLayer, Reply success = {});
};

}  // namespace dugout
