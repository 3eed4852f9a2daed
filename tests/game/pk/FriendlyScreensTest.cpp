// Friendly matches on a headless stage with the packed art and texts: what each kind of opponent and log
// row offers, the count-down that turns into the challenge button on the server clock, the challenge and
// the protection with their questions, and the log counts. Pictures 610.png and 610-log.png are written
// when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/friendly/CountDownPanel.h"
#include "game/modules/view/friendly/FriendlyChallengeItem.h"
#include "game/modules/view/friendly/FriendlyChallengeList.h"
#include "game/modules/view/friendly/FriendlyMatchItem.h"
#include "game/modules/view/friendly/FriendlyMatchList.h"
#include "game/modules/view/friendly/FriendlyMatchView.h"
#include "game/modules/view/friendly/MyMatchInfoItem.h"
#include "game/modules/view/friendly/ScorePanel.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "pk/MatchFixture.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"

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
        team.teamId = 100;
        team.teamName = "夜灯竞技";
        team.nickName = "老周";
        team.grade = 32;
        team.cap = 18650;
        team.logoId = 9001;
        team.fk = 88;
        gm.playerManager->teamStat->dailyFriendGameCount = 4;
        TeamInfoFace::services.team = [] {
            const auto& t = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, 52000, t.fk, 300, 1000});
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
    void shoot(const std::string& name) {
        Bitmap shot = app->screenshot();
        EXPECT_EQ(shot.width(), 1136);
        if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
            EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string()));
        }
    }
    std::string friends() const {
        return R"({"info": {"logCount": 3, "frdList": [
            {"frdId": 201, "teamId": 201, "frdName": "蓝湾猎鹰", "frdTlName": "海鸥", "grade": 28, "cap": 15200,
             "logoId": 9001, "myScore": 0, "frdScore": 0, "beginPkTime": 0, "online": true},
            {"frdId": 202, "teamId": 202, "frdName": "北岸铁卫", "frdTlName": "铁壁", "grade": 30, "cap": 16900,
             "logoId": 9002, "myScore": 0, "frdScore": 0, "beginPkTime": 0, "online": false},
            {"frdId": 203, "teamId": 203, "frdName": "西山流星", "frdTlName": "流星", "grade": 25, "cap": 12100,
             "logoId": 9003, "myScore": 0, "frdScore": 0, "beginPkTime": )" +
               std::to_string(kNow + 3'725'000) + R"(, "online": false},
            {"frdId": 204, "teamId": 204, "frdName": "东港之星", "frdTlName": "阿星", "grade": 33, "cap": 19100,
             "logoId": 9004, "myScore": 0, "frdScore": 1, "beginPkTime": 0, "online": false},
            {"frdId": 205, "teamId": 205, "frdName": "南城联", "frdTlName": "大南", "grade": 29, "cap": 14800,
             "logoId": 9005, "myScore": 2, "frdScore": 2, "beginPkTime": 0, "online": false},
            {"frdId": 206, "teamId": 206, "frdName": "红土竞技", "frdTlName": "红土", "grade": 31, "cap": 17500,
             "logoId": 9006, "myScore": 3, "frdScore": 1, "beginPkTime": 0, "online": false}]}})";
    }
    std::unique_ptr<App> app;
    std::shared_ptr<FriendlyMatchView> view;
    std::vector<int> steps;
};

