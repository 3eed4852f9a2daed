// Growing the veteran's squad against the sandbox: a capped card broken through with its duplicates from
// the cultivation hub and from its detail pages, and a card of the session forgotten at the next login; a
// strong card replaced; coaches hired and levelled; fragments composed into a card and a card broken into
// fragments from the game guide; and the training field, whose ended periods badge the hub in every session.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/coach/CoachAddExpView.h"
#include "game/modules/view/coach/CoachUpLevel.h"
#include "game/modules/view/coach/CoachView.h"
#include "game/modules/view/differencePlayer/DifferencePlayerView.h"
#include "game/modules/view/fragment/FragmentPanels.h"
#include "game/modules/view/fragment/FragmentView.h"
#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"
#include "game/modules/view/playerTraining/PlayersTrainingInformation.h"
#include "game/modules/view/playerTraining/PlayersTrainingView.h"
#include "game/modules/view/teamTraining/TeamTrainingClewView.h"
#include "game/modules/view/teamTraining/TeamTrainingManager.h"
#include "game/modules/view/teamTraining/TeamTrainingView.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayerbreak/PlayerUpgradeEffect.h"
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"
#include "game/modules/view/teamplayercultivate/TeamPlayerCultivateView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/pageList/PageList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class GrowthJourney : public Journey {
protected:
    Value club() {
        Value state = json::parse(sandbox().state()).value;
        return state["clubs"][veteranClub()];
    }
    template <class View>
    View& view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        EXPECT_NE(v, nullptr) << id;
        return *v;
    }
    static bool inLineup(const Value& c, long long id) {
        for (const auto& l : c["lineups"].elements())
            if (l["playerPosition"].has(std::to_string(id))) return true;
        return false;
    }
    // Gives the veteran two bench duplicates of a capped card that stands in no lineup; its id.
    long long seedDuplicates() {
        Value c = club();
        Value players = c["players"];
        Value main;
        for (const auto& p : players.elements()) {
            if (p["grade"].asInt() >= p["maxLevel"].asInt() && p["breakCount"].asInt() == 0 &&
                !inLineup(c, p["id"].asInt())) {
                main = p;
                break;
            }
        }
        EXPECT_TRUE(main.isObject()) << "no capped bench card";
        // The strongest card of the squad, so that it heads the list.
        Value squad = Value::array();
        for (Value p : players.elements()) {
            if (p["id"].asNumber() == main["id"].asNumber()) p.set("cap", Value(900000.0));
            squad.push(p);
        }
        players = squad;
        for (int i = 0; i < 2; ++i) {
            Value dup = main;
            dup.set("id", Value(double(990001 + i)));
            dup.set("grade", Value(double(1 + i)));
            dup.set("currPosition", Value(0.0));
            dup.set("cap", Value(double(700000 + 1000 * i)));
            players.push(dup);
        }
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
        return static_cast<long long>(main["id"].asNumber());
    }
    // Where the visible text holding `words` is drawn on the stage; empty when none shows.
    Rectangle drawnText(std::string_view words) {
        std::function<Rectangle(DisplayObject&)> seek = [&](DisplayObject& o) -> Rectangle {
            if (!o.visible() || o.alpha() <= 0) return {};
            if (auto* t = dynamic_cast<TextField*>(&o); t && t->text().find(words) != std::string::npos)
                return t->transformationTo(t->stage()).transformBounds(t->textBounds());
            if (auto* box = dynamic_cast<DisplayObjectContainer*>(&o))
                for (const auto& c : box->children())
                    if (Rectangle r = seek(*c); !r.empty()) return r;
            return {};
        };
        return seek(app().stage());
    }
    void enterTheMainFace() {
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return named("bestPlayer") != nullptr; }, 15));
        advance(2);
    }
    TeamPlayerBreakView& openBreakFromTheHub() {
        tapName("btn160");
        EXPECT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
        advance(1.2);  // the tiles slide in
        tapName("cultivate.feature1");
        EXPECT_TRUE(opened(UIType::TEAMPLAYER_BREAK));
        auto& screen = view<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
        EXPECT_TRUE(advanceUntil([&] { return screen.listFilled(); }, 10));
        advance(2.5);  // the cards fade in
        return screen;
    }
    // Wildcards, soul dust and four baby cards, enough for two replacements of a card of quality 5.
    void seedReplacement() {
        Value c = club();
        Value players = c["players"];
        Value model = players[0];
        const int babies[][2] = {{1901, 30000}, {1902, 25000}, {1903, 30000}, {1904, 25000}};
        for (int i = 0; i < 4; ++i) {
            Value baby = model;
            baby.set("id", Value(double(990101 + i)));
            baby.set("playerId", Value(double(babies[i][0])));
            baby.set("outExp", Value(double(babies[i][1])));
            baby.set("currPosition", Value(0.0));
            players.push(baby);
        }
        Value chips = c["chips"];
        chips.push(Value::object({{"teamId", c["team"]["teamId"]}, {"playerId", Value(0.0)}, {"count", Value(300.0)}}));
        // Nine soul dust, in the club's one stack of it.
        Value props = Value::array();
        for (std::size_t i = 0; i < c["props"].size(); ++i) {
            if (c["props"][i]["propId"].asInt() != 206 && c["props"][i]["id"].asInt() != 206) props.push(c["props"][i]);
        }
        props.push(Value::object(
            {{"id", Value(206.0)}, {"propId", Value(206.0)}, {"teamId", c["team"]["teamId"]}, {"count", Value(9.0)}}));
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) +
                            R"(, "chips": )" + json::write(chips) + R"(, "props": )" + json::write(props) + "}}}");
    }
    DisplayObject* listCard(long long id) { return named("card" + std::to_string(id)); }
    // Puts bench cards on these field spots, each period ending at `finish`; their ids in squad order.
    std::vector<long long> seedField(std::initializer_list<int> spots, double finish) {
        Value c = club();
        Value players = Value::array();
        std::vector<long long> placed;
        auto spot = spots.begin();
        for (Value p : c["players"].elements()) {
            if (spot != spots.end() && !inLineup(c, p["id"].asInt())) {
                p.set("practicePosition", Value(double(*spot++)));
                p.set("finishPracticeTime", Value(finish));
                p.set("practiceTimes", Value::array({Value(0.0), Value(0.0), Value(0.0), Value(0.0)}));
                placed.push_back(static_cast<long long>(p["id"].asNumber()));
            }
            players.push(p);
        }
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
        return placed;
    }
    void logOutAndIn() {
        gm().viewManager->openView(UIType::MAIN_FACE);
        ASSERT_TRUE(advanceUntil([&] { return named("settings") != nullptr; }, 10));
        advance(2);
        tap("settings");
        ASSERT_TRUE(opened(UIType::SET_VIEW));
        tap("set.logout");
        ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
        logIn("veteran");
        answerStartPopups();
        ASSERT_TRUE(advanceUntil([&] { return named("bestPlayer") != nullptr; }, 60));
        advance(2);
    }
};

