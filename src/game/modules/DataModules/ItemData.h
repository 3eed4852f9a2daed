// The common part of catalogue props and equipment, and the plain item entry of a reward bundle.
#pragma once

#include <string>

namespace dugout {

struct ItemData {
    static constexpr int CATEGORY_TEAM = 1, CATEGORY_SIGN = 2, CATEGORY_PLAYER = 3, CATEGORY_COACH = 4,
                         CATEGORY_EQUIP = 5, CATEGORY_BAG = 6;

    int id = 0;
    int equipmentId = 0;
    std::string name;
    int grade = 0;
    int type = 0;
    std::string summary;
    int price = 0;
    int category = 0;
    int count = 0;
    int quality = 0;
    int rate = 0;
};

}  // namespace dugout
