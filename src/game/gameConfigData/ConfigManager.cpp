/*
 * Builds the configuration tables, owns them and passes each file's bytes to the table registered
 * under its name. The constructor takes the names from the table objects themselves, so a new
 * table only has to be added to its array.
 */
#include "game/gameConfigData/ConfigManager.h"

#include "game/gameConfigData/AwardConfigObj.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/PlayerGropCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/gameConfigData/TaskCofObj.h"
#include "game/gameConfigData/TeamLogoCofObj.h"
#include "game/gameConfigData/VipCofData.h"
#include "game/gameConfigData/WCCalendarCofObj.h"
#include "game/gameConfigData/WCLineupCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"

namespace dugout {

ConfigManager::ConfigManager() {
    // The array order becomes the order of fileNames(); gameCof cannot supply it, as a map sorts
    // by name.
    std::unique_ptr<BaseCofObj> tables[] = {
        std::make_unique<TaskCofObj>(),       std::make_unique<PackageCenterCofObj>(),
        std::make_unique<PlayerCofObj>(),     std::make_unique<PropCofObj>(),
        std::make_unique<EquipCofObj>(),      std::make_unique<RewardCofObj>(),
        std::make_unique<PlayerGropCofObj>(), std::make_unique<PlayerConfigCofobj>(),
        std::make_unique<VipCofData>(),       std::make_unique<WCTeamCofObj>(),
        std::make_unique<WCCalendarCofObj>(), std::make_unique<WCLineupCofObj>(),
        std::make_unique<AwardConfigObj>(),   std::make_unique<TeamLogoCofObj>(),
    };
    for (auto& table : tables) {
        // The name is copied first, because the table pointer is null after the move below. Names
        // must be unique: a repeated one would stand twice in order_, but the map would hold only
        // the later table.
        order_.push_back(table->fileName);
        gameCof[table->fileName] = std::move(table);
    }
}

BaseCofObj::ReadReport ConfigManager::getGameCof(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    auto it = gameCof.find(fileName);
    if (it == gameCof.end()) return {};
    return it->second->recevieFile(bytes);
}

}  // namespace dugout
