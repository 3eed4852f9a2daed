// A player who leaves the game and comes back: minimised for a while, logged out and in, or quitting and
// starting again. What was running waits, what counts time catches up, and no list or choice is lost or
// doubled.
#include <gtest/gtest.h>

#include <functional>

#include "Journey.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/TaskManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/PlayerSelectAlert.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/anim/Clock.h"
#include "platform/data/Json.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

namespace dugout {
namespace {

// Drives the game through the Journey fixture, with time moved on by advance and advanceUntil and
// input injected as window events, keys and taps. The interruptions differ in how much survives
// them: a window event pauses the running game, NetManager::closeServer ends the session while the
// player manager lives on, and restart brings up a new game whose managers and display objects
// have to be fetched again. Waits that later lines depend on are ASSERTs, so a timeout ends the
// test there instead of letting it go on in the wrong state.
TEST_F(Journey, AMinuteAwayStopsTheSoundAndTheCountdownsCatchUpOnReturn) {
    enterGame("veteran");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::MAIN_FACE); }, 20));
    auto& sound = *gm().soundManager;
    ASSERT_TRUE(advanceUntil([&] { return sound.bgSound().playing(); }, 10)) << "the main face has its music";

    int seconds = 0;
    // Registered before the window is left, so a tick that slipped through while away would show
    // in the count.
    EventDrive::registerEvent(TimerManager::SECOND, EventHandler::unowned([&](const EventPayload&) { ++seconds; }));
    const auto clockBefore = Clock::main().millis();

    app().injectWindowEvent(false);
    advance(60);
    EXPECT_FALSE(sound.bgSound().playing()) << "no music while away";
    EXPECT_EQ(seconds, 0) << "nothing ticks while away";

    app().injectWindowEvent(true);
    // One second is all the catching up gets: without it the count would stand near 1, not 60. The
    // checks are lower bounds because this second may add a tick of its own.
    advance(1);
    EXPECT_TRUE(sound.bgSound().playing()) << "the music comes back";
    EXPECT_GE(seconds, 60) << "every second away is counted";
    EXPECT_GE(Clock::main().millis() - clockBefore, 60000) << "the game's clock has gone on";
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::MAIN_FACE)) << "the connection lived, so the player stays";
}

TEST_F(Journey, LoggingOutAndInAgainDoublesNoListAndMusicSwitchedOffStaysOff) {
    enterGame("veteran");
    auto& players = *gm().playerManager;
    // The coach arrives by a reply of its own after the load, so the counts below are taken once
    // it is in.
    ASSERT_TRUE(advanceUntil([&] { return players.curCoach != nullptr; }, 5));
    const auto cards = players.teamPlayerList.size();
    const auto props = gm().itemManager->userPropList.size();
    const auto equipment = gm().equipManager->userEquipmentList.size();
    const auto missions = gm().taskManager->missionlist.size();
    const auto friends = gm().friendManager->friendList.size();
    // Guards the comparisons after the second login: an empty squad would equal an empty squad and
    // prove nothing.
    ASSERT_GT(cards, 0u);

    // The settings screen's music switch, turned off.
    gm().soundManager->soundBgHnadler(false);
    // Called without an argument, this leads to the login screen with no message to answer first.
    NetManager::closeServer();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
    enterGame("veteran");
    ASSERT_TRUE(advanceUntil([&] { return players.curCoach != nullptr; }, 5));
    EXPECT_EQ(players.teamPlayerList.size(), cards);
    EXPECT_EQ(gm().itemManager->userPropList.size(), props);
    EXPECT_EQ(gm().equipManager->userEquipmentList.size(), equipment);
    EXPECT_EQ(gm().taskManager->missionlist.size(), missions);
    EXPECT_EQ(gm().friendManager->friendList.size(), friends);

    restart();
    // The managers are made anew by the restart, so they are reached through gm() from here on and
    // the earlier players reference is left alone.
    ASSERT_TRUE(advanceUntil([&] { return gm().soundManager != nullptr; }, 30));
    // Read before the login, so the value cannot have come with the club's data.
    EXPECT_FALSE(gm().soundManager->soundBgOpen()) << "the choice is kept on the device";
    enterGame("veteran");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::MAIN_FACE); }, 20));
    // Gives the main face time to start its music; checked at once, silence could just mean that
    // it had not begun yet.
    advance(1);
    EXPECT_FALSE(gm().soundManager->bgSound().playing()) << "and no music starts";
    EXPECT_EQ(gm().playerManager->teamPlayerList.size(), cards);
}

}  // namespace
TEST_F(Journey, TheMessageBoxAndTheClubChooserAnswerAfterTheGameIsStartedAgain) {
    // Both were made and shown by the first start; the second start's display tree is a new one.
    const Value clubs = json::parse(R"([{"teamId": 7, "teamName": "一队", "teamGrade": 3},
                                        {"teamId": 8, "teamName": "二队", "teamGrade": 5}])")
                            .value;
    ASSERT_TRUE(advanceUntil([&] { return find("login.enter") != nullptr; }, 30));
    Alert::show("第一次");
    PlayerSelectAlert::instance().show("", clubs);
    advance(0.5);
    restart();
    // Finding the button is not enough, since the splash may still be up when it exists.
    ASSERT_TRUE(advanceUntil([&] { return find("login.enter") && !splashShowing(); }, 30));

    int answered = 0;
    Alert::show("第二次", Callback<>::unowned([&] { ++answered; }));
    advance(0.5);
    ASSERT_TRUE(shows("第二次"));
    DisplayObject& ok = Alert::instance()->okButton();
    // Bounds are asked for in stage coordinates because tapAt takes a stage point: x 100 and width
    // 80 give a tap at 140. An empty rectangle would put the tap on a corner, hence the width
    // check.
    Rectangle r = ok.bounds(&app().stage());
    ASSERT_GT(r.width, 0) << "the box has opened";
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
    // Exactly one: a button listener added again by the second start would make it 2.
    EXPECT_EQ(answered, 1) << "its button answers";
    advance(0.5);
    EXPECT_FALSE(shows("第二次")) << "and it closes";

    auto& chooser = PlayerSelectAlert::instance();
    chooser.show("", clubs);
    advance(0.5);
    // The first club is chosen on opening, which makes the 8 below the work of the tap.
    EXPECT_EQ(chooser.selectId, 7);
    tap("chooser.team8");
    EXPECT_EQ(chooser.selectId, 8) << "a row of the chooser answers";
    // Closed so that it cannot cover the login button in the touch checks that follow.
    chooser.close();

    // The wait overlay of the second start is on its stage, and swallows the touches meant for the login.
    ASSERT_TRUE(Game::waitContainer);
    Game::waitContainer->show("正在请求数据...");
    advance(0.3);
    EXPECT_TRUE(shows("正在请求数据...")) << "the overlay is on show";
    DisplayObject* enter = find("login.enter");
    ASSERT_NE(enter, nullptr);
    const Rectangle e = enter->bounds(&app().stage());
    // The hit test may return a part inside the button, so the walk goes up through the parents
    // until it meets the button itself. With nothing hit, or another branch of the tree, it runs
    // out and gives false.
    auto reachesEnter = [&](const Rectangle& r) {
        for (DisplayObject* o = app().stage().hitTest({r.x + r.width / 2, r.y + r.height / 2}); o; o = o->rawParent()) {
            if (o == enter) return true;
        }
        return false;
    };
    EXPECT_FALSE(reachesEnter(e)) << "a touch under the overlay reaches the login";
    Game::waitContainer->hide();
    advance(0.3);
    EXPECT_FALSE(shows("正在请求数据..."));
    // The same point now reaches the button, which shows that the overlay was what stopped it
    // before and not a badly chosen point.
    EXPECT_TRUE(reachesEnter(e));
}

