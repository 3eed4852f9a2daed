// A catalogue prop: consumables, cards, packs, loudspeakers and tickets as the prop table lists them.
#pragma once

#include "game/modules/DataModules/ItemData.h"
#include "platform/data/Value.h"

namespace dugout {

// Extends the common item record, so a catalogue row can be passed wherever an ItemData reference
// is taken, as in Reward::itemName.
struct Prop : ItemData {
    static constexpr int TYPE_NORMAL = 0, TYPE_LIMIT_NUMBER = 1, TYPE_LIMIT_TIME = 2;
    static constexpr int SHOP_TYPE_PCKS = 1, SHOP_TYPE_SIGN = 2, SHOP_TYPE_HOT = 3, SHOP_TYPE_UPGRADE = 4;
    static constexpr int PROP_GODBALL = 152;
    static constexpr int PROP_SPEAKER = 116;
    static constexpr int PROP_MAKEUP_SIGN_CARD = 117;
    static constexpr int PROP_VIP_WEEK_CARD = 118;
    // Among the ids named here, just this one has a usage in PropConfig::getPropUsage, which tests
    // the literal 189 and returns PROP_FILL_FULL_POWER; the others yield 0. Change both places
    // together.
    static constexpr int PROP_POWER_POTION = 189;
    static constexpr int PROP_STAR_PACK = 202, PROP_SENIOR_STAR_PACK = 203, PROP_PEAK_STAR_PACK = 204,
                         PROP_LEGEND_STAR_PACK = 205;

    int discount = 0;
    bool isSaffraDomain = false;
    bool isHidden = false;
    int propOrder = 0;
    int startHour = 0, endHour = 0;
    int curRepoNum = 0, maxRepoNum = 0;
    bool isShowInBag = false;
    int needPropId = 0, numByFk = 0, numOfFk = 0, numByFp = 0, numOfFp = 0;
    int onSale = 0;
    Value selling;
};

}  // namespace dugout
