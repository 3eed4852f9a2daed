/*
 * Sends the squad training requests, one for each call, and keeps no state between them. Pushes
 * about training data are registered by TrainingBaseService, not here.
 */
#include "services/TrainingService.h"

namespace dugout {

// The push value goes to the server unchanged, whatever the caller gives.
void TrainingService::getTraining(Reply success, const Value& push) {
    invoke("TrainingService.getTraining", Value::object({{"push", push}}), std::move(success));
}

void TrainingService::beginTraining(const Value& baseId, Reply success) {
    invoke("TrainingService.beginTraining", Value::object({{"baseId", baseId}}), std::move(success));
}

void TrainingService::finishTraining(Reply success) {
    invoke("TrainingService.finishTraining", Value::object(), std::move(success));
}

void TrainingService::resetTrainingLimitTime(Reply success) {
    invoke("TrainingService.resetTrainingLimitTime", Value::object(), std::move(success));
}

}  // namespace dugout
