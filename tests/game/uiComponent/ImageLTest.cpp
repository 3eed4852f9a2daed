#include "game/uiComponent/imgTobren/ImageL.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/display/Bitmap.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

namespace fs = std::filesystem;

class UrlImages : public test::UiKit {
protected:
    std::string url;
    void SetUp() override {
        UiKit::SetUp();
        fs::path dir = fs::temp_directory_path() / ("dugout-img-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        url = (dir / "p_1001.png").string();
        Bitmap(100, 100, 0xFF2F7FE0).writePng(url);
    }
    void TearDown() override {
        ImageLAssets::destroy();
        fs::remove_all(fs::path(url).parent_path());
        UiKit::TearDown();
    }
};

TEST_F(UrlImages, PicturesReplaceTheirPlaceholdersAndAreFreedWithTheirLastUse) {
    auto a = ImageL::getInstance(url);
    auto b = ImageL::getInstance(url, 0.1, 0.9, 0.9, 0.1);
    EXPECT_TRUE(ImageLAssets::waiting(url));
    EXPECT_DOUBLE_EQ(a->width(), 1);
    app->step(1.0 / 30);
    EXPECT_EQ(ImageLAssets::useCount(url), 2);
    EXPECT_DOUBLE_EQ(a->width(), 100);
    EXPECT_DOUBLE_EQ(b->width(), 80);
    a->updateTextureByUrl("");
    EXPECT_EQ(ImageLAssets::useCount(url), 1);
    EXPECT_NE(AssetManager::main().findTexture(url), nullptr);
    b->clear();
    EXPECT_DOUBLE_EQ(b->width(), 80);  // clear keeps the bounds
    EXPECT_EQ(AssetManager::main().findTexture(url), nullptr);
    EXPECT_THROW(b->setTexture(Texture::fromColor(2, 2, 0)), std::logic_error);

    // An atlas name shows at once and stays usable after its last use.
    auto atlasImage = ImageL::getInstance("buttonImg2");
    EXPECT_GT(atlasImage->width(), 1);
    atlasImage->dispose();
    EXPECT_NE(AssetManager::main().findTexture("buttonImg2"), nullptr);
}

TEST_F(UrlImages, AnImageReleasedWhileWaitingLeavesTheTextureToTheNextSweep) {
    auto a = ImageL::getInstance(url);
    a->clear();
    app->step(1.0 / 30);
    EXPECT_EQ(ImageLAssets::useCount(url), 0);
    EXPECT_NE(AssetManager::main().findTexture(url), nullptr);
    auto b = ImageL::getInstance(url);
    EXPECT_EQ(ImageLAssets::useCount(url), 1);
    ImageLAssets::GC();
    EXPECT_NE(AssetManager::main().findTexture(url), nullptr);
    b->dispose();
    auto waiting = ImageL::getInstance(url + ".missing.png");
    ImageLAssets::destroy();
    EXPECT_TRUE(waiting->isDisposed());
    EXPECT_EQ(AssetManager::main().findTexture(url), nullptr);
    EXPECT_TRUE(ImageL::images().empty());
}

}  // namespace
}  // namespace dugout
