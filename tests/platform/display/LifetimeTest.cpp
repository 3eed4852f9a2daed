#include <gtest/gtest.h>

#include <vector>

#include "../HeadlessApp.h"
#include "platform/anim/Timer.h"
#include "platform/anim/Tween.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {

// What the handler saw, kept outside the objects that it frees.
struct Seen {
    double width = 0;
    bool panelKept = false;
} g_seen;

// A button that closes its own panel from inside its handler and then goes on using itself.
struct ClosingButton : Quad {
    ClosingButton() : Quad(20, 20) {}
    std::weak_ptr<DisplayObject> panel;
    void onTouch(Event& e) {
        const Touch* t = e.as<TouchEvent>()->getTouch(*this, TouchPhase::Ended);
        if (!t) return;
        parent()->removeFromParent(true);  // the panel goes, disposing this button with it
        g_seen.width = width();
        g_seen.panelKept = !panel.expired();  // freed only at the end of the frame
    }
};

class Lifetime : public HeadlessApp {};

TEST_F(Lifetime, AHandlerMayDisposeItsOwnParent) {
    open();
    std::weak_ptr<Sprite> panelAlive;
    std::weak_ptr<ClosingButton> buttonAlive;
    {
        auto panel = std::make_shared<Sprite>();
        auto button = std::make_shared<ClosingButton>();
        panel->addChild(button);
        button->addEventListener(Event::kTouch, EventListener(button, &ClosingButton::onTouch));
        app->root().addChild(panel);
        button->panel = panel;
        panelAlive = panel;
        buttonAlive = button;
    }
    app->injectTouch(TouchPhase::Began, 5, 5);
    app->injectTouch(TouchPhase::Ended, 5, 5);
    g_seen = {};
    app->step(1.0 / 30);  // the frame ends: memory goes now
    EXPECT_TRUE(g_seen.panelKept);
    EXPECT_EQ(g_seen.width, 20);
    EXPECT_TRUE(panelAlive.expired());
    EXPECT_TRUE(buttonAlive.expired());
    EXPECT_EQ(app->root().numChildren(), 0);
}

TEST_F(Lifetime, CallbacksGoQuietOnceTheirOwnerHasGone) {
    int calls = 0;
    auto sprite = std::make_shared<Quad>(10, 10);
    {
        auto owner = std::make_shared<Sprite>();
        Juggler::main().delayCall(Callback<>::bind(owner, [&] { ++calls; }), 0.1);
        Juggler::main().tween(sprite, 0.1)->moveTo(10, 0).onComplete(Callback<>::bind(owner, [&] { ++calls; }));
        auto timer = std::make_shared<Timer>(10);
        timer->tick.add(Callback<>::bind(owner, [&] { ++calls; }));
        timer->start();
    }  // the owner is gone before anything fires
    Juggler::main().advanceTime(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(sprite->x(), 10);  // the tween itself ran: its target is alive

    // A disposed target ends its tweens without a word.
    auto target = std::make_shared<Quad>(10, 10);
    auto watcher = std::make_shared<Sprite>();
    Juggler::main().tween(target, 1)->moveTo(100, 0).onComplete(Callback<>::bind(watcher, [&] { ++calls; }));
    Juggler::main().advanceTime(0.5);
    target->dispose();
    EXPECT_FALSE(Juggler::main().containsTweens(target.get()));  // at once, not at the next frame
    Juggler::main().advanceTime(1);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(target->x(), 50);
}

TEST_F(Lifetime, ADispatchSurvivesHandlersThatAddAndRemoveHandlers) {
    auto target = std::make_shared<Quad>(1, 1);
    auto owner = std::make_shared<Sprite>();
    std::vector<char> order;
    EventListener a, b, c;
    c = EventListener::bind(owner, [&] { order.push_back('c'); });
    b = EventListener::bind(owner, [&] { order.push_back('b'); });
    a = EventListener::bind(owner, [&] {
        order.push_back('a');
        target->removeEventListener("ping", a);  // itself
        target->removeEventListener("ping", b);  // one not yet called
        target->addEventListener("ping", c);     // waits for the next dispatch
        target->addEventListener("other", c);    // a new type while this one runs
    });
    target->addEventListener("ping", a);
    target->addEventListener("ping", b);
    target->dispatchEventWith("ping");
    EXPECT_EQ(order, std::vector<char>{'a'});
    order.clear();
    target->dispatchEventWith("ping");
    EXPECT_EQ(order, std::vector<char>{'c'});
    // Disposing the object drops its listeners.
    target->dispose();
    order.clear();
    target->dispatchEventWith("ping");
    EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace dugout
