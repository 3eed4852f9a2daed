// The live-match quiz: its questions, answers, chances, ranking and award.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class WorldCupAnswerService : public BaseService {
public:
    using BaseService::BaseService;

    void getOpenQuestion(Reply success = {});
    void getWorldCupAnswerInfo(Reply success = {}, Reply error = {});
    void getRanks(Reply success = {});
    void getLeftTimes(Reply success = {});
    void addAnswerTimes(const Value& type, Reply success = {});
    void getAward(Reply success = {});
    void answer(const Value& questionId, const Value& answer, Reply success = {});
};

}  // namespace dugout
