/*
 * Presses each kind of button at chosen points and for chosen times, and checks when a click
 * counts, what the handler receives and whether the touch goes on to the parent. The buttons
 * mostly hang on holder, a sprite added to the game, whose listeners count the touches and events
 * that bubble up. The limits differ by kind: some buttons go by hold and movement, others by a
 * margin around them, text links by a shorter hold. The last case checks the defaults the factory
 * fills in.
 */
#include <gtest/gtest.h>

#include "game/uiComponent/BarL.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/PButton.h"
#include "game/uiComponent/Scale3BarL.h"
#include "game/uiComponent/StatusButtonL.h"
#include "game/uiComponent/TextButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class Buttons : public test::UiKit {
protected:
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    void SetUp() override {
        UiKit::SetUp();
        game->addChild(holder);
    }
};

TEST_F(Buttons, ATimedClickForgivesLittleMovementAndIgnoresLongPresses) {
    // At scale 2 a stage pixel is half a design pixel: 39 stage pixels are 19.5 design pixels, which
    // truncate to 19 and still click.
    struct Case {
        double holdSeconds;
        double dx;
        double scale;
        bool clicks;
    } cases[] = {{0.5, 0, 1, true},   {0.999, 0, 1, true}, {1.0, 0, 1, false}, {0.2, 19, 1, true},
                 {0.2, 20, 1, false}, {0.2, 39, 2, true},  {0.2, 40, 2, false}};
    // Four of the seven cases click. The hold must stay under 1 s, so 0.999 passes and 1.0 does
    // not; the truncated movement must stay under 20 design pixels, so 40 stage pixels at scale 2
    // give exactly 20 and fail.
    for (const auto& c : cases) {
        Core::scale = c.scale;
        int clicks = 0, ups = 0;
        auto b = UiFactory::creatButton(holder.get(), 100, 100, UiFactory::texture("buttonImg2"),
                                        ButtonL::Click::bind(holder,
                                                             [&](const Value& id) {
                                                                 EXPECT_EQ(id, Value("shop"));
                                                                 ++clicks;
                                                             }),
                                        "OK", "shop");
        b->touchUpFun = Callback<ButtonL&>::bind(holder, [&](ButtonL& self) {
            EXPECT_EQ(&self, b.get());
            ++ups;
        });
        app->injectTouch(TouchPhase::Began, 110, 110);
        app->step(c.holdSeconds);
        touch(TouchPhase::Ended, 110 + c.dx, 110);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.holdSeconds << " s, " << c.dx << " stage px at scale " << c.scale;
        EXPECT_EQ(ups, 1);
        // The handlers capture this pass's locals by reference, so the button must go before they
        // do; the next one also takes the same place.
        b->removeFromParent(true);
    }
    // Core::scale is global and would otherwise carry the last case's 2 into later tests.
    Core::scale = 1;
    // Seven cases, seven sounds: the sound does not depend on the click, which only four of them
    // make.
    EXPECT_EQ(UiSound::playedCount("button_sound"), 7);
}

TEST_F(Buttons, StopTouchKeepsTheTouchFromTheParentAndADisabledButtonLetsItThrough) {
    int parentTouches = 0;
    holder->addEventListener(Event::kTouch, EventListener::bind(holder, [&] { ++parentTouches; }));
    // Lies at the button's place and is added before it, so it is beneath and gets a touch only
    // when the button lets one through.
    auto under = UiFactory::creatQuad(holder.get(), 300, 300, 100, 100, 1, 0x334455, true);
    auto b = UiFactory::creatButton(holder.get(), 300, 300, UiFactory::texture("buttonImg2"), {});
    touch(TouchPhase::Began, 310, 310);
    touch(TouchPhase::Ended, 310, 310);
    EXPECT_EQ(parentTouches, 0);
    // By default the button stops the touch, hence the 0 above; with stopTouch off the press
    // bubbles up to holder.
    b->stopTouch = false;
    touch(TouchPhase::Began, 310, 310);
    EXPECT_EQ(parentTouches, 1);
    touch(TouchPhase::Ended, 310, 310);
    // Disabling also makes the button untouchable, so the next press passes over it and finds the
    // quad.
    b->setEnabled(false);
    EXPECT_FALSE(b->touchable());
    int underTouches = 0;
    under->addEventListener(Event::kTouch, EventListener::bind(holder, [&] { ++underTouches; }));
    touch(TouchPhase::Began, 310, 310);
    EXPECT_EQ(underTouches, 1);
    touch(TouchPhase::Ended, 310, 310);
}

