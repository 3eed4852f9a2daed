// The club's training field: practising players and practice sessions.
#pragma once

#include <cstdint>

#include "platform/core/Signal.h"
#include "services/BaseService.h"

namespace dugout {

class PracticeService : public BaseService {
public:
    using BaseService::BaseService;
    static constexpr const char* UP_DATE_PRACTICE = "UP_DATE_PRACTICE";
    // The practice as the server last pushed it; raised on the proxy, not on the event bus.
    Signal<const Value&> upDatePractice;

    // When the running practice ends, milliseconds of the server clock.
    std::int64_t lastFinishTime = 0;

    void prcticeTeamPlayer(const Value& playerId, const Value& position);
    void quickFinishPrctice(const Value& playerId);
    void finishPrcticeTeamPlayer(const Value& playerId, Reply callBack = {});
    void batchContinuePrctice(const Value& ids);
    void batchFinishPrctice(const Value& ids);
    void batchQuickFinishPrctice(const Value& ids);
    void getMyPractice(Reply success = {});
    void startPractice(const Value& practiceId, Reply success = {});
    void quickFinish(Reply success = {});
    void resetPracticeTimes(Reply success = {});
    void getPractices(Reply success = {});

    void registerPushes() override;

private:
    void onMyPracticeUpdated(const Value& message);
};

}  // namespace dugout
