// The European club tower: its state, refreshes and skipped floors.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class EuropeClubService : public BaseService {
public:
    using BaseService::BaseService;

    // A refusal goes to `error` when one is given, else to the connection's common handling.
    void getTeamEuropeClubStat(Reply success = {}, Reply error = {});
    void buyTimes(Reply success = {});
    void refresh(Reply success = {});
    void skipLayer(const Value& skipLayer, Reply success = {});
};

}  // namespace dugout
