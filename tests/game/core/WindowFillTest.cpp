// A window of another shape than the design stage: the backdrop fills it, the rest keeps to the stage.
#include "game/core/WindowFill.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "../../platform/HeadlessApp.h"
#include "game/core/Game.h"
#include "game/uiComponent/ScrollSprint.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace dugout {
namespace {

class WindowFillTest : public HeadlessApp {
protected:
    // The game's window of this size, its root scaled and centred as the game's is.
    void openWindow(int width, int height) {
        AppOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        game = Game::create(*app);
        app->root().addChild(game);
        screen = std::make_shared<Sprite>();
        game->viewContainer->addChild(screen);
        // The backdrop: red along its top, blue along its foot, green at its left and yellow at its right.
        backdrop = std::make_shared<Quad>(1136, 640);
        backdrop->setVertexColor(0, 0xFF0000);
        backdrop->setVertexColor(1, 0xFF0000);
        backdrop->setVertexColor(2, 0x0000FF);
        backdrop->setVertexColor(3, 0x0000FF);
        screen->addChild(backdrop);
        // A panel waiting beside the stage to slide in, and a control on the stage.
        waiting = std::make_shared<Quad>(400, 640, 0x00FF00);
        waiting->setX(1136);
        screen->addChild(waiting);
        auto control = std::make_shared<Quad>(100, 60, 0xFFFFFF);
        control->setPosition(500, 300);
        screen->addChild(control);
    }
    void TearDown() override {
        if (game) game->removeFromParent(true);
        game.reset();
        HeadlessApp::TearDown();
    }
    std::uint32_t rgb(const Bitmap& shot, int x, int y) { return shot.pixel(x, y) & 0xFFFFFF; }
    static int red(std::uint32_t c) { return (c >> 16) & 0xFF; }
    static int blue(std::uint32_t c) { return c & 0xFF; }

