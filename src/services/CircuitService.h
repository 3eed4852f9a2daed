// Career stages, their stars and rewards, and the pushes that keep the career current.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Adds no data of its own to BaseService: arguments leave with each request and pushed records go
// to RecordMerge, so there is no career state here to keep in step.
class CircuitService : public BaseService {
public:
    using BaseService::BaseService;

    // The reply defaults to an empty one here and in the queries below, so a caller may leave it
    // out.
    void queryCircuitData(Reply success = {});
    void queryListByType(const Value& leagueType, Reply success = {});
    void queryCircuitFBListByStart(const Value& start, Reply success = {});
    void queryAllStarData(Reply success = {});
    void queryFullStarAward(const Value& circuitId, Reply success = {});
    void getFullStarAward(const Value& circuitId, Reply success = {});
    void getCircuitReward(const Value& circuitId, const Value& type, Reply success = {});
    void queryActivityConfigs(Reply success = {});

    void registerPushes() override;

private:
    void onCircuitInfosUpdated(const Value& message);
    void onCircuitFirstsUpdated(const Value& message);
    void onCircuitUpdated(const Value& message);
};

}  // namespace dugout
