// The competitions as the veteran plays them against the sandbox: the arena from the hub, its refill, double
// points and paid reset, a challenge played out and back to fresh standings, and the free reset once every
// rival is beaten; the rankings' three tabs and a club's card; the market-value ranking from the game guide;
// the tower's refresh, bought refresh and skip; the ladder with its refill, refresh, claim, the retry when
// the ranks moved, and its side screens; and the world boss with its live pushes, a quick match and the
// cool-down bought back. Matches are sped up and skipped, as a player in a hurry does.
#include <gtest/gtest.h>

#include <algorithm>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/NewTeamRankInfo.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/arena/ArenaItem.h"
#include "game/modules/view/arena/ArenaManager.h"
#include "game/modules/view/arena/ArenaView.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/kuafurank/KFRankItem.h"
#include "game/modules/view/kuafurank/KuaFuRanksView.h"
#include "game/modules/view/kuafurank/KuaFuSideViews.h"
#include "game/modules/view/pk/PKCenter.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "game/modules/view/priceRank/PriceRankView.h"
#include "game/modules/view/ranking/NewRankingView.h"
#include "game/modules/view/superfight/SuperFightView.h"
#include "game/modules/view/worldboss/WorldBossView.h"
#include "game/net/NetManager.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "net/ServiceManager.h"
#include "platform/data/Json.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "services/TeamService.h"

namespace dugout {
namespace {

// Noon in the servers' time: far from the ladder's settlement hour and from the boss's evening.
constexpr std::int64_t kNoon = 1798516800000;  // 2026-12-29 04:00 UTC

class CompetitionJourney : public Journey {
protected:
    // With the world boss open at noon, the veteran challenges it and plays the quick match; the caller
    // waits for the result.
    void quickMatchTheBoss() {
        sandbox().editState(R"({"worldBossOpen": true, "worldBossStartsIn": null})");
        enterAtNoon();
        gm().viewManager->openView(UIType::WORLD_BOSS_VIEW);
        auto boss = opened<WorldBossView>(UIType::WORLD_BOSS_VIEW);
        ASSERT_TRUE(boss) << whatHappened();
        ASSERT_TRUE(advanceUntil([&] { return boss->hasState() && boss->challengeButton().enabled(); }, 5));
        tap("worldBoss_challenge");
        ASSERT_TRUE(opened(UIType::BOSS_DAREVIEW)) << whatHappened();
        advance(0.6);
        tap("bossDare_go");
    }

    // The message box is up with this text.
    bool boxShows(const std::string& text) {
        return advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
    }
    void enterAtNoon() {
        sandbox().setClock(kNoon);
        enterGame("veteran");
        answerStartPopups();
        ASSERT_TRUE(opened(UIType::MAIN_FACE));
        advance(1.5);
    }
    void editClub(const std::string& patch) {
        sandbox().editState(R"({"clubs": {")" + veteranClub() + "\": " + patch + "}}");
    }
    // Answers the message box on show with its OK button.
    void answerOk() {
        ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5))
            << whatHappened();
        advance(0.4);
        tapOn(Alert::instance()->okButton());
        advance(0.4);
    }
    // From the prologue to the result, skipping the live match.
    void playThroughBySkipping() {
        ASSERT_TRUE(opened(UIType::PK_INFO, 20)) << "the prologue " << whatHappened();
        ASSERT_TRUE(opened(UIType::PK, 20)) << "the live match";
        auto& center = *gm().pkManager->pkCenter;
        if (center.pk_step_time == 40 && find("pk_speed")) tap("pk_speed");
        ASSERT_TRUE(advanceUntil([&] { return find("pk_skip") != nullptr; }, 90)) << "the skip button";
        tap("pk_skip");
        ASSERT_TRUE(opened(UIType::JUMP_PK_VIEW));
        tap("jump_confirm");
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::PK_RESULT); }, 90)) << "the result";
    }
    void leaveResult(PKoverview& result) {
        if (result.won()) {
            ASSERT_TRUE(advanceUntil([&] { return result.finshBtn() && result.finshBtn()->enabled(); }, 8));
            tapOn(*result.finshBtn());
            return;
        }
        ASSERT_TRUE(advanceUntil([&] { return result.loseBtn() && result.loseBtn()->visible(); }, 8));
        tapOn(*result.loseBtn());
        auto advice = opened<PkFailHandlerView>(UIType::PK_FAIL_HANDLER_VIEW);
        ASSERT_TRUE(advice);
        advice->onButton(-1);
    }
    std::shared_ptr<SuperFightView> openHub() {
        tap("competitions");
        auto hub = opened<SuperFightView>(UIType::SUPER_FIGHT_VIEW);
        EXPECT_TRUE(hub);
        advance(1.0);
        return hub;
    }
};