// Training shows what each vice card gives and pays it: the card's band and the panel read its worth, the
// result counts it and the trained card holds it.
TEST_F(GrowthJourney, AViceCardShowsWhatItGivesAndTheUpgradePaysIt) {
    // A bench card put back to grade 5 is trained with another bench card.
    Value c = club();
    Value players = Value::array();
    long long mainId = 0, viceId = 0;
    std::vector<long long> bench;
    for (Value p : c["players"].elements()) {
        const bool onBench = !inLineup(c, p["id"].asInt()) && p["currPosition"].asInt() == 0;
        if (onBench && mainId) bench.push_back(static_cast<long long>(p["id"].asNumber()));
        if (onBench && !mainId) {
            mainId = static_cast<long long>(p["id"].asNumber());
            p.set("grade", Value(5.0));
            p.set("exp", Value(400.0));
            p.set("maxExp", Value(500.0));
            p.set("maxLevel", Value(30.0));
            p.set("breakCount", Value(0.0));
        }
        players.push(p);
    }
    ASSERT_TRUE(mainId && !bench.empty()) << "two bench cards";
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
    enterTheMainFace();
    // The bench card that gives least is the vice card.
    int worth = 0;
    for (const auto& card : gm().playerManager->teamPlayerList) {
        if (std::find(bench.begin(), bench.end(), card->id) == bench.end()) continue;
        EXPECT_GT(card->outExp, 0) << "every card is sent with what it gives in training";
        if (!viceId || card->outExp < worth) {
            viceId = card->id;
            worth = card->outExp;
        }
    }
    ASSERT_GT(worth, 0);
    // The card keeps all it is given, at its maximum level (30) too: the result says what the panel previewed.
    const int total = 400 + worth;
    auto& training = *gm().playersTrainingManager;
    std::shared_ptr<DataModules::TeamPlayer> main;
    for (const auto& card : gm().playerManager->teamPlayerList)
        if (card->id == mainId) main = card;
    ASSERT_TRUE(main);
    training.openPlayerTrainingView(main);
    ASSERT_TRUE(opened(UIType::PLAYERS_TRAINING_VIEW));
    auto& screen = view<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(advanceUntil([&] { return training.teamPlayer() && !screen.candidates().empty(); }, 10));
    advance(2);  // the panels slide in

    // The vice card is found on its page and chosen.
    TrainingListCell* cell = nullptr;
    for (int page = 1; page <= 20 && !cell; ++page) {
        screen.list().setCurrentPage(page);
        advance(0.6);
        for (const auto& item : screen.list().getItemList()) {
            auto* t = dynamic_cast<TrainingListCell*>(item.get());
            if (t && t->teamPlayer() && t->teamPlayer()->id == viceId) cell = t;
        }
    }
    ASSERT_TRUE(cell) << "the vice card is offered";
    tapOn(*cell);
    ASSERT_TRUE(advanceUntil([&] { return training.viceCardArr().size() == 1; }, 5)) << whatHappened();
    advance(0.2);
    EXPECT_EQ(training.expendExe(), worth);
    EXPECT_EQ(screen.information().expGain().text(), "+" + std::to_string(worth)) << "经验增加";
    picture("journey-1021-vice");

    const int grade = main->grade;
    tapName("training.upgrade");
    advance(0.3);
    if (Alert::instance() && shows("升级球员")) tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return screen.resultFrame() != nullptr; }, 10)) << whatHappened();
    // 获得经验 tallies up as the bar fills, level after level, and rests on the experience the card gained.
    auto* frame = screen.resultFrame();
    int tallied = 0;
    ASSERT_TRUE(advanceUntil(
        [&] {
            const int now = std::stoi(frame->gainText().text().substr(1));
            EXPECT_GE(now, tallied) << "获得经验 counts down";
            tallied = now;
            return frame->ended();
        },
        60));
    EXPECT_EQ(frame->gainText().text(), "+" + std::to_string(total - 400)) << "获得经验";
    picture("journey-1021-result");
    std::shared_ptr<DataModules::TeamPlayer> trained;
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (const auto& card : gm().playerManager->teamPlayerList)
                if (card->id == mainId && card->exp == total) trained = card;
            return trained != nullptr;
        },
        10));
    EXPECT_EQ(trained->grade, std::min(30, 1 + (400 + worth - 1) / 100));  // more than 100 × (g − 1) in all
    EXPECT_GT(trained->grade, grade);
}

