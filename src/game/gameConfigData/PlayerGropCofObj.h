// The player combinations, by id, in file order, and by the players they contain.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/PlayerGropData.h"

namespace dugout {

class PlayerGropCofObj : public BaseCofObj {
public:
    PlayerGropCofObj() { fileName = "t_player_group_config"; }

    static inline std::map<int, std::shared_ptr<PlayerGropData>> dataHash;
    // Catalogue player id to the ids of the combinations that hold the player, in file order.
    static inline std::map<int, std::vector<int>> playerBeGrop;
    // Every combination in file order (the list itself, not a copy).
    static std::vector<std::shared_ptr<PlayerGropData>>& dataList() { return list_; }

    void recevie(const TableRow& row) override;

protected:
    void beginFile() override;

private:
    static inline std::vector<std::shared_ptr<PlayerGropData>> list_;
};

}  // namespace dugout
