/*
 * Loads the VIP levels into a static map and works out what a club must still recharge for the
 * next one. Rows are filed by their level, not by their id, because get() and the next-level sum
 * look them up by level.
 */
#include "game/gameConfigData/VipCofData.h"

namespace dugout {

std::shared_ptr<VipInfo> VipCofData::get(int level) {
    auto it = dataHash.find(level);
    return it == dataHash.end() ? nullptr : it->second;
}

int VipCofData::getNextLevelMoney(int currVip, int chargeTotal) {
    // At level 5 there is no next level, so the lookup is skipped. Below it, with currVip 2, a
    // level 3 value of 500 and a chargeTotal of 200, the result is 300.
    if (currVip >= MAX_LEVEL) return 0;
    auto next = get(currVip + 1);
    return (next ? next->value : 0) - chargeTotal;
}

void VipCofData::recevie(const TableRow& row) {
    auto v = std::make_shared<VipInfo>();
    // A pointer's position here is its column number: 23 pointers take columns 0 to 22, and the
    // award texts follow at 23 and 24. Inserting or reordering an entry shifts the columns of
    // those after it.
    int* const columns[] = {&v->id,
                            &v->level,
                            &v->value,
                            &v->dailyFillFbCount,
                            &v->quickFinishlimit,
                            &v->extraFbCount,
                            &v->extraSubstitute,
                            &v->extra_salary,
                            &v->auto_receive_badge,
                            &v->badge_count,
                            &v->exercise_time,
                            &v->sponsor_count,
                            &v->fan_interaction_count,
                            &v->equip_rate,
                            &v->trans_provider_num,
                            &v->challenge_double_integral,
                            &v->add_challenge_times,
                            &v->exp_multiple,
                            &v->open_auto_scout,
                            &v->open_customize_equipment,
                            &v->open_scout_five,
                            &v->open_sd,
                            &v->open_double};
    for (std::size_t i = 0; i < std::size(columns); ++i) *columns[i] = row.intAt(i);
    v->upgrade_award_config = row.jsonAt(23, TableRow::Json::Commented);
    v->daily_award_config = row.jsonAt(24, TableRow::Json::Commented);
    dataHash[v->level] = std::move(v);
}

}  // namespace dugout
