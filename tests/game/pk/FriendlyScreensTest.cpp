// Friendly matches on a headless stage with the packed art and texts: what each kind of opponent and log
// row offers, the count-down that turns into the challenge button on the server clock, the challenge and
// the protection with their questions, and the log counts. Pictures of the veteran's list and log (610-friends.png,
// 610-log.png) are written when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DialogRims.h"
#include "FaceServer.h"
#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Friend.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/AlertWithTallo.h"
#include "game/modules/view/alertWithTallo/ShareFiveCircuitChengba.h"
#include "game/modules/view/friendly/CountDownPanel.h"
#include "game/modules/view/friendly/FriendlyChallengeItem.h"
#include "game/modules/view/friendly/FriendlyChallengeList.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/friendly/FriendlyMatchList.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/MyMatchInfoItem.h"
#include "game/modules/view/friendly/ScorePanel.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/modules/view/pkfriend/PKFriendView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/wordCircuit/NewWordCircuitItem.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "gameConfigData/FreshTables.h"
#include "pk/MatchFixture.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

constexpr std::int64_t kNow = 1'798'000'000'000;  // server clock of the fixture, in ms

Value entry(const std::string& text) {
    auto parsed = json::parse(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.value;
}

class FriendlyScreens : public test::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        AppOptions o;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = std::string(DUGOUT_PACK_DIR) + "/assets";
        std::ifstream language(std::string(DUGOUT_PACK_DIR) + "/assets/buildAssets/language.dp", std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(language), {}};
        ASSERT_EQ(LanguageCofObj::init(bytes), "");
        LanguageBag::initStaticString();
        auto& assets = AssetManager::main();
        assets.enqueue(Config::localPath(Config::getViewResourceUrl("circuitView")));
        assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("circuitView")));
        assets.loadQueueNow();
        Core::updateServerTime(kNow);
        auto& gm = GameManager::getInstance();
        gm.pkManager = manager;
        gm.playerManager = std::make_shared<PlayerManager>();
        auto& team = *gm.playerManager->team;
        test::veteran::seat(team);
        team.nickName = test::veteran::kName;  // as the club was named at its creation
        team.figureurl = faces.face(test::veteran::faceOf(known(-1)["figureurl"].asString()));
        gm.playerManager->teamStat->dailyFriendGameCount = 4;
        TeamInfoFace::services.team = [] {
            const auto& t = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, t.maxExp});
        };
        PKLinks::get().setCurrentStep = [this](int step) { steps.push_back(step); };
    }
    void TearDown() override {
        if (view) view->close();
        view.reset();
        Alert::close();
        auto& gm = GameManager::getInstance();
        gm.pkManager.reset();
        gm.playerManager.reset();
        TeamInfoFace::services = {};
        MatchTest::TearDown();
        AssetManager::main().purge();
        app.reset();
    }
    void openScreen() {
        view = std::make_shared<FriendlyMatchView>();
        view->open();
        for (int i = 0; i < 400 && !view->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(view->isInit);
        app->root().addChild(view);
    }
    // Answers the last request of that id with the reply body.
    void answer(const std::string& id, const std::string& rsp) {
        const auto* r = last(id);
        ASSERT_NE(r, nullptr) << id;
        Value reply = Value::object();
        reply.set("rsp", entry(rsp));
        r->ok(reply);
        wait(0.6);  // rows slide in
    }
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) app->step(0.02);
    }
    template <class Row>
    std::vector<std::shared_ptr<Row>> rows(PageList& list) {
        std::vector<std::shared_ptr<Row>> out;
        for (const auto& r : list.shownRows()) out.push_back(std::dynamic_pointer_cast<Row>(r));
        return out;
    }
    // Every club on the screen shows the face its address links to: faces first to last, each downloaded
    // and in use.
    void expectFaces(std::initializer_list<int> shown) {
        test::waitForDownloads(*app);
        for (int k : shown) EXPECT_GE(ImageLAssets::useCount(faces.face(k)), 1) << "face " << k;
    }
    // The veteran's friend i (0 蓝湾猎鹰, 1 北岸铁卫) as the sandbox lists him, or the veteran's own club (-1).
    static Value known(int i) {
        if (i < 0) {
            return test::veteran::answer(
                "TeamService.teamLogin",
                R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})")["info"]["team"];
        }
        return test::veteran::answer(
            "FriendService.queryFriendGameInfo")["info"]["frdList"][static_cast<std::size_t>(i)];
    }
    int faceOf(const Value& club) { return test::veteran::faceOf(club["figureurl"].asString()); }
    // A row of the friends list for the veteran's friend i: his name, level, strength, face and crest.
    std::string friendRow(int i, bool online) {
        const Value f = known(i);
        return R"({"frdId": )" + std::to_string(f["frdId"].asInt64()) + R"(, "teamId": )" +
               std::to_string(f["teamId"].asInt64()) + R"(, "frdName": ")" + f["frdName"].asString() +
               R"(", "frdTlName": ")" + f["frdTlName"].asString() + R"(", "grade": )" +
               std::to_string(f["grade"].asInt()) + R"(, "cap": )" + std::to_string(f["cap"].asInt64()) +
               R"(, "figureurl": ")" + faces.face(faceOf(f)) + R"(", "logoId": )" +
               std::to_string(f["logoId"].asInt()) + R"(, "myScore": 0, "frdScore": 0, "beginPkTime": 0, "online": )" +
               (online ? "true" : "false") + "}";
    }
    void shoot(const std::string& name) {
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_EQ(shot.width(), 1136);
        if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
            EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string()));
        }
    }
    std::string friends() {
        // The count of the log is the number of its entries, the four that the log tab lists.
        return R"({"info": {"logCount": 4, "frdList": [
            )" +
               friendRow(0, true) + "," + friendRow(1, false) + R"(,
            {"frdId": 203, "teamId": 203, "frdName": "西山流星", "frdTlName": "流星", "grade": 25, "cap": 12100,
             "figureurl": ")" +
               faces.face(2) + R"(", "logoId": 9003, "myScore": 0, "frdScore": 0, "beginPkTime": )" +
               std::to_string(kNow + 3'725'000) + R"(, "online": false},
            {"frdId": 204, "teamId": 204, "frdName": "东港之星", "frdTlName": "阿星", "grade": 33, "cap": 19100,
             "figureurl": ")" +
               faces.face(3) + R"(", "logoId": 9004, "myScore": 0, "frdScore": 1, "beginPkTime": 0, "online": false},
            {"frdId": 205, "teamId": 205, "frdName": "南城联", "frdTlName": "大南", "grade": 29, "cap": 14800,
             "figureurl": ")" +
               faces.face(4) + R"(", "logoId": 9005, "myScore": 2, "frdScore": 2, "beginPkTime": 0, "online": false},
            {"frdId": 206, "teamId": 206, "frdName": "红土竞技", "frdTlName": "红土", "grade": 31, "cap": 17500,
             "figureurl": ")" +
               faces.face(5) +
               R"(", "logoId": 9006, "myScore": 3, "frdScore": 1, "beginPkTime": 0, "online": false}]}})";
    }
    // Declared first, so that it serves until the screen and its downloads have gone.
    test::FaceServer faces;
    std::unique_ptr<App> app;
    std::shared_ptr<FriendlyMatchView> view;
    std::vector<int> steps;
};

