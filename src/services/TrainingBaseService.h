// The training bases.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Asks for the bases of a level page by page. getTotalPage must get the same level and page size
// as getTrainingBases, or its count won't fit the pages.
class TrainingBaseService : public BaseService {
public:
    using BaseService::BaseService;

    void getTrainingBases(const Value& level, const Value& pageIndex, const Value& pageSize, Reply success = {});
    void getTotalPage(const Value& level, const Value& pageSize, Reply success = {});

    void registerPushes() override;

private:
    void onTrainingDataUpdated(const Value& message);
    void onTrainingBaseUpdated(const Value& message);
};

}  // namespace dugout
