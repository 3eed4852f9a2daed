// Pictures of the competitions' screens on a headless stage, each given the state its server reply would
// give it, written when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "../Contrast.h"
#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/CoreSeams.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/arena/ArenaItem.h"
#include "game/modules/view/arena/ArenaManager.h"
#include "game/modules/view/arena/ArenaView.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/kuafurank/KFRankItem.h"
#include "game/modules/view/kuafurank/KuaFuRanksView.h"
#include "game/modules/view/kuafurank/KuaFuSideViews.h"
#include "game/modules/view/ranking/NewRankingView.h"
#include "game/modules/view/worldboss/WorldBossView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "platform/data/Json.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

Value parsed(const char* text) {
    auto v = json::parse(text);
    EXPECT_TRUE(v.ok()) << text;
    return v.value;
}

class CompetitionScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        auto& g = GameManager::getInstance();
        views = std::make_shared<ViewManager>();
        views->init();
        g.viewManager = views;
        g.playerManager = std::make_shared<PlayerManager>();
        g.arenaManager = std::make_shared<ArenaManager>();
        g.kuaFuRanksManger = std::make_shared<KuaFuRanksManger>();
        g.europeanClubChallengeManager = std::make_shared<EuropeanClubChallengeManager>();
        auto& club = *g.playerManager->team;
        test::veteran::seat(club);
        club.battleNetPoint = 1500;
        CoreSeams::installTeamBar();
        saved = ConfigCofObj::dataHash;
    }
    void TearDown() override {
        views->destroy();
        auto& g = GameManager::getInstance();
        g.viewManager.reset();
        g.playerManager.reset();
        g.arenaManager.reset();
        g.kuaFuRanksManger.reset();
        g.europeanClubChallengeManager.reset();
        g.circuitManager.reset();
        ConfigCofObj::dataHash = saved;
        UiKit::TearDown();
    }
    template <class View>
    View& open(int id, bool closeOther = true) {
        auto view = views->openView(id, closeOther);
        for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
        EXPECT_TRUE(view && view->isInit) << id;
        run(0.5);
        return dynamic_cast<View&>(*view);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app->step(1.0 / 30);
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    // The tower's stamina plate reads the career's figures: the veteran's, as the sandbox gives them at login.
    void seatCareer() {
        auto& g = GameManager::getInstance();
        g.circuitManager = std::make_shared<CircuitManager>();
        g.circuitManager->ports.teamStat = [] { return GameManager::getInstance().playerManager->teamStat.get(); };
        test::veteran::seatWorld(g);
    }
    void setting(int id, const char* text) { ConfigCofObj::dataHash[id] = ConfigData{id, parsed(text)}; }
    // A setting as the server sends it at login: its row of the shipped settings table.
    void shippedSetting(int id) {
        std::ifstream in(std::string(DUGOUT_RESOURCES_DIR) + "/tables/t_config.tsv");
        std::string line;
        while (std::getline(in, line)) {
            const auto tab = line.find('\t');
            if (tab != std::string::npos && line.substr(0, tab) == std::to_string(id)) {
                ConfigCofObj::dataHash[id] = ConfigData{id, parsed(line.substr(tab + 1).c_str())};
                return;
            }
        }
        ADD_FAILURE() << "no setting " << id;
    }

    std::shared_ptr<ViewManager> views;
    std::map<int, ConfigData> saved;
};