// Journey 1: the arena.
TEST_F(CompetitionJourney, TheArenaIsChallengedRefilledDoubledAndResetAndComesBackFresh) {
    enterAtNoon();
    auto hub = openHub();
    ASSERT_TRUE(hub);
    tap("mode129");
    auto arena = opened<ArenaView>(UIType::ARENA);
    ASSERT_TRUE(arena) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return arena->data().has_value(); }, 10));
    // Both asks leave in one frame; the sandbox may take the second a moment after answering the first.
    EXPECT_TRUE(advanceUntil([&] { return sandbox().sent("AthleticsService.getLastWinStreakTip"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return arena->tipText().visible(); }, 5)) << "the win-streak tip";
    advance(0.8);
    picture("compete-129");
    EXPECT_EQ(arena->carousel().getDataList().size(), 5u);
    EXPECT_EQ(arena->topRows().size(), 10u);
    EXPECT_EQ(arena->rankText().text(), "57");
    EXPECT_EQ(arena->rewardText().text(), std::to_string(ArenaManager::rewardOf(57)) + LanguageBag::getWords(101532));

    // The day's challenges are there without a refill bought.
    const auto arenaMax = std::to_string(ConfigCofObj::arenaMaxCount());
    EXPECT_EQ(arena->timesText().text(), LanguageBag::getWords(101531) + arenaMax + "/" + arenaMax);
    EXPECT_EQ(json::parse(sandbox().state()).value["clubs"][veteranClub()]["stat"]["challengeTimes"].asInt(),
              ConfigCofObj::arenaMaxCount());

    // With today's challenges played, a rival tapped offers the refill rather than a challenge that the
    // server would refuse; the refill's count comes with the statistics push.
    editClub(R"({"stat": {"challengeTimes": 0}})");
    sandbox().push("TeamService.userTeamStatUpdated", R"({"challengeTimes": 0})", "veteran");
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->teamStat->challengeTimes == 0; }, 5));
    EXPECT_EQ(arena->timesText().text(), LanguageBag::getWords(101531) + "0/" + arenaMax);
    const int times = ConfigCofObj::arenaMaxCount();
    const std::string refill =
        LanguageBag::getWords(50000080, {Value(times * ConfigCofObj::arenaBuyCountExpend()), Value(times)});
    tapName("arena_rival" + std::to_string(ArenaView::focusIndex(arena->data()->rivals)));
    ASSERT_TRUE(advanceUntil([&] { return shows(refill); }, 5)) << whatHappened();
    EXPECT_FALSE(sandbox().sent("PKService.startAthletics"));
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->teamStat->challengeTimes == 10; }, 5)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("AthleticsService.resetChallengeTimes"));
    EXPECT_EQ(arena->timesText().text(), LanguageBag::getWords(101531) + "10/10");

    // Double points: the button counts down the server's two hours.
    tap("arena_double");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return !arena->doubleButton().enabled(); }, 5));
    EXPECT_TRUE(sandbox().sent("AthleticsService.startDoubleValues"));
    const std::string first = arena->doubleButton().text();
    EXPECT_EQ(first.substr(0, 3), "01:") << first;
    advance(2.2);
    EXPECT_NE(arena->doubleButton().text(), first) << "it counts down";

    // A paid new set of rivals fetches the state again.
    sandbox().clearReceived();
    tap("arena_reset");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("AthleticsService.getAthleticsInfo"); }, 5));
    EXPECT_TRUE(sandbox().sent("AthleticsService.resetAthletics"));
    advance(1);

    // A challenge of the centred rival: the match, and back to the arena's fresh standings.
    const int centred = ArenaView::focusIndex(arena->data()->rivals);
    const int rivalId = arena->data()->rivals[static_cast<std::size_t>(centred)].teamId;
    const int pointsBefore = arena->data()->tacticalIntegral, rankBefore = arena->data()->rank;
    tapName("arena_rival" + std::to_string(centred));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startAthletics"); }, 5)) << whatHappened();
    EXPECT_EQ(sandbox().received("PKService.startAthletics").back().rps.at("teamId"), std::to_string(rivalId));
    playThroughBySkipping();
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result);
    advance(3);
    const bool won = result->won();
    // The result counts the arena points the match won, under the name the arena gives them.
    EXPECT_EQ(result->reward1->label(), LanguageBag::getWords(101532));
    const int counted = result->reward1->rewardCount();
    EXPECT_EQ(counted, (won ? 30 : 5) * 2) << "double points run since the button was bought above";
    sandbox().clearReceived();
    leaveResult(*result);
    arena = opened<ArenaView>(UIType::ARENA, 20);
    ASSERT_TRUE(arena) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return arena->data().has_value(); }, 10));
    EXPECT_TRUE(sandbox().sent("AthleticsService.getAthleticsInfo")) << "asked afresh";
    EXPECT_EQ(arena->data()->tacticalIntegral - pointsBefore, counted) << "the points counted are the points added";
    EXPECT_EQ(arena->pointsText().text(), std::to_string(pointsBefore + counted));
    if (won) {
        EXPECT_LT(arena->data()->rank, rankBefore) << "a win lifts the rank the arena shows";
        // The tip no longer has the club just beaten on a run of wins.
        ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("AthleticsService.getLastWinStreakTip"); }, 5));
        advance(0.5);
        const auto& beaten = arena->data()->rivals[static_cast<std::size_t>(centred)].teamName;
        EXPECT_TRUE(!arena->tipText().visible() || arena->tipText().text().find(beaten) == std::string::npos)
            << arena->tipText().text();
    }
    auto* card = dynamic_cast<ArenaItem*>(arena->carousel().getDataByIndex(centred));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->winMarkShown(), won) << "the rival wears the result";
    EXPECT_EQ(arena->data()->rivals[static_cast<std::size_t>(centred)].result, won ? 1 : -1);
    advance(0.8);
    picture("compete-129-after");

    // Every rival beaten: the dialog offers a free new set.
    std::string rivals;
    for (const auto& r : arena->data()->rivals)
        rivals += (rivals.empty() ? "" : ",") + std::string(R"({"teamId": )") + std::to_string(r.teamId) +
                  R"(, "result": 1})";
    editClub(R"({"arena": {"rivals": [)" + rivals + "]}}");
    tap("career_back");
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW));
    advance(1);
    tap("mode129");
    ASSERT_TRUE(opened(UIType::ARENAREWARD_VIEW)) << whatHappened();
    arena = opened<ArenaView>(UIType::ARENA);
    ASSERT_TRUE(arena);
    EXPECT_EQ(arena->pointsText().text(), std::to_string(arena->data()->tacticalIntegral - 100));
    advance(0.6);
    picture("compete-118");
    sandbox().clearReceived();
    tap("arenaReward_ok");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("AthleticsService.getAthleticsInfo"); }, 5));
    EXPECT_TRUE(sandbox().sent("AthleticsService.resetAthletics"));
    ASSERT_TRUE(advanceUntil([&] { return arena->data() && !ArenaView::allBeaten(arena->data()->rivals); }, 5));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::ARENAREWARD_VIEW));
}

