#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/app/App.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions o;
        o.width = 200;
        o.height = 100;
        o.designWidth = 200;
        o.designHeight = 100;
        o.safeWidth = 200;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
    }
    std::unique_ptr<App> app;
};

TEST_F(Render, QuadsAndImagesLandOnTheirPixels) {
    app->stage().setColor(0x000000);
    auto red = std::make_shared<Quad>(50, 50, 0xFF0000);
    red->setPosition(10, 10);
    app->root().addChild(red);
    auto img = std::make_shared<Image>(Texture::fromColor(20, 20, 0xFF00FF00));
    img->setPosition(100, 20);
    app->root().addChild(img);
    Bitmap shot = app->screenshot();
    ASSERT_EQ(shot.width(), 200);
    EXPECT_EQ(shot.pixel(30, 30), 0xFFFF0000u);
    EXPECT_EQ(shot.pixel(110, 30), 0xFF00FF00u);
    EXPECT_EQ(shot.pixel(5, 5), 0xFF000000u);
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// Widgets build their children in their constructors, before anything owns them.
struct Panel : Sprite {
    std::shared_ptr<Quad> inner = std::make_shared<Quad>(10, 10, 0x00FF00);
    int added = 0;
    Panel() {
        inner->addEventListener(Event::kAdded, EventListener::unowned([this] { ++added; }));
        addChild(inner);
    }
};

TEST(DisplayTree, AContainerTakesChildrenInItsConstructor) {
    auto panel = std::make_shared<Panel>();
    EXPECT_EQ(panel->added, 1);
    EXPECT_EQ(panel->inner->parent(), panel);
    auto outer = std::make_shared<Sprite>();
    outer->addChild(panel);
    EXPECT_EQ(panel->inner->base(), outer.get());
    std::weak_ptr<Quad> inner = panel->inner;
    panel->inner.reset();
    outer.reset();
    panel.reset();
    EXPECT_TRUE(inner.expired());
}

}  // namespace
}  // namespace dugout
