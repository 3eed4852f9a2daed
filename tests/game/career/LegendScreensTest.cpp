// The legend hub and a copy's stage list, the all-star hub and a group's stages, and the where-to-get
// dialog leading to each kind of source. Each writes <view id>.png when pictures are asked for.
#include <gtest/gtest.h>

#include <ctime>

#include "VeteranWorld.h"
#include "career/CareerFixture.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/gamestar/GameStarCircuitView.h"
#include "game/modules/view/gamestar/GameStarMainView.h"
#include "game/modules/view/legend/LegendBaseItem.h"
#include "game/modules/view/legend/LegendFBListView.h"
#include "game/modules/view/legend/LegendView.h"
#include "game/modules/view/lineup/combination/LineGrropView.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/FragmentPanel.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "platform/display/Image.h"

namespace dugout {
namespace {

using test::CareerScreens;

Value record(int id, int star, int pkCount = 0) {
    return Value::object({{"circuitId", id}, {"star", star}, {"pkCount", pkCount}, {"pkTotalCount", 4}});
}

// Copy 1 fully starred (18 of 18), copy 2 at its fourth stage with 9 stars, copy 3 locked.
Value legendRecords() {
    Value list = Value::array();
    for (int k = 1; k <= 6; ++k) list.push(record(1000 + k, 3));
    list.push(record(2001, 3, 3));
    list.push(record(2002, 3));
    list.push(record(2003, 3));
    return Value::object({{"list", list}});
}

TEST_F(CareerScreens, TheLegendHubCountsCrownsAndEntersAnOpenCopyAtItsFrontier) {
    stat().circuitFBSchedule = 2004;
    // Copy 2 wins the legend player 32: the list is named after him, with the red card's word after the name.
    auto legend = std::make_shared<Player>();
    legend->playerId = 32;
    legend->name = "雷霆";
    PlayerCofObj::dataHash[legend->playerId] = legend;
    GameManager::getInstance().playerManager->playerBaseData = &PlayerCofObj::dataHash;
    Value winners = Value::array();
    winners.push(Value::object({{"id", 1003}, {"value", R"({"32":2001})"}}));
    ConfigCofObj::recevie(winners);
    auto hub = openScreen<LegendView>(UIType::LEGEND_VIEW);
    ASSERT_TRUE(hub);
    ASSERT_TRUE(answer("CircuitService.queryCircuitFBListByStart", legendRecords()));
    ASSERT_EQ(hub->cards().size(), 3u);
    auto& full = *hub->cards()[0];
    auto& half = *hub->cards()[1];
    auto& locked = *hub->cards()[2];
    EXPECT_TRUE(full.isHasReward);
    EXPECT_EQ(full.badge(), "legendhsicon");
    EXPECT_EQ(half.starText()->text(), "9/18");
    EXPECT_EQ(half.badge(), "") << "8 stars or more, but not every stage played";
    EXPECT_TRUE(locked.isLocked());
    EXPECT_EQ(hub->totalText(1)->text(), "1");
    EXPECT_EQ(hub->totalText(2)->text(), "0");
    EXPECT_EQ(hub->totalText(3)->text(), "27/54");
    // The gallery pictures the legends as the played club has them, by taps from its main face.

    tapOn(locked);
    EXPECT_FALSE(views().isOpenView(UIType::ECTYPE));
    tapOn(full);
    EXPECT_EQ(sentCount("CircuitService.queryFullStarAward"), 1);
    tapOn(half);
    auto list = waitFor<LegendFBListView>(UIType::ECTYPE);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentIndex(), 3);
    EXPECT_TRUE(list->slotsShown());
    EXPECT_EQ(list->starsShown(), 0);
    EXPECT_TRUE(list->startButton()->enabled());
    EXPECT_EQ(list->progressText()->text(), "3/6");
    EXPECT_EQ(list->nameText()->text(), "雷霆" + LanguageBag::getWords(106001));
    EXPECT_EQ(list->totalText(2)->text(), "1") << "this header counts copy 2 at the first crown";
    // The gallery pictures the copy's stages as the played club has them, by taps from its main face.