TEST_F(FriendlyScreens, OpponentsShowTheirButtonLabelCountDownOrScore) {
    openScreen();
    EXPECT_EQ(view->tab(), 1);
    EXPECT_EQ(view->dailyText(), LanguageBag::getWords(102602, {"4/10"}));
    EXPECT_EQ(view->logText(), LanguageBag::getWords(50000232));
    EXPECT_EQ(view->matchList->myInfo->nameLine(), "Lv.60 夜灯竞技");
    Core::updateServerTime(kNow);
    answer("FriendService.queryFriendGameInfo", friends());
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {4}));

    auto shown = rows<FriendlyMatchItem>(*view->matchList->list);
    ASSERT_EQ(shown.size(), 6u);
    using Slot = FriendlyRow::Slot;
    struct Case {
        Slot slot;
        const char* score;
        bool win;
    };
    const Case cases[] = {{Slot::Online, "", false},     {Slot::Button, "", false},     {Slot::CountDown, "", false},
                          {Slot::Score, "0 : 1", false}, {Slot::Score, "2 : 2", false}, {Slot::Score, "3 : 1", true}};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i]->slot(), cases[i].slot);
        if (cases[i].slot == Slot::Score) {
            EXPECT_EQ(shown[i]->score()->shown(), cases[i].score);
            EXPECT_EQ(shown[i]->score()->showsWin(), cases[i].win);
        }
    }
    EXPECT_EQ(shown[0]->firstLine(), "Lv.1 蓝湾猎鹰");
    // The server clock runs on while the test does: it is set again just before the look.
    Core::updateServerTime(kNow);
    wait(0.02);
    EXPECT_THAT(shown[2]->countDown()->shown(), testing::AnyOf("01:02:05", "01:02:04"));
    wait(1.0);
    // The club's own row and the page's four friends.
    expectFaces({faceOf(known(-1)), faceOf(known(0)), faceOf(known(1)), 2, 3});
    // The back button stands at the foot of the menu panel, inside its rim.
    EXPECT_THAT(dugout::test::panelRimFaults(app->stage(), "friendly.menu", {"friendly.back"}), testing::IsEmpty());

    // The protection runs out on the server's clock: the button comes without asking again.
    int asked = count("FriendService.queryFriendGameInfo");
    Core::updateServerTime(kNow + 3'726'000);
    wait(0.1);
    EXPECT_EQ(shown[2]->slot(), Slot::Button);
    EXPECT_FALSE(shown[2]->countDown()->running());
    EXPECT_EQ(count("FriendService.queryFriendGameInfo"), asked);

    // With challenges left the challenge goes at once.
    shown[1]->button()->onTriggered.emit();
    ASSERT_NE(last("PKService.startFriendPK"), nullptr);
    EXPECT_EQ(last("PKService.startFriendPK")->params["friendId"].asInt64(), known(1)["frdId"].asInt64());
}

// The gallery's picture: the veteran's own friends and challenges left, as the sandbox answers him.
TEST_F(FriendlyScreens, TheVeteranSeesHisFriendsAsTheServerListsThem) {
    test::veteran::seatWorld(GameManager::getInstance());
    // His own face too is served here: the world's seat gives him the sandbox's address of it.
    auto& team = *GameManager::getInstance().playerManager->team;
    team.figureurl = faces.face(faceOf(known(-1)));
    openScreen();
    Value info = test::veteran::answer("FriendService.queryFriendGameInfo");
    const std::size_t count = info["info"]["frdList"].size();
    ASSERT_GT(count, 0u);
    // The faces are served here rather than by the sandbox.
    Value list = Value::array();
    for (std::size_t i = 0; i < count; ++i) {
        Value f = info["info"]["frdList"][i];
        f.set("figureurl", faces.face(faceOf(f)));
        list.push(f);
    }
    Value body = info["info"];
    body.set("frdList", list);
    Value rsp = Value::object();
    rsp.set("info", body);
    answer("FriendService.queryFriendGameInfo", json::write(rsp));
    const auto shown = rows<FriendlyMatchItem>(*view->matchList->list);
    ASSERT_EQ(shown.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const Value& f = list[i];
        EXPECT_EQ(shown[i]->firstLine(), "Lv." + std::to_string(f["grade"].asInt()) + " " + f["frdTlName"].asString())
            << i;
    }
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {static_cast<int>(body["logCount"].asInt64())}));
    wait(1.0);
    // His own row wears his face, as the list in play does.
    expectFaces({faceOf(known(-1))});
    shoot("610-friends");
}

// The veteran's log as the sandbox keeps it: his friends' win with the challenge back, the protected friend's
// count-down, the stranger's add-friend button and the first friend's goalless visit with only its score.
TEST_F(FriendlyScreens, TheVeteransLogIsTheOneTheServerKeepsForHim) {
    test::veteran::seatWorld(GameManager::getInstance());
    GameManager::getInstance().playerManager->team->figureurl = faces.face(faceOf(known(-1)));
    openScreen();
    // The faces are served here rather than by the sandbox.
    const auto withFaces = [&](const Value& entries) {
        Value list = Value::array();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Value e = entries[i];
            e.set("figureurl", faces.face(faceOf(e)));
            list.push(e);
        }
        return list;
    };
    Value info = test::veteran::answer("FriendService.queryFriendGameInfo")["info"];
    info.set("frdList", withFaces(info["frdList"]));
    Value rsp = Value::object();
    rsp.set("info", info);
    answer("FriendService.queryFriendGameInfo", json::write(rsp));
    view->selectTab(2);
    const Value log = test::veteran::answer("FriendService.queryFriendGameLogList")["list"];
    // The world answers on the machine's clock: the client's server clock is set to it, so that the protected
    // friend's two hours count down from where the world stands.
    Core::updateServerTime(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    Value body = Value::object();
    body.set("list", withFaces(log));
    answer("FriendService.queryFriendGameLogList", json::write(body));
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {static_cast<int>(info["logCount"].asInt64())}));
    const auto shown = rows<FriendlyChallengeItem>(*view->challengeList->list);
    ASSERT_EQ(shown.size(), log.size());
    ASSERT_EQ(shown.size(), 4u);
    using Slot = FriendlyRow::Slot;
    const Slot slots[] = {Slot::Button, Slot::CountDown, Slot::Button, Slot::Score};
    const std::string verdicts[] = {"你赢了", "你输了", "打成平局", "打成平局"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->slot(), slots[i]) << i;
        EXPECT_EQ(shown[i]->verdict(), verdicts[i]) << i;
        EXPECT_EQ(shown[i]->firstLine().rfind(log[i]["nickName"].asString(), 0), 0u) << i;
    }
    EXPECT_EQ(shown[3]->score()->shown(), "0 : 0");
    wait(1.0);
    expectFaces({faceOf(log[0]), faceOf(log[1]), faceOf(log[2])});
    shoot("610-log");
}

