/*
 * Turns table rows into prop records in a shared map by prop id, where a repeated id replaces the
 * earlier record.
 */
#include "game/gameConfigData/PropCofObj.h"

namespace dugout {

void PropCofObj::recevie(const TableRow& row) {
    auto p = std::make_shared<Prop>();
    p->equipmentId = row.intAt(0);
    p->name = row.textAt(1);
    p->summary = row.textAt(2);
    p->price = row.intAt(3);
    p->grade = row.intAt(4);
    p->discount = row.intAt(5);
    p->category = row.intAt(6);
    // Any text in column 8 hides the prop, even "0"; only an empty field leaves it visible.
    p->isHidden = row.boolAt(8);
    p->propOrder = row.intAt(9);
    p->curRepoNum = row.intAt(10);
    p->maxRepoNum = row.intAt(11);
    p->startHour = row.intAt(12);
    p->endHour = row.intAt(13);
    p->type = row.intAt(14);
    p->needPropId = row.intAt(16);
    p->numByFk = row.intAt(17);
    p->numOfFk = row.intAt(18);
    p->numByFp = row.intAt(19);
    p->numOfFp = row.intAt(20);
    p->onSale = row.intAt(21);
    // Column 22 must hold JSON. An empty field throws, and the prop is then not stored at all.
    p->selling = row.jsonAt(22, TableRow::Json::Standard);
    dataHash[p->equipmentId] = std::move(p);
}

}  // namespace dugout
