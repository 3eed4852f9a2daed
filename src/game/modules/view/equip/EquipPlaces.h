// Drawing one equipment slot of a card or of the storage bag: the piece on its background (exclusive
// pieces on gold, with the red mask when the card is not their footballer's), or the empty background.
#pragma once

#include <memory>

#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/view/com/EquipGrid.h"

namespace dugout {

struct EquipPlaces {
    // A worn place: general pieces on "equip_big_bg", empty places on "equip_null_big_bg".
    static void drawWorn(EquipGrid& grid, const UserEquipment* piece, int status, int cardPlayerId);
    // A storage cell: general pieces on "equip_small_bg", empty and locked cells on "equip_big_bg".
    static void drawStored(EquipGrid& grid, const UserEquipment* piece, int status, int cardPlayerId);
};

}  // namespace dugout
