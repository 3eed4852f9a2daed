// What each catalogue prop is for, and the prop ids that screens ask for by number.
#pragma once

namespace dugout {

struct PropConfig {
    static constexpr int PROP_USAGE_PLAYER_EXP = 1, PROP_USAGE_COACH_EXP = 2, PROP_USAGE_TRAIN_POINT = 3,
                         PROP_USAGE_ENGIN = 4, PROP_USAGE_FP = 5, PROP_USAGE_BAG = 6, PROP_USAGE_SIGN = 7,
                         PROP_USAGE_VIP = 8, PROP_USAGE_FK = 9, PROP_USAGE_ATHLETIC = 10, PROP_USAGE_PRACTISE = 11,
                         PROP_USAGE_FAN_ACTIVITY = 12, PROP_USAGE_SALE = 13, PROP_USAGE_REWARD_EQUIPMENT = 17,
                         PROP_FILL_FULL_POWER = 18;
    static constexpr int PROP_SKILL_BOOK = 190;
    static constexpr int PROP_UNION_BADGE = 199;
    static constexpr int PROP_UNION_BADGE_100 = 200;

    // The usage kind of a prop id; 0 for a prop without one.
    static constexpr int getPropUsage(int propId) {
        if ((propId >= 27 && propId <= 34) || propId == 102) return PROP_USAGE_PLAYER_EXP;
        if ((propId >= 35 && propId <= 41) || propId == 103) return PROP_USAGE_COACH_EXP;
        if (propId >= 42 && propId <= 48) return PROP_USAGE_TRAIN_POINT;
        if (propId >= 49 && propId <= 50) return PROP_USAGE_FP;
        if (propId >= 97 && propId <= 101) return PROP_USAGE_SALE;
        if ((propId >= 134 && propId <= 138) || propId == 198) return PROP_USAGE_FK;
        if (propId == 143) return PROP_USAGE_ATHLETIC;
        if (propId == 144) return PROP_USAGE_PRACTISE;
        if (propId == 145) return PROP_USAGE_FAN_ACTIVITY;
        if (propId == 189) return PROP_FILL_FULL_POWER;
        return 0;
    }
};

}  // namespace dugout