TEST_F(FriendlyScreens, NoChallengesLeftAsksFirstAndCancelSendsNothing) {
    GameManager::getInstance().playerManager->teamStat->dailyFriendGameCount = 0;
    openScreen();
    answer("FriendService.queryFriendGameInfo", friends());
    auto shown = rows<FriendlyMatchItem>(*view->matchList->list);
    shown[1]->button()->onTriggered.emit();
    EXPECT_EQ(count("PKService.startFriendPK"), 0);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(Alert::instance()->showData().content, LanguageBag::getWords(102581, {10}));
    Alert::instance()->showData().cancelHandler();
    Alert::close();
    EXPECT_EQ(count("PKService.startFriendPK"), 0);
    shown[1]->button()->onTriggered.emit();
    Alert::instance()->showData().okHandler();
    ASSERT_EQ(count("PKService.startFriendPK"), 1);
    EXPECT_EQ(last("PKService.startFriendPK")->params["friendId"].asInt64(), known(1)["frdId"].asInt64());
}

TEST_F(FriendlyScreens, ProtectionNeedsTwentyCouponsThenCountsDown) {
    openScreen();
    auto& sw = *view->matchList->myInfo->switchBtn;
    EXPECT_FALSE(sw.isProtected());
    EXPECT_EQ(sw.tip(), LanguageBag::getWords(102590));
    auto& team = *GameManager::getInstance().playerManager->team;
    int shortages = 0;
    GameManager::getInstance().playerManager->ports.alert = [&](PlayerManager::Offer) { ++shortages; };
    team.fk = 19;
    sw.press();
    EXPECT_EQ(shortages, 1);
    EXPECT_TRUE(Alert::instance() == nullptr || !Alert::instance()->openStaus());
    team.fk = 20;
    sw.press();
    EXPECT_EQ(count("FriendService.startAvoidWar"), 0);  // asked first
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_EQ(Alert::instance()->showData().content, LanguageBag::getWords(102591, {20, 12}));
    Alert::instance()->showData().okHandler();
    ASSERT_NE(last("FriendService.startAvoidWar"), nullptr);
    Core::updateServerTime(kNow);
    answer("FriendService.startAvoidWar", R"({"date": )" + std::to_string(kNow + 12 * 3600 * 1000) + "}");
    EXPECT_TRUE(sw.isProtected());
    EXPECT_FALSE(sw.body()->enabled());
    Core::updateServerTime(kNow);
    wait(0.02);
    EXPECT_THAT(sw.tip(), testing::AnyOf("12:00:00", "11:59:59"));
    Core::updateServerTime(kNow + 12 * 3600 * 1000 + 1000);
    wait(0.1);
    EXPECT_FALSE(sw.isProtected());
}

TEST_F(FriendlyScreens, LogRowsOfferBefriendChallengeBackOrOnlyTheScore) {
    openScreen();
    answer("FriendService.queryFriendGameInfo", friends());
    view->selectTab(1);  // the selected tab again: nothing is asked
    EXPECT_EQ(count("FriendService.queryFriendGameInfo"), 1);
    view->selectTab(2);
    EXPECT_EQ(view->matchList->list->dataCount(), 0);
    answer("FriendService.queryFriendGameLogList",
           R"({"list": [
        {"teamId": 301, "nickName": "海鸥", "figureurl": ")" +
               faces.face(9) + R"(", "logoId": 9007, "myScore": 3, "friendScore": 1, "getFp": 1200,
         "createTime": 1797990000000, "status": 1, "beginPkTime": 0, "online": false},
        {"teamId": 302, "nickName": "铁壁", "figureurl": ")" +
               faces.face(10) + R"(", "logoId": 9008, "myScore": 1, "friendScore": 2, "getFp": 0,
         "createTime": 1797980000000, "status": 1, "beginPkTime": 0, "online": true},
        {"teamId": 303, "nickName": "白鹭", "figureurl": ")" +
               faces.face(11) + R"(", "logoId": 9001, "myScore": 4, "friendScore": 0, "getFp": 900,
         "createTime": 1797970000000, "status": 2, "beginPkTime": 0, "online": false},
        {"teamId": 304, "nickName": "石头", "figureurl": ")" +
               faces.face(12) + R"(", "logoId": 9009, "myScore": 0, "friendScore": 0, "getFp": 0,
         "createTime": 1797960000000, "status": 1, "beginPkTime": 0, "online": false}]})");
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {4}));
    auto shown = rows<FriendlyChallengeItem>(*view->challengeList->list);
    ASSERT_EQ(shown.size(), 4u);
    using Slot = FriendlyRow::Slot;
    EXPECT_EQ(shown[0]->slot(), Slot::Button);
    EXPECT_EQ(shown[1]->slot(), Slot::Online);
    EXPECT_EQ(shown[2]->slot(), Slot::Button);  // add-friend, whatever the score
    EXPECT_EQ(shown[3]->slot(), Slot::Score);
    EXPECT_EQ(shown[3]->score()->shown(), "0 : 0");
    EXPECT_FALSE(shown[3]->score()->showsWin());
    EXPECT_EQ(shown[0]->firstLine(), "海鸥" + LanguageBag::getWords(102561));
    expectFaces({9, 10, 11, 12});
    // 3:1 and 4:0 won, 1:2 lost, and 0:0 neither: a draw is not told as a loss.
    const std::string verdicts[] = {"你赢了", "你输了", "你赢了", "打成平局"};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(shown[i]->verdict(), verdicts[i]) << i;
    // Every kind of row in one log, of the test's own clubs: checked, and pictured from the veteran's log instead.

    int befriended = 0;
    listen("TYPE_ADD_FRIEND", [&](const EventPayload&) { ++befriended; });
    shown[2]->button()->onTriggered.emit();
    EXPECT_EQ(count("PKService.startFriendPK"), 0);
    answer("FriendService.addFriend", "{}");
    EXPECT_EQ(last("FriendService.addFriend")->params["friendId"].asInt(), 303);
    EXPECT_EQ(befriended, 1);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), LanguageBag::getWords(102534));
    shown[0]->button()->onTriggered.emit();
    EXPECT_EQ(last("PKService.startFriendPK")->params["friendId"].asInt(), 301);

    // A log without a list empties it and counts 0.
    view->selectTab(1);
    view->selectTab(2);
    answer("FriendService.queryFriendGameLogList", "{}");
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {0}));
    EXPECT_EQ(view->challengeList->list->dataCount(), 0);

    view->close();
    view.reset();
    EXPECT_EQ(steps, std::vector<int>{12});
}

