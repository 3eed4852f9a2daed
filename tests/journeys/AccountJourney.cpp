// The account's own screens in the running client: the settings switch the music and log out, two clubs on
// one server give the chooser, the game guide leads into an entry, an active login notice shows its page,
// and an Android update downloads, checks and installs the package or ends in the failure box.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/AphoneGame.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/modules/DataModules/Mail.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeView.h"
#include "game/modules/view/set/SetView.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/modules/view/update/UpdateAppView.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/sdk/SimulatedPublisherExtension.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/data/Json.h"
#include "platform/data/Signature.h"
#include "platform/display/Touch.h"
#include "platform/io/Files.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

class AccountJourney : public Journey {
protected:
    // The login's build and version texts, as drawn, keep 10 px clear of the web notice's frame opened over them:
    // read on its rim, they look as if they were the frame's.
    void expectVersionTextsClearOf(DisplayObject& frame, const std::string& size) {
        Rectangle f = frame.bounds(frame.stage());
        f = {f.x - 10, f.y - 10, f.width + 20, f.height + 20};
        for (const char* name : {"login.build", "login.version"}) {
            auto* text = dynamic_cast<TextField*>(find(name));
            ASSERT_NE(text, nullptr) << name;
            const Rectangle r = text->transformationTo(text->stage()).transformBounds(text->textBounds());
            EXPECT_TRUE(r.intersection(f).empty()) << name << " at " << r.x << "," << r.y << " " << r.width << "x"
                                                   << r.height << " beside the frame at " << size;
        }
    }
    std::shared_ptr<SetView> settings() {
        return std::dynamic_pointer_cast<SetView>(gm().viewManager->getView(UIType::SET_VIEW));
    }
    std::int64_t firstClubOf(const std::string& account) {
        Value state = json::parse(sandbox().state()).value;
        return state["accounts"][account]["teams"][std::size_t{0}].asInt64();
    }
    void drag(DisplayObject& target, double dx) {
        Rectangle r = target.bounds(&app().stage());
        double x = r.x + r.width / 2, y = r.y + r.height / 2;
        app().injectTouch(TouchPhase::Began, x, y);
        advance(kFrame);
        for (int i = 1; i <= 4; ++i) {
            app().injectTouch(TouchPhase::Moved, x + dx * i / 4, y);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, x + dx, y);
        advance(kFrame);
    }
};

TEST_F(AccountJourney, ScreensOfTheSettingsSwitchTheMusicKeepALateChoiceAndLogOut) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
    advance(1.5);
    auto& sound = *gm().soundManager;
    ASSERT_TRUE(sound.soundBgOpen());
    tap("settings");
    ASSERT_TRUE(opened(UIType::SET_VIEW)) << "the main face's settings button opens the settings";
    advance(0.5);
    EXPECT_TRUE(shows("背景音乐已开启"));
    EXPECT_TRUE(shows("当前版本：" + Config::gameVersion));
    EXPECT_FALSE(find("set.bind")) << "only a guest binds an account";
    picture("168");

    // The knob slides over, and only then is the music stopped.
    tap("set.switch1");
    EXPECT_TRUE(shows("背景音乐已关闭"));
    EXPECT_TRUE(sound.soundBgOpen()) << "not before the knob has arrived";
    advance(0.3);
    EXPECT_FALSE(sound.soundBgOpen());
    EXPECT_FALSE(sound.bgSound().playing());
    EXPECT_DOUBLE_EQ(settings()->knobX(SetView::kMusic), SetView::kKnobOff);
    tap("set.switch1");
    advance(0.3);
    EXPECT_TRUE(sound.soundBgOpen());
    EXPECT_TRUE(sound.bgSound().playing()) << "the screen's music plays again";

    // A knob dragged most of the way and let go past the middle switches on; short of it, off.
    auto* knob = find("set.switch2.knob");
    ASSERT_NE(knob, nullptr);
    drag(*knob, -80);
    advance(0.3);
    EXPECT_FALSE(sound.soundEffOpen()) << "144 - 80 = 64 lies short of the middle";
    drag(*knob, 400);
    EXPECT_DOUBLE_EQ(settings()->knobX(SetView::kEffects), SetView::kKnobOn) << "it stops at its end";
    advance(0.3);
    EXPECT_TRUE(sound.soundEffOpen());

    // Notices switched off just before leaving are still switched off.
    tap("set.switch4");
    tap("set.back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(0.3);
    EXPECT_FALSE(gm().noticeManager->systemMsgOpen());
    tap("settings");
    ASSERT_TRUE(opened(UIType::SET_VIEW));
    EXPECT_DOUBLE_EQ(settings()->knobX(SetView::kNotices), SetView::kKnobOff);

    gm().sdkManger->isAlertGuessTip = false;
    tap("set.logout");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
    EXPECT_TRUE(gm().sdkManger->isAlertGuessTip) << "a guest is offered the binding after the next login";
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus()) << "a logout says nothing";
    restart();
    ASSERT_TRUE(advanceUntil([&] { return gm().noticeManager != nullptr; }, 30));
    EXPECT_FALSE(gm().noticeManager->systemMsgOpen()) << "the choice is kept on the device";
}

