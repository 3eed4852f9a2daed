// Player training on the stage: the cultivation hub with its locks, the training screen with its first-use
// overlay, a main card and babies chosen, the preview, the upgrade and its result, and the toast that
// replaces the result on a low-end device. Pictures 160-locked.png, 1021-preview.png and 1021-result.png are written
// when DUGOUT_SCREENS_DIR is set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "DialogRims.h"
#include "StagedPicture.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/playerTraining/AdvancedEffectFrame.h"
#include "game/modules/view/playerTraining/PlayerPropertysInfo.h"
#include "game/modules/view/playerTraining/PlayersTrainingInformation.h"
#include "game/modules/view/playerTraining/PlayersTrainingView.h"
#include "game/modules/view/playerTraining/TrainingBarL.h"
#include "game/modules/view/playerTraining/TraningButtonAdvance.h"
#include "game/modules/view/teamplayercultivate/TeamPlayerCultivateView.h"
#include "game/modules/view/trainingandbreakmask/TrainingAndBreakMask.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/utils/LocalStorage.h"
#include "market/GrowthFixture.h"
#include "platform/anim/Juggler.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace dugout::test {
namespace {

class TrainingScreens : public GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        auto& pm = *gm().playerManager;
        mainId = catalogue(3, 1, 1).at(0);
        babies = catalogue(1, 2, 2);
        ASSERT_EQ(babies.size(), 2u);
        auto main = card(11, mainId, 3);
        auto a = card(21, babies[0]);
        a->outExp = 600;
        auto b = card(22, babies[1]);
        b->outExp = 300;
        auto plain = card(31, catalogue(2, 1, 1).at(0));
        plain->outExp = 100;
        pm.teamPlayerList = {main, a, b, plain};
    }
    void TearDown() override {
        Config::deviceMemory = nullptr;
        GrowthScreens::TearDown();
    }
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    void tapObject(DisplayObject& o) {
        auto b = o.bounds();
        auto* parent = o.rawParent();
        auto at = parent ? parent->localToGlobal({b.x + b.width / 2, b.y + b.height / 2}) : Point{0, 0};
        tap(at.x, at.y);
    }
    // The growth rows of every quality: 100 × (g − 1) in all to reach grade g, 100 coins a card a grade.
    void answerGrowthRows() {
        auto req = request();
        ASSERT_EQ(req["si"].stringRef(), "TeamPlayerService.queryPlayerConfig");
        Value rows = Value::array();
        for (int q = 0; q <= 8; ++q) {
            rows.push(Value::object({{"playerCon", Value::object({{"maxGrade", 30},
                                                                  {"upgradeFpRatio", 100},
                                                                  {"upgradeCapRatio", 1500},
                                                                  {"upgradeExpRatioA", 0},
                                                                  {"upgradeExpRatioB", 100000},
                                                                  {"upgradeExpRatioC", -100000}})}}));
        }
        answer(req, Value::object({{"playerConfig", rows}}));
    }
    PlayersTrainingView::Card cellCard(PlayersTrainingView& view, std::size_t i) {
        auto& items = view.list().getItemList();
        auto* cell = i < items.size() ? dynamic_cast<TrainingListCell*>(items[i].get()) : nullptr;
        return cell ? cell->teamPlayer() : nullptr;
    }
    void tapCell(PlayersTrainingView& view, int cardId) {
        for (const auto& item : view.list().getItemList()) {
            auto* cell = dynamic_cast<TrainingListCell*>(item.get());
            if (cell && cell->teamPlayer() && cell->teamPlayer()->id == cardId) {
                tapObject(*cell);
                return;
            }
        }
        ADD_FAILURE() << "no card " << cardId << " in the list";
    }
    // Levels gained cost coupons too: the player confirms them.
    void confirmCoupons() {
        if (gm().playersTrainingManager->expendFk() <= 0) return;
        ASSERT_NE(Alert::instance(), nullptr);
        run(0.5);  // the box opens
        tapObject(Alert::instance()->okButton());
    }
    int mainId = 0;
    std::vector<int> babies;
};

