#include "game/manager/FontManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/Config.h"
#include "game/load/LoadManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/io/IoReactor.h"
#include "platform/text/FontLibrary.h"

namespace dugout {
namespace {

class FontManagerTest : public ::testing::Test {
protected:
    void run(const std::filesystem::path& install) {
        Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
        Config::setInstallDirectory(install);
        fonts = std::make_shared<FontManager>();
        fonts->initFont(Callback<>::bind(fonts, [this] { ++done; }), Callback<>::bind(fonts, [this] { ++failed; }));
        auto& queue = LoadManager::getInstance();
        for (int i = 0; i < 100 && (queue.busy() || queue.waiting() > 0); ++i) IoReactor::poll();
        Config::setInstallDirectory({});
    }
    std::shared_ptr<FontManager> fonts;
    int done = 0;
    int failed = 0;
};

// The packed font draws from the main atlas, which start-up loads before it: its glyphs come from the
// atlas's own texture, so text and the art around it share draw calls.
TEST_F(FontManagerTest, ThePackedFontIsRegisteredAsTheDefaultFontAndDrawsFromTheMainAtlas) {
    FontLibrary::shared().unregisterBitmapFont("SimHei");
    auto& assets = AssetManager::main();
    const std::filesystem::path view = std::filesystem::path(DUGOUT_PACK_DIR) / "assets/buildAssets/view";
    assets.enqueue(view / "circuitView.png");
    assets.enqueue(view / "circuitView.xml");
    assets.loadQueueNow();
    auto atlas = assets.getTextureAtlas("circuitView");
    ASSERT_NE(atlas, nullptr);
    run(DUGOUT_PACK_DIR);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    auto font = FontLibrary::shared().bitmapFont("SimHei");
    ASSERT_NE(font, nullptr);
    auto glyph = font->image(U'球', 24, false, 1);
    ASSERT_TRUE(glyph.has_value());
    EXPECT_EQ(glyph->page, atlas->texture("font")->base());
    EXPECT_EQ(glyph->page, atlas->texture("buttonImg1")->base());
    assets.removeTextureAtlas("circuitView");
    assets.removeTexture("circuitView");
}

TEST_F(FontManagerTest, AFontThatCannotLoadIsReportedInsteadOfStallingStartUp) {
    run("/nonexistent-install");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
}

// Without the main atlas the font has no page: it is reported, and start-up goes on with the device font.
TEST_F(FontManagerTest, AFontWhosePageIsNotInTheMainAtlasIsReported) {
    FontLibrary::shared().unregisterBitmapFont("SimHei");
    ASSERT_EQ(AssetManager::main().findTexture("font"), nullptr);
    run(DUGOUT_PACK_DIR);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(FontLibrary::shared().bitmapFont("SimHei"), nullptr);
}

}  // namespace
}  // namespace dugout
