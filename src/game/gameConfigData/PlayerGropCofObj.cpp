/*
 * Files player combinations under three shared lookups: by id, in file order and by member. The
 * first two share one record, while the member lookup holds only ids.
 */
#include "game/gameConfigData/PlayerGropCofObj.h"

#include "game/gameConfigData/TableValues.h"

namespace dugout {

void PlayerGropCofObj::beginFile() {
    // These two grow by appending and would hold entries twice after a second read. In dataHash a
    // row read again simply replaces the entry of its id.
    list_.clear();
    playerBeGrop.clear();
}

void PlayerGropCofObj::recevie(const TableRow& row) {
    auto g = std::make_shared<PlayerGropData>();
    g->id = row.intAt(0);
    g->name = row.textAt(1);
    // Parsed before any lookup is touched, so a row that throws here is in none of them.
    g->players = toIntList(row.jsonAt(2, TableRow::Json::Standard));
    g->type = row.intAt(3);
    g->value = row.intAt(4);
    g->desc = row.textAt(5);
    g->needPlayerCount = static_cast<int>(g->players.size());
    dataHash[g->id] = g;
    list_.push_back(g);
    for (int player : g->players) playerBeGrop[player].push_back(g->id);
}

}  // namespace dugout
