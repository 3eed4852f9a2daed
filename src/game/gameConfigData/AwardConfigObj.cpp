/*
 * Turns each table row into an award record and files it by circuit id for lookup; an unknown id
 * gives null.
 */
#include "game/gameConfigData/AwardConfigObj.h"

namespace dugout {

std::shared_ptr<AwardConfigData> AwardConfigObj::get(int circuitId) {
    auto it = dataHash.find(circuitId);
    return it == dataHash.end() ? nullptr : it->second;
}

void AwardConfigObj::recevie(const TableRow& row) {
    auto a = std::make_shared<AwardConfigData>();
    a->id = row.intAt(0);
    a->catalog = row.intAt(1);
    a->sub_catalog = row.intAt(2);
    a->fk = row.intAt(3);
    a->fp = row.intAt(4);
    a->exp = row.intAt(5);
    a->tac_integral = row.intAt(6);
    a->prestige = row.intAt(7);
    // Column 8 is not read.
    a->down_type = row.intAt(9);
    a->award = row.jsonAt(10, TableRow::Json::Commented, true);
    // A later row with the same circuit id replaces the earlier one.
    dataHash[a->sub_catalog] = std::move(a);
}

}  // namespace dugout