    std::shared_ptr<Game> game;
    std::shared_ptr<Sprite> screen;
    std::shared_ptr<Quad> backdrop, waiting;
};

TEST_F(WindowFillTest, OnATabletTheBackdropRunsOnAboveAndBelowTheStageMirroredAtItsEdges) {
    openWindow(1024, 768);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // The stage spans rows 42 to 725: above it the backdrop's top reflected (red), below it its foot (blue).
    const auto above = rgb(shot, 512, 5), below = rgb(shot, 512, 762);
    EXPECT_GT(red(above), 200) << std::hex << above;
    EXPECT_LT(blue(above), 60) << std::hex << above;
    EXPECT_GT(blue(below), 200) << std::hex << below;
    EXPECT_LT(red(below), 60) << std::hex << below;
    EXPECT_EQ(windowfill::reflections(*game->viewContainer), 1);
    // Nothing but the backdrop is carried out, and the screen's box stays the stage's.
    EXPECT_NEAR(screen->bounds(game.get()).y, 0, 1e-9);
    // A second frame reflects it once still.
    app->step(1.0 / 30);
    EXPECT_EQ(windowfill::reflections(*game->viewContainer), 1);
}

TEST_F(WindowFillTest, OnAWidePhoneTheBarsShowTheBackdropButNotThePanelWaitingBesideTheStage) {
    openWindow(2340, 1080);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // The stage is 1917 pixels wide from x 211: the bars at both sides hold the backdrop, not black and
    // not the green panel parked right of the stage.
    for (int x : {20, 2320}) {
        const auto c = rgb(shot, x, 540);
        EXPECT_NE(c, 0u) << x;
        EXPECT_GT(red(c) + blue(c), 150) << x << " " << std::hex << c;
        EXPECT_LT((c >> 8) & 0xFF, 40) << x << " " << std::hex << c;
    }
    // A touch in a bar reaches nothing.
    EXPECT_EQ(app->stage().hitTest({20, 540}), &app->stage());

    // A screen that hides all it holds and shows its backdrop again (as the club's creation does between
    // its steps) still fills the bars with it.
    for (int i = 0; i < screen->numChildren(); ++i) screen->childAt(i)->setVisible(false);
    backdrop->setVisible(true);
    app->step(1.0 / 30);
    const auto again = rgb(app->screenshot(), 20, 540);
    EXPECT_GT(red(again) + blue(again), 150) << std::hex << again;
}

TEST_F(WindowFillTest, OnAWidePhoneABandAcrossTheStageRunsOnIntoTheBarsInItsOwnRows) {
    openWindow(2340, 1080);
    // A white band along the top of the stage, as the top bar lays one, and a narrower strip below it.
    auto band = std::make_shared<Quad>(1136, 80, 0xFFFFFF);
    screen->addChild(band);
    auto strip = std::make_shared<Quad>(1000, 80, 0xFFFFFF);
    strip->setPosition(68, 300);
    screen->addChild(strip);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // 80 design rows are 135 window rows: the band reaches both window edges there.
    for (int x : {5, 2335}) EXPECT_EQ(rgb(shot, x, 60), 0xFFFFFFu) << x;
    // Below it the bars show the backdrop, and the narrower strip stays on the stage.
    for (int x : {5, 2335}) {
        EXPECT_NE(rgb(shot, x, 300), 0xFFFFFFu) << x;
        EXPECT_NE(rgb(shot, x, 570), 0xFFFFFFu) << x;
    }
    EXPECT_EQ(windowfill::reflections(*game->viewContainer), 2);
}

TEST_F(WindowFillTest, AWindowOfTheStagesShapeAddsNothingAndAHiddenBackdropLeavesTheBarsBlack) {
    openWindow(1136, 640);
    app->step(1.0 / 30);
    EXPECT_EQ(windowfill::reflections(*game->viewContainer), 0);
    EXPECT_EQ(screen->numChildren(), 3);

    game->removeFromParent(true);
    game.reset();
    app.reset();
    openWindow(1024, 768);
    backdrop->setVisible(false);
    app->step(1.0 / 30);
    EXPECT_EQ(rgb(app->screenshot(), 512, 5), 0u);
}

TEST_F(WindowFillTest, OnATabletABandAlongTheStagesEdgeRunsOnPastItAndABoxsDimOnTheRootFillsTheWindow) {
    openWindow(1024, 768);
    // The top bar's band along the top edge, a dark strip along the foot, and a strip across the middle.
    auto top = std::make_shared<Quad>(1136, 60, 0xFFFFFF);
    screen->addChild(top);
    auto foot = std::make_shared<Quad>(1136, 85, 0x00FF00);
    foot->setY(555);
    screen->addChild(foot);
    auto middle = std::make_shared<Quad>(1136, 80, 0xFFFFFF);
    middle->setY(280);
    screen->addChild(middle);
    app->step(1.0 / 30);
    Bitmap shot = app->screenshot();
    // The bars above and below the stage (rows 0-42 and 725-768) go on with the band at that edge; the
    // middle strip, at no edge, is not carried out.
    for (int x : {5, 512, 1018}) {
        EXPECT_EQ(rgb(shot, x, 5), 0xFFFFFFu) << x;
        EXPECT_EQ(rgb(shot, x, 762), 0x00FF00u) << x;
    }
    foot->setVisible(false);
    app->step(1.0 / 30);
    const auto bare = rgb(app->screenshot(), 512, 762);
    EXPECT_GT(blue(bare), 200) << std::hex << bare;

    // A message box lies on the root beside the layers: its dim darkens the bars as it does the stage.
    auto box = std::make_shared<Sprite>();
    auto dim = std::make_shared<Quad>(1136, 640, 0x000000);
    dim->setAlpha(0.6);
    box->addChild(dim);
    game->addChild(box);
    app->step(1.0 / 30);
    shot = app->screenshot();
    const auto dimmed = rgb(shot, 512, 762), stage = rgb(shot, 512, 700);
    EXPECT_LT(blue(dimmed), 120) << std::hex << dimmed;
    EXPECT_NEAR(blue(dimmed), blue(stage), 30) << std::hex << dimmed << " " << stage;
}

TEST_F(WindowFillTest, OnAWidePhoneAPictureLargerThanTheStageShowsItsOwnOverhangInTheBars) {
    openWindow(2340, 1080);
    // A film's scene, wider than the stage and panned left: green at its left end, red at its right.
    auto scene = std::make_shared<Quad>(1400, 640, 0x00FF00);
    scene->setVertexColor(1, 0xFF0000);
    scene->setVertexColor(3, 0xFF0000);
    scene->setX(-132);
    screen->addChild(scene);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // Window x 20 is design x -113 and x 2320 is 1250: both lie on the scene itself, near its ends.
    const auto left = rgb(shot, 20, 540), right = rgb(shot, 2320, 540);
    EXPECT_GT((left >> 8) & 0xFF, 200) << std::hex << left;
    EXPECT_LT(red(left), 60) << std::hex << left;
    EXPECT_GT(red(right), 200) << std::hex << right;
    EXPECT_LT(blue(right) + ((right >> 8) & 0xFF), 60) << std::hex << right;

    // A match's pitch in two halves taller than the stage, neither covering it: each runs into the bar on its
    // side as it is.
    scene->removeFromParent(true);
    auto half = [&](double x, std::uint32_t color) {
        auto q = std::make_shared<Quad>(800, 700, color);
        q->setPosition(x, -30);
        screen->addChild(q);
    };
    half(-300, 0x00FF00);
    half(500, 0xFF0000);
    app->step(1.0 / 30);
    const Bitmap pitch = app->screenshot();
    EXPECT_EQ(rgb(pitch, 20, 540), 0x00FF00u);
    EXPECT_EQ(rgb(pitch, 2320, 540), 0xFF0000u);
}

TEST_F(WindowFillTest, OnAWidePhoneTheShadesRoundAHoleDarkenTheBarsBesideThemAndAPanelsArtStaysOnTheStage) {
    openWindow(2340, 1080);
    // A lesson's mask: shades above and below a hole, and left and right of it in its rows (200 to 400).
    const struct {
        double x, y, w, h;
    } shades[] = {{0, 0, 1136, 200}, {0, 400, 1136, 240}, {0, 200, 400, 200}, {700, 200, 436, 200}};
    std::vector<std::shared_ptr<Quad>> shadeQuads;
    for (const auto& r : shades) {
        auto q = std::make_shared<Quad>(r.w, r.h, 0x000000);
        q->setPosition(r.x, r.y);
        q->setAlpha(0.7);
        screen->addChild(q);
        shadeQuads.push_back(q);
    }
    // A picture down the left edge, shorter than the stage: a panel's art, not carried out.
    auto art = std::make_shared<Image>(Texture::fromColor(200, 100, 0xFFFFFFFF));
    art->setPosition(0, 450);
    screen->addChild(art);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // Design row 300 is window row 506: the bars there are as dark as the shade beside them on the stage.
    for (const auto& [bar, stage] : {std::pair{20, 300}, std::pair{2320, 2040}}) {
        const auto inBar = rgb(shot, bar, 506), onStage = rgb(shot, stage, 506);
        EXPECT_LT(red(inBar) + blue(inBar), 120) << bar << " " << std::hex << inBar;
        EXPECT_NEAR(red(inBar) + blue(inBar), red(onStage) + blue(onStage), 40) << bar << " " << std::hex << inBar;
    }
    // The hole's rows in the middle stay bright, and so does the bar where the picture lies beside it.
    EXPECT_GT(red(rgb(shot, 1170, 506)) + blue(rgb(shot, 1170, 506)), 150);
    EXPECT_NE(rgb(shot, 20, 850), 0xFFFFFFu);

    // A hole that comes to 12 px of the stage's right edge (a row of a list at the right): the shade beside it
    // is narrower than the bar, which is dark in the hole's rows all the way to the window's edge.
    shadeQuads[3]->setVisible(false);
    auto edgeShade = std::make_shared<Quad>(12, 200, 0x000000);
    edgeShade->setPosition(1124, 200);
    edgeShade->setAlpha(0.7);
    screen->addChild(edgeShade);
    app->step(1.0 / 30);
    const Bitmap narrow = app->screenshot();
    for (int x : {2140, 2250, 2335}) {
        const auto c = rgb(narrow, x, 506);
        EXPECT_LT(red(c) + blue(c), 120) << x << " " << std::hex << c;
    }
}

TEST_F(WindowFillTest, OnAWidePhoneABandsMiddleRunsOnToTheWindowsEdgeAndItsEndsStandThere) {
    openWindow(2340, 1080);
    // A title strip along the top: navy, with a red rim 4 px wide at each end, and a fine rule along its top
    // that shades off toward both ends (no end of it).
    Bitmap strip(1136, 60, 0xFF102040);
    for (int y = 0; y < 60; ++y)
        for (int x : {0, 1, 2, 3, 1132, 1133, 1134, 1135}) strip.setPixel(x, y, 0xFFFF0000);
    for (int x = 4; x < 1132; ++x)
        for (int y : {0, 1})
            strip.setPixel(x, y, 0xFF000000 | (static_cast<std::uint32_t>(255 - std::abs(568 - x) * 255 / 568) << 8));
    auto top = std::make_shared<Image>(Texture::fromBitmap(std::move(strip)));
    screen->addChild(top);
    // A strip along the foot that fades out at both ends over its first and last 200 px, half see-through.
    Bitmap fading(1136, 60, 0x80FFFFFF);
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 60; ++y) {
            const auto a = static_cast<std::uint32_t>(0x80 * x / 200) << 24;
            fading.setPixel(x, y, a | 0xFFFFFF);
            fading.setPixel(1135 - x, y, a | 0xFFFFFF);
        }
    auto foot = std::make_shared<Image>(Texture::fromBitmap(std::move(fading)));
    foot->setY(580);
    screen->addChild(foot);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // The stage spans x 211 to 2128; design row 30 is window row 51. Its ends stand at the window's edges, and
    // where they stood on the stage, and in the bars, the strip's middle goes on: no two rims back to back.
    const auto isRim = [&](int x) { return red(rgb(shot, x, 51)) > 200; };
    EXPECT_TRUE(isRim(2)) << std::hex << rgb(shot, 2, 51);
    EXPECT_TRUE(isRim(2337)) << std::hex << rgb(shot, 2337, 51);
    for (int x : {20, 105, 200, 205, 210, 213, 216, 2124, 2127, 2130, 2135, 2320})
        EXPECT_EQ(rgb(shot, x, 51), 0x102040u) << x;
    // The fading strip cannot cover its own ends: it fades out on the stage, and the bars beside it show the
    // backdrop (blue at the foot), not a second fade coming back.
    for (int x : {20, 105, 200, 2135, 2320}) {
        const auto c = rgb(shot, x, 1040);
        EXPECT_GT(blue(c), 200) << x << " " << std::hex << c;
        EXPECT_LT(red(c), 60) << x << " " << std::hex << c;
    }
}

