// The union match: entering, logs, rankings and cheering.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Holds no state on whether the match is open or cheering is allowed; isOpen and isInCheerTime
// deliver that through their callbacks, not as return values.
class BattleUnionService : public BaseService {
public:
    using BaseService::BaseService;

    void isOpen(Reply callback = {});
    void enterBattleUnion(Reply callback = {});
    void logs(Reply callback = {});
    void ranks(Reply callback = {});
    void cheerRanks(Reply callback = {});
    void isInCheerTime(Reply callback = {});
    void cheer(const Value& unionId, const Value& num, const Value& type, Reply callback = {}, Reply error = {});
};

}  // namespace dugout
