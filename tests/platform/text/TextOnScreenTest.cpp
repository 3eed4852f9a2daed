// Text drawn and typed through the real application: renderer, loop, touches and key presses.
#include <gtest/gtest.h>

#include "platform/app/App.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

// Runs each test against a headless application whose window, design and safe sizes agree, so
// stage coordinates can be used directly as pixel coordinates in a screenshot.
class TextOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions o;
        o.width = o.designWidth = o.safeWidth = 400;
        o.height = o.designHeight = 200;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        // A black stage keeps the background from being counted as the gold or white of the text.
        app->stage().setColor(0x000000);
    }
    // Pixels of the shot inside a rectangle that are mostly the given colour.
    static int count(const Bitmap& shot, Rectangle r, std::uint32_t rgb) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < r.bottom(); ++y)
            for (int x = static_cast<int>(r.x); x < r.right(); ++x) {
                std::uint32_t p = shot.pixel(x, y);
                // The channels are unsigned, so the smaller is subtracted from the larger to avoid
                // wrapping around. A difference of up to 39 passes: for a wanted 255, values from
                // 216 up count.
                auto near = [](std::uint32_t a, std::uint32_t b) { return a > b ? a - b < 40 : b - a < 40; };
                n += near((p >> 16) & 255, (rgb >> 16) & 255) && near((p >> 8) & 255, (rgb >> 8) & 255) &&
                     near(p & 255, rgb & 255);
            }
        return n;
    }
    std::unique_ptr<App> app;
};

TEST_F(TextOnScreen, GlyphsLandInsideTheirBoxInTheirColour) {
    TextFormat format;
    format.style.font = "微软雅黑";
    format.style.size = 32;
    format.style.color = 0xFFD700;
    format.hAlign = HAlign::Center;
    auto field = std::make_shared<TextField>(200, 60, "金币余额", format);
    field->setPosition(100, 70);
    app->root().addChild(field);
    Bitmap shot = app->screenshot();
    int inside = count(shot, {100, 70, 200, 60}, 0xFFD700);
    EXPECT_GT(inside, 300) << "four ideographs of 32 px ink a good part of their box";
    // The box spans y 70 to 130, so these two bands cover everything above and below it; the
    // strips beside it are not checked.
    EXPECT_EQ(count(shot, {0, 0, 400, 70}, 0xFFD700), 0);
    EXPECT_EQ(count(shot, {0, 130, 400, 70}, 0xFFD700), 0);
    EXPECT_LE(app->lastFrame().drawCalls, 2);
}

TEST_F(TextOnScreen, AnInputTakesTheApplicationsTextAndKeys) {
    auto input = std::make_shared<TextInput>(300, 40);
    input->setFontName("微软雅黑");
    input->setFontSize(24);
    input->setMaxChars(6);
    input->setPosition(50, 80);
    app->root().addChild(input);
    // One frame runs before the touches, and another after them before the focus is checked.
    app->step(1.0 / 30);
    app->injectTouch(TouchPhase::Began, 100, 100);
    app->injectTouch(TouchPhase::Ended, 100, 100);
    app->step(1.0 / 30);
    ASSERT_TRUE(input->focused());

    app->onTextEditing.emit("qiu", 3, 0);
    EXPECT_EQ(input->text(), "");
    app->onTextInput.emit("球");
    app->onTextInput.emit("队名字很长很长");
    // The limit of six leaves room for five more characters after 球, so the second commit is cut
    // to 队名字很长.
    EXPECT_EQ(input->text(), "球队名字很长");
    // Injected keys are followed by a step before their effect is checked, whereas emitted text is
    // expected in the input at once.
    app->injectKey(key::kBackspace);
    app->step(1.0 / 30);
    EXPECT_EQ(input->text(), "球队名字很");
    Bitmap shot = app->screenshot();
    EXPECT_GT(count(shot, {50, 80, 300, 40}, 0xFFFFFF), 100);

    // With an input focused, the back key only ends the typing; the application must keep running.
    app->injectKey(KeyboardEvent::kBackKey);
    app->step(1.0 / 30);
    EXPECT_FALSE(input->focused());
    EXPECT_FALSE(app->quitting()) << "the back key put the keyboard away instead";
    app->onTextInput.emit("外");
    EXPECT_EQ(input->text(), "球队名字很") << "a blurred input hears no more typing";
}

}  // namespace
}  // namespace dugout