TEST_F(CompetitionScreens, TheArenaShowsItsRivalsStandingAndTopList) {
    // The veteran's arena as the sandbox sends it, two of his five rivals since beaten with two of the day's
    // challenges.
    test::veteran::seatWorld(GameManager::getInstance());
    GameManager::getInstance().playerManager->teamStat->challengeTimes = ConfigCofObj::arenaMaxCount() - 2;
    auto& arena = open<ArenaView>(129);
    AthleticsInfo info = AthleticsInfo::getData(test::veteran::answer("AthleticsService.getAthleticsInfo")["info"]);
    ASSERT_EQ(info.rivals.size(), 5u);
    info.rivals[0].result = 1;
    info.rivals[1].result = 1;
    EventDrive::doEvent(ArenaManager::UPDATE_DATA, info);
    run(0.6);
    screen("129");
    ASSERT_EQ(arena.carousel().getDataList().size(), 5u);
    EXPECT_EQ(arena.carousel().getDataByIndex(2)->x(), arena.carousel().centerX()) << "the first rival not beaten";
    // The cards beside the centre card show their names and strengths whole, clear of the card drawn over them.
    auto& centre = dynamic_cast<ArenaItem&>(*arena.carousel().getDataByIndex(2));
    const Rectangle front = centre.bounds(&app->stage());
    for (int i : {1, 3}) {
        auto& card = dynamic_cast<ArenaItem&>(*arena.carousel().getDataByIndex(i));
        EXPECT_LT(card.shownTo() - card.shownFrom(), ArenaItem::WIDTH) << "card " << i << " lies partly under";
        for (TextField* field : {&card.nameText(), &card.capText()}) {
            const Rectangle g = field->textBounds();
            const Point a = field->localToGlobal({g.x, g.y}), b = field->localToGlobal({g.right(), g.bottom()});
            const Rectangle glyphs{a.x, a.y, b.x - a.x, b.y - a.y};
            EXPECT_TRUE(glyphs.intersection(front).empty())
                << "card " << i << "'s \"" << field->text() << "\" runs under the centre card";
        }
    }
    ASSERT_EQ(arena.topRows().size(), info.topTeams.size());
    ASSERT_GE(info.topTeams.size(), 3u);
    EXPECT_EQ(arena.topRows()[0]->rankText().text(), "1.ST") << "numbered by place, not by the server's rank";
    EXPECT_EQ(arena.topRows()[2]->rankText().text(), "3.RD");
    ASSERT_GT(info.rank, 3);
    EXPECT_EQ(arena.rankText().text(), std::to_string(info.rank)) << "a suffix for the first three places only";
    const int points = info.tacticalIntegral;
    EXPECT_EQ(arena.pointsText().text(), std::to_string(points));
    EXPECT_FALSE(views->isOpenView(118));
    // Every rival beaten: the points read 100 lower and the dialog opens over the arena.
    for (auto& r : info.rivals) r.result = 1;
    EventDrive::doEvent(ArenaManager::UPDATE_DATA, info);
    for (int i = 0; i < 120 && !views->isOpenView(118); ++i) app->step(1.0 / 30);
    run(0.6);
    EXPECT_EQ(arena.pointsText().text(), std::to_string(points - 100));
    EXPECT_EQ(arena.carousel().getDataByIndex(0)->x(), arena.carousel().centerX());
    screen("118");
}

TEST_F(CompetitionScreens, TheRankingsShowTheCachedListOfTheirTab) {
    // The strength ranking as the sandbox sends it to the veteran: the world's first ten, out of order.
    const Value reply = test::veteran::answer("WorldRankService.worldRank", R"({"type": 1})");
    int own = 0, shown = 0;
    for (const auto& row : reply["rankList"].elements()) {
        if (row["teamId"].asInt() == test::veteran::kTeamId) own = row["rank"].asInt();
        shown += 1;
    }
    ASSERT_GT(own, 1);
    ASSERT_NE(reply["rankList"][std::size_t{0}]["rank"].asInt(), 1) << "the list comes out of order";
    NewTeamRankInfo::reset(reply, test::veteran::kTeamId, Core::getServerTime());
    auto& ranks = open<NewRankingView>(132);
    run(1);
    screen("132");
    ASSERT_EQ(ranks.list().dataCount(), shown);
    for (int i = 0; i < shown; ++i)
        EXPECT_EQ(std::any_cast<NewRankInfo>(ranks.list().datas()[static_cast<std::size_t>(i)]).rank, i + 1)
            << "sorted by place";
    EXPECT_EQ(ranks.placeText().text(), LanguageBag::getWords(90000059) + std::to_string(own));
    NewTeamRankInfo::capRankInfo.reset();
    NewTeamRankInfo::lastUpdateTime.reset();
}

