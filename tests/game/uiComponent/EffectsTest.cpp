#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/effect/EffectUtile.h"
#include "game/effect/TeamUpEffect.h"
#include "game/effect/VibrationScreen.h"
#include "game/pdparticle/ParticleEffect.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class EffectScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
    }
};

// The flight of an icon to its counter: three copies at an even rate from their top-left corner, the first
// bursting at the target at 0.75 s and calling back when the burst has faded.
TEST_F(EffectScreens, AGhostFliesThreeTurningCopiesAtAnEvenRateThenBurstsAndCallsBack) {
    auto layer = std::make_shared<Sprite>();
    game->addChild(layer);
    int calls = 0;
    EffectUtile::ghost("teamMoneyvalue", layer, 100, 300, 656, 18, Callback<>::bind(layer, [&] { ++calls; }));
    ASSERT_EQ(layer->numChildren(), 3);
    auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(layer->childAt(0));
    ASSERT_TRUE(holder);
    auto image = holder->childAt(0);
    EXPECT_FALSE(holder->touchable());
    EXPECT_DOUBLE_EQ(holder->scaleX(), 2);
    EXPECT_DOUBLE_EQ(layer->childAt(1)->alpha(), 0.7);
    EXPECT_DOUBLE_EQ(layer->childAt(2)->alpha(), 0.4);
    // The picture's top-left corner is the holder's origin.
    EXPECT_DOUBLE_EQ(image->x() - image->pivotX(), 0);
    EXPECT_DOUBLE_EQ(image->y() - image->pivotY(), 0);

    app->step(0.375);  // half way: half the distance, at an even rate, and half shrunk
    EXPECT_NEAR(holder->x(), 100 + (656 - 100) / 2.0, 1e-6);
    EXPECT_NEAR(holder->y(), 300 + (18 - 300) / 2.0, 1e-6);
    EXPECT_NEAR(holder->scaleX(), 1.5, 1e-6);
    app->step(0.0625);  // half a leg of the turn past the end of the third leg: turning back again
    EXPECT_NEAR(image->scaleX(), 0.55, 1e-6);
    app->step(0.75 - 0.4375 + 0.01);
    EXPECT_EQ(holder->parent(), nullptr);
    EXPECT_EQ(calls, 0);
    app->step(1.0 / 6 + 0.01);
    EXPECT_EQ(calls, 1);
    app->step(0.2);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(EffectScreens, AShakeVisitsFourCornersAndEndsAtTheOrigin) {
    std::vector<Point> seen;
    VibrationScreen::start(game);
    EXPECT_FALSE(VibrationScreen::start(game));  // one shake at a time
    seen.push_back({game->x(), game->y()});
    for (int i = 0; i < 3; ++i) {
        app->step(0.01);
        seen.push_back({game->x(), game->y()});
    }
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].y, -10);
    EXPECT_EQ(seen[1].x, 10);
    EXPECT_EQ(seen[1].y, 10);
    EXPECT_EQ(seen[2].x, -10);
    EXPECT_EQ(seen[3].x, -10);
    EXPECT_EQ(seen[3].y, -10);
    app->step(0.01);
    EXPECT_EQ(game->x(), 0);
    EXPECT_EQ(game->y(), 0);
    EXPECT_FALSE(VibrationScreen::isShaking(*game));
}

TEST_F(EffectScreens, AParticleBurstDisposesItselfAndAMissingFileShowsNothing) {
    auto layer = std::make_shared<Sprite>();
    game->addChild(layer);
    auto burst = ParticleEffect::create(layer, "openNewFun", "particleTexture1", 300, 300, 0.15);
    std::weak_ptr<ParticleEffect> weak = burst;
    burst.reset();
    app->step(1.0 / 30);
    ASSERT_TRUE(weak.lock());
    EXPECT_NE(weak.lock()->system(), nullptr);
    EXPECT_EQ(layer->numChildren(), 1);
    run(5);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_FALSE(weak.lock());

    auto endless = ParticleEffect::create(layer, "explosion", "glr_img26", 600, 350);
    app->step(1.0 / 30);
    endless->dispose(0.3);
    run(0.2);
    EXPECT_EQ(layer->numChildren(), 1);
    run(0.2);
    EXPECT_EQ(layer->numChildren(), 0);

    auto missing = ParticleEffect::create(layer, "noSuchBurst", "glr_img26");
    auto noTexture = ParticleEffect::create(layer, "explosion", "noSuchTexture");
    run(0.2);
    EXPECT_EQ(missing->system(), nullptr);
    EXPECT_EQ(noTexture->system(), nullptr);
    EXPECT_EQ(layer->numChildren(), 0);
}

// An endless burst, or one told to end later, that outlives what it was shown on: once its layer has gone and
// the juggler has ended (the game closing), nothing is left of it, its system or its texture.
TEST_F(EffectScreens, ABurstThatNeverEndedIsFreedWithItsLayerAndTheJuggler) {
    struct Case {
        const char* what;
        double disposeDelay;  // < 0: never told to end
    };
    for (const Case c : {Case{"endless", -1}, Case{"ending later", 5}}) {
        auto layer = std::make_shared<Sprite>();
        game->addChild(layer);
        auto burst = ParticleEffect::create(layer, "explosion", "glr_img26", 600, 350);
        app->step(1.0 / 30);
        ASSERT_NE(burst->system(), nullptr) << c.what;
        std::weak_ptr<ParticleEffect> weak = burst;
        std::weak_ptr<DisplayObject> system = layer->childAt(0);
        if (c.disposeDelay >= 0) burst->dispose(c.disposeDelay);
        burst.reset();
        run(0.5);
        EXPECT_TRUE(weak.lock()) << c.what << ": a burst nobody keeps plays on";
        layer->removeFromParent(true);
        layer.reset();
        Juggler::main().purge();
        releaseDeferred();
        EXPECT_FALSE(weak.lock()) << c.what;
        EXPECT_FALSE(system.lock()) << c.what;
    }
}

TEST_F(EffectScreens, TheLevelUpOverlayClosesOnlyOnceItsRowsShow) {
    int finished = 0;
    auto fx = TeamUpEffect::create({12, 400, 450, false}, Callback<>::bind(game, [&] { ++finished; }));
    fx->setPosition(568, 320);
    game->addChild(fx);
    fx->playMC();
    run(1);
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(fx->rowsShown());
    run(0.7);
    EXPECT_TRUE(fx->rowsShown());
    EXPECT_EQ(fx->rowCount(), 2);  // no level gift
    run(0.4);                      // the rows unfold one after another
    test::UiKit::picture("levelUp");
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    touch(TouchPhase::Began, 100, 100);
    touch(TouchPhase::Ended, 100, 100);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(fx->isDisposed());
    EXPECT_EQ(game->numChildren(), 2);  // the two layers; the dark layer went too
}

}  // namespace
}  // namespace dugout
