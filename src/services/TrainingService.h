// Squad training sessions.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class TrainingService : public BaseService {
public:
    using BaseService::BaseService;

    // A caller that wants a push value other than 1 must fill the callback's place too, if only
    // with {}.
    void getTraining(Reply success = {}, const Value& push = 1);
    void beginTraining(const Value& baseId, Reply success = {});
    void finishTraining(Reply success = {});
    void resetTrainingLimitTime(Reply success = {});
};

}  // namespace dugout