// Journey 2: the rankings, each list once a day, and a club's card with the way back.
TEST_F(CompetitionJourney, TheRankingsFetchEachListOnceADayAndOpenAClubsCard) {
    NewTeamRankInfo::lastUpdateTime.reset();
    enterAtNoon();
    tap("rankings");
    auto ranks = opened<NewRankingView>(UIType::RANKING);
    ASSERT_TRUE(ranks) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return ranks->list().dataCount() > 0; }, 10));
    advance(1);
    picture("compete-132");
    const auto sent = [&](const char* type) {
        int n = 0;
        for (const auto& r : sandbox().received("WorldRankService.worldRank")) n += r.rps.at("type") == type;
        return n;
    };
    EXPECT_EQ(sent("1"), 1);
    // The club is on every list: its place line names it.
    EXPECT_NE(ranks->placeText().text(), LanguageBag::getWords(90000059) + LanguageBag::getWords(90000060));
    for (const char* tab : {"2", "3"}) {
        tap(std::string("ranking_tab") + tab);
        ASSERT_TRUE(advanceUntil([&] { return sent(tab) == 1; }, 5)) << tab;
        advance(1);
        picture(std::string("compete-132-tab") + tab);
    }
    // The lists are kept: back to the first tab without a request.
    tap("ranking_tab1");
    advance(1);
    EXPECT_EQ(sent("1"), 1);
    EXPECT_EQ(ranks->tabInView(), 1);

    // A row opens the club's card, whose back returns here.
    auto rows = ranks->list().getItemList();
    ASSERT_FALSE(rows.empty());
    tapOn(*rows.front());
    ASSERT_TRUE(opened(UIType::TEAM_INFO)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("TeamService.viewTeam"));
    advance(1);
    picture("compete-133");
    gm().viewManager->getView(UIType::TEAM_INFO)->closeBtnHandler(UIType::RANKING);
    ASSERT_TRUE(opened(UIType::RANKING)) << "back to the rankings";
}