// After a match with a player lent by a club that is not a friend, the offer comes once, then the result.
TEST_F(FriendlyScreens, BefriendOfferComesOnceThenTheResult) {
    auto& gm = GameManager::getInstance();
    gm.circuitManager = std::make_shared<CircuitManager>();
    gm.friendManager = std::make_shared<FriendManager>();
    PKAddFriendView::connect(*manager);
    // The outside club's offer as the sandbox makes it for the veteran, after his friends' (friends are
    // offered nothing): its name, crest, level, strength and formation.
    const Value offers = test::veteran::answer("FriendService.queryPlayerAssist")["list"];
    ASSERT_FALSE(offers.empty());
    const PKFriendVo lender = PKFriendVo::getData(offers.elements().back());
    ASSERT_GT(lender.logoId, 0);
    gm.circuitManager->assistFriend = lender;
    manager->addFriend();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), UIType::ASSIST_ADDFRIEND_VIEW);

    // The offer opens over the match just played, once its full-time flash has run.
    manager->pkMain = PKMain::getData(test::matchJson(1, test::kVeteranStrength, test::kRivalStrength));
    Core::status = GameStatus::GAME;
    auto match = std::make_shared<PKView>();
    match->open();
    for (int i = 0; i < 400 && !match->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(match->isInit);
    app->root().addChild(match);
    runUntil([] { return false; }, 400);  // to full time
    wait(0.5);
    auto offer = std::make_shared<PKAddFriendView>();
    offer->open();
    for (int i = 0; i < 200 && !offer->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(offer->isInit);
    app->root().addChild(offer);
    EXPECT_EQ(offer->question(), LanguageBag::getWords(104603, {lender.frNm}));
    EXPECT_EQ(offer->formation(), LanguageBag::getWords(104602) + LanguageBag::getLineUpStr(lender.lnType) + " " +
                                      LanguageBag::levelText(lender.lnLv));
    wait(0.2);
    shoot("166");
    match->close();
    offer->onOk();
    ASSERT_NE(last("FriendService.addFriend"), nullptr);
    EXPECT_EQ(last("FriendService.addFriend")->params["friendId"].asInt(), lender.frId);
    offer->close();  // closing does not wait for the answer
    EXPECT_FALSE(gm.circuitManager->assistFriend.has_value());
    EXPECT_EQ(opened.back(), UIType::PK_RESULT);
    last("FriendService.addFriend")->ok(Value::object());
    EXPECT_EQ(toasts.back(), LanguageBag::getWords(21600044));

    // A lender who is a friend already: straight to the result, nothing asked.
    gm.circuitManager->assistFriend = lender;
    Friend known;
    known.friendId = lender.frId;
    gm.friendManager->addFriend(known);
    opened.clear();
    manager->addFriend();
    EXPECT_EQ(opened, std::vector<int>{UIType::PK_RESULT});
    gm.circuitManager.reset();
    gm.friendManager.reset();
}

std::shared_ptr<PKoverview> openResult(App& app, const std::string& result) {
    auto& m = *GameManager::getInstance().pkManager;
    m.pkMain = PKMain::getData(test::matchJson());
    m.pkResult = PKResult::getData(json::parse(result).value);
    auto view = std::make_shared<PKoverview>();
    view->open();
    for (int i = 0; i < 200 && !view->isInit; ++i) app.step(0.02);
    EXPECT_TRUE(view->isInit);
    app.root().addChild(view);
    return view;
}

// The away side of a union result as the sandbox's union match gives the veteran: the season's 联盟守卫, with
// his crest, strength and formation.
std::string unionGuard() {
    const Value replies =
        test::veteran::answers({{"PKService.startBattleUnionMatch", "{}"}, {"PKService.pkMain", "{}"}});
    const Value& away = replies.elements().back()["pkMain"]["awayClub"];
    return R"("teamName": ")" + away["teamName"].stringRef() + R"(", "teamLogo": )" +
           std::to_string(away["teamLogo"].asInt()) + R"(, "teamCap": )" +
           std::to_string(away["actualStrength"].asInt()) + R"(, "teamLineUp": )" +
           std::to_string(away["lineupModel"].asInt());
}

// A union match shows the server's message and the search for the next opponent instead of the way on.
TEST_F(FriendlyScreens, AUnionResultSearchesTheNextOpponentAndRetriesErrors) {
    auto result = openResult(*app, R"({"gameType": 17, "gameId": 9,
        "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012, "teamCap": 209032, "teamLineUp": 1, "score": 1},
        "awayTeam": {)" + unionGuard() +
                                       R"(, "score": 2},
        "obj": {"aiFlag": 6, "aiMsg": "未能取胜，下一个对手正在等你。", "reputation": 10}})");
    wait(1.5);
    ASSERT_TRUE(result->unionBlock());
    EXPECT_FALSE(result->unionButton(0));
    ASSERT_TRUE(result->unionButton(1));
    EXPECT_EQ(result->reward1->label(), "个人荣誉");
    EXPECT_EQ(result->reward2->label(), "公会荣誉");
    // A lost round pays 10 honour each way, as the sandbox pays it.
    EXPECT_EQ(result->reward1->shown(), "+10");
    EXPECT_EQ(result->reward2->shown(), "+10");
    // Each caption and its count stand in the middle of their box's height, clear of its rims.
    for (const auto* item : {result->reward1.get(), result->reward2.get()}) {
        const Rectangle box = item->childAt(0)->bounds(&app->root());
        for (const auto* field : {item->labelField(), item->counterField()}) {
            const Rectangle at = field->bounds(&app->root());
            EXPECT_NEAR(at.y + at.height / 2, box.y + box.height / 2, 4) << field->text();
        }
    }
    ASSERT_TRUE(result->loseBtn());
    EXPECT_TRUE(result->loseBtn()->visible()) << "the advice is still a way on";
    // The round is headed as lost, above the score, clear of the message's block.
    ASSERT_TRUE(result->lostV()->headline());
    EXPECT_TRUE(result->lostV()->headline()->visible());
    EXPECT_EQ(result->lostV()->headline()->texture(), pkdraw::texture("pkOverImg6"));
    EXPECT_TRUE(result->lostV()
                    ->headline()
                    ->bounds(&app->root())
                    .intersection(result->unionBlock()->bounds(&app->root()))
                    .empty());
    shoot("110-union");

    result->onUnionButton(1);
    EXPECT_EQ(result->searchCounter(), "00");
    EXPECT_FALSE(result->lostV()->touchable());
    wait(1.05);
    EXPECT_EQ(count("PKService.startBattleUnionMatch"), 0);
    wait(1.0);  // the drawn tick: 1 + 3 x 0.5, whole part
    ASSERT_EQ(count("PKService.startBattleUnionMatch"), 1);
    EXPECT_EQ(result->searchCounter(), "02");
    last("PKService.startBattleUnionMatch")->error(Value::object());
    wait(4.9);
    EXPECT_EQ(count("PKService.startBattleUnionMatch"), 1);
    wait(0.2);
    ASSERT_EQ(count("PKService.startBattleUnionMatch"), 2) << "an error is retried 5 s later";
    last("PKService.startBattleUnionMatch")->ok(Value::object());
    EXPECT_EQ(result->searchCounter(), "");
    EXPECT_TRUE(result->lostV()->touchable());
    EXPECT_EQ(count("PKService.pkMain"), 1) << "the next match's data";
    result->close();
}