// A row of tiles scrolling sideways in a window to the stage's right edge, as the competition hub's lower row:
// in a wide window the tile that edge crosses would stand cut in mid-window, with the bar beyond it.
TEST_F(WindowFillTest, AListRunningToTheStagesEdgeEndsAtAWholeRowWhereABarLiesBeyond) {
    const auto row = [&] {
        auto list = ScrollSprint::create(1136, 200, true, 0, 0, -1, -1, false);
        list->setY(340);
        for (double x : {10, 290, 580, 880, 1180}) {
            auto tile = std::make_shared<Quad>(260, 200, 0xFFFFFF);
            tile->setX(x);
            list->addItem(tile);
        }
        screen->addChild(list);
        return list;
    };
    openWindow(2340, 1080);
    auto wide = row();
    app->step(1.0 / 30);
    EXPECT_DOUBLE_EQ(wide->windowWidth(), 880);
    // The stage's edge at design x 1136 is window x 2128; left of it only the backdrop shows now.
    const Bitmap shot = app->screenshot();
    EXPECT_NE(rgb(shot, 2100, 800), 0xFFFFFFu);
    EXPECT_EQ(rgb(shot, 211 + static_cast<int>(700 * 1.6875), 800), 0xFFFFFFu);
    app->step(1.0 / 30);
    EXPECT_DOUBLE_EQ(wide->windowWidth(), 880) << "once";

    // A window of the stage's shape shows the cut tile at the window's own edge, as designed; so does a
    // tablet, whose bars lie above and below.
    for (const auto& [w, h] : {std::pair{1136, 640}, std::pair{1024, 768}}) {
        game->removeFromParent(true);
        game.reset();
        app.reset();
        openWindow(w, h);
        auto same = row();
        app->step(1.0 / 30);
        EXPECT_DOUBLE_EQ(same->windowWidth(), 1136) << w;
    }
}

