/*
 * Both public functions feed one private draw, differing only in the background names they pass
 * and in how a locked cell is treated.
 */
#include "game/modules/view/equip/EquipPlaces.h"

#include "game/uiComponent/UiFactory.h"

namespace dugout {

namespace {

void draw(EquipGrid& grid, const UserEquipment* piece, int status, int cardPlayerId, const char* general,
          const char* empty) {
    // Clearing first matters because grids are redrawn in place: the empty branch returns without
    // setting an item.
    grid.clear();
    grid.setStatus(status);
    if (!piece) {
        grid.changBg(UiFactory::texture(empty));
        return;
    }
    const bool exclusive = piece->exclusivePlayerId != 0;
    grid.changBg(UiFactory::texture(exclusive ? "equip_small_bg_2" : general));
    grid.setItemData(static_cast<const Equipment&>(*piece));
    if (exclusive && cardPlayerId != piece->exclusivePlayerId) grid.showRed();
}

}  // namespace

void EquipPlaces::drawWorn(EquipGrid& grid, const UserEquipment* piece, int status, int cardPlayerId) {
    draw(grid, piece, status, cardPlayerId, "equip_big_bg", "equip_null_big_bg");
}

void EquipPlaces::drawStored(EquipGrid& grid, const UserEquipment* piece, int status, int cardPlayerId) {
    // A locked cell drops its piece, so it always gets the empty background.
    draw(grid, status == EquipGrid::LOCKED ? nullptr : piece, status, cardPlayerId, "equip_small_bg", "equip_big_bg");
}

}  // namespace dugout
