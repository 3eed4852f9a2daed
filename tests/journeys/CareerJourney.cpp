// The career as the veteran plays it against the sandbox: from the world map through a league's stage
// list to the challenge, where a full bench stops the sweep until places are bought for each bench; and the
// where-to-get dialog of a combination's member leading to each kind of source; the legend copies and the
// all-star circuits with their locks, day windows and daily limits.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/legend/LegendFBListView.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/CircuitItem.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/NBList.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

class CareerJourney : public Journey {
protected:
};

TEST_F(CareerJourney, AFullBenchStopsTheSweepUntilPlacesAreBoughtThenTheSweepRuns) {
    // The veteran's bench is made smaller than his squad.
    Value state = json::parse(sandbox().state()).value;
    const auto club = std::to_string(state["accounts"]["veteran"]["teams"][std::size_t{0}].asInt64());
    sandbox().editState(R"({"clubs": {")" + club + R"(": {"team": {"substituteCount": 20}}}})");
    enterGame("veteran");
    auto& players = *gm().playerManager;
    // The veteran holds more cards than his bench has places.
    ASSERT_LT(players.getNullSubstituteArr()[0], 5);
    gm().viewManager->openView(UIType::NEW_WORD_CIRCUIT);
    ASSERT_TRUE(opened(UIType::NEW_WORD_CIRCUIT));
    advance(0.8);
    picture("career-702");
    // The frontier is stage 60, in league 4.
    tap("map_circuit4");
    ASSERT_TRUE(opened(UIType::CIRCUIT));
    ASSERT_TRUE(advanceUntil([&] { return find("circuit_stage59") != nullptr; }, 10));
    auto list = std::dynamic_pointer_cast<CircuitView>(gm().viewManager->getView(UIType::CIRCUIT));
    ASSERT_TRUE(list && list->centredItem());
    EXPECT_EQ(list->centredItem()->data->circuitId, 60);
    picture("career-103");

    // Stage 59 was won with three stars: brought to the centre, the challenge offers its sweep.
    list->list()->setCurShowIdex(0);
    advance(0.2);
    tap("circuit_stage59");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    tap("dare_sweep");
    ASSERT_TRUE(opened(UIType::SUBPOSTIONTIPSVIEW));
    EXPECT_FALSE(sandbox().sent("PKService.sdCircuit"));
    // The players' bench is the fuller: its places are bought first, then the babies' if theirs is short.
    // A tap while a reply is awaited meets the wait overlay, so the sweep is tapped again until it goes.
    for (int round = 0; round < 6 && !sandbox().sent("PKService.sdCircuit"); ++round) {
        if (gm().viewManager->isOpenView(UIType::SUBPOSTIONTIPSVIEW)) {
            const auto free = players.getNullSubstituteArr();
            EXPECT_EQ(SubPostionTipsView::isBabyTip, free[0] >= 5);
            const int before = players.team->substituteCount + players.team->babyMaxCount;
            tap("benchFull_buy");
            ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
            advance(0.4);
            tapOn(Alert::instance()->okButton());
            ASSERT_TRUE(
                advanceUntil([&] { return players.team->substituteCount + players.team->babyMaxCount > before; }, 10))
                << "no places came";
            EXPECT_TRUE(gm().viewManager->isOpenView(UIType::DAREVIEW));
        }
        advance(1);
        tap("dare_sweep");
        advanceUntil(
            [&] {
                return sandbox().sent("PKService.sdCircuit") ||
                       gm().viewManager->isOpenView(UIType::SUBPOSTIONTIPSVIEW);
            },
            3);
    }
    EXPECT_GE(players.getNullSubstituteArr()[0], 5);
    EXPECT_GE(players.getNullSubstituteArr()[1], 5);
    ASSERT_TRUE(sandbox().sent("PKService.sdCircuit"));
    ASSERT_TRUE(opened(UIType::PK_WIPE_OUT)) << "the sweep's result screen";
    ASSERT_TRUE(gm().pkManager->curCircuit);
    EXPECT_EQ(gm().pkManager->curCircuit->circuitId, 59);
}

