// A stack of one footballer's fragments; the stack of footballer 0 holds the wildcards that stand in for
// any footballer.
#pragma once

#include <memory>

#include "game/modules/DataModules/Player.h"
#include "platform/data/Value.h"

namespace dugout {

struct PlayerChip {
    static constexpr int ALL_MATCH_CHIP_ID = 0;

    int teamId = 0;
    int playerId = 0;
    int count = 0;

    static PlayerChip creatPlayerChip(const Value& obj) {
        return {obj["teamId"].asInt(), obj["playerId"].asInt(), obj["count"].asInt()};
    }
    std::shared_ptr<Player> player() const;
    // Fragments that make a card of this footballer's quality.
    int getNeedChipCount() const;
    // Ready to combine: at least half the fragments (rounded up) are the footballer's own, and wildcards
    // make up the rest.
    bool isYijiqi(int wildcards) const;
};

}  // namespace dugout