TEST_F(FriendlyScreens, AUnionSearchGivesUpAfterAMinute) {
    PKLinks::get().random = [] { return 0.99; };
    // A round won as the club plays it: both clubs named with their crests and strengths, and the message
    // about a footballer the club holds, whose card stands beside it.
    auto& pm = *GameManager::getInstance().playerManager;
    // As the sandbox answers a won round of the veteran's: 30 honour, and its word on his strongest card,
    // 令狐知远 of his bench.
    const auto squad = json::parse(test::veteran::kSquad);
    ASSERT_TRUE(squad.ok());
    auto scorer = DataModules::TeamPlayer::getData(squad.value.elements().back());
    ASSERT_EQ(scorer->storedName, "令狐知远");
    ASSERT_EQ(scorer->playerId, 1301);
    pm.teamPlayerList.push_back(scorer);
    auto result = openResult(*app, R"({"gameType": 17, "gameId": 12,
        "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012, "teamCap": 209032, "teamLineUp": 1, "score": 2},
        "awayTeam": {)" + unionGuard() +
                                       R"(, "score": 0},
        "obj": {"aiFlag": 1, "aiMsg": "本场表现出色，公会为你骄傲！", "reputation": 30, "playerId": 1301}})");
    wait(1.5);
    shoot("110-union-win");
    ASSERT_TRUE(result->winV()->headline());
    EXPECT_TRUE(result->winV()->headline()->visible()) << "the round is headed as won";
    EXPECT_EQ(result->winV()->headline()->texture(), pkdraw::texture("pkOverImg5"));
    ASSERT_TRUE(result->unionCard());
    const auto* held = dynamic_cast<const NewPlayerCardPanel*>(result->unionCard().get());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->teamPlayer(), scorer) << "the card of the footballer the message names";
    // No star lands on a union win, so no empty slot covers the score; the message's card stands clear of the
    // honour counters and of the buttons, whose labels lie over its name otherwise.
    for (const auto& slot : result->winV()->slots()) EXPECT_FALSE(slot->visible());
    ASSERT_TRUE(result->unionCard());
    ASSERT_TRUE(result->unionButton(0));
    const auto box = [&](const DisplayObject& o) { return o.bounds(&app->root()); };
    const Rectangle card = box(*result->unionCard());
    const DisplayObject* others[] = {result->reward1.get(), result->reward2.get(), result->unionButton(0).get(),
                                     result->unionButton(1).get(), result->finshBtn().get()};
    for (const auto* other : others) EXPECT_TRUE(card.intersection(box(*other)).empty()) << other->name();
    EXPECT_TRUE(box(*result->unionButton(0)).intersection(box(*result->unionButton(1))).empty());
    // Nor does it stand over the message's band: the band begins right of it.
    const auto band = result->unionBlock()->childByName("result_unionBand");
    ASSERT_TRUE(band);
    EXPECT_TRUE(card.intersection(box(*band)).empty()) << "the card over the message's band";
    // At the size it is drawn the card keeps its own plate: its level lies below the footballer's name, not on it.
    {
        auto* face = dynamic_cast<NewPlayerCardPanel*>(result->unionCard().get());
        ASSERT_TRUE(face);
        // The name's baseline, as drawn, stands above the top of the level's line.
        const auto onRoot = [&](TextField& t, float y) { return t.localToGlobal({0, y}).y; };
        auto& name = face->nameText();
        auto& level = face->levelText();
        ASSERT_FALSE(name.layout().lines().empty());
        ASSERT_FALSE(level.layout().lines().empty());
        EXPECT_LE(onRoot(name, name.layout().lines().back().baseline),
                  onRoot(level, level.layout().lines().front().top))
            << "the level rises into the name";
    }
    result->onUnionButton(1);
    wait(3.05);
    ASSERT_EQ(count("PKService.startBattleUnionMatch"), 1);
    for (int i = 0; i < 60 * 50; ++i) Juggler::main().advanceTime(0.02);  // a minute, undrawn
    EXPECT_EQ(result->searchCounter(), "");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "匹配不到对手，请稍后重试");
    opened.clear();
    result->onUnionButton(0);
    EXPECT_EQ(opened, std::vector<int>{605});
    result->close();
}

// A tower floor won in automatic play offers to stop it; the tower hands the finish button back when it stops.
TEST_F(FriendlyScreens, ATowerWinInAutomaticPlayOffersTheCancelButton) {
    bool autoOn = true;
    std::function<void()> stopped;
    int cancels = 0;
    manager->routes.europeAuto = [&] { return autoOn; };
    manager->routes.setEuropeAuto = [&](bool on) { autoOn = on; };
    manager->routes.startEuropeAutoPk = [&](std::function<void()> f) { stopped = std::move(f); };
    manager->routes.cancelEuropeAuto = [&] { ++cancels; };
    // The drop is named as the club's tables name it.
    test::usePackedTables([] {
        ConfigManager tables;
        for (const auto& name : tables.fileNames())
            tables.getGameCof(name, test::packedFile("dynamicAssets/config/" + name + ".dp"));
    });
    // The bonus event of the played club's days is open, so the counters name their VIP part as in play.
    ActivityConfig bonus;
    bonus.openActivity = FinshRewardItem::VIP_TIP_ACTIVITY;
    bonus.openStartTime = 0;
    bonus.openEndTime = 4'102'444'800'000;
    ActivityConfigCofObj::receiveLogin({bonus});
    // What the server pays the veteran, Lv.60 at VIP 5, for a floor: 140 experience with its 70 VIP bonus, the
    // won match's 3500 coins with none, and the floor's bag of coins.
    auto result = openResult(*app, R"({"gameType": 18, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012,
        "teamCap": 209032, "score": 3, "dropReward": {"exp": 210, "expAdd": 70, "fp": 3500, "fpAdd": 0,
        "prop": [{"id": 49, "count": 1, "rate": 100, "quality": 1}]}}, "awayTeam": {"teamName": "塔楼守护者",
        "teamLogo": 9003, "teamCap": 186400, "score": 1}})");
    wait(3);
    ASSERT_TRUE(result->cancelBtn());
    EXPECT_TRUE(result->cancelBtn()->visible());
    EXPECT_FALSE(result->finshBtn()->visible());
    ASSERT_TRUE(stopped);
    shoot("110-tower");
    stopped();  // the top floor: the tower stops by itself
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(result->cancelBtn()->visible());
    EXPECT_TRUE(result->finshBtn()->visible());
    result->close();

    // A lost floor switches the automatic play off.
    auto lost = openResult(*app, R"({"gameType": 18, "homeTeam": {"score": 0}, "awayTeam": {"score": 1}})");
    EXPECT_FALSE(autoOn);
    EXPECT_FALSE(lost->cancelBtn());
    lost->close();
    ActivityConfigCofObj::receiveLogin({});
}