TEST_F(AccountJourney, TwoClubsOnTheServerGiveTheChooserWhichLoadsThePickedOne) {
    enterGame("rookie", "新秀球队");
    const auto rookie = firstClubOf("rookie");
    NetManager::closeServer();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
    const auto veteran = firstClubOf("veteran");
    sandbox().editState(R"({"accounts": {"veteran": {"teams": [)" + std::to_string(veteran) + "," +
                        std::to_string(rookie) + R"(]}}, "clubs": {")" + std::to_string(rookie) +
                        R"(": {"account": "veteran"}}})");
    logIn("veteran");
    ASSERT_TRUE(advanceUntil([&] { return find("chooser.team" + std::to_string(rookie)) != nullptr; }, 20))
        << "two clubs give the chooser";
    EXPECT_NE(find("chooser.team" + std::to_string(veteran)), nullptr);
    EXPECT_NE(Core::status, 103) << "nothing loads before the pick";
    advance(0.5);
    tap("chooser.team" + std::to_string(rookie));
    tap("chooser.ok");
    ASSERT_TRUE(advanceUntil([&] { return Core::status == 103; }, 60)) << "the picked club never loaded";
    EXPECT_EQ(gm().playerManager->team->teamId, rookie);
    EXPECT_EQ(gm().playerManager->team->teamName, "新秀球队");
}

TEST_F(AccountJourney, TheGameGuideLeadsIntoAnEntry) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
    advance(1.5);
    tap("gameGuide");
    ASSERT_TRUE(opened(UIType::GAME_GUID_VIEW));
    advance(0.5);
    EXPECT_TRUE(shows("任务指引"));
    // The player's tab: every entry shows its icon, and the sell entry opens the squad list ready to sell.
    DisplayObject* tabs = find("gameGuid.tabs");
    ASSERT_TRUE(tabs);
    const Point second = tabs->localToGlobal({120, 86 + 35});
    tapAt(second.x, second.y);
    ASSERT_TRUE(advanceUntil([&] { return find("gameGuid.list.entry21.go") != nullptr; }, 5));
    ASSERT_TRUE(advanceUntil(
        [&] {
            int icons = 0;
            for (auto& img : ImageL::images())
                if (img->url().find("guide_") != std::string::npos && img->width() == 72) ++icons;
            return icons == 4;
        },
        5))
        << "the entries' icons";
    picture("1045-players");
    tap("gameGuid.list.entry21.go");
    ASSERT_TRUE(opened(UIType::NEW_TEAMPLAYER_LIST));
    advance(0.6);
    auto* list = dynamic_cast<TeamplayerListView*>(gm().viewManager->getView(UIType::NEW_TEAMPLAYER_LIST).get());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->sellMode()) << "the list opens to sell";
    tapName("squad.back");
    ASSERT_TRUE(opened(UIType::GAME_GUID_VIEW)) << "back to the guide it came from";
    advance(0.5);
    tap("gameGuid.list.entry1.go");
    EXPECT_TRUE(opened(UIType::TASK)) << "the entry's screen opens";
}