TEST_F(TrainingScreens, TheHubLocksWhatTheClubHasNotOpenedAndLeadsToTraining) {
    FunManager::openLevel = {{605, 11}, {158, 18}, {160, 5}};
    gm().funManager = std::make_shared<FunManager>();
    // A club grown from new to level 8, between the levels that open the hub's tiles.
    veteran::seatNewClub(gm());
    gm().playerManager->team->grade = 8;
    auto hub = open<TeamPlayerCultivateView>(UIType::TEAMPLAYER_CULTIVATE);
    ASSERT_TRUE(hub);
    run(1.2);  // the tiles slide in
    EXPECT_FALSE(hub->hasLockBadge(0));
    EXPECT_TRUE(hub->hasLockBadge(1));
    EXPECT_TRUE(hub->hasLockBadge(2));
    EXPECT_FALSE(hub->hasLockBadge(3));
    EXPECT_DOUBLE_EQ(hub->feature(3).x(), 110 + 308 * 3);
    EXPECT_FALSE(hub->completionBadge().visible());
    screen("160-locked");
    // Dragged to its end, the row ends at its last tile, and the first shows as the fourth peeks at the start,
    // not as a sliver at the edge.
    hub->strip().moveToLast();
    run(0.3);
    constexpr double kStripWidth = 1135;
    for (int i = 0; i < TeamPlayerCultivateView::kFeatures; ++i) {
        const Rectangle tile = hub->feature(i).bounds(&hub->strip());
        const double shown = std::max(0.0, std::min(tile.right(), kStripWidth) - std::max(tile.x, 0.0));
        EXPECT_TRUE(shown == 0 || shown >= tile.width / 2) << "tile " << i << " shows " << shown << " px";
        if (i == TeamPlayerCultivateView::kFeatures - 1) {
            EXPECT_NEAR(tile.right(), kStripWidth, 1) << "the row ends at its last tile";
        }
    }
    hub->strip().setContentXY(0);
    hub->onButton(Value(0.0));
    run(0.1);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::PLAYERS_TRAINING_VIEW));
    gm().funManager.reset();
    FunManager::openLevel.clear();
}