// Five levels of training raise a card's strength by what the levels add to its four group values, and the
// result's 战斗力 row ends on the figure the trained card then shows everywhere.
TEST_F(GrowthJourney, FiveLevelsOfTrainingRaiseTheStrengthTheResultShows) {
    // The strongest card below grade 25 that wears nothing, put at the start of its grade; one bench card
    // gives 550, which takes it five grades up (past 2600, the threshold of grade 27, short of 2700).
    Value c = club();
    std::vector<long long> worn;
    for (Value e : c["equipments"].elements())
        if (e["playerId"].asNumber() > 0) worn.push_back(static_cast<long long>(e["playerId"].asNumber()));
    long long mainId = 0, viceId = 0;
    double best = 0;
    for (Value p : c["players"].elements()) {
        const auto id = static_cast<long long>(p["id"].asNumber());
        if (p["grade"].asInt() > 25 || std::find(worn.begin(), worn.end(), id) != worn.end()) continue;
        if (p["cap"].asNumber() > best) {
            best = p["cap"].asNumber();
            mainId = id;
        }
    }
    for (Value p : c["players"].elements()) {
        const auto id = static_cast<long long>(p["id"].asNumber());
        if (id != mainId && !inLineup(c, id) && p["currPosition"].asInt() == 0 && !viceId) viceId = id;
    }
    ASSERT_TRUE(mainId && viceId);
    Value players = Value::array();
    int grade = 0;
    for (Value p : c["players"].elements()) {
        if (p["id"].asNumber() == double(mainId)) {
            grade = p["grade"].asInt();
            p.set("exp", Value(100.0 * (grade - 1)));
            p.set("maxExp", Value(100.0 * grade));
            p.set("maxLevel", Value(30.0));
            p.set("breakCount", Value(0.0));
        }
        if (p["id"].asNumber() == double(viceId)) p.set("outExp", Value(550.0));
        players.push(p);
    }
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
    enterTheMainFace();

    std::shared_ptr<DataModules::TeamPlayer> main;
    for (const auto& card : gm().playerManager->teamPlayerList)
        if (card->id == mainId) main = card;
    ASSERT_TRUE(main);
    const auto before = main->copy();
    auto& training = *gm().playersTrainingManager;
    training.openPlayerTrainingView(main);
    ASSERT_TRUE(opened(UIType::PLAYERS_TRAINING_VIEW));
    auto& screen = view<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(advanceUntil([&] { return training.teamPlayer() && training.hasGrowthRows(); }, 10));
    advance(2);
    TrainingListCell* cell = nullptr;
    for (int page = 1; page <= 20 && !cell; ++page) {
        if (page > 1) screen.list().setCurrentPage(page);
        advance(0.6);
        for (const auto& item : screen.list().getItemList()) {
            auto* t = dynamic_cast<TrainingListCell*>(item.get());
            if (t && t->teamPlayer() && t->teamPlayer()->id == viceId) cell = t;
        }
    }
    ASSERT_TRUE(cell) << "the vice card is offered";
    tapOn(*cell);
    ASSERT_TRUE(advanceUntil([&] { return training.viceCardArr().size() == 1; }, 5)) << whatHappened();
    EXPECT_EQ(training.currentToLevel(), grade + 5);

    // The preview's gains (five grades of round((upgradeCapRatio / 1000 − 1) × base / (maxGrade − 1)) each on
    // the four group values) are what the trained card must hold.
    const auto gains = training.getAddPropertyByOrder();
    auto expected = before->copy();
    expected->attack += gains[0];
    expected->organize += gains[3];
    expected->defense += gains[6];
    expected->goalkeep += gains[9];
    EXPECT_GT(gains[0] + gains[3] + gains[6] + gains[9], 0);
    const int shownBefore = before->displayCapValue();
    const int shownAfter = static_cast<int>(std::floor(DataModules::PlayerUtile::getBaseCap(*expected) / 100.0 + 0.5));
    ASSERT_GT(shownAfter, shownBefore) << "five grades show on the card";

    tapName("training.upgrade");
    advance(0.3);
    if (Alert::instance() && shows("升级球员")) tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return screen.resultFrame() != nullptr; }, 10)) << whatHappened();
    auto* frame = screen.resultFrame();
    EXPECT_EQ(frame->properties().oldValue(0).text(), std::to_string(shownBefore)) << "战斗力 before";
    // The rows count again from the old figures with every run (a q8 card gains about half a point of
    // strength a level, so mid-way the row still reads 169 → 169); at rest they stand on the new card.
    ASSERT_TRUE(advanceUntil([&] { return frame->ended(); }, 30));
    picture("journey-1021-five-levels");
    EXPECT_EQ(frame->properties().newValue(0).text(), std::to_string(shownAfter)) << "战斗力 after";
    EXPECT_EQ(frame->properties().newValue(1).text(), std::to_string(expected->attack));
    std::shared_ptr<DataModules::TeamPlayer> trained;
    ASSERT_TRUE(advanceUntil(
        [&] {
            for (const auto& card : gm().playerManager->teamPlayerList)
                if (card->id == mainId && card->grade == grade + 5) trained = card;
            return trained != nullptr;
        },
        10));
    EXPECT_EQ(trained->displayCapValue(), shownAfter) << "the squad's card";
    EXPECT_EQ(screen.information().strength().text(), std::to_string(shownAfter)) << "the training panel";
}