// On a tablet the bar above the stage goes on with the top bar's band: its rim stands at the window's top, not
// back to back with a mirrored one at the stage's top edge.
TEST_F(WindowFillTest, OnATabletABandsRimStandsAtTheWindowsTopAndTheLineInsideItRunsOn) {
    openWindow(1024, 768);
    Bitmap strip(1136, 60, 0xFF102040);
    for (int x = 0; x < 1136; ++x)
        for (int y : {0, 1, 2}) strip.setPixel(x, y, 0xFFFF0000);
    auto top = std::make_shared<Image>(Texture::fromBitmap(std::move(strip)));
    screen->addChild(top);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // The stage's top is window row 42; its 3 rim rows are 3.2 window rows.
    EXPECT_GT(red(rgb(shot, 512, 1)), 200) << std::hex << rgb(shot, 512, 1);
    for (int y : {8, 20, 36, 40, 42, 44}) EXPECT_EQ(rgb(shot, 512, y), 0x102040u) << y;

    // A see-through dark strip along the foot, with a light rule at its foot edge, cannot cover its own rule:
    // it is mirrored as before, and the bar below stays dark beside it rather than bright.
    Bitmap shade(1136, 60, 0xB0000000);
    for (int x = 0; x < 1136; ++x)
        for (int y : {58, 59}) shade.setPixel(x, y, 0xFFFFFFFF);
    auto foot = std::make_shared<Image>(Texture::fromBitmap(std::move(shade)));
    foot->setY(580);
    screen->addChild(foot);
    app->step(1.0 / 30);
    const auto below = rgb(app->screenshot(), 512, 755);
    EXPECT_LT(blue(below), 120) << std::hex << below;
}

