/*
 * Builds the shared player catalogue from table rows, read by column position, and looks players
 * up in it. A row enters the map as the last step, so one whose JSON columns fail leaves the map
 * untouched.
 */
#include "game/gameConfigData/PlayerCofObj.h"

#include "game/gameConfigData/TableValues.h"

namespace dugout {

std::shared_ptr<Player> PlayerCofObj::get(int playerId) {
    auto it = dataHash.find(playerId);
    return it == dataHash.end() ? nullptr : it->second;
}

void PlayerCofObj::recevie(const TableRow& row) {
    auto p = std::make_shared<Player>();
    p->playerId = row.intAt(0);
    p->name = row.textAt(1);
    p->teamName = row.textAt(2);
    p->nationality = row.textAt(3);
    p->nationId = row.textAt(4);
    p->position = row.intAt(5);
    p->height = row.textAt(6);
    p->weight = row.textAt(7);
    p->shoot = row.intAt(8);
    p->breakThrough = row.intAt(9);
    p->attack = row.intAt(10);
    p->pass = row.intAt(11);
    p->velocity = row.intAt(12);
    p->organize = row.intAt(13);
    p->interception = row.intAt(14);
    p->slideTackle = row.intAt(15);
    p->defense = row.intAt(16);
    p->save = row.intAt(17);
    p->hitOut = row.intAt(18);
    p->goalkeep = row.intAt(19);
    p->quality = row.intAt(20);
    // Columns 21 and 22, and further down 30 to 32, are passed over. The numbers are positions in
    // the file and must not be closed up.
    p->logoId = row.intAt(23);
    p->isPlaySignAnim = row.boolAt(24);
    p->type = row.intAt(25);
    p->scoutFp = row.intAt(26);
    p->number = row.intAt(27);
    p->price = row.intAt(28);
    p->salary = row.intAt(29);
    p->teamid = row.intAt(33);
    // An empty column throws here and drops the whole player, so a player who yields nothing needs
    // "[]" in columns 34 and 35.
    p->playerProduce = toIntList(row.jsonAt(34, TableRow::Json::Commented));
    p->chipProduce = toIntList(row.jsonAt(35, TableRow::Json::Commented));
    // std::move is only a cast; p is emptied inside the assignment, after playerId has been read
    // for the key.
    dataHash[p->playerId] = std::move(p);
}

}  // namespace dugout
