/*
 * Parses a lineup, answers which card stands in which slot, and applies the fixed formation rules.
 * Slots are kept under the card id as text, so slotOf turns its number into a string and slots
 * turns the strings back into numbers.
 */
#include "game/modules/DataModules/Lineup.h"

namespace dugout {

std::shared_ptr<Lineup> Lineup::getData(const Value& obj) {
    auto li = std::make_shared<Lineup>();
    reset(*li, obj);
    return li;
}

void Lineup::reset(Lineup& li, const Value& obj) {
    li.grade = obj["grade"].asInt();
    li.teamId = obj["teamId"].asInt();
    li.type = obj["type"].asInt();
    // Cleared first, so that a card missing from the new object does not keep its old slot.
    li.position.clear();
    for (const auto& m : obj["playerPosition"].members()) li.position[m.key] = m.value.asInt();
}

int Lineup::restrainLineupMap(int type) {
    switch (type) {
        case TYPE_ATTACK: return TYPE_ORGAN;
        case TYPE_ORGAN: return TYPE_DEFENSE;
        case TYPE_DEFENSE: return TYPE_ATTACK;
        default: return 0;
    }
}

int Lineup::getPlayerPostionByPostion(int type, int postion) {
    if (type < 1 || type > 3 || postion < 0 || postion > 11) return 0;
    return roles[type - 1][postion];
}

double Lineup::getRestrainValue(int hometype, int homeLevel, int awaytype, int awaylevel) {
    // An unknown home type maps to 0, which would equal an away type of 0; the second test keeps
    // that pair from counting as a restraint.
    if (restrainLineupMap(hometype) != awaytype || awaytype == 0) return 0;
    // Home level 10 against away level 8 gives (2 / 2 + 10.5) * 0.01 = 0.115.
    return ((static_cast<double>(homeLevel) - awaylevel) / 2 + 10.5) * 0.01;
}

int Lineup::upgradeCost(int grade) {
    // Grade 24 is the last with a cost, 165900; grade 25 and grades below 1 give -1.
    if (grade < 1 || grade > static_cast<int>(lineupUpgradeExp.size())) return -1;
    return lineupUpgradeExp[static_cast<std::size_t>(grade - 1)];
}

int Lineup::slotOf(int cardId) const {
    auto it = position.find(std::to_string(cardId));
    return it == position.end() || it->second < 1 ? 0 : it->second;
}

std::map<int, int> Lineup::slots() const {
    std::map<int, int> bySlot;
    for (const auto& [card, slot] : position) {
        // If two cards claim one slot, the later in text order of the ids wins, so "9" replaces
        // "10".
        if (slot >= 1) bySlot[slot] = Value(card).asInt();
    }
    return bySlot;
}

}  // namespace dugout
