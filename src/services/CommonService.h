// Shared server data: login notices, the daily sign-in gifts and the iOS recharge offers.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class CommonService : public BaseService {
public:
    using BaseService::BaseService;

    void getServerMessages(Reply success = {});
    void getLoginGift(Reply success = {});
    void getChargeConfigs(Reply success = {});
};

}  // namespace dugout
