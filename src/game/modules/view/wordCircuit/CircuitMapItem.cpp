/*
 * Gives the map's circuit buttons their shared parts: a tap passes from the button through onClick
 * to the subclass's onTap, and reachedType looks up the club's progress afresh on each call.
 */
#include "game/modules/view/wordCircuit/CircuitMapItem.h"

#include "game/core/GameManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/wordCircuit/WordCircuitView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"

namespace dugout {

CircuitMapItem::CircuitMapItem(int type) : id(type) {
    setName("map.circuit" + std::to_string(type));
}

void CircuitMapItem::makeButton(const std::string& texture) {
    button_ = UiFactory::creatButton(this, 0, 0, UiFactory::texture(texture),
                                     Callback<const Value&>(this, &CircuitMapItem::onClick), {}, id);
}

void CircuitMapItem::onClick(const Value&) {
    onTap();
}

int CircuitMapItem::reachedType() const {
    auto& career = gm.circuitManager;
    auto& players = gm.playerManager;
    if (!career || !players || !players->teamStat) return 0;
    const TeamStat& s = *players->teamStat;
    // Types 1 to 5, 6 to 10 and 11 up each follow their own schedule; id 7, say, reads
    // circuitWorldSchedule.
    const int schedule = id <= 5 ? s.circuitSchedule : id <= 10 ? s.circuitWorldSchedule : s.circuitSuperSchedule;
    auto current = career->getCurrentCircuit(schedule);
    return current ? current->circuitType : 0;
}

std::string CircuitMapItem::circuitName(int type) {
    const auto& names = WordCircuitView::nameArr();
    // Types count from 1 and the list from 0, so type 1 takes entry 0; a type outside the list
    // gives an empty name.
    if (type >= 1 && type <= static_cast<int>(names.size())) return names[static_cast<std::size_t>(type - 1)];
    return {};
}

}  // namespace dugout