TEST_F(TrainingScreens, AMainCardAndBabiesArePreviewedTrainedAndConsumed) {
    // A club still in its lessons, grown from new to level 8 (one past them is not shown the first-use
    // overlay), with the cards this test trains.
    auto& pm = *gm().playerManager;
    const auto cards = pm.teamPlayerList;
    veteran::seatNewClub(gm());
    pm.teamPlayerList = cards;
    pm.team->grade = 8;
    auto view = open<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(view);
    answerGrowthRows();
    // A club that has never chosen a main card is shown where to tap, every time.
    ASSERT_TRUE(gm().viewManager->isOpenView(UIType::TRAINING_AND_BREAK_MASK));
    for (int i = 0; i < 60 && !gm().viewManager->getView(UIType::TRAINING_AND_BREAK_MASK)->isInit; ++i) run(1.0 / 30);
    run(1.2);
    // Babies are never main cards; the strongest card that can still grow comes first.
    ASSERT_EQ(view->candidates().size(), 2u);
    EXPECT_EQ(view->candidates()[0]->id, 11);
    EXPECT_TRUE(texts().count("选择一名主卡"));

    tapCell(*view, 11);
    run(0.7);  // the card flies to its slot
    auto& training = *gm().playersTrainingManager;
    ASSERT_TRUE(training.teamPlayer());
    EXPECT_EQ(training.teamPlayer()->id, 11);
    EXPECT_TRUE(LocalStorage::getPlayerTrainingHasPrompt(pm.team->teamId));
    // The vice candidates: babies first, the least experience first; the main card is not among them.
    ASSERT_EQ(view->candidates().size(), 3u);
    EXPECT_EQ(view->candidates()[0]->id, 22);
    EXPECT_EQ(view->candidates()[1]->id, 21);
    EXPECT_EQ(view->candidates()[2]->id, 31);

    view->oneKeySelect();
    run(0.7);
    EXPECT_EQ(training.viceIds(), "22,21");
    auto& info = view->information();
    EXPECT_EQ(info.viceCount().text(), "2/5");
    EXPECT_EQ(info.expGain().text(), "+900");
    // 200 + 900 experience takes the grade-3 card to grade 11.
    EXPECT_TRUE(info.toLevel().visible());
    EXPECT_EQ(info.toLevel().text(), "11");
    EXPECT_EQ(info.coinCost().text(), "600");
    EXPECT_TRUE(info.upgradeButton().enabled());
    run(0.3);
    // The upgrade dial stands inside the information panel, above the rules strip.
    EXPECT_THAT(dugout::test::panelRimFaults(app->stage(), "training.infoPanel", {"training.upgrade"}),
                testing::IsEmpty());
    screen("1021-preview");

    // The server grows the card as the preview says, and sends the strength its new values give.
    const auto gains = training.getAddPropertyByOrder();
    view->onUpgrade();
    confirmCoupons();
    for (auto& t : toasts) ADD_FAILURE() << "toast " << t;
    auto req = request();
    EXPECT_EQ(req["si"].stringRef(), "TeamPlayerService.upgradePlayer");
    EXPECT_EQ(req["rps"]["id"].stringRef(), "11");
    EXPECT_EQ(req["rps"]["ids"].stringRef(), "22,21");
    EXPECT_TRUE(training.isPlayingAnimation);
    auto trained = training.teamPlayer()->copy();
    trained->grade = 11;
    trained->exp = 1100;
    trained->maxExp = 1100;
    trained->attack += gains[0];
    trained->organize += gains[3];
    trained->defense += gains[6];
    trained->goalkeep += gains[9];
    trained->cap = DataModules::PlayerUtile::getBaseCap(*trained);
    ASSERT_GT(trained->displayCapValue(), training.teamPlayer()->displayCapValue()) << "eight grades show";
    // The whole card, as the server sends it.
    Value rsp = Value::object({{"teamPlayer", Value::object({{"id", 11},
                                                             {"playerId", mainId},
                                                             {"name", trained->storedName},
                                                             {"logoId", trained->logoId},
                                                             {"position", trained->position},
                                                             {"grade", 11},
                                                             {"exp", 1100},
                                                             {"maxExp", 1100},
                                                             {"maxLevel", 30},
                                                             {"attack", trained->attack},
                                                             {"organize", trained->organize},
                                                             {"defense", trained->defense},
                                                             {"goalkeep", trained->goalkeep},
                                                             {"cap", trained->cap}})}});
    answer(req, rsp);
    auto* frame = view->resultFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->levelsGained(), 8);
    // The experience the training gave is tallied as the bar takes it: from "+0" up, never past the
    // whole gain and never back down (it counted down level by level, "+900" … "+110").
    auto gainShown = [&] { return std::stoi(frame->gainText().text().substr(1)); };
    EXPECT_EQ(frame->gainText().text(), "+0");
    // One burst run a level: past the first run (12 frames at 7 a second) the card and the level text both
    // stand one level up, and the frame is still running. The attributes count up once over all the runs:
    // a run that began them again from the old card's values would take them down at each level.
    double last = frame->properties().newValue(1).strValue();
    int lastGain = 0;
    for (int i = 0; i < 60; ++i) {
        run(1.0 / 30);
        const double now = frame->properties().newValue(1).strValue();
        EXPECT_GE(now, last) << "the attack counts down at frame " << i;
        last = now;
        EXPECT_GE(gainShown(), lastGain) << "the gain counts down at frame " << i;
        EXPECT_LE(gainShown(), 900) << "at frame " << i;
        lastGain = gainShown();
    }
    EXPECT_GT(lastGain, 0) << "the gain has begun to count";
    EXPECT_GT(last, std::stod(frame->properties().oldValue(1).text())) << "the attack has begun to count";
    EXPECT_EQ(frame->effect().card().levelText().text(), LanguageBag::getWords(102355) + "4");
    EXPECT_EQ(frame->levelText().text(), "Lv.4");
    EXPECT_FALSE(frame->ended());
    // A tap skips to the end: the new level and values at once; one more tap closes.
    tap(800, 500);
    run(0.1);
    EXPECT_TRUE(frame->skipped());
    EXPECT_EQ(frame->levelText().text(), "Lv.11");
    for (int i = 0; i < 200 && !frame->ended(); ++i) run(1.0 / 30);
    ASSERT_TRUE(frame->ended());
    EXPECT_EQ(frame->properties().newValue(0).text(), std::to_string(trained->displayCapValue()));
    EXPECT_EQ(frame->properties().newValue(1).text(), std::to_string(trained->attack));
    EXPECT_EQ(frame->properties().newValue(2).text(), std::to_string(trained->organize));
    // At rest the label says what the training gained, not the "+0" left once the bar has taken it all.
    run(2);
    EXPECT_EQ(frame->gainText().text(), "+900");
    screen("1021-result");
    tap(800, 500);
    run(0.1);
    EXPECT_EQ(view->resultFrame(), nullptr);
    EXPECT_FALSE(training.isPlayingAnimation);
    EXPECT_EQ(info.viceCount().text(), "0/5");
    EXPECT_EQ(info.currentLevel().text(), LanguageBag::getWords(102355) + "11");

    // The consumed cards leave the list when the squad update arrives.
    pm.teamPlayerList = {training.teamPlayer(), pm.teamPlayerList[3]};
    EventDrive::doEvent("playerManager_update_players");
    ASSERT_EQ(view->candidates().size(), 1u);
    EXPECT_EQ(view->candidates()[0]->id, 31);
}

