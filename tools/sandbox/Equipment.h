// The equipment of a club as the game server keeps it: pieces made from the equipment table, worn by a
// card (playerId) or in the storage (state 0) or making bag (state 2).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>

namespace sandbox {

class World;

struct Equipment {
    // A new piece of a table row, with its own id.
    static nlohmann::json piece(World& world, std::int64_t teamId, long long equipmentId, int quality, int state,
                                long long playerId = 0);
    // Sets the card's `cap`: its strength for its own position (Clubs::cardStrength) and the share of the
    // pieces it wears in the club's equipment.
    static void recountCap(World& world, const nlohmann::json& club, nlohmann::json& card);
    // The veteran's equipment and what his synthesis needs: pieces in both bags, two worn by his best card,
    // the synthesis prop, the fragments of the first exclusive footballer, a power potion and gift packs.
    static void furnishVeteran(World& world, nlohmann::json& club);
};

}  // namespace sandbox