// Journey 3: the market-value ranking from the game guide.
TEST_F(CompetitionJourney, TheGameGuideOpensTheMarketValueRanking) {
    PriceRankView::data.reset();
    enterAtNoon();
    tap("gameGuide");
    ASSERT_TRUE(opened(UIType::GAME_GUID_VIEW));
    advance(0.5);
    DisplayObject* tabs = find("gameGuid.tabs");
    ASSERT_TRUE(tabs);
    const Point fifth = tabs->localToGlobal({120, 86 * 4 + 35});
    tapAt(fifth.x, fifth.y);
    ASSERT_TRUE(advanceUntil([&] { return find("gameGuid.list.entry52.go") != nullptr; }, 5));
    tap("gameGuid.list.entry52.go");
    auto price = opened<PriceRankView>(UIType::PRICE_RANK_VIEW);
    ASSERT_TRUE(price) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return !price->shownCards().empty(); }, 10));
    EXPECT_TRUE(sandbox().sent("TeamService.queryPlayerRank"));
    EXPECT_EQ(price->groupInView(), PriceRankView::GROUP_ST) << "forwards first";
    advance(1);
    picture("compete-157");
    // Every card tells its place, the first two by their titles, and the first two busts stand whole on
    // their cards: a face cut to its eyes is no portrait.
    const auto cards = price->shownCards();
    ASSERT_GE(cards.size(), 3u);
    EXPECT_EQ(cards[0]->placeTitle(), "priceRank_no1");
    EXPECT_EQ(cards[1]->placeTitle(), "priceRank_no2");
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const DisplayObject* mark = cards[i]->placeMark();
        ASSERT_TRUE(mark) << "card " << i;
        EXPECT_TRUE(mark->visible() && mark->bounds(cards[i]).width > 0) << "card " << i << " shows no place";
    }
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(advanceUntil([&] { return cards[i]->portrait().bounds(cards[i]).width > 0; }, 5));
        const Rectangle face = cards[i]->portrait().bounds(cards[i]);
        EXPECT_GE(face.y, 0) << "card " << i;
        EXPECT_LE(face.bottom(), cards[i]->bounds(cards[i]).bottom() + 0.5) << "card " << i;
        EXPECT_GE(face.height, 100) << "card " << i << ": the larger portrait";
    }
    // Risen red, fallen green, unchanged grey.
    for (auto* card : price->shownCards()) {
        const auto& bg = card->background();
        const auto color = card->salaryText().color();
        if (bg.find("Up") != std::string::npos)
            EXPECT_EQ(color, PriceRankItem::UP_COLOR);
        else if (bg.find("Down") != std::string::npos)
            EXPECT_EQ(color, PriceRankItem::DOWN_COLOR);
        else
            EXPECT_EQ(color, PriceRankItem::NORMAL_COLOR);
    }
    tap("priceRank_gkBtn");
    advance(0.5);
    EXPECT_EQ(price->groupInView(), PriceRankView::GROUP_GK);
    picture("compete-157-gk");
    EXPECT_EQ(sandbox().received("TeamService.queryPlayerRank").size(), 1u) << "kept for the run";
}

// Journey 4: the tower's refreshes and skip.
TEST_F(CompetitionJourney, TheTowerRefreshesBuysARefreshAndSkipsFloors) {
    editClub(R"({"tower": {"currentLayer": 3, "highestLayer": 6, "refreshTimes": 0, "buyTimesFlag": 0}})");
    enterAtNoon();
    auto hub = openHub();
    ASSERT_TRUE(hub);
    hub->row()->moveToLast();
    advance(0.6);
    tap("mode4008");
    auto tower = opened<EuropeanClubChallengeView>(UIType::EUROPEAN_CLUB_CHALLENGE_VIEW);
    ASSERT_TRUE(tower) << whatHappened();
    advance(0.6);
    picture("compete-4008");
    EXPECT_EQ(tower->currentText().text(), "当前层数 3");
    EXPECT_EQ(tower->bestText().text(), "最高记录 6");
    EXPECT_EQ(tower->refreshText().text(), "今日刷新机会：1/1次");
    EXPECT_NEAR(tower->gauge().arrow().y(), FloorItem::arrowY(3, 10), 1e-6);

    // The free refresh, then the bought one.
    tap("tower_refresh");
    ASSERT_TRUE(advanceUntil([&] { return tower->currentText().text() == "当前层数 1"; }, 5)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("EuropeClubService.refresh"));
    EXPECT_TRUE(shows("刷新成功！"));
    // On floor 1 there is nothing to refresh; the skip needs its floors.
    tap("tower_refresh");
    advance(0.3);
    EXPECT_TRUE(shows("已经在第一层了，不用刷新！"));
    advance(1.5);

    // The skip by coins to floor 6, after the sweep.
    tap("tower_skip");
    ASSERT_TRUE(opened(UIType::EUROPEAN_CLUB_SKIP_VIEW)) << whatHappened();
    advance(0.5);
    picture("compete-4009");
    // No choice made: the dialog's own line asks for one in red, with no toast of the same words over it.
    auto* skip = view<EuropeanClubSkipView>(UIType::EUROPEAN_CLUB_SKIP_VIEW);
    ASSERT_NE(skip, nullptr);
    tap("towerSkip_ok");
    advance(0.2);
    EXPECT_EQ(skip->tipText().text(), "请选择跳过的类型");
    EXPECT_NE(skip->tipText().color(), 0x1B2F52u) << "the line urges the choice";
    const auto texts = visibleTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("请选择跳过的类型")), 1);
    // Both skips land on floors the tower has (10): the coupon skip on the last, once floor 9 is beaten
    // (best 6): tapped, it says so.
    EXPECT_TRUE(shows("点券跳至（10层）")) << whatHappened();
    EXPECT_TRUE(shows("金钱跳至（6层）"));
    tap("towerSkip_coupons");
    advance(0.2);
    EXPECT_TRUE(shows("打到9层才可以点券跳过")) << whatHappened();
    advance(1.5);
    tap("towerSkip_coins");
    advance(0.2);
    EXPECT_TRUE(shows("需要金钱：20000"));
    const int coins = gm().playerManager->team->fp;
    tap("towerSkip_ok");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EuropeClubService.skipLayer"); }, 15)) << whatHappened();
    EXPECT_EQ(sandbox().received("EuropeClubService.skipLayer").back().rps.at("layer"), "5");
    ASSERT_TRUE(advanceUntil([&] { return tower->currentText().text() == "当前层数 6"; }, 5));
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fp == coins - 20000; }, 3)) << "the quoted coins";
    advance(1);

    // The free refresh is used: the second is bought at the coupons its prompt quotes, and then used.
    const int coupons = gm().playerManager->team->fk;
    tap("tower_refresh");
    ASSERT_TRUE(boxShows("今日刷新机会已用完，是否花50点券购买一次？")) << whatHappened();
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("EuropeClubService.buyTimes"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return tower->refreshText().text() == "今日刷新机会：1/2次"; }, 5));
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fk == coupons - 50; }, 3)) << "the quoted coupons";
    tap("tower_refresh");
    ASSERT_TRUE(advanceUntil([&] { return tower->currentText().text() == "当前层数 1"; }, 5));
    EXPECT_FALSE(tower->refreshButton().enabled()) << "no refresh left today";
}

