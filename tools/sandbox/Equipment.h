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
    // Writes the piece's eight attributes as it has them: its row's values at the percentage its quality
    // gives them (the row's `propertyCoefficients` at the quality), truncated. Every screen that shows a
    // piece, its upgrade preview and the strength it lends its wearer read these.
    static void settle(const World& world, nlohmann::json& piece);
    static void settleAll(const World& world, nlohmann::json& club);
    // Sets the card's `cap`: its strength for its own position with the attributes of the pieces it wears
    // added, as the club's strength counts it.
    static void recountCap(World& world, const nlohmann::json& club, nlohmann::json& card);
    // The veteran's equipment and what his synthesis needs: pieces in both bags, two worn by his best card,
    // the synthesis prop, the fragments of the first exclusive footballer, a power potion and gift packs.
    static void furnishVeteran(World& world, nlohmann::json& club);
};

}  // namespace sandbox
