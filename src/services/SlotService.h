// The score slot machine: match schedule, bets and their history.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class SlotService : public BaseService {
public:
    using BaseService::BaseService;

    void getGameInfo(Reply success = {}, Reply error = {});
    void getSlotInfo(const Value& gameId, Reply success = {});
    void bet(const Value& gameId, Reply success = {}, Reply error = {});
    void getMyBetInfo(const Value& gameId, Reply success = {});
    void getMyHistoryInfo(Reply success = {});
    void queryQuizHistoryPoolList(Reply success = {});
};

}  // namespace dugout
