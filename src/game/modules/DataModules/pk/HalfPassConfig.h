// One gift of the card flip: its kind, amount or item id, chance, and the caption the card shows.
#pragma once

#include <string>

#include "platform/data/Value.h"

namespace dugout {

class HalfPassConfig {
public:
    static constexpr int GIFT_TYPE_RP = 1;
    static constexpr int GIFT_TYPE_FP = 2;
    static constexpr int GIFT_TYPE_PROP = 3;
    static constexpr int GIFT_TYPE_EQUIPMENT = 4;
    static constexpr int GIFT_TYPE_PLAYER = 5;
    static constexpr int GIFT_TYPE_FK = 6;
    static constexpr int GIFT_TYPE_fragment = 7;

    int id = 0;
    int giftType = 0;
    int giftValue = 0;
    int acquireRate = 0;
    std::string giftInfo;

    static HalfPassConfig getData(const Value& obj);
    static void reset(HalfPassConfig& gift, const Value& obj);
};

}  // namespace dugout
