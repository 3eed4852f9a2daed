/*
 * Sends the quiz requests under the TeamAnswerService name and returns the answers through the
 * caller's reply.
 */
#include "services/GessPicService.h"

namespace dugout {

// The key is useFk, with a small k, unlike the parameter.
void GessPicService::randExamQuestion(Reply success, const Value& useFK) {
    invoke("TeamAnswerService.randExamQuestion", Value::object({{"useFk", useFK}}), std::move(success));
}

void GessPicService::validateAnswer(const Value& examId, const Value& answer, Reply success) {
    invoke("TeamAnswerService.validateAnswer", Value::object({{"examId", examId}, {"answer", answer}}),
           std::move(success));
}

}  // namespace dugout
