#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../HeadlessApp.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/MoviePlayer.h"
#include "platform/display/ParticleSystem.h"

namespace dugout {
namespace {

std::vector<std::shared_ptr<Texture>> frames(int n) {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(Texture::fromColor(10 + i, 10, 0xFFFFFFFF));
    return out;
}

class Animated : public HeadlessApp {
protected:
    std::shared_ptr<Sprite> owner = std::make_shared<Sprite>();
};

TEST_F(Animated, AFrameClipShowsItsFramesAndReportsEachPass) {
    auto clip = std::make_shared<MovieClip>(frames(4), 10);
    int passes = 0;
    clip->onComplete.add(Callback<>::bind(owner, [&] { ++passes; }));
    clip->play();
    Juggler::main().advanceTime(0.25);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->width(), 12);      // each frame shows at its own size
    Juggler::main().advanceTime(0.2);  // past the end of the first pass
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(clip->currentFrame(), 0);

    clip->setLoop(false);
    Juggler::main().advanceTime(1.0);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(clip->currentFrame(), 3);  // stays on its last frame
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(clip->isComplete());

    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->dispose();
    EXPECT_FALSE(Juggler::main().contains(clip.get()));
}

TEST_F(Animated, AButtonShrinksWhilePressedAndTriggersOnRelease) {
    open(300, 200);
    auto button = Button::create(Texture::fromColor(100, 40, 0xFF00FF00));
    button->setPosition(50, 50);
    app->root().addChild(button);
    int triggered = 0;
    button->onTriggered.add(Callback<>::bind(owner, [&] { ++triggered; }));
    int bubbled = 0;
    app->root().addEventListener(Event::kTriggered, EventListener::bind(owner, [&] { ++bubbled; }));

    app->injectTouch(TouchPhase::Began, 60, 60);
    app->step(1.0 / 30);
    EXPECT_TRUE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 0.9);
    EXPECT_DOUBLE_EQ(button->contents().x(), 5);  // shrinks towards its centre
    app->injectTouch(TouchPhase::Ended, 60, 60);
    app->step(1.0 / 30);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(bubbled, 1);
    EXPECT_DOUBLE_EQ(button->contents().scaleX(), 1);

    // Dragged out beyond the margin it lets go, and coming back does not press it again.
    app->injectTouch(TouchPhase::Began, 60, 60);
    app->injectTouch(TouchPhase::Moved, 60, 60 + 40 + Button::kDragOutMargin + 1);
    app->injectTouch(TouchPhase::Moved, 60, 60);
    app->injectTouch(TouchPhase::Ended, 60, 60);
    app->step(1.0 / 30);
    EXPECT_EQ(triggered, 1);

    // Disabled, it takes no touches and is drawn faded.
    button->setEnabled(false);
    tap(60, 60);
    EXPECT_EQ(triggered, 1);
    EXPECT_DOUBLE_EQ(button->contents().alpha(), 0.5);
}

TEST_F(Animated, AStretchedButtonKeepsItsSizeThroughPressesAndNewArtAndItsMiddleStillTakesTouches) {
    open(600, 200);
    auto button = Button::create(Texture::fromColor(100, 40, 0xFF00FF00));
    button->skin()->setSize(330, 72);
    button->setPosition(20, 20);
    app->root().addChild(button);
    int triggered = 0;
    button->onTriggered.add(Callback<>::bind(owner, [&] { ++triggered; }));
    auto sized = [&] { return button->skin()->quadWidth() == 330 && button->skin()->quadHeight() == 72; };

    // Pressed, then dragged off and let go elsewhere: it stays as wide as it was made.
    app->injectTouch(TouchPhase::Began, 40, 40);
    app->step(1.0 / 30);
    EXPECT_TRUE(sized());
    app->injectTouch(TouchPhase::Moved, 40, 40 + 72 + Button::kDragOutMargin + 1);
    app->injectTouch(TouchPhase::Ended, 40, 40 + 72 + Button::kDragOutMargin + 1);
    app->step(1.0 / 30);
    EXPECT_TRUE(sized());
    EXPECT_EQ(triggered, 0);
    // A touch at its middle, past the art's own width, still presses it.
    const double middleX = 20 + 165, middleY = 20 + 36;
    EXPECT_EQ(app->stage().hitTest({middleX, middleY}), button->skin().get());
    tap(middleX, middleY);
    EXPECT_EQ(triggered, 1);
    // New art on a stretched skin is stretched the same; a button at its art's size takes the new art's.
    button->setUpState(Texture::fromColor(60, 30, 0xFF0000FF));
    EXPECT_TRUE(sized());
    auto plain = Button::create(Texture::fromColor(100, 40, 0xFF00FF00), Texture::fromColor(90, 36, 0xFF00AA00));
    plain->setUpState(Texture::fromColor(60, 30, 0xFF0000FF));
    EXPECT_EQ(plain->skin()->quadWidth(), 60);
}