// Journey 5: the ladder.
TEST_F(CompetitionJourney, TheLadderRefillsRefreshesClaimsRetriesAndShowsItsSideScreens) {
    editClub(R"({"ladderBeforeRank": 5230, "stat": {"battleNetChallengeCount": 0}})");
    enterAtNoon();
    tap("ladder");
    auto ladder = opened<KuaFuRanksView>(UIType::KUAFU_RANKS_VIEW);
    ASSERT_TRUE(ladder) << whatHappened();
    EXPECT_EQ(ladder->band(), 5) << "rank 5210 is a newcomer's";
    advance(1.5);
    // The login's notices run across the top bar for a while: the pictures wait them out.
    ASSERT_TRUE(advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60)) << whatHappened();
    picture("compete-1054");
    EXPECT_TRUE(ladder->claiming());
    int shown = 0;
    for (const auto& row : ladder->rows()) shown += row->visible();
    EXPECT_EQ(shown, 5);

    // The side screens, pictured before the award and the refill move the purse.
    tap("ladder_rules");
    ASSERT_TRUE(opened(UIType::KUAFU_RULE_VIEW));
    advance(0.5);
    picture("compete-1055");
    tap("ladderRules_ok");
    advance(0.5);
    tap("ladder_log");
    auto log = opened<KuaFuFightInfoView>(UIType::KUAFU_FIGHTINFO_VIEW);
    ASSERT_TRUE(log);
    ASSERT_TRUE(advanceUntil([&] { return log->rowCount() == 3; }, 5));
    EXPECT_EQ(log->barCount(), 2);
    advance(0.5);
    picture("compete-1056");
    sandbox().clearReceived();
    tap("ladder_back");
    ASSERT_TRUE(opened(UIType::KUAFU_RANKS_VIEW));
    EXPECT_TRUE(sandbox().sent("PKService.enterBattleNetMatch")) << "the log's back enters anew";
    advance(1);
    tap("ladder_ranks");
    auto local = opened<CurrentFuRanksView>(UIType::CURRENTFU_RANKS_VIEW);
    ASSERT_TRUE(local);
    ASSERT_TRUE(advanceUntil([&] { return !local->list().empty(); }, 5));
    EXPECT_EQ(local->rows().front()->label().text(), "本服 1");
    advance(0.5);
    picture("compete-1060");
    tap("ladderRank_other");
    auto all = opened<KuaFuAllRanksView>(UIType::KUAFU_ALL_RANK_VIEW);
    ASSERT_TRUE(all);
    ASSERT_TRUE(advanceUntil([&] { return all->list().size() == 12; }, 5));
    EXPECT_EQ(all->pageCount(), 3);
    tap("ladderRank_next");
    tap("ladderRank_next");
    EXPECT_EQ(all->page(), 2);
    int onLast = 0;
    for (const auto& row : all->rows()) onLast += row->visible();
    EXPECT_EQ(onLast, 2);
    tap("ladderRank_next");
    EXPECT_EQ(all->page(), 2) << "no page past the last";
    advance(0.5);
    picture("compete-1057");
    tap("ladder_back");
    ASSERT_TRUE(opened(UIType::KUAFU_RANKS_VIEW));
    advance(1);
    tap("ladder_shop");
    auto shop = opened<KuaFuJifenMarketView>(UIType::KUAFU_MARKET_VIEW);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(advanceUntil([&] { return !shop->items().empty(); }, 5));
    advance(0.8);
    picture("compete-1058");
    // A played club's shop: seven fragments on the first line and seven pieces on the second, each good
    // named and with both prices wholly on the screen without a scroll.
    ASSERT_EQ(shop->items().size(), 14u);
    for (std::size_t i = 0; i < shop->items().size(); ++i) {
        const auto shown = shop->items()[i]->data();
        EXPECT_EQ(shown.type, i < 7 ? 1 : 2) << "good " << i;
        if (shown.type == 2) {
            EXPECT_TRUE(shows(shown.equipmentName)) << "a piece is named under its picture";
        }
        for (const std::string price : {"ladderShop_points", "ladderShop_coupons"}) {
            auto* button = named(price + std::to_string(shown.id));
            ASSERT_TRUE(button) << price << shown.id;
            const Rectangle r = button->bounds(&app().stage());
            EXPECT_GE(r.y, 130) << price << shown.id;
            EXPECT_LE(r.bottom(), 640) << price << shown.id << " is cut off";
            EXPECT_LE(r.right(), 1070) << price << shown.id << " stands in the loudspeaker's corner";
        }
    }
    tap("ladder_back");
    ASSERT_TRUE(opened(UIType::KUAFU_RANKS_VIEW));
    advance(1);
    ladder = opened<KuaFuRanksView>(UIType::KUAFU_RANKS_VIEW);
    ASSERT_TRUE(ladder) << whatHappened();
    EXPECT_TRUE(ladder->claiming()) << "the award still waits";

    // The award of the last settlement, once; the button then refreshes.
    tap("ladder_claim");
    answerOk();
    EXPECT_TRUE(sandbox().sent("TeamService.getBattleNetAward"));
    EXPECT_FALSE(ladder->claiming());
    EXPECT_EQ(ladder->claimButton().text(), LanguageBag::getWords(80000022));
    tap("ladder_claim");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.refreshBattleNetMatch"); }, 5));
    advance(1);

    // No challenge left: a row asks for the refill at the day's full count's price, which is what it
    // takes; the statistics push brings the count.
    const int most = ConfigCofObj::getKuafumax_times(), coupons = gm().playerManager->team->fk;
    ASSERT_GT(most, 0);
    const int price = most * ConfigCofObj::getKuafufkPerTime();
    tapName("ladder_row0");
    ASSERT_TRUE(boxShows("跨服天梯赛挑战次数不足,\n是否花费" + std::to_string(price) + "点卷补满")) << whatHappened();
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->teamStat->battleNetChallengeCount == most; }, 5))
        << whatHappened();
    EXPECT_TRUE(sandbox().sent("TeamService.fillBattleNetCount"));
    EXPECT_TRUE(advanceUntil([&] { return gm().playerManager->team->fk == coupons - price; }, 3))
        << "the quoted coupons";
    tap("ladder_refill");
    advance(0.3);
    EXPECT_TRUE(shows(KuaFuRanksView::FULL_ALREADY));

    // The page has grown stale: the ranks moved, the box offers the club now in that place.
    sandbox().advanceClock(11 * 60 * 1000);
    advance(1.5);
    tapName("ladder_row0");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5)) << whatHappened();
    EXPECT_TRUE(shows(KuaFuRanksManger::RANK_MOVED_QUESTION));
    ASSERT_EQ(sandbox().received("PKService.startBattleNetMatch").size(), 1u);
    EXPECT_EQ(sandbox().received("PKService.startBattleNetMatch").back().rps.at("ignore"), "0");
    advance(0.4);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().received("PKService.startBattleNetMatch").size() == 2; }, 5));
    EXPECT_EQ(sandbox().received("PKService.startBattleNetMatch").back().rps.at("ignore"), "1");
    playThroughBySkipping();
    auto result = opened<PKoverview>(UIType::PK_RESULT);
    ASSERT_TRUE(result);
    advance(3);
    sandbox().clearReceived();
    leaveResult(*result);
    ladder = opened<KuaFuRanksView>(UIType::KUAFU_RANKS_VIEW, 20);
    ASSERT_TRUE(ladder) << whatHappened();
    EXPECT_TRUE(sandbox().sent("PKService.enterBattleNetMatch")) << "asked afresh";
    advance(1);

    // The shop again, after the match: a good bought with points, a piece with coupons.
    tap("ladder_shop");
    shop = opened<KuaFuJifenMarketView>(UIType::KUAFU_MARKET_VIEW);
    ASSERT_TRUE(shop) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return !shop->items().empty(); }, 5));
    advance(0.8);
    const auto good = shop->items().front()->data();
    const int points = gm().playerManager->team->battleNetPoint;
    ASSERT_GE(points, good.point);
    tapName("ladderShop_points" + std::to_string(good.id));
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return shows(LanguageBag::getWords(80000027)); }, 5)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->team->battleNetPoint == points - good.point; }, 5));
    EXPECT_EQ(shop->pointsText().text(), LanguageBag::getWords(80000026) + std::to_string(points - good.point));
    // A piece bought with coupons goes to the storage.
    const auto piece = shop->items().back()->data();
    const auto stored = [&] {
        const auto& held = gm().equipManager->userEquipmentList;
        return std::count_if(held.begin(), held.end(),
                             [&](const auto& e) { return e && e->equipmentId == piece.equipmentId; });
    };
    const auto before = stored();
    tapName("ladderShop_coupons" + std::to_string(piece.id));
    answerOk();
    EXPECT_TRUE(advanceUntil([&] { return stored() == before + 1; }, 5)) << whatHappened();
    // The piece flies in, though a ladder match was played before the shop: the result's hold on fly-ins
    // ended with the match. A tap lets it go.
    ASSERT_TRUE(advanceUntil([&] { return gm().flyManager->isUp(); }, 5)) << whatHappened();
    for (int i = 0; i < 8 && gm().flyManager->isUp(); ++i) {
        advance(1);
        if (gm().flyManager->isUp()) tapAt(568, 320);
    }
    ASSERT_TRUE(advanceUntil([&] { return !gm().flyManager->isUp(); }, 5));

    // The goods come late and the player has left the shop meanwhile: the closed shop, its pictures released,
    // builds no rows from them.
    tap("ladder_back");
    ASSERT_TRUE(opened(UIType::KUAFU_RANKS_VIEW)) << whatHappened();
    advance(1);
    sandbox().fail(test::Sandbox::Fault::Late, "TeamService.getBattleNetMarkets", 1, 0, 1500);
    tap("ladder_shop");
    auto left = opened<KuaFuJifenMarketView>(UIType::KUAFU_MARKET_VIEW);
    ASSERT_TRUE(left);
    ASSERT_TRUE(advanceUntil([&] { return NetManager::serviceManager->pendingCount() > 0; }, 5));
    ASSERT_TRUE(left->items().empty()) << "the goods are on their way";
    // Another screen takes the shop's place before they come, as a push or the phone's back key may.
    gm().viewManager->openView(UIType::KUAFU_RANKS_VIEW);
    ASSERT_TRUE(closed(UIType::KUAFU_MARKET_VIEW));
    ASSERT_TRUE(advanceUntil([&] { return NetManager::serviceManager->pendingCount() == 0; }, 10));
    advance(0.5);
    EXPECT_TRUE(left->items().empty()) << "rows built on a closed screen";
}