TEST_F(Journey, TheBackKeyLeavesAMessageBoxThatWaitsForItsAnswerInPlace) {
    ASSERT_TRUE(advanceUntil([&] { return find("login.enter") && !splashShowing(); }, 30));
    // Press and release are a frame apart, and the half second after them lets a box open or close
    // before the checks.
    auto back = [&] {
        app().injectKey(KeyboardEvent::kBackKey);
        advance(kFrame);
        app().injectKey(KeyboardEvent::kBackKey, false);
        advance(0.5);
    };
    int answered = 0;
    Alert::show("与服务器的连接已断开", Callback<>::unowned([&] { ++answered; }), "返回登录", "");
    advance(0.5);
    back();
    EXPECT_TRUE(shows("与服务器的连接已断开")) << "the box keeps its message";
    EXPECT_FALSE(shows("退出游戏"));
    EXPECT_FALSE(app().quitting());
    Rectangle r = Alert::instance()->okButton().bounds(&app().stage());
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
    // Still 1 after the tap, so the back key did not run the callback on its own.
    EXPECT_EQ(answered, 1) << "and its way on";

    // Lets the answered box go first; otherwise the second key press would meet it again.
    advance(0.5);
    back();
    EXPECT_TRUE(shows("退出游戏")) << "with no box up, the back key asks to leave";
}

// An ended session leaves its message up, whose answer opens the login screen; however else the box goes
// (closed by a screen, replaced by another message that is answered) the player is not left before an
// empty stage.
TEST_F(Journey, AnEndedSessionLeadsBackToTheLoginScreenWhateverBecomesOfItsMessage) {
    // The ways a box can go without its own button being pressed; the text names the case in
    // failure messages.
    const struct {
        const char* how;
        std::function<void()> closeTheBox;
    } cases[] = {
        {"closed by a screen", [] { Alert::close(); }},
        {"replaced and answered",
         [this] {
             // This message carries no callback, so the way to the login screen has to come from
             // the ended session's message that it replaces.
             Alert::show("另一条消息", {}, "ok", "");
             advance(0.5);
             tapOn(Alert::instance()->okButton());
         }},
    };
    // The second round logs in from the login screen on which the first one ended.
    for (const auto& c : cases) {
        enterGame("veteran");
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::MAIN_FACE); }, 20)) << c.how;
        // With true the session ends behind a message, and the login screen waits until that
        // message is gone.
        NetManager::closeServer(true);
        advance(0.5);
        ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus()) << c.how;
        EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOGIN)) << c.how << ": the message comes first";
        c.closeTheBox();
        EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 5)) << c.how;
    }
}

}  // namespace dugout
