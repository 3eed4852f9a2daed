#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "../HeadlessApp.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/SliceImage.h"

namespace dugout {
namespace {

class Application : public HeadlessApp {};

TEST_F(Application, TheRootIsScaledToFitTheWindow) {
    struct Case {
        int width, height;
        double scale, x, y;
    };
    // The middle 960 x 640 of the 1136 x 640 design always fits; the rest may be cut at the sides.
    const Case cases[] = {
        {1136, 640, 1, 0, 0},
        {960, 640, 1, -88, 0},
        {1024, 768, 1024.0 / 960, -94, 42},
        {2436, 1125, 1125.0 / 640, 219, 0},
    };
    for (const Case& c : cases) {
        AppOptions o;
        o.width = c.width;
        o.height = c.height;
        App a(o);  // not opened: the stage has the asked size
        EXPECT_NEAR(a.scale(), c.scale, 1e-9) << c.width << "x" << c.height;
        EXPECT_EQ(a.rootOffset().x, c.x) << c.width << "x" << c.height;
        EXPECT_EQ(a.rootOffset().y, c.y) << c.width << "x" << c.height;
    }
}

TEST_F(Application, WithoutADisplayItSaysSoAndFails) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "no-such-display", 1);
            App a;
            std::exit(a.exec());
        },
        ::testing::ExitedWithCode(1), "No display or no OpenGL ES: .*\\.");
}

TEST_F(Application, TheLoopSleepsBetweenFramesAndStopsOnQuit) {
    open(320, 180);
    app->setFrameRate(30);
    int frames = 0;
    auto owner = std::make_shared<Sprite>();
    app->onFrame.add(Callback<double>::bind(owner, [&] {
        if (++frames == 15) app->quit();
    }));
    auto wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
    app->run();
    double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
    double cpuSeconds = static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    EXPECT_EQ(frames, 15);
    EXPECT_GT(wallSeconds, 0.4);               // 15 frames at 30 a second
    EXPECT_LT(cpuSeconds, wallSeconds * 0.8);  // most of it asleep
}

// A scene the size of the main face: a backdrop, panels, a hundred and fifty icons of one atlas,
// buttons and a particle burst.
TEST_F(Application, AFullFaceCostsFewDrawCallsAndLittleTime) {
    open(1136, 640);
    Bitmap sheet(256, 256, 0xFFFFFFFF);
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(std::move(sheet)));
    for (int i = 0; i < 16; ++i) atlas->add("icon" + std::to_string(i), {(i % 4) * 64.0, (i / 4) * 64.0, 60, 60});
    atlas->add("panel", {0, 0, 60, 60});
    auto& root = app->root();
    root.addChild(std::make_shared<Image>(Texture::fromColor(1136, 640, 0xFF101D36)));
    for (int i = 0; i < 12; ++i) {
        auto p = std::make_shared<Scale9Image>(atlas->texture("panel"), Rectangle{20, 20, 20, 20});
        p->setSize(200, 120);
        p->setPosition(i % 4 * 280, i / 4 * 200);
        root.addChild(p);
    }
    for (int i = 0; i < 150; ++i) {
        auto img = std::make_shared<Image>(atlas->texture("icon" + std::to_string(i % 16)));
        img->setPosition(i % 15 * 75, i / 15 * 60);
        img->setScale(0.8);
        root.addChild(img);
    }
    for (int i = 0; i < 10; ++i) {
        auto b = Button::create(atlas->texture("icon" + std::to_string(i)));
        b->setPosition(100 * i, 560);
        root.addChild(b);
    }
    auto config = ParticleConfig::parse("<particleEmitterConfig><maxParticles value=\"100\"/></particleEmitterConfig>");
    auto burst = std::make_shared<ParticleSystem>(*config, atlas->texture("icon0"));
    root.addChild(burst);
    burst->start();

    std::vector<double> cpu;
    for (int i = 0; i < 30; ++i) {
        app->step(1.0 / 30);
        cpu.push_back(app->lastFrameCpuMs());
    }
    std::sort(cpu.begin(), cpu.end());
    EXPECT_LT(app->lastFrame().drawCalls, 50);
    EXPECT_LE(app->lastFrame().drawCalls, 2);  // a call for the backdrop, one for everything of the atlas
    RecordProperty("frame_cpu_ms", std::to_string(cpu[cpu.size() / 2]));
    std::printf("full face: %d draw calls, %d quads, %.3f ms of our own work a frame (median)\n",
                app->lastFrame().drawCalls, app->lastFrame().quads, cpu[cpu.size() / 2]);
    // The sanitizers make this several times slower than a player's build.
    EXPECT_LT(cpu[cpu.size() / 2], 10.0);
}

}  // namespace
}  // namespace dugout
