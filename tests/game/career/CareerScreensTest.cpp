// The career's screens as a club in the middle of its career sees them: the world map on its tabs, the
// greeting of a new league, the first league's reward players, the stage list of a league, the challenge
// dialog and the bench-full dialog.
// Each writes <view id>.png when pictures are asked for; the checks hold either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "VeteranWorld.h"
#include "career/CareerFixture.h"
#include "game/core/UIType.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/StartViewManger.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/getPlayer/GetPlayerView.h"
#include "game/modules/view/wordCircuit/CircuitItem.h"
#include "game/modules/view/wordCircuit/CircuitView.h"
#include "game/modules/view/wordCircuit/DareView.h"
#include "game/modules/view/wordCircuit/FiveCircuitItem.h"
#include "game/modules/view/wordCircuit/NewWordCircuitItem.h"
#include "game/modules/view/wordCircuit/OpenNewCircuitView.h"
#include "game/modules/view/wordCircuit/SubPostionTipsView.h"
#include "game/modules/view/wordCircuit/SuperCircuitItem.h"
#include "game/modules/view/wordCircuit/WordCircuitView.h"
#include "game/modules/view/wordCircuit/newview/AssistView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/NBList.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

using test::CareerScreens;

TEST_F(CareerScreens, TheMapShowsTheLeaguesReachedAndTheNextLockedThenTheSuperCircuits) {
    // The league frontier is stage 20, in league 3: leagues 1-3 open, 4 locked naming league 3, 5 hidden.
    career().circuitScheduleType = 1;          // the map has been opened before, in league 1
    stat().circuitSuperSchedule = 8 * 10 + 1;  // the first stage of super circuit 11
    auto map = openScreen<WordCircuitView>(UIType::NEW_WORD_CIRCUIT);
    ASSERT_TRUE(map);
    // A new league opened since: the greeting comes over the map.
    auto greeting = waitFor<OpenNewCircuitView>(UIType::OPEN_NEWCIRCUIT_VIEW);
    ASSERT_TRUE(greeting);
    EXPECT_FALSE(greeting->landed());
    touch(TouchPhase::Began, 568, 320);
    touch(TouchPhase::Ended, 568, 320);
    EXPECT_TRUE(views().isOpenView(UIType::OPEN_NEWCIRCUIT_VIEW)) << "a touch during the entry does not close it";
    run(0.5);
    EXPECT_TRUE(greeting->landed());
    // The gallery pictures the greeting as the played club meets it, on winning a league's last stage.
    touch(TouchPhase::Began, 568, 320);
    touch(TouchPhase::Ended, 568, 320);
    EXPECT_FALSE(views().isOpenView(UIType::OPEN_NEWCIRCUIT_VIEW));
    EXPECT_EQ(career().circuitScheduleType, 3);

    run(0.8);
    EXPECT_EQ(map->selectedTab(), 1);
    for (int type = 1; type <= 5; ++type) {
        auto* item = map->item(type);
        EXPECT_EQ(item->visible(), type <= 4) << type;
        if (type <= 4) {
            EXPECT_EQ(item->isLocked(), type == 4) << type;
        }
    }
    // League 1 holds 24 stars of 24 with every stage won; league 2 holds 13 and has its crowns.
    EXPECT_EQ(map->totalText(0)->text(), "0");
    EXPECT_EQ(map->totalText(2)->text(), "1");
    EXPECT_EQ(map->totalText(3)->text(), "37/48");
    EXPECT_EQ(map->totalText(4)->text(), "209032");
    // Every figure stands clear of its label: "三冠巡回赛 0", never "三冠巡回赛0".
    for (int i = 0; i < 5; ++i) {
        TextField* value = map->totalText(i);
        auto label = std::dynamic_pointer_cast<TextField>(map->childAt(map->childIndex(value) - 1));
        ASSERT_TRUE(label) << i;
        const Rectangle drawn = label->textBounds();
        EXPECT_LE(label->x() + drawn.x + drawn.width + 4, value->x()) << label->text();
    }
    EXPECT_EQ(map->hintText()->text(), "通关法甲可以获得【5星橙色球员卡】");
    auto* league1 = dynamic_cast<NewWordCircuitItem*>(map->item(1));
    ASSERT_TRUE(league1);
    EXPECT_TRUE(league1->hasReward());
    // The gallery pictures the map as the played club has it, by taps from its main face.

    // The full-star reward waits on league 1: its tap asks for the card flip instead of the stage list.
    tapOn(*league1);
    EXPECT_EQ(sentCount("CircuitService.queryFullStarAward"), 1);
    EXPECT_FALSE(views().isOpenView(UIType::CIRCUIT));

    map->selectTab(3);
    run(0.8);
    EXPECT_TRUE(map->item(11)->visible());
    EXPECT_TRUE(map->item(12)->visible());
    EXPECT_TRUE(map->item(12)->isLocked());
    EXPECT_FALSE(map->item(13)->visible());
    EXPECT_FALSE(map->item(1)->visible());
    EXPECT_EQ(WordCircuitView::lastOpenTag, 3);
    shot("702-super");
    tapOn(*map->item(12));
    EXPECT_TRUE(toasted(LanguageBag::getWords(50000168)));
    EXPECT_FALSE(views().isOpenView(UIType::CIRCUIT));
    // An open circuit opens its stage list.
    tapOn(*map->item(11));
    run(0.2);
    EXPECT_EQ(career().curCircuitType, 11);
    WordCircuitView::lastOpenTag = 1;
}

