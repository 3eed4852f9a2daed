#include "game/manager/FontManager.h"

#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/load/LoadManager.h"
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

TEST_F(FontManagerTest, ThePackedFontIsRegisteredAsTheDefaultFont) {
    FontLibrary::shared().unregisterBitmapFont("SimHei");
    run(DUGOUT_PACK_DIR);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_NE(FontLibrary::shared().bitmapFont("SimHei"), nullptr);
}

TEST_F(FontManagerTest, AFontThatCannotLoadIsReportedInsteadOfStallingStartUp) {
    run("/nonexistent-install");
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace dugout
