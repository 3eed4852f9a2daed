// The activities that the server configures: filled at login and changed by push, one record per
// activity. Reads no file.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/ActivityConfig.h"

namespace dugout {

class ActivityConfigCofObj : public BaseCofObj {
public:
    static inline std::vector<std::shared_ptr<ActivityConfig>> dataHash;

    // The activities of a new login, replacing those of the session before.
    static void receiveLogin(const std::vector<ActivityConfig>& list);
    static std::shared_ptr<ActivityConfig> getActiveConfig(int ind);
    static bool isOpenById(int id);
    // Strictly between its start and its end by the server clock.
    static bool isOpen(const ActivityConfig* ac, std::int64_t serverNowMs);
    // Replaces the record of the same activity in place, or appends a new one.
    static void updateActivity(const ActivityConfig& ac);
};

}  // namespace dugout
