/*
 * Drives a running game from start-up to entering it and checks what the screen shows at the main
 * steps: loading, login, server list, club chooser, renaming. The tests share the Journey fixture
 * and one pattern: advance time until a condition holds, tap or drag a named control, then read
 * the screen or the game's state. Where a test needs no real answer it swaps a port or callback
 * for a lambda; others talk to the sandbox world. Many game objects are static or shared, so what
 * a test sets there can outlast its body, and replacements must be in place before the tap that
 * uses them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/AssetsUpdateManager.h"
#include "game/manager/FontManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/Loading.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/PlayerSelectAlert.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/login/StartupFailureBox.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/io/Files.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

TEST_F(Journey, ScreensOfStartUpLoadTheTablesBehindTheLoadingScreenThenOfferTheLogin) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && gm().viewManager->isOpenView(UIType::LOADING); }, 5))
        << "the loading screen never opened";
    picture("99");
    // An open view is not yet a finished one, so isInit is awaited on its own before the bar is
    // read and events are sent to it.
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->getView(UIType::LOADING)->isInit; }, 5));
    auto loading = std::dynamic_pointer_cast<Loading>(gm().viewManager->getView(UIType::LOADING));
    ASSERT_NE(loading, nullptr);
    // A fraction and a percentage fill the bar alike; the resource update shows its file count.
    EventDrive::doEvent(Loading::UPDATE, json::parse(R"({"stepName": "init", "value": 0.5})").value);
    // Read with no time advanced since the event, so progress reported by the running start-up
    // cannot move the bar in between.
    EXPECT_EQ(loading->barValue(), 50);
    EventDrive::doEvent(Loading::UPDATE, json::parse(R"({"stepName": "init", "value": 50})").value);
    EXPECT_EQ(loading->barValue(), 50);
    // The three values are the bar's percentage, the number of files in all and the number done:
    // {30, 10, 3} sets the bar to 30 and the text to (3/10).
    EventDrive::doEvent(Loading::ASSETS_UPDATE, AssetsUpdateRatio{30, 10, 3});
    EXPECT_EQ(loading->barValue(), 30);
    EXPECT_TRUE(shows("(3/10)"));
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN) && find("login.enter"); }, 30))
        << "the login screen never came";
    // The login screen must not come early: the second load step has been reached and the count of
    // loaded tables equals the number the manager expects.
    EXPECT_EQ(gm().loginManager->curLoadStep, 2);
    EXPECT_EQ(gm().loginManager->allLoadNum, gm().loginManager->gameConfigNum);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    EXPECT_TRUE(shows("ver:"));
    EXPECT_NE(FontLibrary::shared().bitmapFont(FontManager::fontName), nullptr)
        << "the game's font is registered before the login screen";
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    picture("101");
}

// The font's load puts up the wait overlay and takes it down when the font has answered, also when the login
// screen it leads to is there already and so puts up no overlay of its own, which would have taken it along.
TEST_F(Journey, TheFontsWaitGoesOnceTheFontHasAnsweredAlsoOverALoginScreenAlreadyThere) {
    // find("login.enter") comes after the check of viewManager because the manager may not exist
    // yet in the first moments of a start.
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return !Game::waitContainer->isShowing(); }, 5));
    // The tables and the font again, as a start-up step asked twice does it, the login screen on show.
    gm().loginManager->loadConfig();
    // The overlay was already hidden before loadConfig(), so waiting for it to be hidden would
    // succeed at once. This second gives the repeated load time to put it up first.
    advance(1);
    EXPECT_TRUE(advanceUntil([&] { return !Game::waitContainer->isShowing(); }, 10))
        << "the overlay stays over the login screen: " << whatHappened();
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::LOGIN));
}

TEST_F(Journey, AGameFontThatDoesNotReadLeavesTheTextsToTheDeviceFontAndStillOffersTheLogin) {
    auto broken = dataDir / "storage" / "assets" / "buildAssets" / "view" / "font.xml";
    std::filesystem::create_directories(broken.parent_path());
    files::writeText(broken, "not a font");
    // The registry is shared and may still hold the font from an earlier load. Without this the
    // lookup after the restart could find that one and say nothing about the broken file.
    FontLibrary::shared().unregisterBitmapFont(FontManager::fontName);
    // The font is the one thing this start may report missing.
    std::vector<std::string> missing;
    // Set before restart(), so that reports from the new start land in the list. Each entry is
    // kind and name joined by a space.
    log::setMissingHandler([&](std::string_view kind, std::string_view name) {
        missing.push_back(std::string(kind) + " " + std::string(name));
    });
    restart();
    ASSERT_TRUE(advanceUntil(
        [&] { return gm().viewManager && gm().viewManager->isOpenView(UIType::LOGIN) && find("login.enter"); }, 30))
        << whatHappened();
    EXPECT_EQ(FontLibrary::shared().bitmapFont(FontManager::fontName), nullptr);
    EXPECT_TRUE(shows("ver:"));
    // Comparing the whole list checks two things: the font was reported, and it was reported once
    // with nothing else beside it. A second missing asset, or the same one twice, fails here.
    EXPECT_EQ(missing, std::vector<std::string>{"font SimHei"});
    std::filesystem::remove(broken);
}

// The loading screen is opened here with no start-up behind it, so no progress comes to fill the
// bar. It has to close without that and must not take the main screen along.
TEST_F(Journey, TheLoadingScreenOpenedOverTheGameClosesAndLeavesTheGameOnShow) {
    enterGame("veteran");
    answerStartPopups();
    auto loading = gm().viewManager->openView(UIType::LOADING, false);
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(advanceUntil([&] { return !loading->openState; }, 10)) << "a bar that never fills hides the game";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::MAIN_FACE));
    EXPECT_FALSE(shows(LanguageBag::getWords(21600024)));
    // The open flag of the main screen does not prove that it still answers. Opening the lineup
    // from it does.
    tap("lineup");
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LINEUP); }, 10));
}

TEST_F(Journey, TheDevelopmentLoginTakesAShortNameAndAsksForTheServers) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    // The splash lies in the overlay above the stage, so the test waits for the overlay to empty
    // before it taps anything.
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    std::string toast;
    gm().loginManager->toast = [&](const std::string& text) { toast = text; };
    std::string asked;
    // The port notes the address and calls neither callback, so the login stops at the request and
    // no server list is needed.
    gm().selectManager->ports.httpPost = [&](const std::string& url, auto, auto) { asked = url; };

    auto* input = dynamic_cast<TextInput*>(find("login.name"));
    ASSERT_NE(input, nullptr);
    // An empty name is turned away on the spot: the player gets a toast and no request goes out.
    input->setText("");
    tap("login.enter");
    EXPECT_FALSE(toast.empty());
    EXPECT_TRUE(asked.empty());

    // Ten characters, which are thirty bytes in UTF-8. A length limit counted in bytes would see a
    // name three times as long as the player typed.
    input->setText("十个字的名字刚好十个");
    tap("login.enter");
    EXPECT_EQ(Core::userName, "十个字的名字刚好十个");
    // Only the path and the parameter's name are compared, so the test holds whatever version is
    // sent.
    EXPECT_NE(asked.find("/game/data/getServerList?version="), std::string::npos);
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// A broken language file in storage stands in front of the installed one.
TEST_F(Journey, ScreensOfStartUpOfferARetryForAnUnreadableLanguageFile) {
    auto broken = dataDir / "storage" / "assets" / "buildAssets" / "language.dp";
    std::filesystem::create_directories(broken.parent_path());
    // There is no restart() here, so the file must be written before time is first advanced, while
    // the start-up still has the language ahead of it.
    files::writeText(broken, "not a language table");
    ASSERT_TRUE(advanceUntil([&] { return find("startupFailure.retry") != nullptr; }, 10));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    EXPECT_TRUE(shows(StartupFailureBox::kMessage));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    picture("startupFailure");

    // The file has to go before the tap, because the retry reads again and would meet the same
    // broken copy. With it gone the installed file is read and the start goes on to the login.
    std::filesystem::remove(broken);
    tap("startupFailure.retry");
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 30));
    EXPECT_EQ(find("startupFailure"), nullptr);
}

// The table is read later than the language, once the loading screen is up, so what must not have
// opened by the time the box shows is the login screen.
TEST_F(Journey, StartUpOffersARetryForAnUnreadableTableBehindTheLoadingScreen) {
    auto broken = dataDir / "storage" / "assets" / "dynamicAssets" / "config" / "t_prop.dp";
    std::filesystem::create_directories(broken.parent_path());
    files::writeText(broken, "not a table");
    restart();
    ASSERT_TRUE(advanceUntil([&] { return find("startupFailure.retry") != nullptr; }, 30)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    EXPECT_TRUE(shows(StartupFailureBox::kMessage));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOGIN));

    std::filesystem::remove(broken);
    tap("startupFailure.retry");
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 30)) << whatHappened();
    EXPECT_EQ(find("startupFailure"), nullptr);
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// Twelve servers, named as the game's servers are: "绿茵" and the zone's number in words. The list is the test's
// own, not the played world's, so its screens are looked over and not pictured.
std::string serverListReply() {
    static const char* const kNumbers[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    // Servers 1 to 10 lie in region 1, server 11 in region 2 and server 12 in region 6, which
    // leaves regions 3, 4 and 5 empty. Server 11 is the one under maintenance and server 12 the
    // recommended one. Ports run from 4001 to 4012, so a port tells which server was picked. The
    // config field is itself JSON kept as a string, hence the escaped quotes.
    Value list = Value::array();
    for (int i = 1; i <= 12; ++i) {
        Value s = Value::object({{"id", std::to_string(i)},
                                 {"name", std::string("绿茵") + kNumbers[i - 1] + "区"},
                                 {"region", i <= 10   ? 1
                                            : i == 11 ? 2
                                                      : 6},
                                 {"manageStatus", i == 12 ? 2 : 1},
                                 {"runStatus", i == 11 ? 5 : 1},
                                 {"addr", "127.0.0.1"},
                                 {"port", 4000 + i},
                                 {"config", "{\"message_type\":2,\"payBaseUrl\":\"http://pay\"}"}});
        if (i == 12) s.set("isSuggest", true);
        list.push(s);
    }
    return json::write(Value::object({{"code_version", "1.0.0"}, {"list", list}}));
}

TEST_F(Journey, ScreensOfTheServerChoiceLetThePlayerPickAServerOfARegion) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    std::vector<std::string> boxes;
    gm().loginManager->alert = [&](const std::string& text, const std::string&, Callback<>) { boxes.push_back(text); };
    // The answer is given inside the call itself, so the list is there without a network or a wait
    // for one.
    gm().selectManager->ports.httpPost = [](const std::string&, std::function<void(const std::string&)> done, auto) {
        done(serverListReply());
    };
    dynamic_cast<TextInput*>(find("login.name"))->setText("新玩家");
    tap("login.enter");

    // No last server: the list opens over the enter-game screen on the recommended tab.
    ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") && find("select.enter"); }, 10));
    // Server 12 carries isSuggest and is on the tab; server 1 does not and is absent. That shows
    // the tab filters the list.
    EXPECT_TRUE(shows("绿茵十二区"));
    EXPECT_FALSE(shows("绿茵一区"));
    lookOver("1052");

    // Six regions, newest on top: a region without servers says so, and its button looks chosen.
    EXPECT_FALSE(shows("这里暂时没有服务器"));
    tap("servers.region4");
    EXPECT_TRUE(shows("这里暂时没有服务器"));
    auto* chosen = dynamic_cast<DisplayObjectContainer*>(find("servers.region4"));
    ASSERT_NE(chosen, nullptr);
    // The button's first child is its background. The selected look is a change of that image's
    // texture, so the texture itself is compared.
    auto skin = std::dynamic_pointer_cast<Image>(chosen->childAt(0));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->texture(), AssetManager::main().getTexture("btn_bg_1"));
    picture("1052-empty-region");

    // The oldest regions lie below the stage until the column is dragged up.
    auto stageBottom = [&](std::string_view path) { return find(path)->bounds(&app().stage()).bottom(); };
    const double height = app().stage().stageHeight();
    EXPECT_GT(stageBottom("servers.region1"), height);
    const Rectangle column = find("servers.regions")->bounds(&app().stage());
    // The finger goes down 20 above the column's lower edge and comes up 10 below its top, so the
    // whole drag stays on the column.
    const double x = column.x + 60, from = column.bottom() - 20, to = column.y + 10;
    app().injectTouch(TouchPhase::Began, x, from);
    advance(1.0 / 30);
    // The way is split into six moves with a frame after each, so that the column sees a drag and
    // not one jump: at i = 3 the finger is halfway, at i = 6 it is at the end point.
    for (int i = 1; i <= 6; ++i) {
        app().injectTouch(TouchPhase::Moved, x, from + (to - from) * i / 6);
        advance(1.0 / 30);
    }
    app().injectTouch(TouchPhase::Ended, x, to);
    // The column may still be moving when the finger lifts, so time passes before its position is
    // read.
    advance(1.0);
    EXPECT_LE(stageBottom("servers.region1"), height);

    tap("servers.region2");
    // A region stands for ten server numbers, so the second is labelled 11 to 20 although server
    // 11 is the one it holds here. That makes slot0 server 11.
    EXPECT_TRUE(shows("11区-20区"));
    EXPECT_FALSE(shows("这里暂时没有服务器"));
    tap("servers.slot0");  // the server under maintenance
    ASSERT_EQ(boxes, std::vector<std::string>{"服务器正在维护"});

    tap("servers.region1");
    // Slots count from 0, so slot1 of the first region is server 2, with id "2" and port 4000 + 2
    // = 4002. Its config string sets message_type to 2.
    tap("servers.slot1");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW); }, 5));
    EXPECT_TRUE(shows("绿茵二区"));
    EXPECT_EQ(Config::login_port, 4002);
    EXPECT_EQ(Config::message_type, 2);
    EXPECT_EQ(Core::serverId, "2");
    lookOver("613");
    // Config is static and outlives the test. Left at 2, the value taken from the made-up server
    // would reach the tests that run after this one.
    Config::message_type = 1;
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

TEST_F(Journey, ScreensOfRenamingStartFromTheOldNameAndOfferARandomOne) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    // The name is set before the view opens, because the input field is filled from it on opening.
    gm().playerManager->team->teamName = "老队名";
    RenameView::openView(RenameView::TAB_TEAM);
    ASSERT_TRUE(advanceUntil([&] { return find("rename.submit") != nullptr; }, 10));
    auto* input = dynamic_cast<TextInput*>(find("rename.name"));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->text(), "老队名");
    tap("rename.random");
    // Both checks are needed: a field that was merely cleared would also differ from the old name.
    EXPECT_NE(input->text(), "老队名");
    EXPECT_FALSE(input->text().empty());
    picture("5002");
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

TEST_F(Journey, ScreensOfTheChooserLoadTheSelectedClub) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    int loaded = 0;
    auto& chooser = PlayerSelectAlert::instance();
    // The chooser is a shared instance that reports the chosen club through enterGame. Replacing
    // it lets the test see the id without loading a club.
    chooser.enterGame = [&](int teamId) { loaded = teamId; };
    chooser.show("",
                 json::parse(R"([{"teamId": 31, "teamName": "蓝鹰", "grade": 12, "lastServerId": "3"},
                                     {"teamId": 47, "teamName": "红狮", "grade": 5, "lastServerId": "8"},
                                     {"teamId": 52, "teamName": "金狐", "grade": 1, "lastServerId": "9"}])")
                     .value,
                 {}, "ok", "", 1);
    advance(0.3);
    // The first club in the list is selected before anything is tapped, so ok has a club to load
    // from the start.
    EXPECT_EQ(chooser.selectId, 31);
    EXPECT_TRUE(shows("请选择登录球队"));
    // Shown with these arguments the chooser has neither a cancel nor a close button, so the
    // player has to settle on a club.
    EXPECT_FALSE(find("chooser.cancel"));
    EXPECT_FALSE(find("chooser.close"));
    picture("chooser");
    tap("chooser.team47");
    tap("chooser.ok");
    EXPECT_EQ(loaded, 47);
    EXPECT_FALSE(chooser.openStaus);
    EXPECT_EQ(find("chooser"), nullptr);
}

TEST_F(Journey, AnAccountWithManyClubsDragsTheChooserToReachTheLast) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    int loaded = 0;
    auto& chooser = PlayerSelectAlert::instance();
    chooser.enterGame = [&](int teamId) { loaded = teamId; };
    Value clubs = Value::array();
    // Ids run from 101 to 106 and grades rise with them, so the club selected at first, 101, is
    // the first of the list and not the one with the highest grade.
    for (int i = 1; i <= 6; ++i) {
        clubs.push(Value::object({{"teamId", 100 + i},
                                  {"teamName", "球队" + std::to_string(i)},
                                  {"grade", i},
                                  {"lastServerId", std::to_string(i)}}));
    }
    chooser.show("", clubs, {}, "ok", "", 1);
    advance(0.3);
    auto* list = find("chooser.list");
    ASSERT_NE(list, nullptr);
    // The window of the column on the stage.
    const Point topLeft = list->localToGlobal({0, 0}), bottomRight = list->localToGlobal({640, 185});
    const Rectangle window{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    auto* last = find("chooser.team106");
    ASSERT_NE(last, nullptr);
    EXPECT_GT(last->bounds(&app().stage()).top(), window.bottom()) << "the sixth club starts below the window";

    // A drag upwards over the rows brings the last clubs into the window.
    const double x = window.x + 300, from = window.bottom() - 10, to = window.y + 10;
    app().injectTouch(TouchPhase::Began, x, from);
    advance(kFrame);
    for (int i = 1; i <= 8; ++i) {
        app().injectTouch(TouchPhase::Moved, x, from + (to - from) * i / 8);
        advance(kFrame);
    }
    app().injectTouch(TouchPhase::Ended, x, to);
    advance(0.6);
    const Rectangle shown = last->bounds(&app().stage());
    // One unit of slack on either side allows for rounding in the scrolled position.
    EXPECT_GE(shown.top(), window.y - 1);
    EXPECT_LE(shown.bottom(), window.bottom() + 1) << "the sixth club is in the window after the drag";
    // The finger went down on a row, yet the selection is still the first club: a touch that
    // turned into a drag must not count as a tap.
    EXPECT_EQ(chooser.selectId, 101) << "a drag selects nothing";
    picture("chooser-dragged");
    tap("chooser.team106");
    tap("chooser.ok");
    EXPECT_EQ(loaded, 106);
}

TEST_F(Journey, ASecondLoginOnTheSameConnectionEntersTheGameWithoutEndingTheSession) {
    // The enter button pressed again as the connection stands: two logins go out on one connection and
    // the game starts twice, the second start moments after the first has sent its heartbeat.
    pace = 3;
    logIn("veteran");
    // The second login is sent as soon as the connection stands and before the main screen is
    // awaited, so that it overlaps the first.
    ASSERT_TRUE(advanceUntil([&] { return NetManager::serviceManager->connected(); }, 20));
    gm().loginManager->sendUseName();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::MAIN_FACE); }, 30)) << whatHappened();
    // The main screen may open from the first of the two starts. The checks wait five more seconds
    // so that trouble from the second would show.
    advance(5);
    EXPECT_TRUE(NetManager::serviceManager->connected());
    // The instance may be null when no alert has been made, so it is tested before its state is
    // read.
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus()) << whatHappened();
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::MAIN_FACE)) << whatHappened();
    EXPECT_EQ(Core::status, GameStatus::NORMAL);

    // The overtaken login's answer comes after the game has started: its team list changes nothing.
    const auto entered = sandbox().received("TeamService.teamLogin").size();
    ASSERT_GT(entered, 0u);
    gm().loginManager->getRoleList();
    ASSERT_TRUE(advanceUntil([&] { return NetManager::serviceManager->pendingCount() == 0; }, 10));
    // The answer has arrived once nothing is pending, but what it sets off may take longer. Three
    // more seconds give a wrongly repeated club load time to reach the sandbox.
    advance(3);
    EXPECT_EQ(sandbox().received("TeamService.teamLogin").size(), entered) << "the club loaded again";
    EXPECT_FALSE(PlayerSelectAlert::instance().openStaus);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::MAIN_FACE)) << whatHappened();
}

// A club made on the creation screen of an account whose club list came back empty gives the account two
// clubs, and the chooser then comes with the server screen long closed: it reads the pictures of its rows
// itself (the journey fails on any it asks for and lacks).
TEST_F(Journey, TheChooserAfterTheServerScreenHasClosedStillHasThePicturesOfItsRows) {
    enterGame("veteran");
    ASSERT_TRUE(advanceUntil(
        [&] {
            return !gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW) &&
                   !gm().viewManager->isOpenView(UIType::SELECT_VIEW) && !gm().viewManager->isOpenView(UIType::LOGIN);
        },
        20));
    advance(1);
    // This is the ground the test stands on: if the atlas were still loaded, finding it after
    // show() would not prove that the chooser had loaded it.
    ASSERT_EQ(AssetManager::main().getTextureAtlas("LoginResource"), nullptr)
        << "the server screen's atlas is to be let go of with it";
    auto& chooser = PlayerSelectAlert::instance();
    chooser.show("",
                 json::parse(R"([{"teamId": 31, "teamName": "蓝鹰", "grade": 12, "lastServerId": "1"},
                                 {"teamId": 47, "teamName": "红狮", "grade": 1, "lastServerId": "1"}])")
                     .value,
                 {}, "ok", "", 1);
    advance(0.3);
    EXPECT_NE(AssetManager::main().getTextureAtlas("LoginResource"), nullptr);
    ASSERT_NE(find("chooser.team47"), nullptr);
    tap("chooser.team47");
    EXPECT_EQ(chooser.selectId, 47);
    // The instance is shared, so it is closed here and not left open for what runs next.
    chooser.close();
}

// The played club's login on a device new to him: the server list opens first, and it is the one the world
// serves; the server he picks is the one the enter screen then names.
TEST_F(Journey, ScreensOfTheVeteransLoginListTheWorldsServersAndNameTheOneHePicks) {
    sandbox();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return !splashShowing(); }, 10));
    // Both addresses must point at the sandbox before the enter button is tapped, since that tap
    // asks for the server list.
    Config::rootUrl = sandbox().webRoot();
    Config::versionGiftPort = sandbox().giftPort();
    dynamic_cast<TextInput*>(find("login.name"))->setText("veteran");
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") && find("select.enter"); }, 20)) << whatHappened();
    advance(0.5);
    // The expected names are read from the world's own state, so the test follows whatever servers
    // the sandbox serves.
    const Value state = json::parse(sandbox().state()).value;
    const Value& servers = state["servers"];
    ASSERT_TRUE(servers.isArray());
    ASSERT_GT(servers.size(), 0u);
    for (std::size_t i = 0; i < servers.size(); ++i)
        EXPECT_TRUE(shows(servers[i]["name"].asString())) << servers[i]["name"].asString();
    // This name comes from the made-up list of serverListReply(). Seeing it here would mean the
    // list did not come from the sandbox.
    EXPECT_FALSE(shows("绿茵十二区")) << "only the world's servers";
    picture("1052");

    tap("servers.slot0");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW); }, 5));
    advance(0.5);
    std::string picked;
    // Which server fills slot0 is not assumed: the id the game has stored is looked up in the
    // world's list. With no match the name stays empty, and the next check stops the test.
    for (std::size_t i = 0; i < servers.size(); ++i)
        if (servers[i]["id"].asString() == Core::serverId) picked = servers[i]["name"].asString();
    ASSERT_FALSE(picked.empty()) << "the server picked is one of the world's: " << Core::serverId;
    EXPECT_TRUE(shows(picked));
    picture("613");
}

}  // namespace
}  // namespace dugout
