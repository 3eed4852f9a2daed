#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/anim/Juggler.h"
#include "platform/anim/Timer.h"
#include "platform/anim/Tween.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {

TEST(Transitions, StartAtZeroEndAtOneAndOvershootWhereTheyShould) {
    struct Case {
        Transition t;
        double atHalf;
        bool overshoots;  // leaves 0..1 somewhere
    };
    const Case cases[] = {
        {Transition::Linear, 0.5, false},       {Transition::EaseIn, 0.125, false},
        {Transition::EaseOut, 0.875, false},    {Transition::EaseInOut, 0.5, false},
        {Transition::EaseOutBack, -1, true},    {Transition::EaseInBack, -1, true},
        {Transition::EaseOutElastic, -1, true}, {Transition::EaseOutBounce, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ease(c.t, 0), 0, 1e-9);
        EXPECT_NEAR(ease(c.t, 1), 1, 1e-9);
        if (c.atHalf >= 0) {
            EXPECT_NEAR(ease(c.t, 0.5), c.atHalf, 1e-9);
        }
        bool out = false;
        for (double r = 0; r <= 1; r += 0.01) out = out || ease(c.t, r) < -1e-9 || ease(c.t, r) > 1 + 1e-9;
        EXPECT_EQ(out, c.overshoots) << static_cast<int>(c.t);
    }
    EXPECT_EQ(transitionNamed("easeOutBack"), Transition::EaseOutBack);
    EXPECT_EQ(transitionNamed("no such curve"), Transition::Linear);
}

class Animation : public ::testing::Test {
protected:
    Juggler juggler;
    std::shared_ptr<Sprite> owner = std::make_shared<Sprite>();
};

TEST_F(Animation, ATweenWaitsRunsAndReportsInOrder) {
    auto q = std::make_shared<Quad>(10, 10);
    std::vector<std::string> log;
    auto t = juggler.tween(q, 1.0);
    t->moveTo(100, 50).setDelay(0.5);
    t->onStart(Callback<>::bind(owner, [&] { log.push_back("start"); }));
    t->onComplete(Callback<>::bind(owner, [&] { log.push_back("done"); }));
    juggler.advanceTime(0.4);
    EXPECT_EQ(q->x(), 0);  // still waiting
    q->setX(20);           // the tween starts from where the object is when the delay ends
    juggler.advanceTime(0.6);
    EXPECT_DOUBLE_EQ(q->x(), 20 + 80 * 0.5);
    juggler.advanceTime(2);
    EXPECT_DOUBLE_EQ(q->x(), 100);
    EXPECT_DOUBLE_EQ(q->y(), 50);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "done"}));
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(Animation, RepeatsReverseWithAPauseAndChainTheNext) {
    // A card turning for ever: scale 1 to -1 in 1 s, back again, 0.5 s between the runs.
    auto card = std::make_shared<Quad>(10, 10);
    auto t = juggler.tween(card, 1.0);
    t->animate(TweenProperty::ScaleX, -1).setRepeatCount(0).setReverse(true).setRepeatDelay(0.5);
    struct Step {
        double advance, scaleX;
    };
    const Step steps[] = {{0.5, 0}, {0.5, -1}, {0.25, -1}, {0.25, -1}, {0.5, 0}, {0.5, 1}, {0.5, 1}, {0.5, 0}};
    for (const Step& s : steps) {
        juggler.advanceTime(s.advance);
        EXPECT_NEAR(card->scaleX(), s.scaleX, 1e-9) << "after " << juggler.elapsedTime();
    }
    EXPECT_TRUE(juggler.containsTweens(card.get()));
    juggler.removeTweens(card.get());
    EXPECT_FALSE(juggler.containsTweens(card.get()));

    // A counted repeat, then the next tween picks up the time left over.
    auto q = std::make_shared<Quad>(1, 1);
    int repeats = 0;
    auto first = juggler.tween(q, 0.2);
    first->animate(TweenProperty::Alpha, 0).setRepeatCount(2).onRepeat(Callback<>::bind(owner, [&] { ++repeats; }));
    auto next = std::make_shared<Tween>(q, 1.0);
    next->moveTo(10, 0);
    first->setNextTween(next);
    juggler.advanceTime(0.2);
    juggler.advanceTime(0.2);
    juggler.advanceTime(0.5);
    EXPECT_EQ(repeats, 1);
    EXPECT_DOUBLE_EQ(q->alpha(), 0);
    EXPECT_NEAR(q->x(), 5, 1e-9);
}

