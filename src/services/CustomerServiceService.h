// Customer-service tickets.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Keeps no tickets, so after a save or a delete the caller must query again or adjust its own
// list.
class CustomerServiceService : public BaseService {
public:
    using BaseService::BaseService;

    void queryWorkOrder(Reply success = {});
    // The text is required; the reply is optional.
    void saveWorkOrder(const Value& description, Reply success = {});
    void updateEvaluate(const Value& id, const Value& evaluate, Reply success = {});
    void deleteOrder(const Value& id, Reply success = {});
    void isCanAsk(Reply success = {});
};

}  // namespace dugout
