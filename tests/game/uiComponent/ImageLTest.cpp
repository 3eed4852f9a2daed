#include "game/uiComponent/imgTobren/ImageL.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "../../platform/net/LoopbackHttpServer.h"
#include "game/core/Config.h"
#include "game/load/LoadManager.h"
#include "game/uiComponent/list/ListPool.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"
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
        // The pictures of these tests are stored copies.
        Config::setStorageDirectory(dir);
    }
    void TearDown() override {
        ImageLAssets::destroy();
        Config::setStorageDirectory({});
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

// A list refilled with the same items (a bag redrawn after a prop is used) keeps showing their pictures:
// the new rows take the textures from the old ones, and nothing is loaded again.
class PictureRow : public ListPoolItem {
public:
    PictureRow() {
        icon = ImageL::getInstance();
        addChild(icon);
    }
    void update(const std::any& value) override {
        if (auto* u = std::any_cast<std::string>(&value)) icon->updateTextureByUrl(*u);
    }
    std::shared_ptr<ImageL> icon;
};

TEST_F(UrlImages, ARefilledListKeepsItsPicturesWithoutLoadingThemAgain) {
    auto list = ListPool::create<PictureRow>(300, 480, 120, 6, 0, false);
    game->addChild(list);
    auto items = [&] { return std::make_shared<ListPool::Data>(ListPool::Data{url, url, std::string()}); };
    list->setDataArr(items());
    app->step(1.0 / 30);
    ASSERT_EQ(ImageLAssets::useCount(url), 2);
    list->setDataArr(items(), false);
    auto* row = static_cast<PictureRow*>(list->getItemByIndex(0));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(ImageLAssets::waiting(url)) << "loaded again";
    EXPECT_DOUBLE_EQ(row->icon->width(), 100) << "the row shows its picture at once";
    EXPECT_EQ(ImageLAssets::useCount(url), 2) << "the old rows gave up their uses";
    list->setDataArr(std::make_shared<ListPool::Data>());
    EXPECT_EQ(ImageLAssets::useCount(url), 0);
    EXPECT_EQ(AssetManager::main().findTexture(url), nullptr) << "freed with its last use";
    list->dispose();
}

// Addresses from outside (a friend's portrait) are downloaded when they are web addresses; any other
// address that leads outside the storage and install folders shows the placeholder and reads nothing.
TEST_F(UrlImages, WebAddressesAreDownloadedAndOtherOutsideAddressesShowThePlaceholder) {
    test::Server server;
    auto png = files::read(url);
    ASSERT_TRUE(png);
    server.serve("/head/7.png", std::string(png->begin(), png->end()));
    fs::path outside = fs::temp_directory_path() / ("dugout-outside-" + std::to_string(::getpid()) + ".png");
    Bitmap(50, 50, 0xFFFFFFFF).writePng(outside.string());
    fs::path dir = fs::path(url).parent_path();

    struct Case {
        std::string address;
        double width;  // once every load has ended
    };
    const Case cases[] = {
        {server.url("/head/7.png"), 100},
        {url, 100},                                             // a stored copy
        {"file://" + url, 100},                                 // the same, as a file address
        {outside.string(), 1},                                  // another folder
        {"file://" + outside.string(), 1},                      // the same, as a file address
        {(dir / ".." / outside.filename()).string(), 1},        // out of the storage folder by ".."
        {"../" + outside.filename().string(), 1},               // out of the install folder
        {"ftp://127.0.0.1/" + outside.filename().string(), 1},  // neither a web address nor a file
        {server.url("/missing"), 1},                            // the server refuses
    };
    std::vector<std::shared_ptr<ImageL>> images;
    for (const auto& c : cases) images.push_back(ImageL::getInstance(c.address));
    for (int i = 0; i < 200 && LoadManager::getInstance().busy(); ++i) {
        IoReactor::poll();
        app->step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    app->step(1.0 / 30);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].address);
        EXPECT_DOUBLE_EQ(images[i]->width(), cases[i].width);
        EXPECT_EQ(ImageLAssets::useCount(cases[i].address), cases[i].width > 1 ? 1 : 0);
    }
    EXPECT_EQ(server.lastRequestLine().find("GET /missing"), 0u);
    fs::remove(outside);
}

// A portrait that a platform account names comes only from the web: a stored copy, a file address or a
// bare name under that field is not read at all.
TEST_F(UrlImages, APortraitIsFetchedOnlyFromAWebAddress) {
    test::Server server;
    auto png = files::read(url);
    ASSERT_TRUE(png);
    server.serve("/head/8.png", std::string(png->begin(), png->end()));
    const std::pair<std::string, double> cases[] = {
        {server.url("/head/8.png"), 100}, {url, 1}, {"file://" + url, 1}, {"p_1001.png", 1}, {"", 1}};
    std::vector<std::shared_ptr<ImageL>> images;
    for (const auto& [address, width] : cases) {
        images.push_back(ImageL::getInstance());
        images.back()->updateTextureByWebUrl(address);
    }
    for (int i = 0; i < 200 && LoadManager::getInstance().busy(); ++i) {
        IoReactor::poll();
        app->step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    app->step(1.0 / 30);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_DOUBLE_EQ(images[i]->width(), cases[i].second);
        EXPECT_EQ(images[i]->url().empty(), cases[i].second == 1);
    }
}

}  // namespace
}  // namespace dugout