    // The first stage's fights are used up for the day: its start button is off.
    list->showIndex(0);
    EXPECT_EQ(list->starsShown(), 3);
    EXPECT_EQ(list->fightsText()->text(), LanguageBag::getWords(80000048) + "0/3");
    EXPECT_FALSE(list->startButton()->enabled());
    list->showIndex(9);
    EXPECT_EQ(list->currentIndex(), 5) << "an index past the last stage is the last";
    EXPECT_FALSE(list->slotsShown());
    EXPECT_FALSE(list->startButton()->enabled());
    list->showIndex(3);
    tapOn(*list->startButton());
    auto dare = waitFor<DareView>(UIType::DAREVIEW);
    ASSERT_TRUE(dare);
    EXPECT_EQ(dare->stage()->circuitId, 2004);
    EXPECT_EQ(career().pkfriendBackViewID, UIType::ECTYPE);
    ConfigCofObj::dataHash.erase(1003);
    PlayerCofObj::dataHash.erase(32);
}

TEST_F(CareerScreens, TheAllStarHubCountsDownEachWindowAndAGroupRefusesAStagePlayedTwice) {
    std::tm day{};
    day.tm_year = 2026 - 1900;
    day.tm_mon = 11;
    day.tm_mday = 28;
    day.tm_hour = 9;
    day.tm_isdst = -1;
    const std::int64_t nine = static_cast<std::int64_t>(std::mktime(&day)) * 1000;
    auto& stars = *GameManager::getInstance().gameStarManager;
    stars.ports.serverTime = [nine] { return nine; };
    stars.ports.career = [] { return GameManager::getInstance().circuitManager.get(); };
    // The groups' names and the lines their cards show, as the sandbox sends them at login; the windows are the
    // fixture's own, for the countdowns.
    const Value sent = test::veteran::answer("ActivityService.queryActivityConfigs")["list"];
    auto config = [&sent](int code, const char* start, const char* end) {
        ActivityConfig c;
        c.openActivity = code;
        c.activating = true;
        for (const auto& row : sent.elements()) {
            if (row["openActivity"].asInt() != code) continue;
            c.name = row["name"].asString();
            c.description = row["description"].asString();
            c.dropDescription = row["dropDescription"].asString();
        }
        EXPECT_FALSE(c.name.empty()) << "the sandbox's group " << code;
        c.startTime = start;
        c.endTime = end;
        return c;
    };
    ActivityConfigCofObj::receiveLogin(
        {config(4, "0 0 10 * * ?", "0 0 12 * * ?"), config(5, "0 0 8 * * ?", "0 0 20 * * ?")});
    stars.initBaseCircuitData();
    auto hub = openScreen<GameStarMainView>(UIType::GAME_STAR_MAIN);
    ASSERT_TRUE(hub);
    ASSERT_EQ(hub->cards().size(), 2u);
    const auto& closed = hub->cards().at(4);
    const auto& open = hub->cards().at(5);
    EXPECT_FALSE(closed.open);
    EXPECT_EQ(closed.countdown->text(), "01:00:00");
    EXPECT_EQ(closed.title->text(), LanguageBag::getWords(50000638));
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.countdown->text(), "11:00:00");
    // Each card names what its group's stages drop, as the stages do, whole on its line.
    for (const auto* card : {&closed, &open}) {
        auto* drops = dynamic_cast<TextField*>(card->button->childByName("gamestar_drops").get());
        ASSERT_NE(drops, nullptr);
        EXPECT_EQ(drops->text(), "掉落：金币、经验、球员卡");
        EXPECT_LE(drops->textWidth() * drops->scaleX(), drops->width() + 0.5) << "the drops cut at the card's edge";
    }
    // At places 0 and 1, 300 px apart, in the row the player drags sideways; the two fit the window, so the
    // pair stands in the middle of the row's span (40 to the stage's right edge), not against its left end.
    const auto first = closed.button->bounds(hub.get()), second = open.button->bounds(hub.get());
    EXPECT_DOUBLE_EQ(second.x - first.x, 300);
    EXPECT_DOUBLE_EQ((first.x + second.x + second.width) / 2, (40 + 1136) / 2.0);
    ASSERT_NE(hub->row(), nullptr);
    EXPECT_EQ(closed.button->rawParent(), &hub->row()->content());
    EXPECT_EQ(open.button->rawParent(), &hub->row()->content());
    shot("1041");

    tapOn(*closed.button);
    EXPECT_FALSE(views().isOpenView(UIType::GAME_STAR_CIRCUIT));
    tapOn(*open.button);
    auto group = waitFor<GameStarCircuitView>(UIType::GAME_STAR_CIRCUIT);
    ASSERT_TRUE(group);
    Value played = Value::object({{"circuitId", 904}, {"star", 3}, {"allStarTimes", 2}});
    ASSERT_TRUE(answer("CircuitService.queryAllStarData", Value::object({{"list", Value::array({played})}})));
    ASSERT_EQ(group->cards().size(), 2u);
    // Two cards 300 apart, standing in the middle of the stage.
    EXPECT_DOUBLE_EQ(group->cards()[1]->x() - group->cards()[0]->x(), 300);
    EXPECT_DOUBLE_EQ((group->cards()[0]->x() + group->cards()[1]->x() + 260) / 2, 1136 / 2.0);
    // The header wears the group's own mark, the one its hub card and stage cards carry.
    const auto* mark = dynamic_cast<const Image*>(group->childByName("gamestar_icon").get());
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->texture(), UiFactory::texture("allstarIcon"));
    EXPECT_NE(mark->texture(), nullptr);
    EXPECT_EQ(group->playsText(0)->text(), LanguageBag::getWords(50000651) + "2/2");
    EXPECT_EQ(group->playsText(1)->text(), LanguageBag::getWords(50000651) + "0/2");
    shot("1042");
    tapOn(*group->cards()[0]);
    EXPECT_TRUE(toasted(LanguageBag::getWords(50010108)));
    EXPECT_FALSE(views().isOpenView(UIType::DAREVIEW));
    tapOn(*group->cards()[1]);
    auto dare = waitFor<DareView>(UIType::DAREVIEW);
    ASSERT_TRUE(dare);
    EXPECT_EQ(dare->stage()->circuitId, 905);
    EXPECT_EQ(career().pkfriendBackViewID, UIType::GAME_STAR_CIRCUIT);
    ActivityConfigCofObj::receiveLogin({});
}

