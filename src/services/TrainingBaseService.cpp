#include "services/TrainingBaseService.h"

namespace dugout {

void TrainingBaseService::getTrainingBases(const Value& level, const Value& pageIndex, const Value& pageSize,
                                           Reply success) {
    invoke("TrainingBaseService.getTrainingBases",
           Value::object({{"level", level}, {"pageIndex", pageIndex}, {"pageSize", pageSize}}), std::move(success), {},
           false);
}

void TrainingBaseService::getTotalPage(const Value& level, const Value& pageSize, Reply success) {
    invoke("TrainingBaseService.getTotalPage", Value::object({{"level", level}, {"pageSize", pageSize}}),
           std::move(success));
}

void TrainingBaseService::registerPushes() {
    onPush("TrainingService.trainingDataUpdated", &TrainingBaseService::onTrainingDataUpdated);
    onPush("TrainingBaseService.EventTrainingBaseUpdated", &TrainingBaseService::onTrainingBaseUpdated);
}

void TrainingBaseService::onTrainingDataUpdated(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

void TrainingBaseService::onTrainingBaseUpdated(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

}  // namespace dugout