// League 1 cleared and held at full stars: its two reward players come over the map one after the other,
// each claimed only by its button, the next offered once the claim is answered with its bit set.
TEST_F(CareerScreens, TheFirstLeaguesRewardPlayersComeInTurnOverTheMapAndAreClaimedByTheirButtons) {
    auto makePlayer = [](int id, const char* name, int position, int face) {
        auto p = std::make_shared<Player>();
        p->playerId = id;
        p->name = name;
        p->quality = 6;
        p->position = position;
        p->logoId = face;
        p->type = 1;
        PlayerCofObj::dataHash[id] = p;
    };
    makePlayer(41, "陆星河", 3, 1007);  // each with a face of his own
    makePlayer(42, "顾长风", 2, 1005);
    const int last = kStagesPerType;  // league 1's last stage
    Circuit::circuitData.at(last)->rewardPlayers = {41, 42};
    // The domination card needs the league's third crown, whatever the league's length.
    career().receiveCircuitInfos(Value::array({Value::object({{"type", 1}, {"star", Circuit::circuitCrowns[2]}})}));
    career().circuitScheduleType = 3;  // no new league to greet
    auto map = openScreen<WordCircuitView>(UIType::NEW_WORD_CIRCUIT);
    ASSERT_TRUE(map);
    auto card = waitFor<GetPlayerView>(UIType::GETPLAYER_VIEW);
    ASSERT_TRUE(card) << "the clearing card over the map";
    ASSERT_TRUE(card->teamPlayer);
    EXPECT_EQ(card->teamPlayer->playerId, 41);
    EXPECT_EQ(card->type, CircuitManager::REWARD_CLEARING);
    EXPECT_EQ(sentCount("CircuitService.getCircuitReward"), 0) << "claimed before the tap";
    run(0.5);
    shot("618");
    tapOn(*find<DisplayObject>("getPlayer.claim"));
    EXPECT_FALSE(views().isOpenView(UIType::GETPLAYER_VIEW));
    ASSERT_EQ(sentCount("CircuitService.getCircuitReward"), 1);
    EXPECT_EQ(sent.back().params["type"].asInt(), CircuitManager::REWARD_CLEARING);
    EXPECT_EQ(sent.back().params["circuitId"].asInt(), last);
    // The server sets the bit before it answers; the domination card follows.
    stat().circuitRewardStatus = 1;
    ASSERT_TRUE(answer("CircuitService.getCircuitReward", Value::object({{"result", 0}})));
    card = waitFor<GetPlayerView>(UIType::GETPLAYER_VIEW);
    ASSERT_TRUE(card && card->teamPlayer) << "the domination card";
    EXPECT_EQ(card->teamPlayer->playerId, 42);
    EXPECT_EQ(card->type, CircuitManager::REWARD_DOMINATION);
    run(0.5);
    shot("618-domination");
    tapOn(*find<DisplayObject>("getPlayer.claim"));
    ASSERT_EQ(sentCount("CircuitService.getCircuitReward"), 2);
    EXPECT_EQ(sent.back().params["type"].asInt(), CircuitManager::REWARD_DOMINATION);
    stat().circuitRewardStatus = 3;
    ASSERT_TRUE(answer("CircuitService.getCircuitReward", Value::object({{"result", 0}})));
    run(0.3);
    EXPECT_FALSE(views().isOpenView(UIType::GETPLAYER_VIEW)) << "nothing more is due";
    PlayerCofObj::dataHash.erase(41);
    PlayerCofObj::dataHash.erase(42);
}