TEST_F(AccountJourney, ScreensOfAnActiveLoginNoticeShowItsPageUntilClosed) {
    sandbox().editState(R"({"notices": {"login": [{"targetURL": "/notice/1.html", "isActive": true}]}})");
    // The login screen asks for its notice as it opens, at the web root the start-up has read by then.
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager != nullptr; }, 10));
    Config::rootUrl = sandbox().webRoot();
    ASSERT_TRUE(opened(UIType::LOGIN, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    ASSERT_TRUE(opened(UIType::WEB_NOTICE_VIEW)) << "the active notice opens over the login";
    ASSERT_TRUE(advanceUntil([&] { return shows("全新赛季已经到来"); }, 10));
    EXPECT_TRUE(shows("新赛季公告")) << "the page's title heads it";
    EXPECT_FALSE(find("noticeWeb.back")) << "no way back from the notice's own page";
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::LOGIN));
    advance(0.5);
    picture("1061");
    // The frame and its close button stand inside the stage, the button inside the frame.
    DisplayObject* frame = find("noticeWeb.frame");
    DisplayObject* close = find("noticeWeb.close");
    ASSERT_TRUE(frame && close);
    const Rectangle f = frame->bounds(Game::instance()), c = close->bounds(Game::instance());
    EXPECT_GE(f.y, 0);
    EXPECT_LE(f.y + f.height, 640 - 4);
    EXPECT_LE(c.y + c.height, f.y + f.height - 4);
    expectVersionTextsClearOf(*frame, "1136x640");
    gm().noticeManager->hasNewNotic = true;
    tap("noticeWeb.close");
    advance(0.2);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::WEB_NOTICE_VIEW));
    EXPECT_EQ(find("noticeWeb.page"), nullptr);
    EXPECT_FALSE(gm().noticeManager->hasNewNotic);

    // The text notice shows what it is given, and keeps a pop-up notice from taking its place meanwhile.
    gm().viewManager->openView(UIType::NOTICE_VIEW, false);
    ASSERT_TRUE(opened(UIType::NOTICE_VIEW));
    ServerAdminMessage text;
    text.subject = "停服维护公告";
    text.content =
        "<b>明早六点</b>至八点停服维护，届时无法登录游戏。<br>维护结束后全服发放补偿：<font "
        "color=\"#e0413a\">100点券</font>。";
    EventDrive::doEvent(NoticeView::UPDATA, text);
    advance(0.3);
    EXPECT_TRUE(shows("停服维护公告"));
    EXPECT_TRUE(shows("明早六点"));
    picture("169");
    const std::string before = gm().noticeManager->noticeUrl;
    gm().noticeManager->updateNotice(
        json::parse(R"({"displayType": 2, "targetURL": "https://notice.example/2"})").value);
    EXPECT_EQ(gm().noticeManager->noticeUrl, before);
    tap("notice.ok");
    advance(0.2);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::NOTICE_VIEW));

    // An address that is not on the web shows nothing.
    gm().noticeManager->noticeUrl = "file:///etc/passwd";
    gm().viewManager->openView(UIType::WEB_NOTICE_VIEW, false);
    advance(0.5);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::WEB_NOTICE_VIEW));

    // In a squarer window, which cuts the stage's sides, the texts move in with the edges and stay clear of the
    // frame all the same.
    restartAt(1024, 768);
    sandbox().editState(R"({"notices": {"login": [{"targetURL": "/notice/1.html", "isActive": true}]}})");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager != nullptr; }, 10));
    Config::rootUrl = sandbox().webRoot();
    ASSERT_TRUE(opened(UIType::LOGIN, 30));
    // The splashes go; the frame above and below the stage stays on the overlay.
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 2; }, 10)) << "the splash stays";
    ASSERT_TRUE(opened(UIType::WEB_NOTICE_VIEW));
    ASSERT_TRUE(advanceUntil([&] { return shows("全新赛季已经到来"); }, 10));
    advance(0.5);
    picture("1061-1024x768");
    ASSERT_NE(find("noticeWeb.frame"), nullptr);
    expectVersionTextsClearOf(*find("noticeWeb.frame"), "1024x768");
}

