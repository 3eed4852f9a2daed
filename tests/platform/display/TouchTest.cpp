/*
 * Builds small scenes of named quads and checks which object a point hits, which listeners hear a
 * touch and in what order. Recorder turns each event into a "name:phase" string, so a whole
 * sequence can be compared as one list. The tests that own a Stage feed it through processTouch
 * and look at the result straight away. The AppInput tests inject input into a headless app
 * instead and call step before they check anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../HeadlessApp.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace dugout {
namespace {

// Records the touches that reach an object, as "name:phase".
struct Recorder : Object {
    // One list for all the objects this recorder listens to, so it also keeps the order between
    // objects. It grows until a test clears it.
    std::vector<std::string> seen;
    void listenTo(DisplayObject& o, bool stop = false, bool stopAll = false) {
        // The recorder must already be owned by a shared_ptr here. The listener is bound to it,
        // while `o` is captured by reference and has to outlive the listener.
        auto self = sharedFrom(this);
        o.addEventListener(Event::kTouch, EventListener::bind(self, [this, &o, stop, stopAll](Event& e) {
                               auto* t = e.as<TouchEvent>();
                               // Only the first touch is noted, so other fingers carried by the
                               // same event don't show up in `seen`.
                               const Touch& touch = t->touches().front();
                               // Indexed by the numeric value of TouchPhase, so the order must
                               // match the enum: Began is 1 and gives "began".
                               static const char* kPhase[] = {"hover", "began", "moved", "still", "ended"};
                               seen.push_back(o.name() + ":" + kPhase[static_cast<int>(touch.phase)]);
                               // stopAll wins when both flags are set.
                               if (stopAll)
                                   e.stopImmediatePropagation();
                               else if (stop)
                                   e.stopPropagation();
                           }));
    }
};

std::shared_ptr<Quad> named(const char* name, double w, double h) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    return q;
}

TEST(Touch, HitTestingHonoursVisibilityTouchabilityAndClipping) {
    auto stage = std::make_shared<Stage>(400, 300);
    stage->setName("stage");
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(100, 100);
    // The clip is in the panel's own coordinates: with the panel at (100, 100) it leaves stage x
    // 100..150 open. The point (180, 120) lies inside `wide`, which spans 100..300, but outside
    // the clip.
    panel->setClipRect(Rectangle{0, 0, 50, 50});
    stage->addChild(panel);
    auto wide = named("wide", 200, 50);  // reaches beyond the clip
    panel->addChild(wide);
    // Covers the whole stage above the panel, so it would win nearly every case if visibility were
    // ignored.
    auto hidden = named("hidden", 400, 300);
    hidden->setVisible(false);
    stage->addChild(hidden);
    auto ghost = named("ghost", 20, 20);
    ghost->setPosition(300, 10);
    ghost->setTouchable(false);
    stage->addChild(ghost);
    auto under = named("under", 20, 20);
    under->setPosition(300, 10);
    // Index 0 puts it beneath everything else, at the same spot as `ghost`. The point (305, 15)
    // can reach it only by passing through `ghost`.
    stage->addChildAt(under, 0);
    auto turned = named("turned", 40, 10);
    turned->setPosition(50, 200);
    // The quarter turn sends a local point (x, y) to (50 - y, 200 + x). Stage (45, 230) is
    // therefore local (30, 5), inside the 40 by 10 quad, while (60, 205) would hit only if the
    // rotation were ignored.
    turned->setRotation(std::numbers::pi / 2);  // now covers x 40..50, y 200..240
    stage->addChild(turned);
    // A dialog shrunk to nothing (the end of its closing shrink, the start of its opening pop) over the
    // whole stage, its mask and its box inside it: it shows nothing, and takes no touches either, flat in
    // one direction as in both.
    auto shrunk = std::make_shared<Sprite>();
    shrunk->setPosition(200, 150);
    shrunk->setScale(0);
    shrunk->addChild(named("shrunk mask", 400, 300));
    stage->addChild(shrunk);
    auto flat = named("flat", 400, 300);
    // Only the vertical scale is zero. Added last, it lies above everything else, so a hit on it
    // would spoil every case.
    flat->setScaleY(0);
    stage->addChild(flat);

    struct Case {
        double x, y;
        const char* expected;
    };
    const Case cases[] = {
        {120, 120, "wide"},  {180, 120, "stage"},  // beyond the clip the child takes no touches
        {305, 15, "under"},                        // an untouchable object lets touches through
        {45, 230, "turned"}, {60, 205, "stage"},   // hit-testing follows the rotation
        {5, 5, "stage"},                           // a hidden object takes none
        {250, 200, "stage"},                       // nor does one scaled to nothing, nor what it holds
    };
    for (const Case& c : cases) {
        DisplayObject* hit = stage->hitTest({c.x, c.y});
        // Where no child takes the point the stage itself is the answer, not null. This has to be
        // an ASSERT because the next line dereferences the pointer.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected) << c.x << ", " << c.y;
    }
}

TEST(Touch, EventsBubbleUntilStopped) {
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setName("stage");
    auto panel = std::make_shared<Sprite>();
    panel->setName("panel");
    stage->addChild(panel);
    auto button = named("button", 50, 50);
    panel->addChild(button);
    // `first` listens on all three levels and `second` on the button alone. That is what separates
    // stopping the bubbling from stopping the remaining listeners of the same object.
    auto first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>();

    struct Case {
        bool stop, stopAll;
        std::vector<std::string> first, second;
    };
    const Case cases[] = {
        {false, false, {"button:began", "panel:began", "stage:began"}, {"button:began"}},
        {true, false, {"button:began"}, {"button:began"}},  // the object's other listeners still hear it
        {false, true, {"button:began"}, {}},                // nobody else does
    };
    for (const Case& c : cases) {
        // The scene is shared by all cases. Listeners left from an earlier one would record twice
        // and apply their old stop flags.
        button->removeEventListeners();
        panel->removeEventListeners();
        stage->removeEventListeners();
        first->seen.clear();
        second->seen.clear();
        // `first` must be added to the button before `second`: an immediate stop silences only
        // listeners that come later, and the third case expects `second` to hear nothing.
        first->listenTo(*button, c.stop, c.stopAll);
        second->listenTo(*button);
        first->listenTo(*panel);
        first->listenTo(*stage);
        stage->processTouch(1, TouchPhase::Began, 10, 10, 0);
        // Closes touch 1 so that the next case can begin it again. Its own events land in `seen`
        // too, which is why the lists are filtered by "began" below.
        stage->processTouch(1, TouchPhase::Ended, 10, 10, 0);
        std::vector<std::string> began;
        for (auto& s : first->seen)
            if (s.ends_with("began")) began.push_back(s);
        EXPECT_EQ(began, c.first);
        std::vector<std::string> began2;
        for (auto& s : second->seen)
            if (s.ends_with("began")) began2.push_back(s);
        EXPECT_EQ(began2, c.second);
    }
}

TEST(Touch, AFingerKeepsItsTargetAndTheLockStopsNewTouches) {
    auto stage = std::make_shared<Stage>(100, 100);
    stage->setName("stage");
    auto button = named("button", 20, 20);
    stage->addChild(button);
    auto rec = std::make_shared<Recorder>();
    rec->listenTo(*button);
    rec->listenTo(*stage);

    stage->processTouch(1, TouchPhase::Began, 5, 5, 0);
    // A new hit test at (80, 80) would find only the stage, since the button ends at 20. The
    // expected "button:moved" shows that the target chosen at Began is kept.
    stage->processTouch(1, TouchPhase::Moved, 80, 80, 0.1);  // far off the button
    stage->setTouchLocked(true);
    stage->processTouch(1, TouchPhase::Ended, 80, 80, 0.2);  // an open touch still ends
    stage->processTouch(2, TouchPhase::Began, 5, 5, 0.3);    // a new one is refused
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"button:began", "stage:began", "button:moved", "stage:moved",
                                                   "button:ended", "stage:ended"}));
    // Finger 1 has ended and the refused finger 2 was not counted.
    EXPECT_EQ(stage->activeTouches(), 0u);
    stage->setTouchLocked(false);
    rec->seen.clear();
    stage->processTouch(3, TouchPhase::Began, 90, 90, 1);
    EXPECT_EQ(rec->seen, std::vector<std::string>{"stage:began"});
}

TEST(Touch, OtherFingersRideAlongAsStationary) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto left = named("left", 50, 100), right = named("right", 50, 100);
    right->setX(50);
    stage->addChild(left);
    stage->addChild(right);
    std::vector<TouchPhase> phases;
    auto owner = std::make_shared<Sprite>();
    right->addEventListener(Event::kTouch, EventListener::bind(owner, [&](Event& e) {
                                auto* t = e.as<TouchEvent>();
                                // Cleared for each event, so after the last call `phases`
                                // describes the final move alone.
                                phases.clear();
                                for (const Touch& touch : t->touches()) phases.push_back(touch.phase);
                                // The lookup is limited to touches on the given object, so the
                                // resting finger on `left` must not be found through `right`.
                                EXPECT_FALSE(t->getTouch(*right, TouchPhase::Stationary));  // that one is on the left
                            }));
    stage->processTouch(1, TouchPhase::Began, 10, 10, 0);
    stage->processTouch(2, TouchPhase::Began, 60, 10, 0);
    stage->processTouch(2, TouchPhase::Moved, 70, 10, 0.1);
    // The touch that changed comes first and the resting one after it, though finger 1 was put
    // down earlier. Recorder relies on that order when it reads the front touch.
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Moved, TouchPhase::Stationary}));
}

class AppInput : public HeadlessApp {};

TEST_F(AppInput, TheMouseIsAFingerAndEscapeIsTheBackKey) {
    open(200, 100);
    auto button = named("button", 50, 50);
    button->setPosition(20, 20);
    app->root().addChild(button);
    auto rec = std::make_shared<Recorder>();
    rec->listenTo(*button);
    std::vector<double> xs;
    button->addEventListener(Event::kTouch, EventListener::bind(rec, [&](Event& e) {
                                 // Converts to the button's coordinates. With the button at x 20,
                                 // stage x of 30, 40 and 150 become 10, 20 and 130; the last lies
                                 // off the button but still reaches it.
                                 xs.push_back(e.as<TouchEvent>()->touches().front().location(*button).x);
                             }));
    app->injectTouch(TouchPhase::Began, 30, 30);
    app->injectTouch(TouchPhase::Moved, 40, 30);
    app->injectTouch(TouchPhase::Ended, 150, 30);
    // One step delivers all three injected touches as separate events, in the order they were
    // injected.
    app->step(1.0 / 30);
    EXPECT_EQ(rec->seen, (std::vector<std::string>{"button:began", "button:moved", "button:ended"}));
    EXPECT_EQ(xs, (std::vector<double>{10, 20, 130}));

    // The back key: a listener that prevents the default keeps the game open.
    int backs = 0;
    // Separate from `rec` so that it can be disposed on its own, which takes the key listener out
    // of action.
    auto keeper = std::make_shared<Recorder>();
    app->stage().addEventListener(Event::kKeyDown, EventListener::bind(keeper, [&](Event& e) {
                                      if (e.as<KeyboardEvent>()->keyCode() == KeyboardEvent::kBackKey) {
                                          ++backs;
                                          e.preventDefault();
                                      }
                                  }));
    app->injectKey(KeyboardEvent::kBackKey);
    app->step(1.0 / 30);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(app->quitting());
    // With the listener gone nothing prevents the default any more, so the same key now quits.
    keeper->dispose();
    app->injectKey(KeyboardEvent::kBackKey);
    app->step(1.0 / 30);
    EXPECT_TRUE(app->quitting());
}

TEST_F(AppInput, MinimiseAndRestoreAreDeactivateAndActivate) {
    open();
    std::vector<std::string> seen;
    auto owner = std::make_shared<Sprite>();
    app->onDeactivate.add(Callback<>::bind(owner, [&] { seen.push_back("deactivate"); }));
    app->onActivate.add(Callback<>::bind(owner, [&] { seen.push_back("activate"); }));
    app->injectWindowEvent(false);
    // Both changes are injected before a single step. Each must still be reported, in order,
    // although the window ends up active again.
    app->injectWindowEvent(true);
    app->step(1.0 / 30);
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));
}

}  // namespace
}  // namespace dugout
