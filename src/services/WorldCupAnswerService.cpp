/*
 * Turns each quiz call into one invoke, made of a method name, an object of named arguments and
 * the caller's reply, which is moved along. The names start with WorldCupQuestionService, not with
 * this class's name, so renaming the class must leave the strings alone. No result is kept here;
 * it reaches the caller only through the reply.
 */
#include "services/WorldCupAnswerService.h"

namespace dugout {

void WorldCupAnswerService::getOpenQuestion(Reply success) {
    invoke("WorldCupQuestionService.getOpenQuestion", Value::object(), std::move(success));
}

// The one request here that also forwards an error handler.
void WorldCupAnswerService::getWorldCupAnswerInfo(Reply success, Reply error) {
    invoke("WorldCupQuestionService.getWorldCupAnswerInfo", Value::object(), std::move(success), std::move(error));
}

void WorldCupAnswerService::getRanks(Reply success) {
    invoke("WorldCupQuestionService.getRanks", Value::object(), std::move(success));
}

void WorldCupAnswerService::getLeftTimes(Reply success) {
    invoke("WorldCupQuestionService.getLeftTimes", Value::object(), std::move(success));
}

void WorldCupAnswerService::addAnswerTimes(const Value& type, Reply success) {
    invoke("WorldCupQuestionService.addAnswerTimes", Value::object({{"type", type}}), std::move(success));
}

void WorldCupAnswerService::getAward(Reply success) {
    invoke("WorldCupQuestionService.getAward", Value::object(), std::move(success));
}

void WorldCupAnswerService::answer(const Value& questionId, const Value& answer, Reply success) {
    invoke("WorldCupQuestionService.answer", Value::object({{"questionId", questionId}, {"answer", answer}}),
           std::move(success));
}

}  // namespace dugout
