/*
 * Turns each row of the mission table into a shared TaskDefine and files it in the static dataHash
 * by column 0.
 */
#include "game/gameConfigData/TaskCofObj.h"

namespace dugout {

void TaskCofObj::recevie(const TableRow& row) {
    auto t = std::make_shared<TaskDefine>();
    t->id = row.intAt(0);
    t->category = row.intAt(1);
    t->openActivity = row.intAt(2);
    t->levelLimit = row.intAt(3);
    t->curLevelLimit = row.intAt(4);
    t->limitMissionId = row.intAt(5);
    t->property = row.intAt(6);
    t->prams = row.jsonAt(7, TableRow::Json::Standard, true);
    t->rewardId = row.intAt(8);
    t->name = row.textAt(9);
    t->description = row.textAt(10);
    t->purpose = row.textAt(11);
    t->navigation = row.textAt(12);
    // A later row with the same id replaces the earlier one.
    dataHash[t->id] = std::move(t);
}

}  // namespace dugout
