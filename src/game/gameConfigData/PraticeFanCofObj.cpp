/*
 * Splits the rows of one table into practice sessions and fan activities, each kind in its own
 * shared map by id.
 */
#include "game/gameConfigData/PraticeFanCofObj.h"

namespace dugout {

void PraticeFanCofObj::recevie(const TableRow& row) {
    // Column 1 decides the kind: 1 is a practice session, and anything else, an empty field
    // included since it reads as 0, is a fan activity. The kinds share columns 2 to 6; after that
    // a practice reads its costs from 8 and 9, a fan activity its yield from 7.
    if (row.intAt(1) == 1) {
        auto p = std::make_shared<Practice>();
        p->id = row.intAt(0);
        p->index = row.intAt(2);
        p->unlockLevel = row.intAt(3);
        p->name = row.textAt(4);
        p->cycle = row.intAt(5);
        p->producePoints = row.intAt(6);
        p->costFp = row.intAt(8);
        p->costFk = row.intAt(9);
        paraticeDataHash[p->id] = std::move(p);
    } else {
        auto f = std::make_shared<FanActivity>();
        f->id = row.intAt(0);
        f->index = row.intAt(2);
        f->unlockLevel = row.intAt(3);
        f->name = row.textAt(4);
        f->cycle = row.intAt(5);
        f->producePoints = row.intAt(6);
        f->produceFp = row.intAt(7);
        fanDataHash[f->id] = std::move(f);
    }
}

}  // namespace dugout