TEST_F(WindowFillTest, OnATabletABandWithALightFaceIsNotCarriedPastTheStageAndTheBackdropShowsThere) {
    openWindow(1024, 768);
    // The top bar's band: a white sheen, a pale face that darkens a little downwards, a blue rule at its foot.
    Bitmap bar(1136, 72, 0xFFFFFFFF);
    for (int y = 2; y < 62; ++y)
        for (int x = 0; x < 1136; ++x)
            bar.setPixel(x, y, 0xFF000000 | (0xF4 - y / 2) << 16 | (0xF8 - y / 3) << 8 | 0xFB);
    for (int y = 62; y < 72; ++y)
        for (int x = 0; x < 1136; ++x) bar.setPixel(x, y, 0xFF1F4F9C);
    screen->addChild(std::make_shared<Image>(Texture::fromBitmap(std::move(bar))));
    // A dark strip along the foot, for its part, runs on below the stage.
    Bitmap strip(1136, 60, 0xFF103020);
    auto foot = std::make_shared<Image>(Texture::fromBitmap(std::move(strip)));
    foot->setY(580);
    screen->addChild(foot);
    app->step(1.0 / 30);
    const Bitmap shot = app->screenshot();
    // Above the stage (rows 0-42) the backdrop's red top, mirrored, not an empty pale strip; the band itself
    // stands on the stage from row 42.
    for (int y : {2, 20, 38}) {
        EXPECT_GT(red(rgb(shot, 512, y)), 200) << y << " " << std::hex << rgb(shot, 512, y);
        EXPECT_LT(blue(rgb(shot, 512, y)), 60) << y << " " << std::hex << rgb(shot, 512, y);
    }
    EXPECT_GT(blue(rgb(shot, 512, 50)), 200) << std::hex << rgb(shot, 512, 50);
    EXPECT_EQ(rgb(shot, 512, 755), 0x103020u) << std::hex << rgb(shot, 512, 755);
}

}  // namespace
}  // namespace dugout
