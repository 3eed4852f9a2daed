// One of the club's three lineups: its formation type, its grade and which card stands in which slot, with
// the fixed rules of the formations: slot roles, which type beats which, and the cost of each grade.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace dugout {

struct Lineup {
    static constexpr int TYPE_ATTACK = 1;   // 4-3-3
    static constexpr int TYPE_ORGAN = 2;    // 4-4-2
    static constexpr int TYPE_DEFENSE = 3;  // 5-4-1
    static constexpr std::array<int, 3> LINEUP = {TYPE_ATTACK, TYPE_ORGAN, TYPE_DEFENSE};
    static constexpr int LINEUP_COUNT = 3;
    static constexpr int MAX_GRADE = 25;
    // Role of slots 0 to 11 (slot 0 stands for nothing): 0 goalkeeper, 1 back, 2 midfielder, 3 forward.
    static constexpr int roles[3][12] = {{0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3},
                                         {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
                                         {0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3}};
    // Tactical points to raise a lineup from grade g to g + 1, at entry g - 1.
    static constexpr std::array<int, 24> lineupUpgradeExp = {50,    100,   250,   500,   850,   1300,   2000,   2950,
                                                             4150,  5600,  7550,  10000, 12950, 16400,  20350,  26300,
                                                             34250, 44200, 56150, 70100, 88050, 110000, 135950, 165900};

    int teamId = 0;
    int type = 0;
    int grade = 0;
    std::map<std::string, int> position;  // card id -> slot 1 to 11; below 1 holds no slot

    static std::shared_ptr<Lineup> getData(const Value& obj);
    // Assigns every field; a missing key gives 0 or no slots.
    static void reset(Lineup& li, const Value& obj);

    // The type that `type` restrains: attack beats organise, organise defence, defence attack.
    static int restrainLineupMap(int type);
    static int getPlayerPostionByPostion(int type, int postion);
    // The share of strength the away lineup loses to a home lineup that restrains it; 0 otherwise.
    static double getRestrainValue(int hometype, int homeLevel, int awaytype, int awaylevel);
    // Tactical points for the next grade, or -1 at the top.
    static int upgradeCost(int grade);

    // The slot of a card, 0 when it stands in none.
    int slotOf(int cardId) const;
    bool holds(int cardId) const { return position.contains(std::to_string(cardId)); }
    // Slot -> card id, for the slots that hold a card.
    std::map<int, int> slots() const;
};

}  // namespace dugout