// A won match that completes a league's third crown offers its conquest once the stars have landed; the
// prompt shows the league held in full and lets the conquest rest when closed. The offer to tell a beaten
// friend shows the match's message, reuses an open box, and only calls back.
TEST_F(FriendlyScreens, TheConqueredLeaguesPromptAndTheShareOfferShowTheirParts) {
    auto& gm = GameManager::getInstance();
    auto views = std::make_shared<ViewManager>();
    views->registerView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA,
                        [] { return std::make_shared<ShareFiveCircuitChengba>(); });
    views->registerView(UIType::ALERT_WITH_TALLO, [] { return std::make_shared<AlertWithTallo>(); });
    gm.viewManager = views;
    gm.circuitManager = std::make_shared<CircuitManager>();
    const auto savedCircuits = Circuit::circuitData;
    auto current = std::make_shared<Circuit>();
    current->circuitId = 25;
    current->circuitType = 2;
    Circuit::circuitData = {{25, current}};
    gm.playerManager->teamStat->circuitSchedule = 25;
    gm.circuitManager->showShareType = 2;
    auto shown = [&](int id) -> std::shared_ptr<BaseView> {
        auto v = views->getView(id);
        for (int i = 0; i < 200 && v && !v->isInit; ++i) app->step(0.02);
        if (v && !v->parent()) app->root().addChild(v);
        return v && v->isInit ? v : nullptr;
    };

    auto result = openResult(*app, R"({"gameType": 1, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012,
        "score": 3, "dropReward": {"exp": 40, "fp": 900}}, "awayTeam": {"teamName": "北港水手", "teamLogo": 9003,
        "score": 0}})");
    wait(0.5);
    EXPECT_FALSE(views->isOpenView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA)) << "not before the stars";
    for (int i = 0; i < 100 && !views->isOpenView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA); ++i) wait(0.1);
    auto prompt = std::dynamic_pointer_cast<ShareFiveCircuitChengba>(shown(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA));
    ASSERT_TRUE(prompt) << "the conquest after the stars";
    EXPECT_EQ(prompt->circuitId(), 2);
    EXPECT_EQ(ShareFiveCircuitChengba::fullStars(2), 54);
    EXPECT_EQ(ShareFiveCircuitChengba::fullStars(1), 60);
    ASSERT_TRUE(prompt->leagueButton());
    EXPECT_FALSE(prompt->leagueButton()->isLocked());
    EXPECT_FALSE(prompt->leagueButton()->hasReward()) << "no reward mark on the share picture";
    EXPECT_EQ(prompt->titleText()->text(), LanguageBag::getWords(50002110, {Value(CircuitMapItem::circuitName(2))}));
    EXPECT_TRUE(prompt->shareButton()->visible());
    // The gallery pictures the prompt as the played club meets it, on its league's third crown.
    views->closeView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA);
    EXPECT_EQ(gm.circuitManager->showShareType, 0) << "offered once";
    result->close();
    ShareFiveCircuitChengba::show(6);
    EXPECT_FALSE(views->isOpenView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA)) << "only the five leagues";
    views->openView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA, false);
    auto byId = std::dynamic_pointer_cast<ShareFiveCircuitChengba>(shown(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA));
    ASSERT_TRUE(byId);
    EXPECT_EQ(byId->circuitId(), 1) << "opened by its id alone, the first league";
    views->closeView(UIType::SHARE_FIVE_CIRCUIT_CHENG_BA);

    // The share offer comes as the player leaves a friendly won against a friend, over its result: the
    // veteran's 2-1 over his friend 蓝湾猎鹰, paying the 1200 coins the offer repeats.
    const Value friendClub = known(0);
    auto won =
        openResult(*app, R"({"gameType": 4, "homeTeam": {"teamName": ")" + std::string(test::veteran::kName) +
                             R"(", "teamLogo": )" + std::to_string(known(-1)["logoId"].asInt()) +
                             R"(, "score": 2, "dropReward": {"exp": 40, "fp": 1200}}, "awayTeam": {"teamName": ")" +
                             friendClub["frdName"].asString() + R"(", "teamLogo": )" +
                             std::to_string(friendClub["logoId"].asInt()) + R"(, "score": 1}})");
    wait(3);
    EXPECT_EQ(manager->friendWinText(), LanguageBag::getWords(104500, {Value(1200)}));
    int shares = 0, others = 0;
    AlertWithTallo::show(
        "第一条", [&] { ++shares; }, [&] { ++others; });
    AlertWithTallo::show(
        LanguageBag::getWords(104500, {Value(1200)}), [&] { ++shares; }, [&] { ++others; });
    auto offer = std::dynamic_pointer_cast<AlertWithTallo>(shown(UIType::ALERT_WITH_TALLO));
    ASSERT_TRUE(offer);
    wait(0.4);
    EXPECT_EQ(offer->message()->text(), LanguageBag::getWords(104500, {Value(1200)})) << "the open box, refilled";
    ASSERT_TRUE(offer->shareButton()->visible());
    ASSERT_TRUE(offer->serviceIcon()->visible());
    shoot("611");
    offer->shareButton()->clickFun(Value());
    offer->otherButton()->clickFun(0);
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(views->isOpenView(UIType::ALERT_WITH_TALLO)) << "the box stays until a screen replaces it";
    AlertWithTallo::show("没有回调", nullptr, nullptr);
    offer->otherButton()->clickFun(0);
    EXPECT_FALSE(views->isOpenView(UIType::ALERT_WITH_TALLO)) << "a button without its answer closes the box";
    won->close();

    views->destroy();
    gm.viewManager.reset();
    gm.circuitManager.reset();
    Circuit::circuitData = savedCircuits;
}