TEST_F(CompetitionScreens, TheTowerAndItsSkipDialog) {
    seatCareer();
    auto& g = GameManager::getInstance();
    const std::string stamina = std::to_string(g.playerManager->teamStat->power);
    const std::string maxStamina = "/" + std::to_string(g.playerManager->teamStat->maxPower);
    ASSERT_GT(g.playerManager->teamStat->maxPower, 0);
    shippedSetting(47);
    // The veteran's tower as the sandbox answers it: on the first floor, his free refresh of the day unused.
    EuropeanClubChallengeView::teamEuropeClubStat =
        test::veteran::answer("EuropeClubService.getTeamEuropeClubStat")["teamEuropeClubStat"];
    {
        auto& own = open<EuropeanClubChallengeView>(4008);
        screen("4008");
        auto* power = dynamic_cast<TextField*>(own.childByName("stamina_power").get());
        auto* most = dynamic_cast<TextField*>(own.childByName("stamina_max").get());
        ASSERT_TRUE(power && most);
        EXPECT_EQ(power->text(), stamina);
        EXPECT_EQ(most->text(), maxStamina);
        EXPECT_EQ(own.refreshText().text(), "今日刷新机会：1/1次");
        EXPECT_TRUE(own.refreshButton().enabled());
        views->closeView(4008);
    }
    EuropeanClubChallengeView::teamEuropeClubStat =
        parsed(R"({"currentLayer": 2, "highestLayer": 9, "refreshTimes": 2, "buyTimesFlag": 1})");
    auto& tower = open<EuropeanClubChallengeView>(4008);
    EXPECT_EQ(tower.refreshText().text(), "今日刷新机会：0/2次");
    EXPECT_FALSE(tower.refreshButton().enabled()) << "both refreshes used";
    EXPECT_NEAR(tower.gauge().arrow().y(), FloorItem::arrowY(2, 10), 1e-9);
    // On the top floor the arrow and its floor stand clear of the panel and its title, and the whole tower lies
    // between the top bar and the bottom buttons.
    {
        EuropeanClubChallengeView::teamEuropeClubStat =
            parsed(R"({"currentLayer": 10, "highestLayer": 10, "refreshTimes": 0, "buyTimesFlag": 0})");
        views->closeView(4008);
        auto& top = open<EuropeanClubChallengeView>(4008);
        EXPECT_NEAR(top.gauge().arrow().y(), FloorItem::TOP, 1e-9);
        screen("4008-top");
        const Rectangle arrow = top.gauge().arrow().bounds(&app->stage());
        const Rectangle gauge = top.gauge().bounds(&app->stage());
        for (const char* name : {"tower_title", "tower_panel"}) {
            auto other = top.childByName(name);
            ASSERT_TRUE(other) << name;
            const Rectangle r = other->bounds(&app->stage());
            EXPECT_TRUE(arrow.intersection(r).empty()) << name;
            EXPECT_TRUE(gauge.intersection(r).empty()) << name;
        }
        EXPECT_GE(gauge.y, 72) << "below the top bar";
        EXPECT_LE(gauge.bottom(), 540) << "above the home and back buttons";
        EuropeanClubChallengeView::teamEuropeClubStat =
            parsed(R"({"currentLayer": 2, "highestLayer": 9, "refreshTimes": 2, "buyTimesFlag": 1})");
        views->closeView(4008);
        open<EuropeanClubChallengeView>(4008);
    }
    EuropeanClubSkipView::open(2, 9, Callback<int>::unowned([](int) {}));
    auto& skip = open<EuropeanClubSkipView>(4009, false);
    EXPECT_TRUE(skip.coinButton().enabled());
    EXPECT_TRUE(skip.couponButton().enabled());
    skip.choose(EuropeanClubSkipView::COUPONS);
    run(0.3);
    EXPECT_EQ(skip.tipText().text(), "需要点券：20");
    screen("4009");
}

