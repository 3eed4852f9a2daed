// A headless 1136 x 640 stage with the game's root, the packed main atlas loaded, and
// the packed texts: the kit's widgets see what they see in the game.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../platform/HeadlessApp.h"
#include "StagedPicture.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/modules/view/alert/Alert.h"
#include "game/uiComponent/UiSound.h"
#include "gameConfigData/FreshTables.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

namespace dugout::test {

inline std::vector<std::uint8_t> packedFile(const std::string& path) {
    std::ifstream in(std::string(DUGOUT_PACK_DIR) + "/assets/" + path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

class UiKit : public HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        open(1136, 640);
        Core::scale = 1;
        // Pictures are read from the pack as the installed application's.
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        UiSound::resetCounts();
        test::usePackedTexts([&] { ASSERT_EQ(LanguageCofObj::init(packedFile("buildAssets/language.dp")), ""); });
        loadAtlas("circuitView");
        game = Game::create(*app);
        app->root().addChild(game);
    }
    void TearDown() override {
        Alert::shutdown();
        Game::waitContainer.reset();
        EventDrive::destroy();
        game->removeFromParent(true);
        game.reset();
        AssetManager::main().purge();
        Config::setInstallDirectory({});
        HeadlessApp::TearDown();
    }
    static void loadAtlas(const std::string& name) {
        auto& a = AssetManager::main();
        ASSERT_TRUE(a.loadItem(name, ".png", packedFile("buildAssets/view/" + name + ".png")));
        ASSERT_TRUE(a.loadItem(name, ".xml", packedFile("buildAssets/view/" + name + ".xml")));
        ASSERT_TRUE(a.findTexture("buttonImg2")) << name;
    }
    // Touch phases in window pixels, each handled in its own frame of `seconds`.
    void touch(TouchPhase phase, double x, double y, double seconds = 1.0 / 30) {
        app->injectTouch(phase, x, y);
        app->step(seconds);
    }
    // Writes the stage to the gallery when pictures are asked for.
    void picture(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / ("gallery-" + name + ".png")).string())) << name;
    }
    std::shared_ptr<Game> game;
};

// The shown lines of the kit that say why a list or a row is empty, anywhere under `root`, in display order.
inline std::vector<std::string> emptyLines(const DisplayObject& root) {
    std::vector<std::string> out;
    if (!root.visible()) return out;
    if (const auto* field = dynamic_cast<const TextField*>(&root); field && root.name() == "emptyLine")
        out.push_back(field->text());
    if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&root))
        for (const auto& child : box->children()) {
            auto more = emptyLines(*child);
            out.insert(out.end(), more.begin(), more.end());
        }
    return out;
}

}  // namespace dugout::test