TEST_F(CareerScreens, TheStageListCentresTheFrontierAndSendsAnOpenStageToTheChallenge) {
    career().curCircuitType = 3;
    auto list = openScreen<CircuitView>(UIType::CIRCUIT);
    ASSERT_TRUE(list);
    ASSERT_EQ(sentCount("CircuitService.queryListByType"), 1);
    Value records = Value::array();
    for (int id = 17; id <= 19; ++id) {
        records.push(Value::object({{"circuitId", id}, {"star", id - 16}, {"pkCount", 0}, {"pkTotalCount", 7}}));
    }
    ASSERT_TRUE(answer("CircuitService.queryListByType", Value::object({{"list", records}})));
    EXPECT_EQ(list->progressText()->text(), "3/8");
    EXPECT_EQ(list->starText()->text(), "6/24");
    EXPECT_EQ(list->nameText()->text(), LanguageBag::getCircuitName(3));
    // One name for one league: each stage list is headed by the name its map tile carries.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(LanguageBag::getCircuitName(type), WordCircuitView::nameArr()[static_cast<std::size_t>(type - 1)]);
    auto* centred = list->centredItem();
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->data->circuitId, 20);
    EXPECT_TRUE(list->highlightPulsing());
    EXPECT_EQ(list->firstClearText()->text(), "蓝湾猎鹰");
    auto* later = dynamic_cast<CircuitItem*>(list->list()->getDataList()[5].get());
    EXPECT_FALSE(later->isOpen);
    // The gallery pictures a league's stages as the played club has them, by taps from its main face.

    // A locked card ignores the tap; the frontier card opens the challenge over the list.
    tapOn(*later);
    EXPECT_FALSE(views().isOpenView(UIType::DAREVIEW));
    // The club's figure is counted from its eleven, not taken from a record the cards have since outgrown:
    // the veteran's eleven, formations and equipment as the sandbox sends them give the strength it gives.
    test::veteran::seatSquad(GameManager::getInstance());
    GameManager::getInstance().lineupManager->openLineUpView();  // as the main face does on the way here
    GameManager::getInstance().playerManager->team->cap = 1;
    tapOn(*centred);
    auto dare = waitFor<DareView>(UIType::DAREVIEW);
    ASSERT_TRUE(dare);
    EXPECT_TRUE(views().isOpenView(UIType::CIRCUIT));
    EXPECT_EQ(career().pkfriendBackViewID, UIType::CIRCUIT);
    ASSERT_TRUE(dare->stage());
    EXPECT_EQ(dare->stage()->circuitId, 20);
    // The rival's 5-4-1 at level 2 restrains the club's 4-3-3 at level 1: (2 - 1) / 2 + 10.5 = 11 % of its
    // strength, rounded up.
    EXPECT_EQ(dare->rivalButton(3)->text(), "Lv2") << "written as the club's own buttons";
    EXPECT_EQ(dare->rivalButton(1)->text(), "");
    EXPECT_EQ(dare->ownButton(1)->text(), "Lv1");
    EXPECT_EQ(dare->ownCapText()->text(), std::to_string(test::veteran::kStrength) + " -22994");
    EXPECT_EQ(dare->rivalCapText()->text(), std::to_string(sandboxStage(20)["teamCap"].asInt()));
    shot("107");
    // The bonus clause joins a stage's own reward with 、, and follows the bare head as "奖励：".
    Circuit bonus = *dare->stage();
    bonus.pkArardTimes = 5;
    auto row = std::make_shared<Reward>();
    row->id = 9901;
    row->teamExp = 100;
    RewardCofObj::dataHash[row->id] = row;
    bonus.pkTimesArard = row->id;
    bonus.circuitInfo.clear();
    const std::string clause = "再打 3 次可获得 " + row->getRewardString();
    EXPECT_EQ(DareView::rewardLine(bonus, 7), LanguageBag::getWords(102220) + clause);
    bonus.circuitInfo = "球员经验";
    EXPECT_EQ(DareView::rewardLine(bonus, 7), LanguageBag::getWords(102220) + "球员经验、" + clause);
    RewardCofObj::dataHash.erase(row->id);

    // Too few free player places: every action opens the bench-full dialog in its player wording.
    club().substituteCount = 4;
    tapOn(*dare->actionButton(DareView::START));
    auto full = waitFor<SubPostionTipsView>(UIType::SUBPOSTIONTIPSVIEW);
    ASSERT_TRUE(full);
    EXPECT_FALSE(SubPostionTipsView::isBabyTip);
    EXPECT_EQ(full->bodyText()->text(), "球员" + LanguageBag::getWords(50000170));
    // Its three buttons are 230 wide.
    std::function<std::shared_ptr<DisplayObject>(const DisplayObjectContainer&, std::string_view)> named =
        [&](const DisplayObjectContainer& c, std::string_view name) -> std::shared_ptr<DisplayObject> {
        if (auto hit = c.childByName(name)) return hit;
        for (const auto& child : c.children())
            if (auto sub = std::dynamic_pointer_cast<DisplayObjectContainer>(child))
                if (auto hit = named(*sub, name)) return hit;
        return nullptr;
    };
    for (const char* name : {"benchFull_train", "benchFull_sell", "benchFull_buy"}) {
        auto button = named(*full, name);
        ASSERT_TRUE(button) << name;
        EXPECT_DOUBLE_EQ(button->width(), 230) << name;
    }
    shot("167");
}

