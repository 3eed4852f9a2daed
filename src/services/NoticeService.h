// Operator notices and system messages, which arrive only as pushes.
#pragma once

#include "services/BaseService.h"

namespace dugout {

class NoticeService : public BaseService {
public:
    using BaseService::BaseService;

    void registerPushes() override;

private:
    void onServerAdminMessage(const Value& message);
    void onSystemMessage(const Value& message);
};

}  // namespace dugout