TEST_F(AccountJourney, ScreensOfAnAndroidUpdateInstallASignedPackageAndRefuseAnyOther) {
    systemType = 2;
    restart();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager != nullptr; }, 10));
    sandbox().editState(R"({"web": {"code_version": "1.0.1", "code_url": "http://127.0.0.1:1/Verdalo.apk"}})");
    auto keys = signature::generateKeyPair();
    Config::publicKey = signature::toHex(keys.publicKey);
    auto& ext = *client().publisherExtension();
    const std::string package = "a newer game";
    ext.packageBytes.assign(package.begin(), package.end());
    ext.packageSignature = signature::sign(ext.packageBytes, keys.secretKey);

    // A newer third part offers the update once the player has logged in; its OK starts it.
    ASSERT_TRUE(advanceUntil([&] { return find("login.enter") != nullptr; }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    Config::rootUrl = sandbox().webRoot();
    auto* name = dynamic_cast<TextInput*>(find("login.name"));
    ASSERT_NE(name, nullptr);
    name->setText("veteran");
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 20));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::SELECT_VIEW)) << "no servers before the update is settled";
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(opened(UIType::UPDATE_APP_VIEW));
    EXPECT_TRUE(shows("游戏更新"));
    advance(2.2);
    auto view = std::dynamic_pointer_cast<UpdateAppView>(gm().viewManager->getView(UIType::UPDATE_APP_VIEW));
    ASSERT_NE(view, nullptr);
    EXPECT_GT(view->progress(), 0);
    EXPECT_LT(view->progress(), 100);
    picture("607");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::UPDATE_APP_VIEW); }, 10));
    EXPECT_TRUE(ext.installed) << "the signed package went to the installer";
    EXPECT_EQ(ext.downloadedTo.substr(ext.downloadedTo.size() - 11), "Verdalo.apk");

    // A package signed by anyone else is not installed, and the box quits the game.
    ext.installed = false;
    ext.packageSignature = signature::sign(ext.packageBytes, signature::generateKeyPair().secretKey);
    gm().viewManager->openView(UIType::UPDATE_APP_VIEW, false);
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::UPDATE_APP_VIEW); }, 10));
    EXPECT_FALSE(ext.installed);
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    EXPECT_TRUE(shows(UpdateAppView::kFailure));

    // A download that stops moving fails after a minute.
    Alert::close();
    ext.progressStep = 0;
    gm().viewManager->openView(UIType::UPDATE_APP_VIEW, false);
    advance(UpdateAppView::kStallSeconds - 5);
    EXPECT_FALSE(Alert::instance()->openStaus());
    advance(7);
    EXPECT_TRUE(Alert::instance()->openStaus());
    EXPECT_TRUE(shows(UpdateAppView::kFailure));
    Config::publicKey.clear();
}