TEST_F(Buttons, ContainerButtonsKeepTheirPressWithinTheirMargins) {
    int clicks = 0;
    // At x 100 and 200 wide, the button ends at 300. A drag to 349 stays within its margin; one to
    // 351 leaves it and drops the press until a new Began.
    auto s3 = UiFactory::creatScale3Button(holder.get(), 100, 100, "buttonImg2",
                                           Callback<int>::bind(holder,
                                                               [&](int id) {
                                                                   EXPECT_EQ(id, 7);
                                                                   ++clicks;
                                                               }),
                                           200, "确定", 7);
    EXPECT_DOUBLE_EQ(s3->alphaWhenDisabled(), 0.6);
    // Dragged 49 px beyond the right edge (300) and released: still a click, however long it was held.
    touch(TouchPhase::Began, 150, 120);
    touch(TouchPhase::Moved, 349, 120, 3);
    touch(TouchPhase::Ended, 349, 120);
    EXPECT_EQ(clicks, 1);
    // 51 px beyond lets it go; coming back inside does not press it again.
    touch(TouchPhase::Began, 150, 120);
    touch(TouchPhase::Moved, 351, 120);
    touch(TouchPhase::Moved, 150, 120);
    touch(TouchPhase::Ended, 150, 120);
    EXPECT_EQ(clicks, 1);

    int triggered = 0;
    // This kind goes by the movement since the press: 520 to 539 is 19 px and triggers, 520 to 540
    // is 20 px and does not, though 540 is still well inside the card, which reaches to 600.
    auto card = std::make_shared<Quad>(100, 100, 0x2f7fe0);
    auto pb = PButton::create(card);
    pb->setPosition(500, 100);
    holder->addChild(pb);
    holder->addEventListener(Event::kTriggered, EventListener::bind(holder, [&](Event& e) {
                                 EXPECT_EQ(e.target(), pb.get());
                                 ++triggered;
                             }));
    touch(TouchPhase::Began, 520, 120);
    touch(TouchPhase::Ended, 539, 120);
    touch(TouchPhase::Began, 520, 120);
    touch(TouchPhase::Ended, 540, 120);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(pb->mItem(), card);
}

TEST_F(Buttons, APictureButtonKeepsItsTouchesOnlyWhenAskedAndWhileEnabled) {
    int parentTouches = 0;
    holder->addEventListener(Event::kTouch, EventListener::bind(holder, [&] { ++parentTouches; }));
    auto pb = PButton::create(std::make_shared<Quad>(100, 100, 0x2f7fe0));
    pb->setPosition(500, 100);
    holder->addChild(pb);
    // reachParent is 2 when both Began and Ended arrive. Stopping works only while enabled: the
    // third case asks for it but is disabled, so holder gets both touches again.
    struct Case {
        bool stop, enabled;
        int reachParent;  // of the press and the release
    } cases[] = {{false, true, 2}, {true, true, 0}, {true, false, 2}};
    for (const auto& c : cases) {
        parentTouches = 0;
        pb->setStopImmediatePropagation(c.stop);
        pb->setEnabled(c.enabled);
        touch(TouchPhase::Began, 520, 120);
        touch(TouchPhase::Ended, 520, 120);
        EXPECT_EQ(parentTouches, c.reachParent) << "stop " << c.stop << ", enabled " << c.enabled;
    }
    // Disabled, it stays touchable: the touches go to its parents, not to what lies beneath it.
    EXPECT_TRUE(pb->touchable());
}

TEST_F(Buttons, TheLabelIsPlacedAndSizedByTheFontSetters) {
    auto plain = UiFactory::creatButton(holder.get(), 0, 0, UiFactory::texture("buttonImg2"), {});
    // Width and height need a label; they make none.
    plain->setFontWidth(50);
    plain->setFontHeight(20);
    EXPECT_EQ(plain->textField(), nullptr);
    // setFontX creates the missing label, which the size setters do not, so it has to come before
    // them.
    plain->setFontX(18);
    ASSERT_NE(plain->textField(), nullptr);
    plain->setFontY(7);
    plain->setFontWidth(50);
    plain->setFontHeight(20);
    EXPECT_DOUBLE_EQ(plain->textField()->x(), 18);
    EXPECT_DOUBLE_EQ(plain->textField()->y(), 7);
    EXPECT_DOUBLE_EQ(plain->textField()->boxWidth(), 50);
    EXPECT_DOUBLE_EQ(plain->textField()->boxHeight(), 20);
    // A new offset lays the label out again at its default place, moved by the offset.
    plain->setTxtOfffXY(3, -4);
    // The offset replaces what the setters did: from a default place of 0, 0 the label lands on 3,
    // -4 and not on 21, 3.
    EXPECT_DOUBLE_EQ(plain->textField()->x(), 3);
    EXPECT_DOUBLE_EQ(plain->textField()->y(), -4);
}