TEST_F(FriendlyScreens, OpponentsShowTheirButtonLabelCountDownOrScore) {
    openScreen();
    EXPECT_EQ(view->tab(), 1);
    EXPECT_EQ(view->dailyText(), LanguageBag::getWords(102602, {"4/10"}));
    EXPECT_EQ(view->logText(), LanguageBag::getWords(50000232));
    EXPECT_EQ(view->matchList->myInfo->nameLine(), "Lv.32 老周");
    Core::updateServerTime(kNow);
    answer("FriendService.queryFriendGameInfo", friends());
    EXPECT_EQ(view->logText(), LanguageBag::getWords(102603, {3}));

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
    EXPECT_EQ(shown[0]->firstLine(), "Lv.28 海鸥");
    // The server clock runs on while the test does: it is set again just before the look.
    Core::updateServerTime(kNow);
    wait(0.02);
    EXPECT_THAT(shown[2]->countDown()->shown(), testing::AnyOf("01:02:05", "01:02:04"));
    wait(1.0);
    shoot("610");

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
    EXPECT_EQ(last("PKService.startFriendPK")->params["friendId"].asInt(), 202);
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
    EXPECT_EQ(last("PKService.startFriendPK")->params["friendId"].asInt(), 202);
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
    answer("FriendService.queryFriendGameLogList", R"({"list": [
        {"teamId": 301, "nickName": "海鸥", "logoId": 9001, "myScore": 3, "friendScore": 1, "getFp": 1200,
         "createTime": 1797990000000, "status": 1, "beginPkTime": 0, "online": false},
        {"teamId": 302, "nickName": "铁壁", "logoId": 9002, "myScore": 1, "friendScore": 2, "getFp": 0,
         "createTime": 1797980000000, "status": 1, "beginPkTime": 0, "online": true},
        {"teamId": 303, "nickName": "流星", "logoId": 9003, "myScore": 4, "friendScore": 0, "getFp": 900,
         "createTime": 1797970000000, "status": 2, "beginPkTime": 0, "online": false},
        {"teamId": 304, "nickName": "阿星", "logoId": 9004, "myScore": 0, "friendScore": 0, "getFp": 0,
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
    shoot("610-log");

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
    PKFriendVo lender;
    lender.frId = 777;
    lender.frNm = "蓝湾猎鹰";
    lender.lv = 41;
    lender.cap = 23800;
    lender.lnType = 2;
    lender.lnLv = 6;
    gm.circuitManager->assistFriend = lender;
    manager->addFriend();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), UIType::ASSIST_ADDFRIEND_VIEW);

    auto offer = std::make_shared<PKAddFriendView>();
    offer->open();
    for (int i = 0; i < 200 && !offer->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(offer->isInit);
    app->root().addChild(offer);
    EXPECT_EQ(offer->question(), LanguageBag::getWords(104603, {"蓝湾猎鹰"}));
    EXPECT_EQ(offer->formation(), LanguageBag::getWords(104602) + LanguageBag::getWords(101301) + " Lv.6");
    wait(0.2);
    shoot("166");
    offer->onOk();
    ASSERT_NE(last("FriendService.addFriend"), nullptr);
    EXPECT_EQ(last("FriendService.addFriend")->params["friendId"].asInt(), 777);
    offer->close();  // closing does not wait for the answer
    EXPECT_FALSE(gm.circuitManager->assistFriend.has_value());
    EXPECT_EQ(opened.back(), UIType::PK_RESULT);
    last("FriendService.addFriend")->ok(Value::object());
    EXPECT_EQ(toasts.back(), LanguageBag::getWords(21600044));

    // A lender who is a friend already: straight to the result, nothing asked.
    gm.circuitManager->assistFriend = lender;
    Friend known;
    known.friendId = 777;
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

// A union match shows the server's message and the search for the next opponent instead of the way on.
TEST_F(FriendlyScreens, AUnionResultSearchesTheNextOpponentAndRetriesErrors) {
    auto result = openResult(*app, R"({"gameType": 17, "gameId": 9,
        "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9001, "score": 1},
        "awayTeam": {"teamName": "联盟守卫", "teamLogo": 9002, "score": 2},
        "obj": {"aiFlag": 6, "aiMsg": "公会战第3轮：对手实力强劲，再接再厉！", "reputation": 35}})");
    wait(1.5);
    ASSERT_TRUE(result->unionBlock());
    EXPECT_FALSE(result->unionButton(0));
    ASSERT_TRUE(result->unionButton(1));
    EXPECT_EQ(result->reward1->label(), "个人荣誉");
    EXPECT_EQ(result->reward2->label(), "公会荣誉");
    EXPECT_EQ(result->reward1->shown(), "+35");
    EXPECT_EQ(result->reward2->shown(), "+35");
    ASSERT_TRUE(result->loseBtn());
    EXPECT_TRUE(result->loseBtn()->visible()) << "the advice is still a way on";
    shoot("110-union");

    result->onUnionButton(1);
    EXPECT_EQ(result->searchCounter(), "00");
    EXPECT_FALSE(result->touchable());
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
    EXPECT_TRUE(result->touchable());
    EXPECT_EQ(count("PKService.pkMain"), 1) << "the next match's data";
    result->close();
}

TEST_F(FriendlyScreens, AUnionSearchGivesUpAfterAMinute) {
    PKLinks::get().random = [] { return 0.99; };
    auto result = openResult(*app, R"({"gameType": 17, "homeTeam": {"score": 2}, "awayTeam": {"score": 0},
        "obj": {"aiFlag": 2, "aiMsg": "胜利！", "reputation": 10, "playerId": 1001}})");
    ASSERT_TRUE(result->unionButton(0));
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
    auto result = openResult(*app, R"({"gameType": 18, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9001,
        "score": 3, "dropReward": {"exp": 40, "fp": 900}}, "awayTeam": {"teamName": "塔楼守护者", "teamLogo": 9003,
        "score": 1}})");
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