TEST_F(GrowthJourney, ACappedCardBreaksThroughWithItsDuplicatesAndThePushResetsTheScreen) {
    const long long mainId = seedDuplicates();
    enterTheMainFace();
    auto& screen = openBreakFromTheHub();
    EXPECT_TRUE(sandbox().sent("TeamPlayerService.queryBreakFp"));
    // The first visit lays the intro overlay over the screen.
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::TRAINING_AND_BREAK_MASK));
    picture("journey-158");
    ASSERT_FALSE(screen.shownList().empty());
    for (const auto& c : screen.shownList()) EXPECT_TRUE(c->canBreak()) << c->id;
    // Disabled, the advance button says what it waits for: a main card first.
    tapOn(screen.mainPanel().advance().face());
    EXPECT_TRUE(shows(LanguageBag::getWords(106500))) << whatHappened();
    advance(1.2);
    // The whole list scrolls, three cards a row: dragged up, it settles rows down and stays there.
    auto* column = dynamic_cast<ScrollSprint*>(named("break.list"));
    ASSERT_NE(column, nullptr);
    ASSERT_GT(screen.shownList().size(), 9u) << "rows enough to scroll";
    app().injectTouch(TouchPhase::Began, 760, 500);
    advance(kFrame);
    for (int i = 1; i <= 10; ++i) {
        app().injectTouch(TouchPhase::Moved, 760, 500 - 40 * i);
        advance(kFrame);
    }
    app().injectTouch(TouchPhase::Ended, 760, 100);
    advance(1);
    EXPECT_LE(column->contentXY(), -235) << "past the first row";
    column->setContentXY(0);
    advance(0.5);

    auto* card = listCard(mainId);
    ASSERT_NE(card, nullptr);
    tapOn(*card);
    advance(1.2);  // the card flies to the main slot
    ASSERT_TRUE(screen.mainCard());
    EXPECT_EQ(screen.mainCard()->id, mainId);
    const int cap = screen.mainCard()->maxLevel;
    ASSERT_EQ(screen.shownList().size(), 2u);  // the two duplicates, the strongest first
    EXPECT_EQ(screen.shownList()[0]->id, 990002);
    EXPECT_FALSE(screen.mainPanel().advance().enabled());

    tapOn(*listCard(990001));
    advance(1);
    EXPECT_FALSE(screen.mainPanel().advance().enabled());
    // Then the material cards it still lacks.
    tapOn(screen.mainPanel().advance().face());
    EXPECT_TRUE(shows(LanguageBag::getWords(106200, {Value(2)}))) << whatHappened();
    EXPECT_FALSE(sandbox().sent("TeamPlayerService.breakTeamPlayer"));
    advance(1.2);
    EXPECT_EQ(screen.materialPanel().counter().text(), "01");
    tapOn(*listCard(990002));
    advance(1);
    EXPECT_EQ(screen.materialPanel().counter().text(), "02");
    ASSERT_TRUE(screen.mainPanel().advance().enabled());
    picture("journey-158-chosen");

    tapOn(screen.mainPanel().advance().face());
    ASSERT_TRUE(advanceUntil([&] { return screen.effect() != nullptr; }, 5));
    const auto sentBreak = sandbox().received("TeamPlayerService.breakTeamPlayer");
    ASSERT_EQ(sentBreak.size(), 1u);
    EXPECT_EQ(sentBreak[0].rps.at("id"), std::to_string(mainId));
    EXPECT_EQ(sentBreak[0].rps.at("idStr"), "990001,990002");  // in the order of choosing
    advance(3.2);
    picture("journey-158-effect");
    ASSERT_TRUE(advanceUntil([&] { return screen.effect() == nullptr; }, 8));

    // The push took the duplicates and raised the card; the screen is back to choosing a main card.
    auto broken = gm().playerManager->getTeamPlayerById(static_cast<int>(mainId));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->breakCount, 1);
    EXPECT_EQ(broken->maxLevel, cap + 5);
    EXPECT_FALSE(gm().playerManager->getTeamPlayerById(990001));
    EXPECT_FALSE(screen.mainCard());
    EXPECT_FALSE(screen.mainPanel().advance().enabled());
    EXPECT_EQ(screen.materialPanel().counter().text(), "00");
    for (const auto& c : screen.shownList()) EXPECT_NE(c->id, mainId);

    // Leaving always leads to the hub.
    tapName("break.close");
    EXPECT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
}

TEST_F(GrowthJourney, TheDetailPagesPlaceTheirCardAndALoginLaterTheScreenHasForgottenIt) {
    const long long mainId = seedDuplicates();
    enterTheMainFace();
    auto card = gm().playerManager->getTeamPlayerById(static_cast<int>(mainId));
    ASSERT_TRUE(card);
    // The detail pages' growth button opens the screen with the card placed.
    TeamPlayerBreakView::openView(card);
    ASSERT_TRUE(opened(UIType::TEAMPLAYER_BREAK));
    auto& screen = view<TeamPlayerBreakView>(UIType::TEAMPLAYER_BREAK);
    ASSERT_TRUE(screen.mainCard());
    EXPECT_EQ(screen.mainCard()->id, mainId);
    ASSERT_TRUE(advanceUntil([&] { return screen.listFilled(); }, 10));
    advance(1.5);
    EXPECT_EQ(screen.shownList().size(), 2u);

    // Out and in again, as a player who changes accounts on one device.
    logOutAndIn();
    EXPECT_EQ(TeamPlayerBreakView::presetCardId, 0);
    auto& again = openBreakFromTheHub();
    EXPECT_FALSE(again.mainCard());
}