// The number of floors at the tower's top is one figure: a one stands no further from the nought after it
// than a two does ("1 0" read as two numbers).
TEST_F(CompetitionScreens, TheTowersTopNumberStandsTogether) {
    loadAtlas("europeanClub");
    auto gauge = std::make_shared<FloorItem>();
    gauge->setPosition(400, 100);
    app->root().addChild(gauge);
    // The widest run of unlit columns between the first lit column of the top number and the tower.
    auto widestGap = [&](int floors) {
        gauge->setValue(1, floors);
        app->step(1.0 / 30);
        const Bitmap shot = test::stagedPicture(*app);
        const Rectangle r = gauge->topNumber().bounds(&app->stage());
        int gap = 0, run = 0;
        bool lit = false;
        for (int x = static_cast<int>(r.x); x < 400; ++x) {
            bool ink = false;
            for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()) && !ink; ++y) {
                const std::uint32_t p = shot.pixel(x, y);
                ink = ((p >> 16) & 0xFF) > 150 && ((p >> 8) & 0xFF) > 150 && (p & 0xFF) > 150;
            }
            if (ink) {
                if (lit) gap = std::max(gap, run);
                lit = true;
                run = 0;
            } else {
                ++run;
            }
        }
        return gap;
    };
    const int two = widestGap(20);
    EXPECT_LE(widestGap(10), two);
    EXPECT_LE(widestGap(12), two);
    gauge->removeFromParent(true);
}

