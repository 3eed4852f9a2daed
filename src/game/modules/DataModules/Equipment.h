// A catalogue equipment: clothes, pants, gloves or shoes and the attributes they add to a card.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/modules/DataModules/ItemData.h"

namespace dugout {

struct Equipment : ItemData {
    int shoot = 0, breakThrough = 0, pass = 0, velocity = 0, interception = 0, slideTackle = 0, save = 0, hitOut = 0;
    std::int64_t createTime = 0, updateTime = 0;
    int needPropId = 0, numByFk = 0, numOfFk = 0, numByFp = 0, numOfFp = 0, onSale = 0;
    int levelUpExp = 0;
    std::vector<double> propertyCoefficients;
    std::vector<int> propertyProvideExps;
    std::vector<int> propertySaleFps;
    int exclusivePlayerId = 0;
    std::string material;

    // The attribute pair of the equipment's own slot.
    int getProperty() const {
        switch (type) {
            case 4: return shoot + breakThrough;
            case 1: return pass + velocity;
            case 2: return interception + slideTackle;
            case 3: return save + hitOut;
            default: return 0;
        }
    }
};

}  // namespace dugout