TEST_F(CareerScreens, ARestingStageToastsAndTheCloseButtonLeadsToTheMainFace) {
    career().curCircuitType = 7;
    stat().circuitWorldSchedule = 8 * 6 + 3;  // the third stage of top circuit 7
    auto list = openScreen<CircuitView>(UIType::CIRCUIT);
    ASSERT_TRUE(list);
    const int played = 8 * 6 + 2;
    Value records = Value::array({Value::object({{"circuitId", played - 1}, {"star", 3}, {"pkCount", 1}}),
                                  Value::object({{"circuitId", played}, {"star", 2}, {"pkCount", 5}})});
    ASSERT_TRUE(answer("CircuitService.queryListByType", Value::object({{"list", records}})));
    EXPECT_EQ(list->iconName(), "wordCircuitImg1");
    EXPECT_EQ(list->nameText()->text(), LanguageBag::getWords(50000171));
    EXPECT_EQ(list->centredItem()->data->circuitId, played + 1);
    list->list()->setCurShowIdex(1);
    EXPECT_EQ(list->playsLeftText()->text(), LanguageBag::getWords(80000047, {Value(0)}));
    auto* resting = list->centredItem();
    EXPECT_TRUE(resting->isResting());
    shot("103-resting");
    // Beside the centre, the resting card keeps its notice and its limit in its part in sight: the limit on
    // two lines, the notice shrunk to the part's width.
    list->list()->setCurShowIdex(2);
    auto* aside = dynamic_cast<CircuitItem*>(list->list()->getDataByIndex(1));
    ASSERT_TRUE(aside && aside->isResting());
    EXPECT_EQ(aside->limitText()->numLines(), 2u);
    EXPECT_LE(aside->restText()->textWidth(), aside->shownTo() - aside->shownFrom());
    shot("103-resting-side");
    list->list()->setCurShowIdex(1);
    tapOn(*resting);
    EXPECT_TRUE(toasted(LanguageBag::getWords(80000050)));
    EXPECT_FALSE(views().isOpenView(UIType::DAREVIEW));

    views().registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
    tapOn(*find<DisplayObject>("circuit_close"));
    run(0.2);
    EXPECT_TRUE(views().isOpenView(UIType::MAIN_FACE));
    EXPECT_FALSE(views().isOpenView(UIType::CIRCUIT));
    EXPECT_EQ(career().curNeedShowCircuitId, 0);
}