TEST_F(Animated, ParticlesEmitForTheirTimeThenDieOut) {
    const char* pex = R"(<particleEmitterConfig>
        <maxParticles value="50"/> <particleLifeSpan value="0.5"/> <speed value="100"/>
        <angle value="270"/> <angleVariance value="20"/> <gravity x="0" y="100"/>
        <startParticleSize value="8"/> <finishParticleSize value="2"/>
        <startColor red="1" green="0.5" blue="0" alpha="1"/> <finishColor red="1" green="0" blue="0" alpha="0"/>
        <blendFuncSource value="1"/> <blendFuncDestination value="1"/>
    </particleEmitterConfig>)";
    auto config = ParticleConfig::parse(pex);
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->additive);
    auto system = std::make_shared<ParticleSystem>(*config, Texture::fromColor(4, 4, 0xFFFFFFFF));
    system->setEmitter(100, 100);
    int completes = 0;
    system->onComplete.add(Callback<>::bind(owner, [&] { ++completes; }));
    system->start(0.5);
    for (int i = 0; i < 6; ++i) Juggler::main().advanceTime(0.05);
    EXPECT_GT(system->numParticles(), 20u);
    EXPECT_LE(system->numParticles(), 50u);
    EXPECT_LT(system->bounds(nullptr).y, 100);  // flying upward
    for (int i = 0; i < 30; ++i) Juggler::main().advanceTime(0.05);
    EXPECT_EQ(system->numParticles(), 0u);
    EXPECT_EQ(completes, 1);

    // Stopped with clear, every particle goes at once.
    system->start();
    Juggler::main().advanceTime(0.2);
    system->stop(true);
    EXPECT_EQ(system->numParticles(), 0u);
}

TEST_F(Animated, HostileParticleDescriptionsAreBoundedOrRefused) {
    EXPECT_FALSE(ParticleConfig::parse("not xml <"));
    EXPECT_FALSE(ParticleConfig::parse("<somethingElse/>"));
    auto config = ParticleConfig::parse(R"(<particleEmitterConfig>
        <maxParticles value="100000000"/> <particleLifeSpan value="1e300"/> <speed value="nan"/>
        <startParticleSize value="-5"/></particleEmitterConfig>)");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->maxParticles, ParticleConfig::kMaxParticles);
    EXPECT_LE(config->lifespan, 60);
    EXPECT_EQ(config->speed, 100);  // unreadable: the default
    EXPECT_GE(config->startSize, 0);
}

TEST_F(Animated, MoviesRoundTripPlayOnceAndRefuseDamage) {
    auto dir = std::filesystem::temp_directory_path();
    auto path = dir / ("dugout-movie-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(Bitmap(8, 8, 0xFFFF0000).writePng(path.string()));
    Movie m;
    m.fps = 10;
    m.width = 100;
    m.height = 50;
    m.background = 0x000000;
    m.pictures.push_back({"dot", *AssetManager::readFile(path)});
    std::filesystem::remove(path);
    for (int i = 0; i < 5; ++i) m.frames.push_back({{"dot", i * 10.0, 5, 1, 1, 0, 1}});
    m.frames.push_back({});  // an empty frame hides everything
    auto bytes = m.encode();

    auto player = std::make_shared<MoviePlayer>();
    std::string error;
    ASSERT_TRUE(player->load(bytes, &error)) << error;
    EXPECT_EQ(player->numFrames(), 6);
    player->setSize(200, 100);
    EXPECT_DOUBLE_EQ(player->scaleX(), 2);
    int done = 0;
    player->onComplete.add(Callback<>::bind(owner, [&] { ++done; }));
    player->play();
    Juggler::main().advanceTime(0.35);
    EXPECT_EQ(player->currentFrame(), 3);
    Juggler::main().advanceTime(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(player->isPlaying());

    // A turned picture turns about its own centre: doubled and a quarter turned, the 8 x 8 dot placed at
    // (10, 5) keeps the middle it has unturned.
    Movie turned = m;
    turned.background.reset();
    turned.frames = {{{"dot", 10, 5, 2, 2, 90, 1}}, {{"dot", 10, 5, 2, 2, 0, 1}}};
    for (int frame : {0, 1}) {
        auto spin = std::make_shared<MoviePlayer>();
        ASSERT_TRUE(spin->load(turned.encode(), &error)) << error;
        spin->gotoFrame(frame);
        Rectangle r = spin->bounds(spin.get());
        EXPECT_NEAR(r.x + r.width / 2, 18, 0.01) << frame;
        EXPECT_NEAR(r.y + r.height / 2, 13, 0.01) << frame;
        EXPECT_NEAR(r.width, 16, 0.01) << frame;
    }

    // Damage anywhere gives an error, never a crash.
    std::vector<std::vector<std::uint8_t>> damaged = {{}, {'D', 'G', 'M', 'V'}};
    auto cut = bytes;
    cut.resize(bytes.size() - 10);
    damaged.push_back(cut);
    auto flipped = bytes;
    flipped[12] ^= 0xFF;
    damaged.push_back(flipped);
    auto lying = bytes;  // a header length past the end
    lying[5] = 0xFF, lying[6] = 0xFF, lying[7] = 0xFF, lying[8] = 0x7F;
    damaged.push_back(lying);
    for (const auto& d : damaged) {
        auto p = std::make_shared<MoviePlayer>();
        EXPECT_FALSE(p->load(d, &error));
        EXPECT_FALSE(error.empty());
    }
    // Pictures that together would decode past the budget are refused from their headers alone.
    Movie big;
    big.frames.push_back({});
    std::vector<std::uint8_t> header = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0,    13,
                                        'I',  'H', 'D', 'R', 0,    0,    0x10, 0,    0, 0, 0x10, 0};  // 4096 x 4096
    for (int i = 0; i < 3; ++i) big.pictures.push_back({"p" + std::to_string(i), header});
    EXPECT_FALSE(Movie::decode(big.encode(), &error));
    EXPECT_NE(error.find("larger than allowed"), std::string::npos);
    // A zlib bomb stays within its bound.
    std::vector<std::uint8_t> zeros(Movie::kMaxHeader + 1, 0);
    EXPECT_FALSE(inflateBounded(deflateBytes(zeros), Movie::kMaxHeader));
}

}  // namespace
}  // namespace dugout
