// The world cup's tests read the packed texts and tables, as the client does, and give the game a club.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/view/teamplayer/TeamPlayerEnum.h"
#include "gameConfigData/FreshTables.h"
#include "platform/data/Json.h"

namespace dugout::test {

inline std::vector<std::uint8_t> packedAsset(const std::string& path) {
    std::ifstream in(std::string(DUGOUT_PACK_DIR) + "/assets/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

inline Value json(const char* text) {
    auto v = dugout::json::parse(text);
    EXPECT_TRUE(v.ok()) << text;
    return v.value;
}

// Loads the texts and tables once, and makes the world-cup and player managers for each test.
inline void loadWorldCupData() {
    test::usePackedTexts([] { ASSERT_EQ(LanguageCofObj::init(packedAsset("buildAssets/language.dp")), ""); });
    test::usePackedTables([] {
        ConfigManager registry;
        for (const auto& name : registry.fileNames())
            registry.getGameCof(name, packedAsset("dynamicAssets/config/" + name + ".dp"));
    });
    TeamPlayerEnum::inits();
    WorldCupManager::init();
    auto& g = GameManager::getInstance();
    if (!g.playerManager) g.playerManager = std::make_shared<PlayerManager>();
    g.playerManager->playerBaseData = &PlayerCofObj::dataHash;
    if (!g.worldCupManager) g.worldCupManager = std::make_shared<WorldCupManager>();
}

inline void dropWorldCupManagers() {
    auto& g = GameManager::getInstance();
    g.worldCupManager.reset();
    g.playerManager.reset();
    WorldCupManager::setTeamWinNum({});
}

}  // namespace dugout::test