TEST_F(CareerScreens, TheAwaySummaryShowsOnlyWhatHappenedClearsItAndGoesOnToTheNextPopUp) {
    auto& tip = GameManager::getInstance().playerManager->gameTip;
    tip.loseFp = 300;
    tip.friendName1 = "蓝湾猎鹰";
    tip.friendName2 = "北岸铁卫";
    // The next pop-up after it: the award of a club that signed up before the launch.
    auto& popups = GameManager::getInstance().startViewManger;
    popups = std::make_shared<StartViewManger>();
    GameManager::getInstance().playerManager->team->isOldPlayer = 1;
    tip.athleticsIntegral = 36;
    auto summary = openScreen<AssistView>(UIType::ASSIST_VIEW, false);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->blocks(), (std::vector<std::string>{"lose", "arena"}));
    EXPECT_EQ(tip.loseFp, 0);
    EXPECT_EQ(tip.athleticsIntegral, 0);
    // The arena's line: its label says where the points came from, its figure which points they are.
    std::vector<std::string> lines;
    std::function<void(DisplayObject&)> collect = [&](DisplayObject& node) {
        if (auto* field = dynamic_cast<TextField*>(&node)) lines.push_back(field->text());
        if (auto* box = dynamic_cast<DisplayObjectContainer*>(&node))
            for (const auto& child : box->children()) collect(*child);
    };
    collect(*summary);
    const std::string unit = LanguageBag::getWords(101532), label = LanguageBag::getWords(101557);
    EXPECT_NE(std::find(lines.begin(), lines.end(), label), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "+36  " + unit), lines.end());
    EXPECT_EQ(label.find("积分"), std::string::npos) << label << " +36  " << unit << ": two kinds of points";
    EXPECT_NE(std::find(lines.begin(), lines.end(), LanguageBag::getWords(101558, {Value(36)})), lines.end());
    // Pictured over the main face it opens over, by the face's own screens.
    tapOn(*find<DisplayObject>("assist_ok"));
    EXPECT_FALSE(views().isOpenView(UIType::ASSIST_VIEW));
    EXPECT_TRUE(views().isOpenView(UIType::APPOINTMENT_AWARD_VIEW));
    views().closeView(UIType::APPOINTMENT_AWARD_VIEW);
    GameManager::getInstance().playerManager->team->isOldPlayer = 0;
    popups.reset();

    EXPECT_EQ(AssistView::lossText("蓝湾猎鹰", "北岸铁卫"),
              LanguageBag::getWords(107653) + "\"蓝湾猎鹰\"、\"北岸铁卫\"" + LanguageBag::getWords(107654));
    EXPECT_EQ(AssistView::lossText("", ""), LanguageBag::getWords(107653) + "\"\"" + LanguageBag::getWords(107654));
}