TEST_F(CompetitionScreens, TheLadderAndItsSideScreens) {
    auto& ladder = *GameManager::getInstance().kuaFuRanksManger;
    ladder.myData = BattleNetIndex::getData(parsed(R"({"team": {"teamId": 10003, "teamName": "夜灯竞技",
            "serverName": "绿茵一区", "rank": 1004, "cap": 209032, "logoId": 9012, "beforeRank": 1010, "point": 25},
        "teamList": [{"teamId": 1, "teamName": "极光竞技", "serverName": "绿茵二区", "rank": 1001, "cap": 52000, "logoId": 9001, "point": 40},
                     {"teamId": 2, "teamName": "沙漠之鹰", "serverName": "绿茵一区", "rank": 1002, "cap": 50100, "logoId": 9002, "point": 35}]})"));
    auto& screen1054 = open<KuaFuRanksView>(1054);
    run(1.2);
    // The gallery pictures the ladder as the played club has it, by taps from its main face.
    EXPECT_EQ(screen1054.band(), 1);
    EXPECT_TRUE(screen1054.claiming());
    EXPECT_EQ(screen1054.rows()[0]->capText().text(), KFRankItem::HIDDEN_CAP) << "the first of a band";
    EXPECT_EQ(screen1054.rows()[0]->background(), "kftitemrank1");
    EXPECT_EQ(screen1054.rows()[2]->background(), "kftmeitem1") << "the player's own";
    EXPECT_FALSE(screen1054.rows()[3]->visible()) << "three entries, three rows";
    // The rules open over the veteran's own page, as the sandbox gives it to him.
    ladder.myData = BattleNetIndex::getData(test::veteran::answer("PKService.enterBattleNetMatch")["result"]);
    views->closeView(1054);
    run(0.2);
    open<KuaFuRanksView>(1054);
    run(1.2);
    open<KuafuRuleView>(1055, false);
    screen("1055");

    // The log, the own-server and the all-server rankings as the sandbox answers the veteran: the clubs of his
    // ladder under the names, servers and strengths that its other lists give them.
    ladder.teamLogLsit.clear();
    const Value fightLog = test::veteran::answer("TeamService.getBattleNetTeamLogs");
    for (const auto& entry : fightLog["result"].elements())
        ladder.teamLogLsit.push_back(BattleNetTeamLog::getData(entry));
    ASSERT_EQ(ladder.teamLogLsit.size(), 3u);
    auto& log = open<KuaFuFightInfoView>(1056);
    log.showLog();
    run(0.4);
    screen("1056");
    EXPECT_EQ(log.rowCount(), 3);
    EXPECT_EQ(log.barCount(), 2);
    // The first empty bar says why the log ends there; with no log at all, why it is empty.
    EXPECT_EQ(test::emptyLines(log), std::vector<std::string>{"没有更多战报了"});
    const auto entries = ladder.teamLogLsit;
    ladder.teamLogLsit.resize(2);
    log.showLog();
    EXPECT_EQ(log.rowCount(), 2);
    EXPECT_EQ(log.barCount(), 3);
    ladder.teamLogLsit.clear();
    log.showLog();
    EXPECT_EQ(log.barCount(), 5);
    EXPECT_EQ(test::emptyLines(log), std::vector<std::string>{"还没有球队向你发起挑战"});
    ladder.teamLogLsit = entries;

    const auto rankList = [](const Value& reply) {
        std::vector<std::shared_ptr<BattleNetTeam>> list;
        for (const auto& entry : reply["result"].elements()) {
            list.push_back(BattleNetTeam::getData(entry));
            list.back()->currentRanks = static_cast<int>(list.size());
        }
        return list;
    };
    auto& local = open<CurrentFuRanksView>(1060);
    const auto own = rankList(test::veteran::answer("TeamService.getBattleNetLocalRank"));
    ASSERT_GT(own.size(), 5u);
    local.listArrived(own);
    run(0.4);
    screen("1060");
    EXPECT_EQ(local.rows()[0]->label().text(), "本服 1") << "whatever its ladder rank";
    EXPECT_EQ(local.pageCount(), static_cast<int>((own.size() + 4) / 5));
    local.showPage(-1);
    EXPECT_EQ(local.page(), 0);
    auto& all = open<KuaFuAllRanksView>(1057);
    const auto everyServer = rankList(test::veteran::answer("TeamService.getBattleNetRank"));
    all.listArrived(everyServer);
    run(0.4);
    screen("1057");
    EXPECT_EQ(all.rows()[0]->label().text(), "超级 1");
    EXPECT_EQ(all.pageCount(), 3) << "twelve clubs";

    // The shop as a played club finds it: a line of fragments and a line of pieces, one good of an unknown
    // kind and an eighth piece beyond the line, neither shown.
    ladder.jifenMarketList.clear();
    // The first footballers of the catalogue, whose portraits the pack draws.
    const char* names[] = {"卢卡·卡特图德", "托马斯·科费奥", "尼科·卡科诺",  "达维德·特诺诺",
                           "保罗·索洛马",   "独孤宰元",      "乔纳斯·斯费利"};
    std::map<int, std::shared_ptr<Player>> catalogue;
    int id = 1;
    for (const char* name : names) {
        auto p = std::make_shared<Player>();
        p->playerId = 1000 + id;
        p->logoId = p->playerId;  // the catalogue's portrait of each
        p->name = name;
        p->quality = 2 + id % 5;
        p->position = id % 4;
        catalogue[p->playerId] = p;
        ladder.jifenMarketList.push_back(BattleNetMarket::getData(
            parsed(fmt::format(R"({{"id": {}, "type": 1, "playerId": {}, "playerName": "{}", "point": {}, "fk": {}}})",
                               id, p->playerId, name, 100 * id, 10 * id)
                       .c_str())));
        ++id;
    }
    GameManager::getInstance().playerManager->playerBaseData = &catalogue;
    const char* pieces[] = {"精英球衣", "精英球裤", "精英手套", "精英球鞋",
                            "职业球衣", "职业球裤", "职业手套", "职业球鞋"};
    for (int i = 0; i < 8; ++i, ++id)
        ladder.jifenMarketList.push_back(BattleNetMarket::getData(parsed(
            fmt::format(
                R"({{"id": {}, "type": 2, "equipmentName": "{}", "equipmentType": {}, "quality": {}, "point": {}, "fk": {}}})",
                id, pieces[i], 1 + i % 4, 4 + i / 4, 800 + 200 * i, 80 + 20 * i)
                .c_str())));
    ladder.jifenMarketList.push_back(BattleNetMarket::getData(parsed(R"({"id": 99, "type": 3, "point": 1})")));
    auto& shop = open<KuaFuJifenMarketView>(1058);
    shop.showGoods();
    run(0.4);
    screen("1058");
    ASSERT_EQ(shop.items().size(), 14u);
    EXPECT_EQ(shop.items()[7]->data().equipmentName, "精英球衣") << "the pieces' line starts under the fragments";
    EXPECT_EQ(shop.items().back()->data().equipmentName, "职业手套") << "seven to a line";
    EXPECT_EQ(shop.pointsText().text(), LanguageBag::getWords(80000026) + "1500");
    shop.close();
    GameManager::getInstance().playerManager->playerBaseData = nullptr;
}

