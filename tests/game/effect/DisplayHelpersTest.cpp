/*
 * Steps a clip through its passes, checks the centring, edge and fitting arithmetic on plain
 * quads, and borrows from a pool objects that were returned to it. The clip test drives the shared
 * Juggler::main() by hand, so time moves only by the amounts it passes in. The pool is shared too,
 * which is why its test empties it first.
 */
#include <gtest/gtest.h>

#include "game/effect/DisplayObjectUtil.h"
#include "game/effect/MovieClipL.h"
#include "game/effect/ObjectPool.h"
#include "platform/anim/Juggler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace dugout {
namespace {

std::vector<std::shared_ptr<Texture>> frames(int n) {
    std::vector<std::shared_ptr<Texture>> out;
    for (int i = 0; i < n; ++i) out.push_back(Texture::fromColor(4, 4, 0xFF000000u + static_cast<std::uint32_t>(i)));
    return out;
}

TEST(MovieClipL, PlaysItsPassesThenDisposesItselfOrStops) {
    auto parent = std::make_shared<Sprite>();
    auto once = std::make_shared<MovieClipL>(frames(3), 10);
    parent->addChild(once);
    once->playL();
    // Three frames at 10 a second last 0.3 s, so this one step carries the clip past its single
    // pass.
    Juggler::main().advanceTime(0.35);
    EXPECT_TRUE(once->isDisposed());
    EXPECT_EQ(parent->numChildren(), 0);

    auto thrice = std::make_shared<MovieClipL>(frames(3), 10, false);
    int over = 0;
    thrice->playerOverFun = [&](MovieClipL&) { ++over; };
    thrice->playL(3);
    // Three passes take 0.9 s. The rest of the 2 s would show a second callback or a clip that
    // went on playing.
    for (int i = 0; i < 20; ++i) Juggler::main().advanceTime(0.1);
    EXPECT_EQ(over, 1);
    EXPECT_FALSE(thrice->isDisposed());
    EXPECT_EQ(thrice->currentFrame(), 2);

    auto loop = std::make_shared<MovieClipL>(frames(2), 10);
    int never = 0;
    loop->playerOverFun = [&](MovieClipL&) { ++never; };
    // Zero passes means endless play: 2 s is ten rounds of 0.2 s without a callback.
    loop->playL(0);
    for (int i = 0; i < 20; ++i) Juggler::main().advanceTime(0.1);
    EXPECT_EQ(never, 0);
    // The callback refers to a local of this test, so the endless clip is stopped before that
    // local is gone.
    loop->stopL();

    thrice->updateTextures(frames(5));
    EXPECT_EQ(thrice->numFrames(), 5);
    EXPECT_EQ(thrice->currentFrame(), 0);
}

TEST(DisplayObjectUtil, CentresInWholePixelsAndFindsCentresOnEdges) {
    auto box = std::make_shared<Quad>(501, 300);
    auto item = std::make_shared<Quad>(200, 40);
    DisplayObjectUtil::centerX(*item, box.get());
    // (501 - 200) / 2 is 150.5, cut to 150.
    EXPECT_EQ(item->x(), 150);
    item->setPivotY(10);
    item->setScaleY(2);
    item->setScaleX(3);
    DisplayObjectUtil::centerY(*item, box.get());
    // The scaled height is 80, so the top belongs at 110; the pivot of 10, doubled by the scale,
    // moves y to 130.
    EXPECT_EQ(item->y(), (300 - 80) / 2 + 20);

    auto a = std::make_shared<Quad>(20, 20);
    auto b = std::make_shared<Quad>(100, 100);
    a->setPosition(90, 40);  // centre (100, 50): on b's right edge
    EXPECT_TRUE(DisplayObjectUtil::firstObjectCenterInSceondObject(*a, *b));
    a->setX(91);
    EXPECT_FALSE(DisplayObjectUtil::firstObjectCenterInSceondObject(*a, *b));

    auto small = std::make_shared<Quad>(50, 20);
    // A quad that already fits is not enlarged: 50 by 20 stays at scale 1.
    DisplayObjectUtil::fixSize(*small, 100, 100);
    EXPECT_EQ(small->scaleX(), 1);
    DisplayObjectUtil::fixSize(*box, 250, 300);
    EXPECT_DOUBLE_EQ(box->scaleX(), 250.0 / 501);
}

struct Pooled {
    Pooled() = default;
    explicit Pooled(int v) : value(v) {}
    int value = 0;
};

TEST(ObjectPool, HandsBackTheOldestReturnedObjectAsItWas) {
    auto& pool = ObjectPool<Pooled>::getObjectPool();
    pool.clear();
    auto fresh = pool.borrowObject(7);
    EXPECT_EQ(fresh->value, 7);
    pool.returnObject(fresh);
    // Returning the object twice queues it twice, so both borrows below get it and the pool is
    // then empty.
    pool.returnObject(fresh);
    EXPECT_EQ(pool.borrowObject(9), fresh);
    EXPECT_EQ(pool.borrowObject(), fresh);
    EXPECT_EQ(pool.length(), 0u);
}

}  // namespace
}  // namespace dugout
