// One VIP level: the recharge that reaches it and the privileges that come with it.
#pragma once

#include "platform/data/Value.h"

namespace dugout {

struct VipInfo {
    int id = 0;
    int level = 0;
    int value = 0;
    int dailyFillFbCount = 0;
    int quickFinishlimit = 0, extraFbCount = 0, extraSubstitute = 0, extra_salary = 0, auto_receive_badge = 0,
        badge_count = 0, exercise_time = 0, sponsor_count = 0, fan_interaction_count = 0, equip_rate = 0,
        trans_provider_num = 0, challenge_double_integral = 0, add_challenge_times = 0, exp_multiple = 0;
    int open_auto_scout = 0, open_customize_equipment = 0, open_scout_five = 0, open_sd = 0, open_double = 0;
    Value upgrade_award_config;
    Value daily_award_config;
};

}  // namespace dugout