TEST_F(CompetitionScreens, TheWorldBossAndItsPreMatchScreen) {
    auto& boss = open<WorldBossView>(3003);
    EXPECT_FALSE(boss.challengeButton().enabled()) << "until the first state";
    boss.onIntroduction();  // without a state it does nothing
    boss.updateShow(parsed(R"({"data": {
        "rankTeams": [{"rank": 1, "teamName": "星河战队", "goals": 14}, {"rank": 2, "teamName": "夜灯竞技", "goals": 6}],
        "userTeam": {"rank": 2, "teamName": "夜灯竞技", "goals": 6},
        "battleBossState": {"bossCurrBlood": 25000, "bossMaxBlood": 100000, "bossIsDie": false, "bossTeamId": 730001},
        "countDownSeconds": 0, "userCDSeconds": 42, "userBattleChanceNum": 3, "battleEnd": false,
        "realTimeLogs": [{"goalTime": 1798516800000, "teamName": "星河战队", "goals": 2}],
        "battleBossConfig": {"fk4ResetCDTime": 10, "fk4OneBattleChance": 20, "battleBossDesc": "全球精英赛"},
        "bossTeam": {"teamId": 730001, "teamName": "世界首领", "logoId": 9005, "cap": 229935, "currLineup": 2},
        "bossLineupGrade": 5}})"));
    run(0.4);
    screen("3003");
    EXPECT_EQ(boss.challengeButton().text(), "重置(00:42)");
    EXPECT_EQ(boss.bloodText().text(), "25000/100000");
    EXPECT_EQ(boss.goalsText().text(), "我的进球:6");
    EXPECT_EQ(boss.logRows().size(), 1u);
    // The end stops both counts: the button stays as the end leaves it.
    boss.updateShow(parsed(R"({"data": {"countDownSeconds": 5, "userCDSeconds": 30, "battleEnd": true,
        "battleBossState": {"bossCurrBlood": 0, "bossMaxBlood": 0}}})"));
    run(2.2);
    EXPECT_EQ(boss.statusText().text(), WorldBossView::ENDED);
    EXPECT_EQ(boss.challengeButton().text(), "比赛结束");
    EXPECT_FALSE(boss.challengeButton().enabled());
    EXPECT_FALSE(boss.startCounting() || boss.coolDownCounting());
    EXPECT_FALSE(boss.cover().visible()) << "no full health, no cover";

    // The club's own formations at the levels the sandbox gives the veteran.
    auto& gm = GameManager::getInstance();
    gm.lineupManager = std::make_shared<LineUpManager>();
    test::veteran::seatSquad(gm);
    auto& dare = open<WorldBossDareView>(3004, false);
    dare.updateShow(
        parsed(R"({"teamId": 730001, "teamName": "世界首领", "logoId": 9005, "cap": 229935, "currLineup": 2})"), 5);
    run(0.4);
    screen("3004");
    // The club's 4-3-3 at level 1 restrains the boss's 4-4-2 at level 5: (1 - 5) / 2 + 10.5 = 8.5 %, rounded up.
    EXPECT_EQ(dare.bossLine().text(), "229935 -19545");
    // Both sides' buttons in one casing: the boss plays its organise lineup at grade 5.
    EXPECT_EQ(dare.bossLevels()[1]->text(), "Lv5");
    EXPECT_EQ(dare.bossLevels()[0]->text(), "");
    for (int type = 1; type <= 3; ++type)
        EXPECT_EQ(dare.ownLevels()[type - 1]->text(),
                  "Lv" + std::to_string(gm.lineupManager->lineupList.at(type)->grade));
    gm.lineupManager.reset();
}

