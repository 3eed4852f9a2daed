/*
 * Stores one lineup per team in a text-keyed map; getLineup() and recevie() must build the same
 * "id_" key, or lookups return null.
 */
#include "game/gameConfigData/WCLineupCofObj.h"

namespace dugout {

std::shared_ptr<WCTeamLineup> WCLineupCofObj::getLineup(int teamId) {
    auto it = datas.find("id_" + std::to_string(teamId));
    return it == datas.end() ? nullptr : it->second;
}

void WCLineupCofObj::recevie(const TableRow& row) {
    auto l = std::make_shared<WCTeamLineup>();
    l->teamId = row.intAt(0);
    l->type = row.intAt(1);
    l->grade = row.intAt(2);
    datas["id_" + std::to_string(l->teamId)] = std::move(l);
}

}  // namespace dugout
