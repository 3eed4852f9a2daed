/*
 * Turns each row of the equipment table into an Equipment object, filed by id, and tracks the
 * highest grade of each type as rows arrive. Both maps are class-level, so maxLevel() needs no
 * table object.
 */
#include "game/gameConfigData/EquipCofObj.h"

#include "game/gameConfigData/TableValues.h"

namespace dugout {

int EquipCofObj::maxLevel(int type) {
    // find() is used because operator[] would add an entry for each unknown type asked about.
    auto it = maxLevelHash.find(type);
    return it == maxLevelHash.end() ? 0 : it->second;
}

void EquipCofObj::recevie(const TableRow& row) {
    if (row.intAt(0) == 0) return;  // empty lines and rows without an id
    // The object is filled before either map is touched, so a row that throws while being read
    // changes nothing.
    auto e = std::make_shared<Equipment>();
    e->equipmentId = row.intAt(0);
    e->name = row.textAt(1);
    e->summary = row.textAt(2);
    e->grade = row.intAt(3);
    e->type = row.intAt(4);
    e->levelUpExp = row.intAt(5);
    e->propertyCoefficients = toNumberList(row.jsonAt(6, TableRow::Json::Standard));
    e->shoot = row.intAt(7);
    e->breakThrough = row.intAt(8);
    e->pass = row.intAt(9);
    e->velocity = row.intAt(10);
    e->interception = row.intAt(11);
    e->slideTackle = row.intAt(12);
    e->save = row.intAt(13);
    e->hitOut = row.intAt(14);
    e->propertyProvideExps = toIntList(row.jsonAt(15, TableRow::Json::Standard));
    e->propertySaleFps = toIntList(row.jsonAt(16, TableRow::Json::Standard));
    e->needPropId = row.intAt(17);
    e->numByFk = row.intAt(18);
    e->numOfFk = row.intAt(19);
    e->numByFp = row.intAt(20);
    e->numOfFp = row.intAt(21);
    e->onSale = row.intAt(22);
    e->price = row.intAt(23);
    e->exclusivePlayerId = row.intAt(24);
    e->material = row.textAt(25);
    // A new type starts at 0 and then only rises: grades 3, 5, 4 leave 5.
    int& top = maxLevelHash[e->type];
    if (e->grade > top) top = e->grade;
    dataHash[e->equipmentId] = std::move(e);
}

}  // namespace dugout