TEST_F(TrainingScreens, ALowEndDeviceShowsAToastInsteadOfTheResult) {
    Config::deviceMemory = [] { return 512.0; };
    LocalStorage::setPlayerTrainingHasPrompt(test::veteran::kTeamId);
    gm().playersTrainingManager->openPlayerTrainingView(gm().playerManager->teamPlayerList[0]);
    auto view = open<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(view);
    // The request from the opener and the screen's own ask for the same rows.
    answerGrowthRows();
    answerGrowthRows();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::TRAINING_AND_BREAK_MASK));
    tapCell(*view, 22);
    run(0.7);
    view->onUpgrade();
    confirmCoupons();
    auto req = request();
    answer(req, Value::object({{"teamPlayer", Value::object({{"id", 11},
                                                             {"playerId", mainId},
                                                             {"grade", 6},
                                                             {"exp", 500},
                                                             {"maxExp", 600},
                                                             {"maxLevel", 30}})}}));
    EXPECT_EQ(view->resultFrame(), nullptr);
    EXPECT_FALSE(gm().playersTrainingManager->isPlayingAnimation);
    EXPECT_TRUE(texts().count(LanguageBag::getWords(50001013)));
}

TEST_F(TrainingScreens, OneKeyFillTurnsEachCopyOnceOnItsWayToItsOwnSlot) {
    LocalStorage::setPlayerTrainingHasPrompt(test::veteran::kTeamId);
    gm().playersTrainingManager->openPlayerTrainingView(gm().playerManager->teamPlayerList[0]);
    auto view = open<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(view);
    answerGrowthRows();
    answerGrowthRows();
    view->oneKeySelect();
    run(0.25);  // half way: the two baby copies are in the air
    std::vector<NewPlayerCardPanel*> copies;
    for (const auto& child : view->children())
        if (auto* c = dynamic_cast<NewPlayerCardPanel*>(child.get())) copies.push_back(c);
    ASSERT_EQ(copies.size(), 2u);
    for (auto* c : copies) EXPECT_GT(std::abs(c->rotation()), 0.5) << "a copy flies without turning";
    EXPECT_NE(copies[0]->x(), copies[1]->x()) << "both copies head for one slot";
    run(0.5);
    EXPECT_EQ(gm().playersTrainingManager->viceIds(), "22,21");
}

TEST_F(TrainingScreens, TheCloseButtonTakesATapBesideItAndGoesBackToTheHub) {
    auto view = open<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
    ASSERT_TRUE(view);
    answerGrowthRows();
    gm().viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
    run(0.1);
    auto close = view->childByName("training.close");
    ASSERT_TRUE(close);
    // Just outside the picture (the button stands on its centre), inside the area twice its width and height.
    auto picture = UiFactory::texture("closebtn2");
    ASSERT_TRUE(picture);
    const double w = picture->width(), h = picture->height();
    const auto at = view->localToGlobal({close->x() - w * 0.8, close->y() + h * 0.8});
    tap(at.x, at.y);
    run(0.3);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::TEAMPLAYER_CULTIVATE));
}