TEST_F(CareerJourney, TheWhereToGetDialogLeadsToEachKindOfSource) {
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return find("combinations") != nullptr; }, 10));
    advance(2);  // the face's panels slide in
    tap("combinations");
    ASSERT_TRUE(opened(UIType::LINEUP_GRROP));
    advance(0.5);
    // A footballer of the catalogue, portrait and all, with a source of every kind: a league stage past the
    // veteran's frontier, a legend stage he has reached and one he has not.
    ASSERT_NE(PlayerCofObj::get(1001), nullptr);
    auto player = std::make_shared<Player>(*PlayerCofObj::get(1001));
    player->playerProduce = {70, 1001, 3002};
    ASSERT_TRUE(gm().legendManager->isCanopenFb(1001));
    ASSERT_FALSE(gm().legendManager->isCanopenFb(3002));
    auto* dialog = GuidePlayerAlert::instance();
    // Cancel only closes.
    GuidePlayerAlert::show({}, player);
    dialog = GuidePlayerAlert::instance();
    ASSERT_TRUE(dialog && dialog->openStaus);
    advance(0.4);
    tapOn(*dialog->cancelButton());
    EXPECT_FALSE(dialog->openStaus);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::LINEUP_GRROP));
    struct Source {
        const char* button;
        int screen;
    } const sources[] = {{"guide_source0", UIType::CIRCUIT},
                         {"guide_source1", UIType::ECTYPE},
                         {"guide_source2", UIType::LEGEND_VIEW},
                         {"guide_ok", UIType::TRANSFER_VIEW}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.button);
        if (!gm().viewManager->isOpenView(UIType::LINEUP_GRROP)) {
            gm().viewManager->openView(UIType::LINEUP_GRROP);
            ASSERT_TRUE(opened(UIType::LINEUP_GRROP));
            advance(0.5);
        }
        GuidePlayerAlert::show({}, player);
        ASSERT_TRUE(dialog->openStaus);
        advance(0.4);
        // The footballer on the kit's card, his sources beside it.
        ASSERT_TRUE(dialog->playerPanel && dialog->playerPanel->teamPlayer());
        EXPECT_EQ(dialog->playerPanel->teamPlayer()->playerId, player->playerId);
        EXPECT_EQ(dialog->btnList().size(), 3u);
        if (source.screen == UIType::CIRCUIT) picture("career-guidePlayer");
        tap(source.button);
        ASSERT_TRUE(opened(source.screen));
        EXPECT_FALSE(dialog->openStaus);
        if (source.screen == UIType::CIRCUIT) {
            EXPECT_EQ(gm().circuitManager->curNeedShowCircuitId, 60) << "lowered to the frontier";
        }
    }
    // The market opens on its player copies.
    EXPECT_EQ(GuideSourceAlert::marketPanel, 1);
}