TEST_F(Buttons, AToggleReportsEveryAssignmentAndALinkClicksOnlyWithinHalfASecond) {
    std::vector<int> calls;
    auto t = UiFactory::creatStatusButton(holder.get(), 100, 100, UiFactory::texture("buttonImg_19"),
                                          UiFactory::texture("buttonImg_20"),
                                          Callback<int>::bind(holder, [&](int id) { calls.push_back(id); }), {}, 4);
    // Setting the status in code reports to the handler as a tap does, so the list holds one 4
    // here and two after the tap.
    t->setStatus(false);
    EXPECT_EQ(calls.size(), 1u);
    touch(TouchPhase::Began, 110, 110);
    touch(TouchPhase::Ended, 110, 110);
    EXPECT_TRUE(t->status());
    EXPECT_EQ(t->upState(), UiFactory::texture("buttonImg_20"));
    EXPECT_EQ(calls, (std::vector<int>{4, 4}));
    auto silent = UiFactory::creatStatusButton(holder.get(), 0, 0, UiFactory::texture("buttonImg_19"),
                                               UiFactory::texture("buttonImg_20"), {});
    EXPECT_FALSE(silent->touchable());

    int links = 0;
    auto link = UiFactory::creatTextBtn(Callback<int>::bind(holder, [&] { ++links; }), holder.get(), 400, 400, 200, 40,
                                        "查看详情", 24);
    EXPECT_TRUE(link->underline());
    // The limit of half a second is itself excluded: 0.4 s clicks, 0.5 s does not, so links ends
    // at 1.
    app->injectTouch(TouchPhase::Began, 410, 410);
    app->step(0.4);
    touch(TouchPhase::Ended, 410, 410);
    app->injectTouch(TouchPhase::Began, 410, 410);
    app->step(0.5);
    touch(TouchPhase::Ended, 410, 410);
    EXPECT_EQ(links, 1);
}

TEST_F(Buttons, TheFactoryAppliesTheHouseDefaults) {
    auto plain = UiFactory::creatButton(nullptr, 0, 0, UiFactory::texture("buttonImg2"), {});
    EXPECT_EQ(plain->textField(), nullptr);
    EXPECT_EQ(plain->id, Value(-1));
    auto labelled = UiFactory::creatButton(nullptr, 0, 0, UiFactory::texture("buttonImg2"), {}, "购买");
    ASSERT_NE(labelled->textField(), nullptr);
    EXPECT_TRUE(labelled->textField()->bold());
    EXPECT_EQ(labelled->textField()->fontSize(), 32);

    // The typed null pointer selects the overload that takes a texture. The factory replaces a
    // null one by buttonImg3, while the constructor itself throws on empty textures.
    auto fallback = UiFactory::creatScale3Button(holder.get(), 0, 0, std::shared_ptr<Texture>(), {}, 240);
    EXPECT_EQ(fallback->background()->texture(), UiFactory::texture("buttonImg3"));
    EXPECT_THROW(Scale3ButtonL(Scale3Textures{}, 100), std::invalid_argument);

    auto tex = UiFactory::texture("redPoint");
    auto wide = UiFactory::creatImage(holder.get(), 5, 6, tex, false, 80);
    EXPECT_DOUBLE_EQ(wide->width(), 80);
    EXPECT_DOUBLE_EQ(wide->height(), tex->height());
    EXPECT_FALSE(wide->touchable());

    auto label = UiFactory::creatTextField(holder.get(), 0, 0, 100, 30, "标签", 20);
    EXPECT_FALSE(label->touchable());
    EXPECT_EQ(label->color(), 0xFFFFFFu);

    // Without a parent the position is not applied: x stays 0 although 40 is passed, whereas the
    // bar with a parent stands at 40.
    auto bar = UiFactory::creatBar(nullptr, 40, 50, "progressBg", "progressGreen", 300, 4, 3);
    EXPECT_EQ(bar->x(), 0);
    auto bar3 = UiFactory::creatScale3Bar(holder.get(), 40, 50, "progressBg", "progressGreen", 300, 4, 3);
    EXPECT_EQ(bar3->x(), 40);

    auto panel = UiFactory::creatNewViewBg1(*holder);
    // Measured in holder's space, the panel spans x 48 to 1088 and begins 10 px above holder's
    // origin.
    Rectangle r = panel->bounds(holder.get());
    EXPECT_DOUBLE_EQ(r.x, 48);
    EXPECT_DOUBLE_EQ(r.y, -10);
    EXPECT_DOUBLE_EQ(r.width, 1040);
}

}  // namespace
}  // namespace dugout