// In a squarer window (1024 × 768 cuts 88 design pixels off each side of the stage) the result's panel keeps 14
// pixels from the window's edge and clear of the card, and every frame of its effects is one picture, never a
// whole sheet drawn over the stage (seven magic circles for one frame as the card passed a level).
TEST_F(TrainingScreens, TheResultStaysInASquarerWindowAndItsEffectsShowOnePictureAFrame) {
    loadAtlas("evolutionEffect1");
    loadAtlas("evolutionEffect2");
    Core::viewOffx = -88;
    auto old = card(11, mainId, 3);
    auto now = old->copy();
    now->grade = 5;
    now->exp = old->exp + 250;
    auto frame = AdvancedEffectFrame::create(old, now);
    app->stage().addChild(frame);
    Core::viewOffx = 0;
    const Rectangle cardBox = frame->effect().card().bounds(nullptr);
    EXPECT_GE(cardBox.x, 88 + 14);
    EXPECT_LE(cardBox.right(), 1048 - 14);
    double panelRight = 0;
    for (int i = 0; i < frame->numChildren(); ++i) {
        auto child = frame->childAt(i);
        const Rectangle r = child->bounds(nullptr);
        if (r.width >= 1136 || !child->visible() || child.get() == &frame->effect()) continue;
        EXPECT_GE(r.x, 88 + 14) << "child " << i << " is cut by the window's left edge";
        panelRight = std::max(panelRight, r.right());
    }
    EXPECT_LT(panelRight, cardBox.x) << "the panel runs under the card";
    ASSERT_NE(frame->effect().burst(), nullptr);
    for (int step = 0; step < 90; ++step) {
        for (auto* clip : {frame->effect().burst(), frame->effect().circle()}) {
            if (!clip) continue;
            for (int f = 0; f < clip->numFrames(); ++f)
                EXPECT_EQ(clip->frameTexture(f)->width(), 568) << "frame " << f << " is a whole sheet";
        }
        run(1.0 / 30);
    }
    frame->removeFromParent(true);
}

TEST_F(TrainingScreens, TheNewValuesCountFromTheOldShowingTheirWholePart) {
    auto props = PropertyAnimation::create();
    DataModules::TeamPlayer old, now;
    old.attack = 100, now.attack = 103;
    old.organize = 50, now.organize = 90;
    props->play(old, now, 1);
    EXPECT_EQ(props->oldValue(1).text(), "100");
    EXPECT_EQ(props->newValue(1).text(), "100");
    Juggler::main().advanceTime(0.5);
    // Half way the attack stands at 101.5 and the organisation at 70: each row shows the whole part.
    EXPECT_EQ(props->newValue(1).text(), "101");
    EXPECT_EQ(props->newValue(2).text(), "70");
    props->stop();
    EXPECT_EQ(props->newValue(1).text(), "103");
    EXPECT_EQ(props->newValue(2).text(), "90");
    EXPECT_DOUBLE_EQ(props->newValue(2).strValue(), 90);
}

TEST(TrainingWidgets, TheBarShowsItsShareAndNothingForAZeroScale) {
    struct Case {
        double cur, max, width;
    };
    const Case cases[] = {{5, 10, 99}, {12, 10, 198}, {0, 0, 0}, {3, 0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TrainingBarL::widthOf(c.cur, c.max, 198), c.width) << c.cur;
}

// A club past the lessons has trained before: on a device that never showed it the first-use overlay, the
// screen still opens without it, and shows instead, where the attributes stand, what to do first. A club in its
// lessons is told so by the overlay alone: the panel does not say the same words beside it.
TEST_F(TrainingScreens, AClubPastTheLessonsIsNotShownTheFirstUseOverlay) {
    for (int grade : {26, 27, 60}) {
        gm().playerManager->team->grade = grade;
        auto view = open<PlayersTrainingView>(UIType::PLAYERS_TRAINING_VIEW);
        ASSERT_TRUE(view);
        answerGrowthRows();
        run(0.5);
        EXPECT_EQ(gm().viewManager->isOpenView(UIType::TRAINING_AND_BREAK_MASK), grade < 27) << grade;
        EXPECT_EQ(texts().count("点击右侧球员\n选择一名主卡\n开始球员训练"), grade < 27 ? 0u : 1u) << grade;
        EXPECT_EQ(texts().count("选择一名主卡"), grade < 27 ? 1u : 0u) << grade;
        EXPECT_FALSE(texts().count("属性:")) << "no bare placeholder rows, at " << grade;
        gm().viewManager->closeView(UIType::TRAINING_AND_BREAK_MASK);
        gm().viewManager->closeView(UIType::PLAYERS_TRAINING_VIEW);
        run(0.5);
    }
}

}  // namespace
}  // namespace dugout::test