TEST_F(GrowthJourney, AStrongCardIsReplacedByItsEditionAndTheServersRefusalsAreNamed) {
    seedReplacement();
    enterTheMainFace();
    tapName("btn160");
    ASSERT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
    advance(1.2);
    swipeAcross(300);  // the strip brings its last tile in
    advance(1);
    tapName("cultivate.feature3");
    ASSERT_TRUE(opened(UIType::DIFFERENCE_PLAYER));
    advance(0.5);
    auto& screen = view<DifferencePlayerView>(UIType::DIFFERENCE_PLAYER);
    // Before a card is chosen the requirements' place says what comes there, with no empty bars.
    EXPECT_TRUE(shows("这里列出置换所需的材料"));
    EXPECT_EQ(named("replace.needs"), nullptr);
    tapName("replace.babies");
    EXPECT_TRUE(shows("请先选择一张球员卡片!"));
    // The toast rises clear of the screen's own line and of its buttons' names, printed over neither.
    for (int i = 0; i < 6; ++i) {
        const Rectangle toast = drawnText("请先选择一张球员卡片!");
        if (!toast.empty()) {
            const Rectangle line = drawnText("这里列出置换所需的材料");
            ASSERT_FALSE(line.empty());
            EXPECT_TRUE(toast.intersection(line).empty()) << "toast at y " << toast.y;
            for (const char* button : {"replace.choose", "replace.babies", "replace.replace"}) {
                auto* b = named(button);
                ASSERT_NE(b, nullptr) << button;
                EXPECT_TRUE(toast.intersection(b->bounds(&app().stage())).empty())
                    << button << ", toast at y " << toast.y;
            }
        }
        advance(0.2);
    }

    tapName("replace.choose");
    ASSERT_TRUE(screen.picker().visible());
    advance(0.5);
    ASSERT_FALSE(screen.picker().shownList().empty());
    for (const auto& c : screen.picker().shownList()) {
        EXPECT_GE(c->quality(), 5);
        EXPECT_EQ(c->replaceStatus, 0);
    }
    picture("journey-6005-picker");
    auto chosen = screen.picker().list().showItems().at(0)->teamPlayer();
    ASSERT_TRUE(chosen);
    tapOn(*screen.picker().list().showItems().at(0));
    advance(0.8);
    EXPECT_FALSE(screen.picker().visible());
    EXPECT_FALSE(shows("这里列出置换所需的材料"));
    EXPECT_NE(named("replace.needs"), nullptr);
    const int need = screen.need[2];
    ASSERT_GT(need, 0);
    EXPECT_EQ(screen.valueText(2).text(), "0/" + std::to_string(need));
    EXPECT_EQ(screen.valueText(0).text(), std::to_string(screen.need[0]) + "/" + std::to_string(screen.need[0]));

    // Baby cards until the need is met: the smallest first.
    tapName("replace.babies");
    advance(0.5);
    for (std::size_t i = 0; i < 2; ++i) tapOn(*screen.picker().list().showItems().at(i));
    advance(0.3);
    const int picked = screen.picker().currentExp;
    ASSERT_GE(picked, need);
    EXPECT_EQ(screen.valueText(2).text(), std::to_string(need) + "/" + std::to_string(need));
    tapName("replace.pickerClose");
    advance(0.3);
    picture("journey-6005");

    tapName("replace.replace");
    ASSERT_TRUE(advanceUntil([&] { return shows("置换成功!"); }, 5));
    const auto sent = sandbox().received("TeamPlayerService.replaceTeamPlayer");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps.at("id"), std::to_string(chosen->id));
    EXPECT_EQ(sent[0].rps.at("babyIds"), "990102,990104");
    EXPECT_EQ(sent[0].rps.at("teamId"), veteranClub());
    ASSERT_TRUE(advanceUntil([&] { return chosen->replaceStatus == 1; }, 5));
    EXPECT_EQ(chosen->name().rfind("'14", 0), 0u) << chosen->name();
    EXPECT_EQ(screen.chosenPanel(), nullptr);
    advance(1.2);

    // The next card is refused twice by the server, each time with its own words; the screen keeps its state.
    tapName("replace.choose");
    advance(0.5);
    for (const auto& c : screen.picker().shownList()) EXPECT_NE(c->id, chosen->id);
    tapOn(*screen.picker().list().showItems().at(0));
    advance(0.5);
    tapName("replace.babies");
    advance(0.5);
    for (std::size_t i = 0; i < 2; ++i) tapOn(*screen.picker().list().showItems().at(i));
    tapName("replace.pickerClose");
    advance(0.3);
    for (auto [code, words] : {std::pair{1600041, "玩家品质不够!"}, {1600042, "置换所需的材料不足!"}}) {
        sandbox().fail(test::Sandbox::Fault::Refuse, "TeamPlayerService.replaceTeamPlayer", 1, code);
        tapName("replace.replace");
        EXPECT_TRUE(advanceUntil([&] { return shows(words); }, 5)) << code;
        EXPECT_NE(screen.chosenPanel(), nullptr);
        advance(1.2);
    }
}

