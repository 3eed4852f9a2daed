// The registry of configuration tables: one object of each table the game loads, by file name. The
// start-up loader reads every registered file; the resource updater hands over each newer one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"

namespace dugout {

class ConfigManager {
public:
    ConfigManager();

    // File name to table, for every registered table.
    std::map<std::string, std::unique_ptr<BaseCofObj>> gameCof;

    // The registered file names, in registration order.
    const std::vector<std::string>& fileNames() const { return order_; }
    // Reads a table file into the table of that name. An unknown name is ignored (not readable).
    BaseCofObj::ReadReport getGameCof(const std::string& fileName, std::span<const std::uint8_t> bytes);

private:
    std::vector<std::string> order_;
};

}  // namespace dugout