// The flip's faces of equipment and player gifts come from the tables; a gift they lack shows no face.
TEST_F(FriendlyScreens, TheFlipFacesOfEquipmentAndPlayersComeFromTheTables) {
    auto& gm = GameManager::getInstance();
    gm.equipManager = std::make_shared<EquipManager>();
    auto boots = std::make_shared<Equipment>();
    boots->equipmentId = 31;
    boots->type = 4;
    boots->quality = 3;
    auto badge = std::make_shared<Equipment>();
    badge->equipmentId = 32;
    badge->type = 0;
    std::map<int, std::shared_ptr<Equipment>> equipment{{31, boots}, {32, badge}};
    gm.equipManager->allEquipmentList = &equipment;
    auto striker = std::make_shared<Player>();
    striker->logoId = 1207;
    std::map<int, std::shared_ptr<Player>> players{{5001, striker}};
    gm.playerManager->playerBaseData = &players;
    struct Case {
        int type, value;
        const char* face;
    } cases[] = {{HalfPassConfig::GIFT_TYPE_EQUIPMENT, 31, "item_q_4_3"},
                 {HalfPassConfig::GIFT_TYPE_EQUIPMENT, 32, "item_q_0_32"},
                 {HalfPassConfig::GIFT_TYPE_EQUIPMENT, 99, ""},
                 {HalfPassConfig::GIFT_TYPE_PLAYER, 5001, "p_1207"},
                 {HalfPassConfig::GIFT_TYPE_PLAYER, 5002, ""},
                 {HalfPassConfig::GIFT_TYPE_FP, 5001, ""}};
    for (const auto& c : cases) {
        HalfPassConfig gift;
        gift.giftType = c.type;
        gift.giftValue = c.value;
        EXPECT_EQ(FanpaiView::giftIcon(gift), c.face) << c.type << " " << c.value;
    }
    gm.playerManager->playerBaseData = nullptr;
    gm.equipManager.reset();
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// The placing rule on its own: the weakest own player of the borrowed player's role, not stronger than
// the offer, the later among equals; none such keeps the borrowed player beside the pitch.
TEST(FriendAssist, TheBorrowedPlayerTakesTheWeakestPlaceOfHisRoleOrStaysBeside) {
    std::array<std::shared_ptr<DataModules::TeamPlayer>, 13> onPosition{};
    const int caps[12] = {0, 600, 400, 350, 350, 500, 450, 450, 450, 520, 520, 520};
    for (int p = 1; p <= 11; ++p) {
        auto card = std::make_shared<DataModules::TeamPlayer>();
        card->cap = caps[p];
        card->position = PKFriendView::role(1, p);
        onPosition[static_cast<std::size_t>(p)] = card;
    }
    onPosition[6].reset();  // an empty place is never chosen
    struct Case {
        int role, cap, place;
    } cases[] = {{1, 380, 4}, {1, 300, 12}, {1, 350, 4}, {0, 600, 1}, {0, 599, 12}, {2, 450, 8}, {3, 9999, 11}};
    for (const auto& c : cases) {
        DataModules::TeamPlayer assist;
        assist.position = c.role;
        assist.cap = c.cap;
        EXPECT_EQ(PKFriendView::placeFor(1, assist, onPosition), c.place) << c.role << " " << c.cap;
    }
    EXPECT_EQ(PKFriendView::role(3, 6), 1);
    EXPECT_EQ(PKFriendView::point(2, 6), (Point{242, 267}));
    EXPECT_EQ(PKFriendView::point(3, 12), (Point{106, 137}));
}

class FriendAssistScreen : public FriendlyScreens {
protected:
    void SetUp() override {
        FriendlyScreens::SetUp();
        auto& gm = GameManager::getInstance();
        gm.circuitManager = std::make_shared<CircuitManager>();
        gm.friendManager = std::make_shared<FriendManager>();
        gm.lineupManager = std::make_shared<LineUpManager>();
        gm.lineupManager->send = [this](std::string_view id, Value params, LineUpManager::Reply) {
            lineups.push_back(params);
            (void)id;
        };
        Friend known;
        known.friendId = 301;
        gm.friendManager->addFriend(known);
        auto& pm = *gm.playerManager;
        pm.team->currLineup = 1;
        // Formation 1: a keeper, defenders of 400, 350, 350 and 500, three midfielders and three forwards.
        const int caps[12] = {0, 600, 400, 350, 350, 500, 450, 450, 450, 520, 520, 520};
        for (int p = 1; p <= 11; ++p)
            catalogue[3000 + p] = player("球员" + std::to_string(p), PKFriendView::role(1, p));
        catalogue[4001] = player("借来的后卫", 1);
        catalogue[4002] = player("借来的前锋", 3);
        for (int p = 1; p <= 12; ++p) {
            auto card = std::make_shared<DataModules::TeamPlayer>();
            card->id = 500 + p;
            card->playerId = p == 12 ? 3099 : 3000 + p;
            card->position = p == 12 ? 2 : PKFriendView::role(1, p);
            card->currPosition = p == 12 ? 0 : p;
            card->cap = p == 12 ? 300 : caps[p];
            card->setName(p == 12 ? "板凳" : "球员" + std::to_string(p));
            pm.teamPlayerList.push_back(card);
        }
        pm.playerBaseData = &catalogue;
        stage = std::make_shared<Circuit>();
        stage->circuitId = 12;
        stage->circuitMode = 0;
    }
    void TearDown() override {
        if (assist) assist->close();
        assist.reset();
        auto& gm = GameManager::getInstance();
        gm.circuitManager.reset();
        gm.friendManager.reset();
        gm.lineupManager.reset();
        FriendlyScreens::TearDown();
    }
    static std::shared_ptr<Player> player(const std::string& name, int role) {
        auto p = std::make_shared<Player>();
        p->name = name;
        p->position = role;
        p->quality = 3;
        return p;
    }
    void openAssist() {
        assist = std::make_shared<PKFriendView>();
        assist->open();
        EventDrive::doEvent(CircuitManager::PKFRIEND_NEED_DATA, PKFriendNeed{0, 0, stage});
        for (int i = 0; i < 400 && !assist->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(assist->isInit);
        app->root().addChild(assist);
        ASSERT_NE(last("FriendService.queryPlayerAssist"), nullptr);
        answer("FriendService.queryPlayerAssist", R"({"list": [
            {"id": 9001, "cap": 380, "frId": 301, "frNm": "蓝湾猎鹰", "lv": 40, "plyCap": 38000, "plyGrd": 20,
             "plyId": 4001, "lnType": 2, "lnLv": 5},
            {"id": 9002, "cap": 300, "frId": 302, "frNm": "北岸联队", "lv": 35, "plyCap": 30000, "plyGrd": 18,
             "plyId": 4001, "lnType": 1, "lnLv": 3},
            {"id": 9003, "cap": 700, "frId": 302, "frNm": "北岸联队", "lv": 35, "plyCap": 70000, "plyGrd": 30,
             "plyId": 3010, "lnType": 1, "lnLv": 3}]})");
    }
    int positionOf(int cardId) {
        for (const auto& c : GameManager::getInstance().playerManager->teamPlayerList)
            if (c->id == cardId) return c->currPosition;
        return -1;
    }
    void drag(Point from, Point to) {
        app->injectTouch(TouchPhase::Began, from.x + 20, from.y + 20);
        app->step(0.02);
        app->injectTouch(TouchPhase::Moved, to.x + 20, to.y + 20);
        app->step(0.02);
        app->injectTouch(TouchPhase::Ended, to.x + 20, to.y + 20);
        app->step(0.02);
    }
    std::map<int, std::shared_ptr<Player>> catalogue;
    std::shared_ptr<Circuit> stage;
    std::shared_ptr<PKFriendView> assist;
    std::vector<Value> lineups;
};