// Both rankings head their columns where the rows draw them: "服务器" starts where a row's server does and
// "实力" ends where its strength does, in stage coordinates.
TEST_F(CompetitionScreens, TheRankingHeadsStandOverTheirColumns) {
    auto row = BattleNetTeam::getData(
        parsed(R"({"teamName": "斑马军团", "serverName": "绿茵一区", "cap": 61000, "logoId": 9005})"));
    row->rank = 1001;
    row->currentRanks = 1;
    for (int id : {1057, 1060}) {
        auto& ranks = id == 1057 ? static_cast<KuaFuRankPages&>(open<KuaFuAllRanksView>(id))
                                 : static_cast<KuaFuRankPages&>(open<CurrentFuRanksView>(id));
        ranks.listArrived({row});
        run(0.2);
        auto server = std::dynamic_pointer_cast<TextField>(ranks.childByName("ladderRank_serverHead"));
        auto cap = std::dynamic_pointer_cast<TextField>(ranks.childByName("ladderRank_capHead"));
        ASSERT_TRUE(server && cap) << id;
        EXPECT_EQ(server->text(), "服务器") << id;
        EXPECT_EQ(cap->text(), "实力") << id;
        auto& cells = *ranks.rows()[0];
        EXPECT_NEAR(server->localToGlobal({0, 0}).x, cells.serverText().localToGlobal({0, 0}).x, 1) << id;
        EXPECT_NEAR(cap->localToGlobal({cap->width(), 0}).x,
                    cells.capText().localToGlobal({cells.capText().width(), 0}).x, 1)
            << id;
    }
}

// The claim button is a flat one: its label sits on the middle of its face (one pixel from the top, six
// short of the foot), not lifted as a deep button's is.
TEST_F(CompetitionScreens, TheLadderClaimLabelSitsOnItsFace) {
    auto& ladder = *GameManager::getInstance().kuaFuRanksManger;
    ladder.myData =
        BattleNetIndex::getData(parsed(R"({"team": {"rank": 1004, "teamName": "夜灯竞技"}, "teamList": []})"));
    auto& screen1054 = open<KuaFuRanksView>(1054);
    auto& claim = screen1054.claimButton();
    const double h = claim.background()->sliceHeight();
    EXPECT_NEAR(claim.textOffy() + h / 2, 1 + (h - 6) / 2, 1) << "a picture " << h << " high";
}

// The skip refused on a low floor: its toast rises where it crosses none of the panel's words, though the
// tower is a full screen of its own.
TEST_F(CompetitionScreens, TheTowersToastKeepsOffItsPanelsWords) {
    seatCareer();
    shippedSetting(47);
    EuropeanClubChallengeView::teamEuropeClubStat =
        parsed(R"({"currentLayer": 2, "highestLayer": 3, "refreshTimes": 0, "buyTimesFlag": 0})");
    auto& tower = open<EuropeanClubChallengeView>(4008);
    EuropeanClubSkipView::open(2, 3, Callback<int>::unowned([](int) {}));
    std::shared_ptr<UpClew> toast;
    for (const auto& c : game->uiContainer->children())
        if (auto t = std::dynamic_pointer_cast<UpClew>(c)) toast = t;
    ASSERT_NE(toast, nullptr);
    const double start = toast->y();
    // Along its whole rise the toast's band stays off every word of the panel.
    for (int i = 0; i < 8 && toast->parent(); ++i) {
        const Rectangle band = toast->bounds(&app->stage());
        for (const Rectangle& w : tower.labelAreas()) {
            const Point a = tower.localToGlobal({w.x, w.y});
            const Rectangle word{a.x, a.y, w.width, w.height};
            EXPECT_TRUE(band.intersection(word).empty()) << "at " << toast->y() << " from " << start;
        }
        run(0.2);
        if (i == 1) screen("4008-toast");
    }
}

// A place reads on its badge: the figures and suffix stand at the contrast small bold lettering needs
// (4.5 : 1) against the badge round them; white on the gold, silver and bronze badges gave 1.3 to 2.2.
TEST_F(CompetitionScreens, APlaceReadsOnItsBadge) {
    loadAtlas("rankingResource");
    const auto contrast = test::contrastRatio;
    auto icon = std::make_shared<ranking::RankingsIcon>();
    icon->setPosition(300, 200);
    app->root().addChild(icon);
    for (int rank : {1, 2, 3, 4, 12}) {
        icon->setRank(rank);
        app->step(1.0 / 30);
        const Bitmap shot = test::stagedPicture(*app);
        // The badge's face just inside its left end, level with the text's top, where no letter stands.
        const Rectangle r = icon->text().bounds(&app->stage());
        const std::uint32_t face = shot.pixel(static_cast<int>(icon->x() + 14), static_cast<int>(r.y + 6));
        EXPECT_GE(contrast(face & 0xFFFFFF, icon->text().color()), 4.5) << rank;
    }
    icon->removeFromParent(true);
}

}  // namespace
}  // namespace dugout
