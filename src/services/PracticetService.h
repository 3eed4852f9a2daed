// The practice-match ladder.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class PracticetService : public BaseService {
public:
    using BaseService::BaseService;

    void getGamePracticetData(Reply success = {});
    // start and num are sent as given, with no bounds applied, so the caller answers for the
    // range.
    void getGamePracticetInfo(const Value& type, const Value& start, const Value& num, Reply success = {});
};

}  // namespace dugout
