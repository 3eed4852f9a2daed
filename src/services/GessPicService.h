// The guess-the-player quiz.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class GessPicService : public BaseService {
public:
    using BaseService::BaseService;

    // With no arguments this sends useFk as false; to pass true, the reply must be given first.
    void randExamQuestion(Reply success = {}, const Value& useFK = false);
    void validateAnswer(const Value& examId, const Value& answer, Reply success = {});
};

}  // namespace dugout