TEST_F(FriendAssistScreen, ChoosingPlacesTheBorrowedPlayerSwapsSendTheLineupAndTheStartKeepsAStranger) {
    openAssist();
    EXPECT_EQ(assist->countText(), "3");
    ASSERT_EQ(assist->rows().size(), 3u);
    EXPECT_TRUE(assist->rows()[0]->isFriend);
    EXPECT_FALSE(assist->rows()[1]->isFriend);
    EXPECT_EQ(assist->card(12).currentData(), nullptr) << "beside the pitch starts empty";

    // A defender of 380 takes the later of the two 350s; that one moves beside the pitch.
    assist->choose(*assist->rows()[0]);
    wait(0.8);
    EXPECT_EQ(assist->assistCard()->currPosition, 4);
    EXPECT_EQ(positionOf(504), 12);
    EXPECT_NEAR(assist->card(12).x(), 467, 0.5);
    EXPECT_NEAR(assist->card(4).x(), 106, 0.5);
    ASSERT_EQ(lineups.size(), 1u);
    EXPECT_EQ(lineups[0]["frmTmId"].asInt(), 301);
    EXPECT_EQ(lineups[0]["id"].asInt(), 9001);
    EXPECT_EQ(lineups[0]["type"].asInt(), 1);
    EXPECT_EQ(lineups[0]["position"].asString(),
              R"({"501":1,"502":2,"503":3,"504":12,"505":5,"506":6,"507":7,"508":8,"509":9,"510":10,"511":11,)"
              R"("512":0})");
    // The start button stands beside the pitch, off its corner.
    EXPECT_THAT(dugout::test::panelRimFaults(app->stage(), "pkfriend_pitch", {"pkfriend_start"}, false),
                testing::IsEmpty());
    // The spot beside the pitch, its box and the card on it, stand clear of the pitch and its frame.
    {
        const auto* pitch = dugout::test::shownNamed(app->stage(), "pkfriend_pitch");
        const auto* spot = dugout::test::shownNamed(app->stage(), "pkfriend_besideSpot");
        ASSERT_TRUE(pitch && spot);
        const Rectangle field = pitch->bounds(&app->stage());
        EXPECT_TRUE(spot->bounds(&app->stage()).intersection(field).empty()) << "the spot's box over the pitch";
        // The card beside it, as its box, stands left of the pitch (its name plate below it may reach in).
        EXPECT_LE(assist->card(4).x() + PKFriendView::kBox, field.x);
        // The eleven stand on the pitch, its frame round them.
        for (int k = 1; k <= 11; ++k) {
            const double x = assist->card(k == 4 ? 12 : k).x();
            EXPECT_GE(x, field.x) << k;
            EXPECT_LE(x + PKFriendView::kBox, field.right()) << k;
        }
    }
    shoot("156");
    assist->choose(*assist->rows()[0]);
    EXPECT_EQ(lineups.size(), 1u) << "the chosen row again does nothing";

    // The same base player as one of the eleven: the toast, nothing sent.
    assist->choose(*assist->rows()[2]);
    EXPECT_EQ(toasts.back(), LanguageBag::getWords(104706));
    EXPECT_EQ(lineups.size(), 1u);

    // Swapping two own players sends the lineup with the borrowed player still in it.
    drag(PKFriendView::point(1, 2), PKFriendView::point(1, 3));
    EXPECT_EQ(positionOf(502), 3);
    EXPECT_EQ(positionOf(503), 2);
    ASSERT_EQ(lineups.size(), 2u);
    EXPECT_EQ(lineups[1]["frmTmId"].asInt(), 301);
    // A drop on empty ground snaps back and sends nothing.
    drag(PKFriendView::point(1, 5), Point{20, 600});
    EXPECT_EQ(positionOf(505), 5);
    EXPECT_EQ(lineups.size(), 2u);

    // A second choice undoes the first and the swap: a defender of 300 stays beside the pitch.
    assist->choose(*assist->rows()[1]);
    EXPECT_EQ(positionOf(502), 2);
    EXPECT_EQ(positionOf(504), 4);
    EXPECT_EQ(assist->assistCard()->currPosition, 12);
    EXPECT_EQ(lineups.back()["frmTmId"].asInt(), 302);

    // The start plays the stage and keeps the lender, who is not a friend, for the befriend offer.
    assist->start();
    ASSERT_NE(last("PKService.startCircuit"), nullptr);
    EXPECT_EQ(last("PKService.startCircuit")->params["circuitId"].asInt(), 12);
    auto& career = *GameManager::getInstance().circuitManager;
    ASSERT_TRUE(career.assistFriend.has_value());
    EXPECT_EQ(career.assistFriend->frId, 302);
    assist->close();
    assist.reset();
    for (int id = 501; id <= 511; ++id) EXPECT_EQ(positionOf(id), id - 500) << "the squad holds no borrowed player";
}

TEST_F(FriendAssistScreen, AFriendsPlayerNeedsNoOfferTheRefreshAsksAndTheBackButtonReturns) {
    openAssist();
    // Places swapped on the way out are handed back: the own player beside the pitch takes the borrowed place.
    assist->choose(*assist->rows()[0]);
    assist->start();
    EXPECT_FALSE(GameManager::getInstance().circuitManager->assistFriend.has_value()) << "a friend's player";

    assist->refresh();
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    EXPECT_EQ(Alert::instance()->message().text(), LanguageBag::getWords(104705));
    EXPECT_EQ(count("FriendService.refreshPlayerAssist"), 0) << "not before the question is answered";
    Alert::close();

    GameManager::getInstance().circuitManager->pkfriendBackViewID = 0;
    assist->back();
    opened.clear();
    last("FriendService.deleteFrmTeamPlayer")->ok(Value::object());
    EXPECT_EQ(opened, std::vector<int>{103});
    assist->close();
    assist.reset();
    EXPECT_EQ(positionOf(504), 4);
}

}  // namespace
}  // namespace dugout