TEST_F(CareerScreens, TheWhereToGetDialogLeadsToEachKindOfSource) {
    stat().circuitFBSchedule = 2004;
    auto player = std::make_shared<Player>();
    player->playerId = 31;
    player->name = "林远航";
    player->quality = 5;
    player->logoId = 1001;
    // A stage the table lacks, a league stage past the frontier, a legend stage reached, one not reached.
    player->playerProduce = {999, 30, 2003, 3002};
    player->chipProduce = {1002};
    PlayerCofObj::dataHash[player->playerId] = player;
    loadAtlas("newCard");
    // Asked from a combination's card, the dialog stands over the combinations screen, dimmed beneath it.
    ASSERT_TRUE(openScreen<LineGrropView>(UIType::LINEUP_GRROP));
    GuidePlayerAlert::show({}, player);
    auto* dialog = GuidePlayerAlert::instance();
    ASSERT_TRUE(dialog->openStaus);
    // The footballer on the kit's player card.
    ASSERT_TRUE(dialog->playerPanel && dialog->playerPanel->teamPlayer());
    EXPECT_EQ(dialog->playerPanel->teamPlayer()->playerId, 31);
    ASSERT_EQ(dialog->btnList().size(), 4u);
    EXPECT_EQ(dialog->btnList()[0], nullptr);
    EXPECT_EQ(dialog->btnList()[1]->text(), "   " + LanguageBag::getWords(108021) + "-" +
                                                LanguageBag::getWords(107803) + "-" +
                                                Circuit::circuitData.at(30)->clubName);
    EXPECT_DOUBLE_EQ(dialog->btnList()[2]->y(), 2 * 55);
    run(0.4);
    // The gallery pictures the dialog over the veteran's own combinations, asked from a member's card
    // (GalleryJourney).

    // A league stage past the frontier opens the frontier's stage list.
    tapOn(*dialog->btnList()[1]);
    EXPECT_FALSE(dialog->openStaus);
    EXPECT_EQ(career().curCircuitType, 3);
    EXPECT_EQ(career().curNeedShowCircuitId, 20);
    ASSERT_TRUE(waitFor<CircuitView>(UIType::CIRCUIT));

    GuidePlayerAlert::show({}, player);
    run(0.3);
    tapOn(*dialog->btnList()[3]);
    EXPECT_TRUE(waitFor<LegendView>(UIType::LEGEND_VIEW)) << "a legend stage not reached opens the hub";

    GuidePlayerAlert::show({}, player);
    run(0.3);
    tapOn(*dialog->btnList()[2]);
    ASSERT_TRUE(answer("CircuitService.queryCircuitFBListByStart", legendRecords()));
    auto copy = waitFor<LegendFBListView>(UIType::ECTYPE);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->currentIndex(), 2) << "the copy opens at the stage that drops the player";

    // The fragment dialog lists the fragments' own sources; its OK leads to the market's fragment panel.
    GuideFragmentAlert::show({}, player);
    auto* fragments = GuideFragmentAlert::instance();
    ASSERT_EQ(fragments->btnList().size(), 1u);
    EXPECT_TRUE(fragments->fragmentPanel) << "his fragments on the kit's fragment card";
    EXPECT_FALSE(fragments->playerPanel);
    run(0.3);
    shot("guideFragment");
    EXPECT_EQ(fragments->okButton()->text(), LanguageBag::getWords(90000028));
    run(0.3);
    tapOn(*fragments->okButton());
    EXPECT_FALSE(fragments->openStaus);
    EXPECT_EQ(GuideSourceAlert::marketPanel, 2);
    GuideFragmentAlert::show({}, player);
    run(0.3);
    tapOn(*fragments->cancelButton());
    EXPECT_FALSE(fragments->openStaus);
    EXPECT_FALSE(fragments->fragmentPanel) << "the card goes with the dialog";
    PlayerCofObj::dataHash.erase(31);
}

}  // namespace
}  // namespace dugout
