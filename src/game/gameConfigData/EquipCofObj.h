// The equipment catalogue, keyed by equipment id, and the top grade of each slot.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/Equipment.h"

namespace dugout {

class EquipCofObj : public BaseCofObj {
public:
    EquipCofObj() { fileName = "t_equipment"; }

    static inline std::map<int, std::shared_ptr<Equipment>> dataHash;
    // Slot type to the highest grade among its rows; an equipment at that grade cannot be raised.
    static inline std::map<int, int> maxLevelHash;

    // The highest grade of a slot, 0 for a slot without rows.
    static int maxLevel(int type);

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
