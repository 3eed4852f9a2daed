// Lineups: the formations, the positions of the players and the tactics.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Holds no lineup itself; merged answers pass through mergedReply.
class LineupService : public BaseService {
public:
    using BaseService::BaseService;

    void getLineups(Reply success = {});
    void saveLineupAllPlayerPosition(const Value& playerPosition, Reply success = {});
    void upgradeTactics(const Value& type);
    void updateCurrentLineup(const Value& type, Reply success = {});
    // Leaving out the last three arguments sends 0 for both frmTmId and id. A caller that wants a
    // reply must write both ids first, as in (type, position, 0, 0, reply).
    void updateLineupPosition(const Value& type, const Value& position, const Value& frindID = 0,
                              const Value& fplID = 0, Reply success = {});
    void getLineup(const Value& type, Reply success = {});
    void getAllLineupPlayerPosition(Reply success = {});
};

}  // namespace dugout
