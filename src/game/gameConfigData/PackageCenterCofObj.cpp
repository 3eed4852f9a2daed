/*
 * Turns table rows into gift package records and appends them to one shared static list.
 */
#include "game/gameConfigData/PackageCenterCofObj.h"

namespace dugout {

void PackageCenterCofObj::recevie(const TableRow& row) {
    auto p = std::make_shared<PackageCenter>();
    p->id = row.intAt(0);
    p->type = row.intAt(1);
    p->isDaily = row.boolAt(2);
    p->limitValue = row.intAt(3);
    p->limitGrade = row.intAt(4);
    p->limitCodeId = row.intAt(5);
    p->rewardId = row.intAt(6);
    p->description = row.textAt(7);
    p->name = row.textAt(8);
    p->iconIndex = row.intAt(9);
    // Appending never replaces an earlier entry, so beginFile has to empty the list first;
    // otherwise a second read would list the packages twice.
    dataHash.push_back(std::move(p));
}

}  // namespace dugout
