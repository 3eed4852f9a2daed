/*
 * Drives the message box, the toasts, the information dialog and the wait overlay with simulated
 * touches and stepped time, then reads their state back. The fixture's callbacks count the
 * answers, and press() taps a button of the one shared box, so a case calls Alert::show first,
 * then presses and compares. The box and its reminder table are static: one show can affect the
 * next, and the game's shutdown clears both.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/ConnectWaitView.h"
#include "game/modules/view/alert/ConsumeAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/share/ShareCircuitView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/StatusButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/anim/Juggler.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class MessageBox : public test::UiKit {
protected:
    // Declared before ok and cancel because members are initialised in declaration order and both
    // callbacks are bound to it.
    std::shared_ptr<Sprite> owner = std::make_shared<Sprite>();
    int oks = 0, cancels = 0;
    Callback<> ok = Callback<>::bind(owner, [this] { ++oks; });
    Callback<> cancel = Callback<>::bind(owner, [this] { ++cancels; });

    // Turns a point 20 px inside the button into stage coordinates, so the tap hits wherever the
    // panel has placed the button.
    void press(Scale3ButtonL& b) {
        app->step(0.3);  // the pop has finished
        Point p = b.localToGlobal({20, 20});
        touch(TouchPhase::Began, p.x, p.y);
        touch(TouchPhase::Ended, p.x, p.y);
    }
    // Needs a live instance: call it after a show, and not between a shutdown and the next show,
    // when instance() is null.
    Alert& box() { return *Alert::instance(); }
};

TEST_F(MessageBox, ATickedReminderAnswersTheSameQuestionWithoutABox) {
    // The 5 is the key under which the answer is remembered; passing one also brings up the tick
    // box.
    Alert::show("花费50球票购买挑战次数？", ok, "ok", "cancel", 5);
    EXPECT_EQ(game->childAt(-1).get(), &box());
    // The lower-case "ok" stands for a word of the language table, whereas "OK" further down is
    // shown as written.
    EXPECT_EQ(box().okButton().text(), LanguageBag::getWords(100451));
    EXPECT_TRUE(box().tickBox().visible());
    // Cancel with the box ticked stores nothing.
    box().tickBox().setStatus(true);
    press(box().cancelButton());
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(box().openStaus());
    EXPECT_EQ(Alert::noClewHash.count(5), 0u);
    // OK unticked stores 0: the next one asks again.
    Alert::show("再次购买？", ok, "ok", "cancel", 5);
    EXPECT_FALSE(box().tickBox().status());
    press(box().okButton());
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(Alert::noClewHash[5], 0);
    Alert::show("再次购买？", ok, "ok", "cancel", 5);
    EXPECT_TRUE(box().openStaus());
    // The player ticks the box by a tap on it, then answers.
    app->step(0.3);
    Point tick = box().tickBox().localToGlobal({10, 10});
    touch(TouchPhase::Began, tick.x, tick.y);
    touch(TouchPhase::Ended, tick.x, tick.y);
    EXPECT_TRUE(box().tickBox().status());
    press(box().okButton());
    EXPECT_EQ(Alert::noClewHash[5], 1);
    EXPECT_EQ(oks, 2);
    // With 1 stored under key 5, show runs the ok handler at once, taking oks from 2 to 3, and the
    // box stays off the stage.
    Alert::show("又一次？", ok, "ok", "cancel", 5);
    EXPECT_EQ(oks, 3);
    EXPECT_FALSE(box().openStaus());
    EXPECT_EQ(box().rawParent(), nullptr);
}

// The box and its reminders outlive a session, not the game: a game started after this one (in the same
// process, as the journeys start one) meets neither a box still counted as up nor a question answered for it.
TEST_F(MessageBox, TheGamesEndTakesTheBoxAndItsRemindersWithIt) {
    Alert::show("花费50球票购买挑战次数？", ok, "ok", "cancel", 5);
    // Had this mark survived the shutdown, the show with key 6 below would raise oks instead of
    // opening the box.
    Alert::noClewHash[6] = 1;
    ASSERT_TRUE(box().openStaus());
    GameManager::getInstance().shutdown();
    EXPECT_EQ(Alert::instance(), nullptr) << "a box left up would still count as open";
    EXPECT_TRUE(Alert::noClewHash.empty());
    Alert::show("再次购买？", ok, "ok", "cancel", 6);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_TRUE(box().openStaus()) << "the next game asks again";
    EXPECT_EQ(oks, 0);
}

TEST_F(MessageBox, TheBoxBlocksTouchesBeneathIt) {
    int below = 0;
    auto under = UiFactory::creatButton(game->viewContainer.get(), 0, 0, UiFactory::texture("buttonImg2"),
                                        ButtonL::Click::bind(owner, [&] { ++below; }));
    Alert::show("网络异常");
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(below, 0);
}

TEST_F(MessageBox, LabelsDecideTheButtonsAndIsCloseKeepsTheBoxUp) {
    Alert::show("提示", ok, "OK", "");
    EXPECT_EQ(box().okButton().text(), "OK");
    EXPECT_FALSE(box().cancelButton().visible());
    EXPECT_DOUBLE_EQ(box().okButton().x() + box().okButton().width() / 2, 710 / 2) << "a lone button is centred";
    EXPECT_FALSE(box().tickBox().visible());
    Alert::close();
    // The false keeps the box up after ok: the handler still runs and oks becomes 1, but only
    // cancel closes the box.
    Alert::show("提示", ok, "ok", "cancel", 0, false);
    // Both buttons stand on the band at the foot of the panel, apart, none of them over its edge.
    Rectangle band{38, 340, 634, 105};
    // Bounds are taken in the panel's space, like the band, which runs from x 38 to 672 and y 340
    // to 445; its middle is again 355.
    auto left = box().cancelButton().bounds(&box().panel()), right = box().okButton().bounds(&box().panel());
    for (const auto& b : {left, right})
        EXPECT_TRUE(b.x >= band.x && b.right() <= band.right() && b.y >= band.y && b.bottom() <= band.bottom())
            << b.x << " " << b.y << " " << b.width << " x " << b.height;
    EXPECT_LT(left.right(), right.x);
    press(box().okButton());
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(box().openStaus());
    press(box().cancelButton());
    EXPECT_FALSE(box().openStaus());
}

TEST_F(MessageBox, AMessageShownByTheCancelAnswerStaysUp) {
    // This handler runs inside the answer to the first message and reuses the same box, so closing
    // the first must not take the second down.
    Callback<> showAnother = Callback<>::bind(owner, [] { Alert::show("第二条消息"); });
    Alert::show("第一条消息", ok, "ok", "cancel", 0, true, "SimHei", showAnother);
    press(box().cancelButton());
    EXPECT_TRUE(box().openStaus());
    EXPECT_EQ(box().message().text(), "第二条消息");
    EXPECT_EQ(box().rawParent(), game.get());
}

TEST_F(MessageBox, ASecondShowDropsTheFirstAnswersAndClearFuncForgetsThem) {
    Alert::show("第一条", ok);
    Alert::show("第二条", Callback<>());
    press(box().okButton());
    EXPECT_EQ(oks, 0);
    Alert::show("第三条", ok);
    // clearFunc drops a handler only if it is the one passed: cancel is not the stored ok handler
    // and changes nothing, while ok matches and empties it.
    Alert::clearFunc(cancel);
    EXPECT_TRUE(box().showData().okHandler);
    Alert::clearFunc(ok);
    EXPECT_FALSE(box().showData().okHandler);
    press(box().okButton());
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(box().openStaus());
}

TEST_F(MessageBox, AlignmentTitlesAndPanelsLastUntilTheBoxCloses) {
    // hAlign is static and must be set before the show that uses it; closing puts it back, so the
    // next message is centred.
    Alert::hAlign = HAlign::Left;
    Alert::show("左对齐");
    EXPECT_EQ(box().message().hAlign(), HAlign::Left);
    Alert::close();
    Alert::show("居中");
    EXPECT_EQ(box().message().hAlign(), HAlign::Center);
    auto extra = std::make_shared<Sprite>();
    Alert::PopContent(extra, "内容", "奖励", ok, "ok", "cancel", "小标题一");
    Alert::PopContent(extra, "内容", "奖励", ok, "ok", "cancel", "小标题二");
    EXPECT_EQ(box().title().text(), "奖励");
    ASSERT_NE(box().smallTitle(), nullptr);
    EXPECT_EQ(box().smallTitle()->text(), "小标题二");
    int smallTitles = 0;
    // rfind with start 0 can match only at index 0, which makes it a test for the prefix both
    // small titles share.
    for (const auto& c : box().panel().children())
        if (auto* tf = dynamic_cast<TextField*>(c.get()); tf && tf->text().rfind("小标题", 0) == 0) ++smallTitles;
    EXPECT_EQ(smallTitles, 1);
    EXPECT_EQ(extra->name(), "pops");
    // Closing detaches the caller's sprite without disposing it and gives the title back its
    // default words.
    Alert::close();
    EXPECT_EQ(extra->rawParent(), nullptr);
    EXPECT_FALSE(extra->isDisposed());
    EXPECT_EQ(box().title().text(), LanguageBag::getWords(101472));
}

TEST_F(MessageBox, AToastRisesTakesNoTouchesAndLiesBelowTheBox) {
    Alert::show("打开的对话框");
    auto toast = UpClew::addClew("金币不足");
    EXPECT_EQ(toast->rawParent(), game->uiContainer.get());
    EXPECT_TRUE(toast->hasBackground());
    EXPECT_EQ(toast->line().fontSize(), 32);
    EXPECT_TRUE(toast->line().bold());
    EXPECT_DOUBLE_EQ(toast->y(), 300);
    EXPECT_FALSE(toast->touchable());
    // clew puts its toast into the game itself, in front of the box, unlike addClew, whose toast
    // goes into uiContainer.
    auto above = UpClew::clew("战力 +120", 0, 280, 300, 0x00FF00);
    EXPECT_GT(game->childIndex(above.get()), game->childIndex(Alert::instance()));
    Alert::close();
    // A button beneath the rising toast still takes the tap.
    int pressed = 0;
    UiFactory::creatButton(game->viewContainer.get(), 468, 280, UiFactory::texture("buttonImg2"),
                           ButtonL::Click::bind(owner, [&] { ++pressed; }));
    touch(TouchPhase::Began, 500, 310);
    touch(TouchPhase::Ended, 500, 310);
    EXPECT_EQ(pressed, 1);
    // The 2/30 s left out make room for the two touches above. Half a second into the rise the
    // toast has gone 50 of its 100 px, from 300 to 250; another 0.51 s take it past the full
    // second and it is disposed.
    app->step(0.5 - 2.0 / 30);
    EXPECT_NEAR(toast->y(), 250, 2);
    app->step(0.51);
    EXPECT_TRUE(toast->isDisposed());
    EXPECT_EQ(toast->rawParent(), nullptr);
}

// A toast stands where its band covers none of the words of a dialog over a screen; a screen alone, or no
// clear place, keeps the usual one.
TEST_F(MessageBox, AToastOverADialogKeepsOffItsWordsOnItsWayUp) {
    using Place = UpClew::Place;
    // The usual band climbs from y 300 to 200. A message reaching down to 330 moves the start to
    // 430, so that 100 px later the band stops just at 330. Between 300 and 396 it fits but cannot
    // climb, so the rise is 0. The 60 px between 320 and 380 are too few, so the usual place
    // returns.
    struct Case {
        const char* what;
        std::vector<Rectangle> words;
        Place expected;
    };
    const std::vector<Case> cases = {
        {"nothing in the way", {}, {300, 100}},
        {"words only outside the band's span", {{0, 250, 40, 40}, {1100, 250, 36, 40}}, {300, 100}},
        {"a message across the middle", {{300, 230, 500, 100}}, {430, 100}},
        {"a gap that holds the band only standing", {{300, 0, 500, 300}, {300, 396, 500, 200}}, {300, 0}},
        {"no gap anywhere", {{300, 0, 500, 320}, {300, 380, 500, 260}}, {300, 100}},
    };
    for (const auto& c : cases) {
        const Place got = UpClew::placeOff(c.words);
        EXPECT_DOUBLE_EQ(got.y, c.expected.y) << c.what;
        EXPECT_DOUBLE_EQ(got.rise, c.expected.rise) << c.what;
    }

    // The share invitation over the screen it came from: the refusal rises below its message, not over it.
    struct Screen : BaseView {
        Screen() : BaseView(100) {}
    };
    auto below = std::make_shared<Screen>();
    game->viewContainer->addChild(below);
    below->open();
    // This text covers y 280 to 320, right in the usual path, yet it moves no toast while there is
    // no dialog over the screen.
    UiFactory::creatTextField(below.get(), 0, 280, 1136, 40, "下面的屏幕", 28, 0xFFFFFF);
    auto alone = UpClew::addClew("只有一个屏幕");
    EXPECT_DOUBLE_EQ(alone->y(), 300) << "a screen alone keeps the toasts' place";
    auto dialog = std::make_shared<ShareCircuitView>();
    game->viewContainer->addChild(dialog);
    dialog->open();
    app->step(0.1);
    ASSERT_TRUE(dialog->isInit);
    std::vector<Rectangle> words;
    for (const Rectangle& r : dialog->labelAreas()) words.push_back(r);
    ASSERT_FALSE(words.empty());
    auto toast = UpClew::addClew("此版本暂不能分享");
    // Eight steps of 0.125 s cover the one-second rise. The check precedes each step, so the last
    // looks at 0.875 s, before the toast is gone.
    for (int i = 0; i < 8; ++i) {
        const Rectangle band{50, toast->y(), 1036, UpClew::kBandH};
        for (const auto& w : words) EXPECT_TRUE(band.intersection(w).empty()) << "at y " << toast->y();
        app->step(0.125);
    }
    dialog->close();
    below->close();
}

TEST_F(MessageBox, TheInformationDialogOpensAndClosesWithoutBeingDisposed) {
    auto dialog = std::make_shared<ConsumeAlert>();
    game->viewContainer->addChild(dialog);
    std::string rules(2000, 'x');
    dialog->show(rules, "规则说明");
    app->step(0.3);
    EXPECT_DOUBLE_EQ(dialog->scaleX(), 1);
    EXPECT_LE(dialog->textFiled->textBounds().height, 250);
    // The dialog leaves its parent once the closing time has been stepped through, but the object
    // itself stays undisposed.
    dialog->close();
    app->step(0.3);
    EXPECT_EQ(dialog->rawParent(), nullptr);
    EXPECT_FALSE(dialog->isDisposed());
}

TEST_F(MessageBox, TheWaitOverlaySpinsSwallowsTouchesAndWaitsForItsPictures) {
    auto wait = ConnectWaitView::install(*game);
    EXPECT_EQ(Game::waitContainer, wait);
    EXPECT_EQ(game->childIndex(wait.get()), game->childIndex(game->uiContainer.get()) + 1);
    wait->show("正在连接服务器...");
    EXPECT_TRUE(wait->isShowing());
    EXPECT_TRUE(wait->caption()->visible());
    double r0 = wait->spinner()->rotation();
    // The spinner turns on this event, so the case sends it by hand. After hide no handler for it
    // may remain.
    EventDrive::doEvent("timer_ms50");
    EXPECT_NE(wait->spinner()->rotation(), r0);
    int below = 0;
    UiFactory::creatButton(game->viewContainer.get(), 0, 0, UiFactory::texture("buttonImg2"),
                           ButtonL::Click::bind(owner, [&] { ++below; }));
    touch(TouchPhase::Began, 10, 10);
    touch(TouchPhase::Ended, 10, 10);
    EXPECT_EQ(below, 0);
    wait->show();
    EXPECT_FALSE(wait->caption()->visible());
    EXPECT_TRUE(wait->isShowing());
    wait->hide();
    EXPECT_FALSE(wait->isShowing());
    EXPECT_EQ(EventDrive::handlerCount("timer_ms50"), 0u);
}

TEST_F(MessageBox, AHideAskedForWhilePicturesLoadTakesEffectWhenTheyAreInUnlessShownAgain) {
    auto wait = ConnectWaitView::install(*game);
    auto& assets = AssetManager::main();
    for (bool shownAgain : {false, true}) {
        SCOPED_TRACE(shownAgain ? "shown again during the load" : "hidden during the load");
        wait->show("正在请求数据...");
        assets.enqueueBytes("later" + std::to_string(shownAgain), ".xml", {'<', 'a', '/', '>'});
        assets.loadQueue(Callback<double>::bind(owner, [](double) {}));
        ASSERT_TRUE(assets.loading());
        // During a load hide is only noted, and a later show withdraws it, which is why the state
        // at the end equals shownAgain.
        wait->hide();
        EXPECT_TRUE(wait->isShowing()) << "not while the load runs";
        if (shownAgain) wait->show();
        // The bound of 100 steps, 5 s in all, lets the assertion below fail instead of looping on
        // if the load does not finish.
        for (int i = 0; i < 100 && assets.loading(); ++i) app->step(0.05);
        ASSERT_FALSE(assets.loading());
        app->step(0.1);
        EXPECT_EQ(wait->isShowing(), shownAgain);
        wait->hide();
        EXPECT_FALSE(wait->isShowing());
    }
}

TEST_F(MessageBox, TheWaitOverlayShowsNothingBeforeItsPicturesAreLoaded) {
    // Purging comes before install, so the overlay finds no pictures; show must then build nothing
    // and subscribe to no timer.
    AssetManager::main().purge();
    auto wait = ConnectWaitView::install(*game);
    wait->show("请求服务器列表");
    EXPECT_FALSE(wait->built());
    EXPECT_FALSE(wait->isShowing());
    EXPECT_EQ(EventDrive::handlerCount("timer_ms50"), 0u);
}

}  // namespace
}  // namespace dugout
