/*
 * Holds the activity records in a shared list that is searched by `openActivity`.
 */
#include "game/gameConfigData/ActivityConfigCofObj.h"

namespace dugout {

void ActivityConfigCofObj::receiveLogin(const std::vector<ActivityConfig>& list) {
    dataHash.clear();
    for (const auto& ac : list) updateActivity(ac);
}

std::shared_ptr<ActivityConfig> ActivityConfigCofObj::getActiveConfig(int ind) {
    for (const auto& ac : dataHash) {
        if (ac->openActivity == ind) return ac;
    }
    return nullptr;
}

// Goes by the record's own flag and not by the clock, unlike isOpen; an unknown id counts as
// closed.
bool ActivityConfigCofObj::isOpenById(int id) {
    auto ac = getActiveConfig(id);
    return ac && ac->activating;
}

bool ActivityConfigCofObj::isOpen(const ActivityConfig* ac, std::int64_t serverNowMs) {
    return ac && serverNowMs > ac->openStartTime && serverNowMs < ac->openEndTime;
}

// Overwriting the held record keeps its address, so pointers handed out earlier by getActiveConfig
// see the new values.
void ActivityConfigCofObj::updateActivity(const ActivityConfig& ac) {
    for (auto& held : dataHash) {
        if (held->openActivity == ac.openActivity) {
            *held = ac;
            return;
        }
    }
    dataHash.push_back(std::make_shared<ActivityConfig>(ac));
}

}  // namespace dugout
