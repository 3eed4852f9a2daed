// The career as the veteran plays it against the sandbox: from the world map through a league's stage
// list to the challenge, where a full bench stops the sweep until places are bought for each bench; and the
// where-to-get dialog leading to a league and to the legend hub.
#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/wordCircuit/CircuitItem.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/modules/view/wordCircuit/StageCarousel.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

class CareerJourney : public Journey {
protected:
    bool opened(int id) {
        return advanceUntil(
            [&] {
                auto v = gm().viewManager->getView(id);
                return v && v->openState && v->isInit;
            },
            10);
    }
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
    list->list()->centreOn(0);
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

TEST_F(CareerJourney, TheWhereToGetDialogLeadsToALeagueAndToTheLegendHub) {
    enterGame("veteran");
    auto player = std::make_shared<Player>();
    player->playerId = 1;
    player->name = "林远航";
    player->quality = 5;
    // A stage past the veteran's frontier, and a legend stage he has not reached.
    player->playerProduce = {70, 3002};
    GuidePlayerAlert::show({}, player);
    advance(0.4);
    picture("career-guidePlayer");
    tap("guide_source0");
    ASSERT_TRUE(opened(UIType::CIRCUIT));
    EXPECT_EQ(gm().circuitManager->curNeedShowCircuitId, 60) << "lowered to the frontier";

    GuidePlayerAlert::show({}, player);
    advance(0.4);
    tap("guide_source1");
    ASSERT_TRUE(opened(UIType::LEGEND_VIEW));
    ASSERT_TRUE(advanceUntil([&] { return find("legend_copy1") != nullptr; }, 10));
    picture("career-162");
}

}  // namespace
}  // namespace dugout