// The desktop edition has no downloader: the update screen gives way to its failure box at once, and
// leaves nothing of itself over the screens that come after it.
TEST_F(AccountJourney, TheUpdateScreenOnTheDesktopGivesWayToItsFailureBox) {
    enterVeteran();
    gm().viewManager->openView(UIType::UPDATE_APP_VIEW, false);
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 10));
    EXPECT_TRUE(shows(UpdateAppView::kFailure));
    EXPECT_TRUE(closed(UIType::UPDATE_APP_VIEW)) << "the update screen stays over the game";
    advance(0.5);
    picture("607-desktop");
    // Nothing above the box: its OK is the one way on, and it leaves the game.
    tapOn(Alert::instance()->okButton());
    EXPECT_TRUE(app().quitting());

    // A later screen shows no part of it.
    Alert::close();
    advance(0.5);
    gm().viewManager->openView(UIType::SET_VIEW);
    ASSERT_NE(opened(UIType::SET_VIEW), nullptr);
    advance(1);
    EXPECT_FALSE(shows("游戏更新"));
    EXPECT_FALSE(shows(UpdateAppView::kFailure));
    for (const auto& child : Game::instance()->children()) EXPECT_NE(child->name(), "updateApp");
}

TEST_F(AccountJourney, ScreensOfAGuestOnIosLogInAndBindTheAccountInTheSettings) {
    // The stand-in SDK's first guest is "guest-1"; the veteran's club is made his.
    const auto club = std::to_string(firstClubOf("veteran"));
    sandbox().editState(R"({"accounts": {"veteran": {"teams": []}, "guest-1": {"teams": [)" + club +
                        R"(]}}, "clubs": {")" + club + R"(": {"account": "guest-1"}}})");
    edition = 2;
    restart();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.guest"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    EXPECT_NE(find("login.brio"), nullptr);
    EXPECT_EQ(find("login.name"), nullptr) << "a publisher's edition takes no typed name";
    picture("101-ios");
    tap("login.guest");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") != nullptr; }, 20)) << "no server screen";
    EXPECT_EQ(Core::userName, "guest-1");
    advance(0.5);
    if (gm().viewManager->isOpenView(UIType::BRIO_SELECT_VIEW)) {
        ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") != nullptr; }, 5));
        tap("servers.slot0");
        advance(0.5);
    }
    tap("select.enter");
    bool loaded = advanceUntil([&] { return Core::status == 103 && NetManager::heartbeatScheduled(); }, 90);
    if (!loaded) {
        std::string shown;
        for (const auto& t : visibleTexts()) shown += " | " + t;
        ADD_FAILURE() << Core::status << shown;
    }
    ASSERT_TRUE(loaded) << "the guest's club never loaded";
    auto auth = sandbox().received("Control.auth");
    ASSERT_FALSE(auth.empty());
    EXPECT_EQ(auth.back().rps["type"], "loginFromGuest");
    EXPECT_EQ(auth.back().rps["openid"], "guest-1");

    // The first main face offers the binding, whose button leads to the settings.
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 20));
    EXPECT_TRUE(shows("游客身份"));
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(opened(UIType::SET_VIEW));
    advance(0.5);
    ASSERT_NE(find("set.bind"), nullptr) << "a guest binds the account here";
    picture("168-guest");
    tap("set.bind");
    advance(0.5);
    EXPECT_TRUE(shows("请选择绑定平台"));
    tap("pops.bindBrio");
    ASSERT_TRUE(advanceUntil([&] { return shows("账号绑定成功！"); }, 10)) << "the binding never came back";
    EXPECT_EQ(Core::userName, "brio-2");
    EXPECT_FALSE(Core::ShakeBindingStatus || Core::CutToGuestLogin);
    ASSERT_TRUE(opened(UIType::SET_VIEW));
    EXPECT_EQ(find("set.bind"), nullptr) << "no binding once bound";
    Value state = json::parse(sandbox().state()).value;
    EXPECT_EQ(std::to_string(state["accounts"]["brio-2"]["teams"][std::size_t{0}].asInt64()), club);
    EXPECT_TRUE(client().publisherExtension()->pushRegistration.isArray()) << "the device registered for pushes";
}

}  // namespace
}  // namespace dugout