TEST_F(GrowthJourney, CoachesAreHiredPutInUseFedAndLevelledWithTheBanner) {
    // Two coach notes, in place of any the veteran holds.
    const Value held = club();
    Value props = Value::array();
    for (const auto& p : held["props"].elements())
        if (p["propId"].asInt() != 35) props.push(p);
    props.push(
        Value::object({{"id", Value(35.0)}, {"propId", Value(35.0)}, {"teamId", Value(0.0)}, {"count", Value(2.0)}}));
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"props": )" + json::write(props) + "}}}");
    enterTheMainFace();
    tapName("coach");
    ASSERT_TRUE(opened(UIType::COACH));
    auto& screen = view<CoachView>(UIType::COACH);
    ASSERT_TRUE(advanceUntil([&] { return screen.pager().maxPage() == 6; }, 5));
    advance(0.5);
    // The coach in use has its page open: its use button greyed, the morale boost offered.
    ASSERT_TRUE(screen.page());
    EXPECT_EQ(screen.page()->coach()->coachId, 2);
    EXPECT_FALSE(screen.page()->info().button(CoachInfo::Use)->enabled());
    EXPECT_TRUE(screen.page()->info().button(CoachInfo::Boost)->visible());
    picture("journey-116");

    // The first coach, hired, is put in use.
    swipeAcross(300, false);
    ASSERT_EQ(screen.page()->coach()->coachId, 1);
    tapOn(*screen.page()->info().button(CoachInfo::Use));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("CoachService.changeCoach"); }, 5));
    ASSERT_TRUE(
        advanceUntil([&] { return gm().playerManager->curCoach && gm().playerManager->curCoach->coachId == 1; }, 5));
    EXPECT_FALSE(screen.page()->info().button(CoachInfo::Use)->enabled());

    // Its experience is fed a prop at a time until the level-up dialog takes over.
    advance(1);
    picture("journey-116-inuse");
    tapOn(*screen.page()->info().button(CoachInfo::AddExp));
    advance(0.2);
    picture("journey-116-tapped");
    ASSERT_TRUE(opened(UIType::COACHADDEXP_VIEW));
    advance(0.5);
    auto& feed = view<CoachAddExpView>(UIType::COACHADDEXP_VIEW);
    ASSERT_TRUE(feed.coach());
    EXPECT_EQ(feed.coach()->coachId, 1);
    EXPECT_EQ(feed.cell(0).count, 2);
    // Every coach experience prop has its cell, 执教心得 and 执教圣典 among them.
    std::vector<int> cells;
    for (std::size_t i = 0; i < CoachAddExpView::kCells; ++i) cells.push_back(feed.cell(i).propId);
    EXPECT_EQ(cells, (std::vector<int>{35, 36, 37, 38, 39, 40, 41, 103}));
    picture("journey-172");
    tapName("coachExp.use");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PropService.useProp"); }, 5));
    const auto used = sandbox().received("PropService.useProp")[0];
    EXPECT_EQ(used.rps.at("playerId"), veteranClub());  // the club's id, not a card's
    EXPECT_EQ(used.rps.at("coachId"), "1");
    EXPECT_EQ(used.rps.at("propId"), "35");
    ASSERT_TRUE(advanceUntil([&] { return feed.cell(0).count == 1 && feed.coach()->exp == 400; }, 5));
    advance(1);
    picture("journey-172-fed");
    tapName("coachExp.use");
    ASSERT_TRUE(opened(UIType::COACH_LEVELUP)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::COACHADDEXP_VIEW));
    advance(0.5);
    picture("journey-164-task");
    tapName("coachUp.cancel");
    advance(0.5);

    // The fourth coach's hire task is done: it is hired.
    advance(1);
    for (int i = 0; i < 5 && screen.page()->coach()->coachId != 4; ++i) swipeAcross(300);
    ASSERT_EQ(screen.page()->coach()->coachId, 4);
    settle();
    ASSERT_TRUE(screen.page()->info().button(CoachInfo::Hire)->enabled());
    tapOn(*screen.page()->info().button(CoachInfo::Hire));
    ASSERT_TRUE(advanceUntil([&] { return screen.page()->coach()->status == coach::Coach::STATUS_UNUSE; }, 5));
    EXPECT_TRUE(screen.page()->info().button(CoachInfo::Use)->visible());

    // The third has finished its level task: it levels up and the banner plays.
    advance(1);
    for (int i = 0; i < 3 && screen.page()->coach()->coachId != 3; ++i) swipeAcross(300, false);
    ASSERT_EQ(screen.page()->coach()->coachId, 3);
    const int grade = screen.page()->coach()->grade;
    settle();
    tapOn(*screen.page()->info().button(CoachInfo::LevelUp));
    ASSERT_TRUE(opened(UIType::COACH_LEVELUP));
    advance(0.5);
    picture("journey-164");
    tapName("coachUp.action");
    ASSERT_TRUE(advanceUntil([&] { return screen.celebrating(); }, 5));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::COACH_LEVELUP));
    advance(0.6);
    picture("journey-116-banner");
    ASSERT_TRUE(advanceUntil([&] { return !screen.celebrating(); }, 5));
    EXPECT_EQ(screen.page()->coach()->grade, grade + 1);
}

