/*
 * Derives a stack's combining rule from the catalogue quality of its footballer, looked up afresh
 * at each call.
 */
#include "game/modules/DataModules/PlayerChip.h"

#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"

namespace dugout {

std::shared_ptr<Player> PlayerChip::player() const {
    return PlayerCofObj::get(playerId);
}

int PlayerChip::getNeedChipCount() const {
    auto p = player();
    return p ? PlayerConfigCofobj::getNeedChipCount(p->quality) : 0;
}

// With need 5, 3 own and 2 wildcards pass; 2 own and 3 wildcards fail.
bool PlayerChip::isYijiqi(int wildcards) const {
    int need = getNeedChipCount();
    return count >= (need + 1) / 2 && count + wildcards >= need;
}

}  // namespace dugout