// Journey 6: the world boss.
TEST_F(CompetitionJourney, TheWorldBossMovesWithItsPushesPlaysAQuickMatchAndSellsTheCoolDown) {
    sandbox().editState(R"({"worldBossOpen": true, "worldBossStartsIn": 3})");
    enterAtNoon();
    auto hub = openHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(advanceUntil([&] { return hub->worldBossOpen(); }, 5));
    hub->row()->moveToLast();
    advance(0.6);
    tap("mode3003");
    auto boss = opened<WorldBossView>(UIType::WORLD_BOSS_VIEW);
    ASSERT_TRUE(boss) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return boss->hasState(); }, 5));
    EXPECT_FALSE(boss->challengeButton().enabled()) << "not started yet";
    EXPECT_EQ(boss->statusText().text(), "比赛开始时间  00:03");
    ASSERT_TRUE(advanceUntil([&] { return boss->challengeButton().enabled(); }, 6)) << "the start count ends";
    EXPECT_EQ(boss->statusText().text(), WorldBossView::STARTED);
    sandbox().editState(R"({"worldBossStartsIn": null})");
    advance(0.5);
    picture("compete-3003");

    // A push moves the health and puts a goal on top of the log.
    sandbox().push("PushService.battleBossUpdateInfo",
                   R"({"ranks": [{"rank": 1, "teamName": "星河战队", "goals": 14}],
                       "bossMsg": {"bossCurrBlood": 60000, "bossMaxBlood": 100000, "bossIsDie": false, "bossTeamId": 730001},
                       "log": {"goalTime": 1798516800000, "teamName": "星河战队", "goals": 2}})");
    ASSERT_TRUE(advanceUntil([&] { return boss->bloodText().text() == "60000/100000"; }, 5));
    ASSERT_FALSE(boss->logRows().empty());
    EXPECT_NE(boss->logRows().front()->text().text().find("星河战队  打进2球"), std::string::npos);
    EXPECT_NEAR(boss->cover().width(), WorldBossView::coverWidth(60000, 100000, 456), 1e-6);

    // The challenge: the pre-match screen, the sweep, the result, and back with the cool-down running.
    tap("worldBoss_challenge");
    ASSERT_TRUE(opened(UIType::BOSS_DAREVIEW)) << whatHappened();
    advance(0.6);
    picture("compete-3004");
    tap("bossDare_go");
    ASSERT_TRUE(opened(UIType::PK_BOSS_WIPE_OUT));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startBattleBossMatch"); }, 15)) << whatHappened();
    auto result = opened<PKoverview>(UIType::PK_RESULT, 20);
    ASSERT_TRUE(result) << whatHappened();
    advance(3);
    picture("compete-3005-result");
    // The quick match's result names both strengths, with no match on screen before it to take them from.
    const auto& pk = GameManager::getInstance().pkManager;
    ASSERT_TRUE(pk && pk->pkResult);
    EXPECT_GT(pk->pkResult->homeTeam.teamCap, 0);
    EXPECT_GT(pk->pkResult->awayTeam.teamCap, 0);
    // The loudspeaker shows over the result, which opened over the sweep, not dimmed beneath it.
    auto* game = Game::instance();
    ASSERT_TRUE(game && game->speakerBtn && game->speakerBtn->visible());
    EXPECT_GT(game->viewContainer->childIndex(game->speakerBtn.get()), game->viewContainer->childIndex(result.get()));
    sandbox().clearReceived();
    leaveResult(*result);
    boss = opened<WorldBossView>(UIType::WORLD_BOSS_VIEW, 20);
    ASSERT_TRUE(boss) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return boss->hasState(); }, 5));
    EXPECT_TRUE(sandbox().sent("BattleBossService.enterBattleBoss")) << "asked afresh";
    EXPECT_TRUE(boss->coolDownCounting());
    EXPECT_EQ(boss->challengeButton().text().substr(0, 6), "重置") << boss->challengeButton().text();

    // The cool-down bought back.
    tap("worldBoss_challenge");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamService.resetBattleBossCDSeconds"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return boss->challengeButton().text() == WorldBossView::CHALLENGE; }, 5));
    EXPECT_FALSE(boss->coolDownCounting());
}