TEST_F(GrowthJourney, ACardDraggedOntoTheFieldTrainsAndTheBatchButtonsFinishTheEndedOnes) {
    // Two bench cards whose periods on spots 4 and 5 have ended.
    Value c = club();
    Value players = Value::array();
    std::vector<long long> ended;
    for (Value p : c["players"].elements()) {
        if (ended.size() < 2 && !inLineup(c, p["id"].asInt())) {
            p.set("practicePosition", Value(double(4 + ended.size())));
            p.set("finishPracticeTime", Value(1000.0));
            ended.push_back(static_cast<long long>(p["id"].asNumber()));
        }
        players.push(p);
    }
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"players": )" + json::write(players) + "}}}");
    enterTheMainFace();
    tapName("btn160");
    ASSERT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
    advance(1.2);
    tapName("cultivate.feature2");
    ASSERT_TRUE(opened(UIType::TEAM_TRAINING));
    advance(0.5);
    auto& field = view<TeamTrainingView>(UIType::TEAM_TRAINING);
    EXPECT_EQ(field.openSpots(), 9);
    ASSERT_EQ(field.pitch().figures().size(), 2u);
    EXPECT_TRUE(field.pitch().animating());
    EXPECT_TRUE(field.pitch().plate(4).doneShown());
    EXPECT_TRUE(field.traineePanel().visible());  // the last trainee of the squad is selected
    picture("journey-605");

    // A card from the drawer, dragged up onto the empty spot 2, asks to start there.
    tapName("field.handle");
    advance(0.6);
    ASSERT_TRUE(field.drawer().isOpen());
    picture("journey-605-drawer");
    ASSERT_FALSE(field.drawer().list().showItems().empty());
    auto& card = *field.drawer().list().showItems().at(0);
    const auto trainee = card.teamPlayer();
    const auto from = card.bounds(&app().stage());
    const auto to = field.pitch().plate(2).bounds(&app().stage());
    const double x0 = from.x + from.width / 2, y0 = from.y + from.height / 2;
    const double x1 = to.x + to.width / 2, y1 = to.y + to.height / 2;
    app().injectTouch(TouchPhase::Began, x0, y0);
    advance(kFrame);
    // Up out of the list first, as a player lifts a card, then across to the spot.
    for (int i = 1; i <= 5; ++i) {
        app().injectTouch(TouchPhase::Moved, x0, y0 - 24.0 * i);
        advance(kFrame);
    }
    for (int i = 1; i <= 10; ++i) {
        app().injectTouch(TouchPhase::Moved, x0 + (x1 - x0) * i / 10, y0 - 120 + (y1 - y0 + 120) * i / 10);
        advance(kFrame);
    }
    app().injectTouch(TouchPhase::Ended, x1, y1);
    advance(kFrame);
    ASSERT_TRUE(opened(UIType::TEAM_TRAINING_CLEW));
    advance(0.3);
    auto& dialog = view<TeamTrainingClewView>(UIType::TEAM_TRAINING_CLEW);
    EXPECT_TRUE(dialog.startForm());
    picture("journey-602");
    tapName("fieldClew.confirm");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PracticeService.prcticeTeamPlayer"); }, 5));
    const auto start = sandbox().received("PracticeService.prcticeTeamPlayer")[0];
    EXPECT_EQ(start.rps.at("playerId"), std::to_string(trainee->id));
    EXPECT_EQ(start.rps.at("position"), "2");
    ASSERT_TRUE(advanceUntil([&] { return field.pitch().figures().size() == 3u; }, 5));
    EXPECT_EQ(trainee->practicePosition, 2);
    EXPECT_EQ(field.pitch().selected(), 2);
    advance(1.5);
    picture("journey-605-trained");

    // Finished early for coupons through the dialog's other form.
    tapName("field.quickFinish");
    ASSERT_TRUE(opened(UIType::TEAM_TRAINING_CLEW));
    advance(0.3);
    EXPECT_FALSE(view<TeamTrainingClewView>(UIType::TEAM_TRAINING_CLEW).startForm());
    EXPECT_GT(view<TeamTrainingClewView>(UIType::TEAM_TRAINING_CLEW).cost(), 0);
    tapName("fieldClew.confirm");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PracticeService.quickFinishPrctice"); }, 5));
    ASSERT_TRUE(advanceUntil([&] { return trainee->practicePosition == 0; }, 5));
    advance(1.2);  // the figure fades out
    EXPECT_EQ(field.pitch().figures().size(), 2u);

    // The empty pitch shows the batch buttons; finishing takes the two ended cards, in squad order.
    tapAt(1000, 500);  // the grass beside the spots
    advance(0.2);
    ASSERT_TRUE(field.batchButtons().visible());
    tapName("field.over");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PracticeService.batchFinishPrctice"); }, 5));
    EXPECT_EQ(sandbox().received("PracticeService.batchFinishPrctice")[0].rps.at("ids"),
              "[" + std::to_string(ended[0]) + "," + std::to_string(ended[1]) + "]");
    ASSERT_TRUE(advanceUntil([&] { return field.pitch().figures().empty(); }, 5));
    advance(1.2);
    EXPECT_FALSE(field.pitch().animating());
    EXPECT_TRUE(field.generalPanel().visible());  // the last trainee left
    tapAt(1000, 500);
    advance(0.2);
    tapName("field.over");
    EXPECT_TRUE(shows("当前训练场上没有已完成的球员"));
}

TEST_F(GrowthJourney, TheGameGuideLeadsToTheFragmentsWhereAStackBecomesACardAndACardBecomesWildcards) {
    // Every stack of the veteran's well stocked, and a few wildcards besides.
    Value c = club();
    Value chips = Value::array();
    for (Value s : c["chips"].elements()) {
        if (s["playerId"].asInt() == 0) continue;
        s.set("count", Value(500.0));
        chips.push(s);
    }
    chips.push(Value::object({{"teamId", c["team"]["teamId"]}, {"playerId", Value(0.0)}, {"count", Value(4.0)}}));
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"chips": )" + json::write(chips) + "}}}");
    enterTheMainFace();
    tap("gameGuide");
    ASSERT_TRUE(opened(UIType::GAME_GUID_VIEW));
    advance(0.5);
    DisplayObject* tabs = find("gameGuid.tabs");
    ASSERT_TRUE(tabs);
    const Point second = tabs->localToGlobal({120, 86 + 35});
    tapAt(second.x, second.y);
    ASSERT_TRUE(advanceUntil([&] { return find("gameGuid.list.entry13.go") != nullptr; }, 5));
    tap("gameGuid.list.entry13.go");
    ASSERT_TRUE(opened(UIType::FRAGMENT_VIEW));
    advance(1);
    auto& screen = view<FragmentView>(UIType::FRAGMENT_VIEW);
    auto& compose = screen.composePanel();
    ASSERT_EQ(compose.selectedList(), FragmentCompositionPanel::kReady);
    ASSERT_FALSE(compose.rows().shownRows().empty());
    picture("journey-171");

    // The first ready stack becomes a card; the push brings it and the smaller stack.
    auto* row = dynamic_cast<FragmentItem*>(compose.rows().shownRows().front().get());
    ASSERT_TRUE(row && row->chip());
    const int footballer = row->chip()->playerId;
    const int before = row->chip()->count;
    const std::size_t cards = gm().playerManager->teamPlayerList.size();
    tapOn(*row);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamPlayerService.synthesizePlayerChip"); }, 5));
    const auto sent = sandbox().received("TeamPlayerService.synthesizePlayerChip")[0];
    EXPECT_EQ(sent.rps.at("playerId"), std::to_string(footballer));
    EXPECT_EQ(sent.rps.at("useAllMatch"), "true");
    ASSERT_TRUE(advanceUntil([&] { return shows(LanguageBag::getWords(50001020)); }, 5));
    EXPECT_EQ(gm().playerManager->teamPlayerList.size(), cards + 1);
    EXPECT_LT(gm().playerManager->getPlayerChipNum(footballer), before);
    advance(1.5);

    // A spare card is broken up after the question, into the wildcards its quality gives.
    tapName("fragment.tab2");
    advance(0.5);
    auto& decompose = screen.decomposePanel();
    ASSERT_FALSE(decompose.rows().empty());
    for (const auto& r : decompose.rows()) {
        EXPECT_GE(r->card()->quality(), 3);
        EXPECT_FALSE(r->card()->isMainPlayer());
    }
    picture("journey-171-decompose");
    const auto spare = decompose.rows().front()->card();
    const int gain = decompose.rows().front()->gain();
    const int wildcards = gm().playerManager->getAllMatchChipCount();
    tapOn(*decompose.rows().front());
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 3));
    EXPECT_TRUE(shows(LanguageBag::getWords(50001011, {Value(double(gain))})));
    advance(0.5);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamPlayerService.disintegrationPlayer"); }, 5));
    EXPECT_EQ(sandbox().received("TeamPlayerService.disintegrationPlayer")[0].rps.at("id"), std::to_string(spare->id));
    ASSERT_TRUE(advanceUntil([&] { return shows(LanguageBag::getWords(50001012)); }, 5));
    EXPECT_FALSE(gm().playerManager->getTeamPlayerById(spare->id));
    EXPECT_EQ(gm().playerManager->getAllMatchChipCount(), wildcards + gain);
    for (const auto& r : decompose.rows()) EXPECT_NE(r->card()->id, spare->id);
    advance(1.5);
    tapName("fragment.main");
    EXPECT_TRUE(opened(UIType::MAIN_FACE));
}

