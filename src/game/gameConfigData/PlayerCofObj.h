// The player catalogue: every player a card can be, keyed by catalogue id.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/Player.h"

namespace dugout {

class PlayerCofObj : public BaseCofObj {
public:
    PlayerCofObj() { fileName = "t_player"; }

    static inline std::map<int, std::shared_ptr<Player>> dataHash;

    // The catalogue row of a player, or null.
    static std::shared_ptr<Player> get(int playerId);

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