// The boss's quick match played while the result of an earlier one is still open (the player went straight to
// the sweep over it): its own result comes over the sweep, which takes every touch, with a way on.
TEST_F(CompetitionJourney, TheBossSweepOverAResultStillOpenShowsItsOwnResultOnTop) {
    quickMatchTheBoss();
    if (HasFatalFailure()) return;
    auto first = opened<PKoverview>(UIType::PK_RESULT, 20);
    ASSERT_TRUE(first) << whatHappened();
    advance(3);
    NetManager::teamService->resetBattleBossCDSeconds();
    ASSERT_TRUE(advanceUntil([&] { return NetManager::serviceManager->pendingCount() == 0; }, 5));

    sandbox().clearReceived();
    gm().viewManager->closeView(UIType::PK_BOSS_WIPE_OUT);
    gm().viewManager->openView(UIType::PK_BOSS_WIPE_OUT, false);
    ASSERT_TRUE(opened(UIType::PK_BOSS_WIPE_OUT));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startBattleBossMatch"); }, 15)) << whatHappened();
    std::shared_ptr<PKoverview> second;
    ASSERT_TRUE(advanceUntil(
        [&] {
            second = opened<PKoverview>(UIType::PK_RESULT, 0);
            return second && second != first;
        },
        20))
        << "the earlier result stays in place of this one: " << whatHappened();
    advance(3);
    const auto& layer = Game::instance()->viewContainer->children();
    auto at = [&](const DisplayObject* v) {
        return std::find_if(layer.begin(), layer.end(), [&](const auto& c) { return c.get() == v; }) - layer.begin();
    };
    auto sweep = gm().viewManager->getView(UIType::PK_BOSS_WIPE_OUT);
    if (sweep) {
        EXPECT_GT(at(second.get()), at(sweep.get())) << "the result lies beneath the sweep";
    }
    Button* onward = nullptr;
    ASSERT_TRUE(advanceUntil(
        [&] {
            onward = second->won() ? second->finshBtn().get() : second->loseBtn().get();
            return onward && onward->visible();
        },
        8));
    const Rectangle r = onward->bounds(&app().stage());
    bool reached = false;
    for (DisplayObject* o = app().stage().hitTest({r.x + r.width / 2, r.y + r.height / 2}); o; o = o->rawParent())
        reached = reached || o == onward;
    EXPECT_TRUE(reached) << "the result's button is covered: " << whatHappened();
}