TEST_F(GrowthJourney, PeriodsThatEndOnTheHubBadgeItInANewSessionAndTheFieldContinuesOneAndFinishesTheRest) {
    const std::int64_t start = sandbox().clock();
    sandbox().setClock(start);
    // Three trainees whose periods end half a minute after the second login, which sets the client's clock.
    const auto trainees = seedField({4, 5, 6}, double(start + 30000));
    ASSERT_EQ(trainees.size(), 3u);
    enterTheMainFace();
    logOutAndIn();
    tapName("btn160");
    ASSERT_TRUE(opened(UIType::TEAMPLAYER_CULTIVATE));
    auto& hub = view<TeamPlayerCultivateView>(UIType::TEAMPLAYER_CULTIVATE);
    advance(1.2);
    for (long long id : trainees) {
        auto card = gm().playerManager->getTeamPlayerById(static_cast<int>(id));
        ASSERT_TRUE(card);
        ASSERT_GT(card->finishPracticeTime, double(Core::getServerTime())) << "the period is still running";
    }
    EXPECT_FALSE(hub.completionBadge().visible());
    ASSERT_TRUE(advanceUntil([&] { return hub.completionBadge().visible(); }, 45));
    picture("journey-160-badge");
    // The server's clock catches up with the client's.
    sandbox().advanceClock(5 * 60 * 1000);

    // The field opens on the last trainee of the squad, ended: continue trains it again through the dialog.
    tapName("cultivate.feature2");
    ASSERT_TRUE(opened(UIType::TEAM_TRAINING));
    advance(0.5);
    auto& field = view<TeamTrainingView>(UIType::TEAM_TRAINING);
    EXPECT_FALSE(gm().teamTrainingManager->isShowTrainingCompleted);
    ASSERT_EQ(field.pitch().figures().size(), 3u);
    EXPECT_EQ(field.pitch().selected(), 6);
    ASSERT_TRUE(field.traineePanel().visible());
    tapName("field.continue");
    ASSERT_TRUE(opened(UIType::TEAM_TRAINING_CLEW));
    const auto finished = sandbox().received("PracticeService.finishPrcticeTeamPlayer");
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].rps.at("playerId"), std::to_string(trainees[2]));
    advance(0.3);
    EXPECT_TRUE(view<TeamTrainingClewView>(UIType::TEAM_TRAINING_CLEW).startForm());
    picture("journey-602-continue");
    tapName("fieldClew.confirm");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PracticeService.prcticeTeamPlayer"); }, 5));
    const auto again = sandbox().received("PracticeService.prcticeTeamPlayer")[0];
    EXPECT_EQ(again.rps.at("playerId"), std::to_string(trainees[2]));
    EXPECT_EQ(again.rps.at("position"), "6");
    auto continued = gm().playerManager->getTeamPlayerById(static_cast<int>(trainees[2]));
    ASSERT_TRUE(advanceUntil(
        [&] { return continued->practicePosition == 6 && continued->finishPracticeTime > Core::getServerTime(); }, 5));
    // The period ended counts on the attribute that spot 6 trains.
    EXPECT_EQ(continued->practiceTimes[ConfigCofObj::getTariningAddPropertyType(6)], 1);
    advance(1.5);

    // The batch finish takes the two ended trainees and leaves the running one.
    tapAt(1000, 500);
    advance(0.2);
    ASSERT_TRUE(field.batchButtons().visible());
    tapName("field.over");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PracticeService.batchFinishPrctice"); }, 5));
    EXPECT_EQ(sandbox().received("PracticeService.batchFinishPrctice")[0].rps.at("ids"),
              "[" + std::to_string(trainees[0]) + "," + std::to_string(trainees[1]) + "]");
    ASSERT_TRUE(advanceUntil([&] { return field.pitch().figures().size() == 1u; }, 5));
    advance(1.2);
    EXPECT_EQ(field.pitch().selected(), 6);
    EXPECT_EQ(continued->practicePosition, 6);
    picture("journey-605-continued");
}

}  // namespace
}  // namespace dugout