// A tween started from another's completion takes over the rest of that frame: a run of steps, each begun
// when the one before completes, lasts the sum of its steps at any frame rate, not a frame more a step.
TEST_F(Animation, ATweenStartedFromAnothersCompletionKeepsTheRestOfItsFrame) {
    auto frame = std::make_shared<Quad>(10, 10);
    for (double fps : {30.0, 60.0, 144.0}) {
        int stepsLeft = 45;  // a lucky board's run: 45 steps of 0.1 s
        std::function<void()> step = [&] {
            if (--stepsLeft < 0) return;
            juggler.tween(frame, 0.1)->moveTo(frame->x() + 1, 0).onComplete(Callback<>::bind(owner, [&] { step(); }));
        };
        frame->setX(0);
        step();
        int frames = 0;
        while (stepsLeft >= 0 && frames < 10000) {
            juggler.advanceTime(1 / fps);
            ++frames;
        }
        EXPECT_NEAR(frames / fps, 4.5, 1.5 / fps) << fps << " frames a second";
        EXPECT_DOUBLE_EQ(frame->x(), 45);
        // Within the run, the frame stands where the time says: a third of the way through the 30th step
        // after 2.9 + 0.1 / 3 s.
        stepsLeft = 45;
        frame->setX(0);
        step();
        juggler.advanceTime(2.9 + 0.1 / 3);
        EXPECT_NEAR(frame->x(), 29 + 1.0 / 3, 1e-6);
        juggler.purge();
        stepsLeft = -1;
    }
}

TEST_F(Animation, TweensOfAnyValueAndRounding) {
    double value = 0;
    auto t = juggler.tween(owner, 1.0);
    t->animate([&](Object&) { return value; }, [&](Object&, double v) { value = v; }, 10).setRoundToInt(true);
    juggler.advanceTime(0.26);
    EXPECT_EQ(value, 3);
}

TEST_F(Animation, DelayedCallsFireOnceOrRepeatAndCatchUp) {
    int once = 0, thrice = 0;
    juggler.delayCall(Callback<>::bind(owner, [&] { ++once; }), 0.5);
    juggler.delayCall(Callback<>::bind(owner, [&] { ++thrice; }), 0.1, 3);
    juggler.advanceTime(0.45);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(thrice, 3);  // one long frame delivers every call it covers, up to the count
    juggler.advanceTime(0.1);
    EXPECT_EQ(once, 1);
    juggler.advanceTime(5);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(Animation, TimersTickFasterThanTheFrameRate) {
    // 10 ms steps in 1/30 s frames: three ticks in most frames, the rest carried over.
    auto timer = std::make_shared<Timer>(10, 4, &juggler);
    int ticks = 0, completes = 0;
    timer->tick.add(Callback<>::bind(owner, [&] { ++ticks; }));
    timer->complete.add(Callback<>::bind(owner, [&] { ++completes; }));
    timer->start();
    juggler.advanceTime(1.0 / 30);
    EXPECT_EQ(ticks, 3);
    juggler.advanceTime(1.0 / 30);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(timer->running());

    // Coming back from a long pause does not run thousands of ticks.
    auto endless = std::make_shared<Timer>(1, 0, &juggler);
    int many = 0;
    endless->tick.add(Callback<>::bind(owner, [&] { ++many; }));
    endless->start();
    juggler.advanceTime(60);
    EXPECT_EQ(many, Timer::kMaxCatchUp);
    endless->dispose();
    juggler.advanceTime(1);
    EXPECT_EQ(many, Timer::kMaxCatchUp);

    // reset() counts from zero again.
    timer->reset();
    timer->start();
    juggler.advanceTime(0.01);
    EXPECT_EQ(timer->currentCount(), 1);
}

}  // namespace
}  // namespace dugout