TEST_F(CompetitionJourney, TheBossResultsEndButtonDraggedOffStaysWholeAndEndsTheMatchWhenTapped) {
    quickMatchTheBoss();
    if (HasFatalFailure()) return;
    auto result = opened<PKoverview>(UIType::PK_RESULT, 20);
    ASSERT_TRUE(result) << whatHappened();
    ASSERT_TRUE(result->won()) << "the sandbox's boss is beaten on a quick match";
    Button& end = *result->finshBtn();
    ASSERT_TRUE(advanceUntil([&] { return end.visible() && end.enabled() && settle(); }, 8)) << whatHappened();
    EXPECT_TRUE(shows("结束"));

    // The finger comes down on the button and slides off to its right before it lets go.
    const Rectangle before = end.bounds(&app().stage());
    const double x = before.x + before.width / 2, y = before.y + before.height / 2;
    const double off = before.right() + Button::kDragOutMargin + 10;
    app().injectTouch(TouchPhase::Began, x, y);
    advance(kFrame);
    for (int i = 1; i <= 4; ++i) {
        app().injectTouch(TouchPhase::Moved, x + (off - x) * i / 4, y);
        advance(kFrame);
    }
    app().injectTouch(TouchPhase::Ended, off, y);
    advance(0.5);
    ASSERT_TRUE(opened(UIType::PK_RESULT, 0)) << "a touch let go off the button ends nothing";
    const Rectangle after = end.bounds(&app().stage());
    EXPECT_DOUBLE_EQ(after.width, before.width) << "the button shrank back to its art";
    EXPECT_DOUBLE_EQ(end.skin()->bounds(&app().stage()).width, before.width);
    tapAt(x, y);
    EXPECT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::PK_RESULT); }, 5))
        << "the button no longer takes a touch at its middle: " << whatHappened();
}

}  // namespace
}  // namespace dugout