TEST(CareerRules, RestraintTakesTheCeilingOfTheRestrainedSidesStrength) {
    struct Case {
        int cap, type, level, otherType, otherLevel;
        const char* shown;
    };
    const Case cases[] = {
        {800, 2, 1, 1, 1, " -84"},    // attack over organise at equal levels: 10.5 %
        {1000, 2, 1, 1, 5, " -125"},  // four levels up: 12.5 %
        {800, 1, 5, 2, 1, ""},        // the restraining side loses nothing
        {800, 2, 22, 1, 1, ""},       // 21 levels below: the value falls to 0 or less
        {800, 3, 2, 3, 2, ""},        // same types
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DareView::penalty(c.cap, c.type, c.level, c.otherType, c.otherLevel), c.shown)
            << c.cap << " " << c.type << " vs " << c.otherType;
    }
    EXPECT_EQ(DareView::playsToBonus(5, 7), 3);
    EXPECT_EQ(DareView::playsToBonus(5, 10), 5);
    EXPECT_EQ(DareView::playsToBonus(5, std::nullopt), 5);
    Circuit quiet;
    EXPECT_EQ(DareView::rewardLine(quiet, std::nullopt), "");
    quiet.circuitInfo = "球员经验";
    EXPECT_EQ(DareView::rewardLine(quiet, std::nullopt), LanguageBag::getWords(102220) + "球员经验");
}

TEST_F(CareerScreens, TheCardsBesideTheCentreShowTheirNameStrengthAndStarsInTheirPartInSight) {
    career().curCircuitType = 3;
    auto list = openScreen<CircuitView>(UIType::CIRCUIT);
    ASSERT_TRUE(list);
    Value records = Value::array();
    for (int id = 17; id <= 19; ++id) records.push(Value::object({{"circuitId", id}, {"star", id - 16}}));
    ASSERT_TRUE(answer("CircuitService.queryListByType", Value::object({{"list", records}})));
    // What a picture or a text covers, from its left to its right, in stage pixels.
    auto span = [](DisplayObject& o, const Rectangle& r) {
        return std::pair{o.localToGlobal({r.x, r.y}).x, o.localToGlobal({r.right(), r.y}).x};
    };
    auto drawn = [&](TextField& t) { return span(t, t.textBounds()); };
    auto whole = [&](DisplayObject& o) { return span(o, o.bounds(&o)); };
    // Centred on stage 18, then 19: each time the cards beside it are open, won with stars or not yet won, and
    // what they show lies clear of the centred card, whole.
    for (int index : {1, 2}) {
        list->list()->setCurShowIdex(index);
        auto* centred = list->centredItem();
        ASSERT_TRUE(centred);
        const auto [front, back] = span(*centred, {0, 0, CircuitItem::kWidth, 360});
        EXPECT_EQ(centred->capText()->text(),
                  LanguageBag::getWords(101544) + " " + std::to_string(centred->data->teamCap));
        for (int side : {-1, 1}) {
            auto* card = dynamic_cast<CircuitItem*>(list->list()->getDataByIndex(index + side));
            ASSERT_TRUE(card && card->isOpen) << index << side;
            const std::string what = card->data->teamName;
            auto clear = [&](const std::pair<double, double>& s) {
                return side < 0 ? s.second <= front + 1 : s.first >= back - 1;
            };
            EXPECT_TRUE(clear(drawn(*card->nameText()))) << what;
            EXPECT_FALSE(card->nameText()->layout().ellipsized()) << what;
            EXPECT_TRUE(clear(drawn(*card->capText()))) << what;
            EXPECT_EQ(card->capText()->text(), std::to_string(card->data->teamCap)) << what;
            for (int i = 0; i < 3; ++i) {
                EXPECT_TRUE(card->starSlot(i)->visible()) << what;
                EXPECT_EQ(card->star(i)->visible(), i < card->starCount()) << what;
                EXPECT_TRUE(clear(whole(*card->starSlot(i)))) << what << " star " << i;
            }
        }
    }
}

TEST(CareerRules, BuyingPlacesFillsTheFullerBenchToFive) {
    const std::tuple<int, int, int, int> cases[] = {
        {3, 2, 3, 2},   // the babies' bench is fuller
        {-1, 5, 6, 1},  // more player cards than places
        {4, 4, 1, 1},   // a tie goes to the players
    };
    for (const auto& [players, babies, count, bench] : cases) {
        EXPECT_EQ(SubPostionTipsView::purchase(players, babies), std::make_pair(count, bench)) << players << babies;
    }
}

}  // namespace
}  // namespace dugout