TEST_F(CareerJourney, LegendCopiesAndAllStarCircuitsKeepTheirLocksWindowsAndDailyLimits) {
    // Noon, inside the all-star circuits' day window (10:00 to 22:00), with the world boss resting (so the
    // row of modes is not scrolled to its tile). The veteran has played legend stage 1002 and all-star
    // stage 901 as often as a day allows.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    sandbox().setClock(sandbox().clock() / kDay * kDay + 12 * 3600 * 1000);
    Value state = json::parse(sandbox().state()).value;
    const auto club = std::to_string(state["accounts"]["veteran"]["teams"][std::size_t{0}].asInt64());
    // The day's fights of a stage are the sandbox's count for the day of its clock.
    const auto today = std::to_string(sandbox().clock() / kDay);
    sandbox().editState(R"({"worldBossOpen": false, "clubs": {")" + club + R"(": {"circuits": [
        {"circuitId": 1002, "npcLeagueType": 1, "star": 2, "pkCount": 3, "pkTotalCount": 6, "allStarTimes": 0},
        {"circuitId": 901, "star": 3, "pkCount": 0, "pkTotalCount": 2, "allStarTimes": 2}],
        "stageFights": {"1002": {"day": )" +
                        today + R"(, "count": 3}, "901": {"day": )" + today + R"(, "count": 2}}}}})");
    enterGame("veteran");
    answerStartPopups();
    ASSERT_TRUE(advanceUntil([&] { return find("competitions") != nullptr; }, 10));
    advance(2);
    tap("competitions");
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW));
    advance(1.5);

    // The legend hub: the copy not yet reached is locked and opens nothing; the first opens its stages.
    tap("mode162");
    ASSERT_TRUE(opened(UIType::LEGEND_VIEW));
    ASSERT_TRUE(advanceUntil([&] { return find("legend_copy2") != nullptr; }, 10));
    advance(0.5);
    tap("legend_copy2");
    advance(0.5);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::ECTYPE)) << "a locked copy opened";
    tap("legend_copy1");
    ASSERT_TRUE(opened(UIType::ECTYPE));
    auto stages = std::dynamic_pointer_cast<LegendFBListView>(gm().viewManager->getView(UIType::ECTYPE));
    ASSERT_TRUE(stages);
    ASSERT_TRUE(advanceUntil([&] { return stages->currentIndex() >= 0; }, 10));
    // Stage 2 has had its three fights today: none left and no start.
    ASSERT_GE(stages->stages().size(), 2u);
    stages->showIndex(1);
    EXPECT_EQ(stages->stages()[1]->circuitId, 1002);
    EXPECT_NE(stages->fightsText()->text().find("0/3"), std::string::npos) << stages->fightsText()->text();
    EXPECT_FALSE(stages->startButton()->enabled());
    picture("career-123");
    // The frontier, the copy's last stage, can be played.
    ASSERT_EQ(stages->stages().back()->circuitId, gm().playerManager->teamStat->circuitFBSchedule);
    stages->showIndex(static_cast<int>(stages->stages().size()) - 1);
    EXPECT_TRUE(stages->startButton()->enabled());
    tap("legend_start");
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    EXPECT_EQ(gm().circuitManager->pkfriendBackViewID, UIType::ECTYPE);

    // The all-star hub: at noon every circuit's window is open; the circuit of stage 901 opens its stages.
    gm().viewManager->openView(UIType::SUPER_FIGHT_VIEW);
    ASSERT_TRUE(opened(UIType::SUPER_FIGHT_VIEW));
    advance(1.5);
    tap("mode1041");
    ASSERT_TRUE(opened(UIType::GAME_STAR_MAIN));
    int type = 0;
    for (const auto& [t, list] : gm().gameStarManager->startAllStarFB) {
        for (const auto& stage : list) {
            if (stage->circuitId == 901) type = t;
        }
    }
    ASSERT_GT(type, 0);
    const std::string card = "gamestar_card" + std::to_string(type);
    ASSERT_TRUE(advanceUntil([&] { return find(card) != nullptr; }, 10));
    advance(1.2);
    picture("career-1041");
    tap(card);
    ASSERT_TRUE(opened(UIType::GAME_STAR_CIRCUIT));
    ASSERT_TRUE(advanceUntil([&] { return find("gamestar_stage0") != nullptr; }, 10));
    advance(0.5);
    const auto& list = gm().gameStarManager->startAllStarFB.at(type);
    std::size_t played = 0;
    while (played < list.size() && list[played]->circuitId != 901) ++played;
    ASSERT_LT(played, list.size());
    // The stage played twice today is refused with its toast; another goes on to the challenge.
    tap("gamestar_stage" + std::to_string(played));
    EXPECT_TRUE(advanceUntil([&] { return shows(LanguageBag::getWords(50010108)); }, 3));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::DAREVIEW));
    picture("career-1042");
    tap("gamestar_stage" + std::to_string(played == 0 ? 1 : 0));
    ASSERT_TRUE(opened(UIType::DAREVIEW));
    EXPECT_EQ(gm().circuitManager->pkfriendBackViewID, UIType::GAME_STAR_CIRCUIT);
}

}  // namespace
}  // namespace dugout
