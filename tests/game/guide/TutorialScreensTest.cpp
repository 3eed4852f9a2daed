// Pictures of team creation (the starters, the naming step, the welcome and the film), the tutorial
// overlay (a hole with its pointer, a text panel), a feature announcement and the game guide. Each is
// written as <name>.png when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "StagedPicture.h"
#include "VeteranWorld.h"
#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/gameguid/GameGuidView.h"
#include "game/modules/view/gameguid/GuidItem.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/OpenFunView.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/modules/view/login/CreatRole.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/login/RexFilm.h"
#include "game/modules/view/login/ShadowAnimation.h"
#include "game/modules/view/task/TaskItemUI.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/utils/StringUtil.h"
#include "platform/anim/Juggler.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SliceImage.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

class TutorialScreens : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions o;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        std::ifstream language(std::string(DUGOUT_PACK_DIR) + "/assets/buildAssets/language.dp", std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(language), {}};
        ASSERT_EQ(LanguageCofObj::init(bytes), "");
        LanguageBag::initStaticString();
        LanguageBag::FUN_INFO.reset();
        load({"circuitView", "guideResource"});
        gm.playerManager = std::make_shared<PlayerManager>();
        // A club the player made, as the sandbox makes it, a few matches in.
        test::veteran::seatNewClub(gm);
        gm.playerManager->team->grade = 3;
        // The game guide carries the club's bar, filled as a club's is.
        TeamInfoFace::services.team = [] {
            const auto& t = *GameManager::getInstance().playerManager->team;
            return std::optional<TeamRecord>(
                TeamRecord{t.teamId, t.teamName, t.logoId, t.grade, t.fp, t.fk, t.exp, t.maxExp});
        };
        gm.funManager = std::make_shared<FunManager>();
        gm.funManager->toast = [this](const std::string& text) { toasts.push_back(text); };
        GuideCofObj::init();
    }
    void TearDown() override {
        app->root().removeChildren(0, -1, true);
        TeamInfoFace::services = {};
        gm.funManager.reset();
        gm.playerManager.reset();
        gm.viewManager.reset();
        FunManager::openLevel.clear();
        ConfigCofObj::dataHash.clear();
        GameGuidView::routes = {};
        Juggler::main().purge();
        AssetManager::main().purge();
        app.reset();
    }
    void load(std::initializer_list<const char*> atlases) {
        auto& assets = AssetManager::main();
        for (const char* name : atlases) {
            assets.enqueue(Config::localPath(Config::getViewResourceUrl(name)));
            assets.enqueue(Config::localPath(Config::getViewResourceUrlXML(name)));
        }
        assets.loadQueueNow();
    }
    void wait(double seconds, double frame = 0.02) {
        for (double t = 0; t < seconds - 1e-9; t += frame) app->step(frame);
    }
    void shoot(const std::string& name) {
        wait(0.05);
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_EQ(shot.width(), 1136);
        if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
            EXPECT_TRUE(shot.writePng((std::filesystem::path(dir) / (name + ".png")).string()));
        }
    }
    void tapAt(double x, double y) {
        app->injectTouch(TouchPhase::Began, x, y);
        app->step(0.02);
        app->injectTouch(TouchPhase::Ended, x, y);
        app->step(0.02);
    }
    template <class V>
    std::shared_ptr<V> openScreen() {
        auto view = std::make_shared<V>();
        view->open();
        for (int i = 0; i < 400 && !view->isInit; ++i) app->step(0.02);
        EXPECT_TRUE(view->isInit);
        app->root().addChild(view);
        return view;
    }

    std::unique_ptr<App> app;
    GameManager& gm = GameManager::getInstance();
    std::vector<std::string> toasts;
};

TEST_F(TutorialScreens, TeamCreationPicksAStarterNamesTheClubAndPlaysTheFilm) {
    auto view = openScreen<CreatRole>();
    EXPECT_FALSE(view->confirmEnabled());
    wait(2);
    // Untouched, the entry ends on the middle starter with only his ring running.
    EXPECT_EQ(view->selectedType(), CreatRole::TYPE_SALTREO);
    EXPECT_TRUE(view->confirmEnabled());
    EXPECT_TRUE(view->ringPlaying(1));
    EXPECT_FALSE(view->ringPlaying(0));
    shoot("102");
    view->select(CreatRole::TYPE_DORVIK);
    view->select(CreatRole::TYPE_SALTREO);
    view->select(CreatRole::TYPE_SALTREO);
    EXPECT_TRUE(view->ringPlaying(1));
    EXPECT_FALSE(view->ringPlaying(0));

    view->btnHandler();
    wait(0.5);  // the rise; without a game layer no movie plays and naming follows at once
    EXPECT_EQ(view->step(), 2);
    ASSERT_NE(view->nameField(), nullptr);
    EXPECT_TRUE(view->nameField()->visible());
    EXPECT_GE(StringUtil::getANSILength(view->nameField()->text()), 5);
    view->nameField()->setText("绿茵传奇");
    shoot("102-name");
    view->btnHandler();  // sent; the server's success follows
    view->onCreated();
    wait(1);
    EXPECT_EQ(view->welcomeText(), LanguageBag::getWords(std::int64_t{50001025}, {Value("绿茵传奇")}));
    shoot("102-welcome");
    wait(3.5);
    ASSERT_NE(view->film(), nullptr);
    wait(3);
    shoot("102-film");
}

TEST_F(TutorialScreens, TypedNamesAreCleanedAndMeasuredInBytes) {
    struct Case {
        const char* typed;
        const char* sent;  // null: refused
    };
    const Case cases[] = {
        {"ab cd ef", "abcdef"},
        {"绿茵", "绿茵"},
        {"七个中文字球队", nullptr},
        {"abcdefghijkl", "abcdefghijkl"},
        {"abcdefghijklm", nullptr},
        {"    a", nullptr},
        {"球队\xF0\x9F\x98\x80好", "球队好"},
        {"a\tb c", "a\tbc"},
    };
    for (const auto& c : cases) {
        auto sent = CreatRole::cleanName(c.typed);
        if (c.sent) {
            EXPECT_EQ(sent.value_or("(refused)"), c.sent) << c.typed;
        } else {
            EXPECT_FALSE(sent) << c.typed << " -> " << *sent;
        }
    }
}

TEST_F(TutorialScreens, TheFilmEndsOnceOnTheYellowLinesWhateverTheStarter) {
    load({"creatRoleResource_rex"});
    for (int type = 0; type < 3; ++type) {
        int ended = 0;
        auto film = RexFilm::create(type, [&] { ++ended; });
        app->root().addChild(film);
        wait(3, 0.1);
        if (type == 0) shoot("rexFilm");
        wait(RexFilm::kLength - 3.4, 0.1);
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(film->shownTexts().size(), 2u) << "only the yellow lines stay";
        wait(0.4, 0.1);
        EXPECT_EQ(ended, 1);
        // They go with the film's end, before the wait box for the new club comes up over its last picture.
        EXPECT_TRUE(film->shownTexts().empty());
        wait(1, 0.1);
        EXPECT_EQ(ended, 1);
        film->removeFromParent(true);
    }
}

TEST_F(TutorialScreens, TheOverlayLetsOnlyTheHoleThroughAndItsPanelHoldsTheScreen) {
    int taps = 0;
    auto target = ButtonL::create(AssetManager::main().getTexture("guideImg_62"),
                                  ButtonL::Click::unowned([&](const Value&) { ++taps; }));
    auto under = std::make_shared<Sprite>();
    auto backdrop = std::make_shared<Quad>(1136, 640, 0x1b2f52);
    under->addChild(backdrop);
    target->setPosition(900, 150);
    under->addChild(target);
    app->root().addChild(under);

    auto layer = std::make_shared<GuideLayer>();
    int moved = 0;
    layer->onTapStep = [&](int) { ++moved; };
    app->root().addChild(layer);
    layer->update(GuideCofObj::dataHash[1]);  // a hole over (885, 134, 160, 130) and a pointer
    EXPECT_TRUE(layer->frameShown());
    auto* frame = dynamic_cast<Scale9Image*>(layer->childByName("frame").get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->centre(), (Rectangle{50, 30, 80, 30})) << "the frame's corners keep their size round the hole";
    EXPECT_EQ(frame->sliceWidth(), 160);
    tapAt(300, 300);
    EXPECT_EQ(taps, 0) << "the mask swallows a tap outside the hole";
    tapAt(910, 170);
    EXPECT_EQ(taps, 1) << "the control in the hole is reached";
    EXPECT_EQ(moved, 0) << "not a tap step";
    shoot("guide-hole");
    // The pointer's three caption lines read apart: no line's text runs into the one below.
    double bottom = 0;
    for (const char* name : {"caption1", "caption2", "caption3"}) {
        auto* line = dynamic_cast<TextField*>(layer->childByName(name).get());
        ASSERT_NE(line, nullptr) << name;
        const Rectangle text = line->textBounds();
        EXPECT_GE(line->y() + text.y, bottom) << name;
        bottom = line->y() + text.y + text.height;
    }

    // A tap step with one text and no hole: the dimmed panel takes the tap and the tutorial moves on.
    layer->update(GuideCofObj::dataHash[2001]);
    ASSERT_TRUE(layer->infoLayer()->showing());
    tapAt(910, 170);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(layer->infoLayer()->showing());
    EXPECT_EQ(moved, 1);

    // Texts without a hole: two pages, then the whole screen works again.
    layer->update(GuideCofObj::dataHash[46]);
    layer->infoLayer()->update({"第一页", "第二页"}, true);
    tapAt(100, 100);
    EXPECT_EQ(layer->infoLayer()->currentText(), "第二页");
    tapAt(100, 100);
    EXPECT_FALSE(layer->infoLayer()->showing());
    tapAt(910, 170);
    EXPECT_EQ(taps, 2);

    // A hole at the top edge leaves the top mask without height; the kind-3 hand glides.
    layer->update(GuideCofObj::dataHash[2006]);
    EXPECT_TRUE(layer->frameShown());
    layer->update(GuideCofObj::dataHash[18]);
    EXPECT_TRUE(layer->pointerShown());
    layer->clear();
    EXPECT_EQ(layer->parent(), nullptr);
}

TEST_F(TutorialScreens, TheOverlayStandsOverItsOwnScreenAndUnderWhatOpensAfterIt) {
    auto game = Game::create(*app);
    app->root().addChild(game);
    auto& screens = *game->viewContainer;
    const auto step = GuideCofObj::dataHash[3];
    ASSERT_TRUE(step && step->guideArea);
    auto face = std::make_shared<BaseView>(step->viewId);
    face->addChild(std::make_shared<Quad>(1136, 640, 0x1b2f52));
    screens.addChild(face);
    auto keptOver = std::make_shared<Sprite>();  // what the screen keeps above itself, as the loudspeaker
    screens.addChild(keptOver);
    auto layer = std::make_shared<GuideLayer>();
    layer->update(step);
    EXPECT_EQ(screens.childIndex(layer.get()), screens.childIndex(keptOver.get()) + 1);

    // A reward comes up over the screen in the middle of the lesson, and the lesson moves on a step.
    int rewardTaps = 0;
    auto reward = std::make_shared<BaseView>(UIType::REWARD_CENTER);
    auto ok = ButtonL::create(AssetManager::main().getTexture("guideImg_62"),
                              ButtonL::Click::unowned([&](const Value&) { ++rewardTaps; }));
    const auto& hole = *step->guideArea;
    ok->setPosition(hole.x + hole.width + 40, hole.y);  // beside the hole, under the mask
    reward->addChild(ok);
    screens.addChild(reward);
    layer->update(step);
    EXPECT_LT(screens.childIndex(layer.get()), screens.childIndex(reward.get()))
        << "the mask, the frame, the arrow and the captions would stand over the reward";
    tapAt(ok->x() + 10, ok->y() + 10);
    EXPECT_EQ(rewardTaps, 1) << "the mask would swallow the reward's own button";
    shoot("guide-under-reward");

    // A step whose screen is not open (a match hint) stands over all.
    reward->removeFromParent();
    face->removeFromParent();
    layer->update(step);
    EXPECT_EQ(screens.childIndex(layer.get()), screens.numChildren() - 1);
    layer->clear();
}

TEST_F(TutorialScreens, EveryStepKeepsItsCaptionsAndFrameOnTheStageAndPointsAtItsHole) {
    auto layer = std::make_shared<GuideLayer>();
    app->root().addChild(layer);
    for (const auto& [id, step] : GuideCofObj::dataHash) {
        if (step->guideArea && step->guideArea->flag != 0) {
            layer->update(step);
            const Rectangle frame = layer->childByName("frame")->bounds();
            EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= 1136 && frame.y + frame.height <= 640)
                << "step " << id << ": the frame loses its rim at the stage's edge";
        }
        if (!step->arrow) continue;
        // The still pointer's tip (it is 140 x 32, and reaches left when mirrored) lies at its hole, not on
        // the control beside it.
        if (step->guideArea && (step->arrow->kind == 1 || step->arrow->kind == 2)) {
            const auto& a = *step->arrow;
            const auto& h = *step->guideArea;
            const double tipX = a.kind == 2 ? a.x - 140 : a.x + 140, tipY = a.y + 16;
            EXPECT_TRUE(a.kind == 2 ? tipX >= h.x && tipX <= h.x + h.width + 20
                                    : tipX >= h.x - 20 && tipX <= h.x + h.width)
                << "step " << id;
            EXPECT_TRUE(tipY >= h.y - 10 && tipY <= h.y + h.height) << "step " << id << " points beside its hole";
        }
        layer->update(step);
        Rectangle block;
        bool any = false;
        double above = -1;  // the bottom of the last line with text
        for (const char* name : {"caption1", "caption2", "caption3"}) {
            auto* line = dynamic_cast<TextField*>(layer->childByName(name).get());
            ASSERT_NE(line, nullptr) << name;
            if (line->text().empty()) continue;
            EXPECT_EQ(line->numLines(), 1u) << "step " << id << " " << name << " keeps to one line";
            const Rectangle text = line->textBounds();
            const Rectangle on{line->x() + text.x, line->y() + text.y, text.width, text.height};
            EXPECT_GE(on.x, 0) << "step " << id << " " << name;
            EXPECT_GE(on.y, 0) << "step " << id << " " << name;
            EXPECT_LE(on.x + on.width, 1136) << "step " << id << " " << name;
            EXPECT_LE(on.y + on.height, 640) << "step " << id << " " << name;
            EXPECT_GE(on.y, above) << "step " << id << " " << name << " runs into the line above";
            above = on.y + on.height;
            block = block.united(on);
            any = true;
        }
        // A block moved up over its arrow ends above the arrow.
        if (any && block.y < step->arrow->y + 30 - 0.5) {
            EXPECT_LE(block.y + block.height, step->arrow->y + 1) << "step " << id;
        }
    }
    layer->clear();
}

TEST_F(TutorialScreens, AnAnnouncementShowsTheFeatureAndPagesItsTexts) {
    auto view = std::make_shared<OpenFunView>();
    int passes = 0;
    view->onClosed = [&] { ++passes; };
    app->root().addChild(view);
    view->openNewFun(GuideCofObj::funOpenData[161]);
    EXPECT_EQ(view->nameText(), LanguageBag::getFunInfo(161));
    wait(1.5);
    ASSERT_TRUE(view->listening());
    EXPECT_EQ(view->panelText(), LanguageBag::getWords(std::int64_t{50000367}));
    // The game's own journey pictures the announcement over the face it comes to.
    tapAt(568, 500);
    EXPECT_EQ(view->panelText(), LanguageBag::getWords(std::int64_t{50000368}));
    tapAt(568, 500);
    EXPECT_FALSE(view->listening());
    wait(1);
    EXPECT_FALSE(view->openState);
    EXPECT_EQ(passes, 1);

    // One text needs one tap to start the exit.
    app->root().addChild(view);
    view->openNewFun(GuideCofObj::funOpenData[603]);
    wait(1.5);
    tapAt(568, 500);
    wait(1);
    EXPECT_EQ(passes, 2);

    // A text of two lines breaks them alike: cultivation's left "主力。" alone under a full first line.
    app->root().addChild(view);
    view->openNewFun(GuideCofObj::funOpenData[160]);
    wait(1.5);
    auto* panel = dynamic_cast<DisplayObjectContainer*>(view->childByName("panel").get());
    ASSERT_NE(panel, nullptr);
    auto* line = dynamic_cast<TextField*>(panel->childByName("text").get());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->text(), LanguageBag::getWords(std::int64_t{50000373}));
    const auto& lines = line->layout().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GE(std::min(lines[0].width, lines[1].width), 0.5 * std::max(lines[0].width, lines[1].width))
        << lines[0].width << " against " << lines[1].width;
    EXPECT_NEAR(line->x() + line->width() / 2, 660, 1) << "the lines stay centred on the band";
    shoot("openFun-two-lines");
    tapAt(568, 500);
    EXPECT_EQ(line->numLines(), 1u) << "the second text fits on one line";
    EXPECT_EQ(line->width(), 600);
    tapAt(568, 500);
    wait(1);
    EXPECT_EQ(passes, 3);
}

TEST_F(TutorialScreens, TheGameGuideListsTheEntriesOfTheGradeAndOpensThemThroughTheGate) {
    load({"gameguid", "viewBg10Resource"});
    auto entry = [](int id, int type, int openlv, const char* icon, const char* title, const char* desc, int viewid) {
        return Value::object({{"id", id},
                              {"type", type},
                              {"openlv", openlv},
                              {"icon", icon},
                              {"title", title},
                              {"desc", desc},
                              {"viewid", viewid}});
    };
    Value entries = Value::array();
    entries.push(entry(1, 1, 1, "guide_task", "比赛入门", "从第一场联赛开始，一步步赢得冠军", 103));
    entries.push(entry(23, 1, 2, "guide_circuit", "世界巡回", "去世界各地挑战强队，赢取声望", 129));
    // An entry may name an item's picture, larger than the guide's own icons.
    entries.push(entry(83, 1, 1, "item_q_1257", "专属装备", "合成专属装备需要普通装备和球员碎片", 5001));
    entries.push(entry(5, 1, 9, "guide_legend", "活动中心", "参加活动领取奖励", 139));
    entries.push(entry(27, 2, 1, "guide_decompose", "分解球员", "把多余的球员分解成碎片", 160));
    Value rows = Value::array();
    rows.push(Value::object({{"id", 2000}, {"value", json::write(entries)}}));
    ConfigCofObj::recevie(rows);
    int worldTab = 0, squadMode = 0;
    GameGuidView::routes.worldCircuitTab = [&](int tab) { worldTab = tab; };
    GameGuidView::routes.squadListMode = [&](int mode) { squadMode = mode; };
    auto view = openScreen<GameGuidView>();
    EXPECT_EQ(view->selectedTab(), 1);
    EXPECT_EQ(view->rowCount(), 3u);
    // Each listed entry shows the icon its entry names; the item's picture, 100 square, is fitted into the
    // icons' 72 x 82 place, left of the title and inside its row.
    int icons = 0;
    ImageL* item = nullptr;
    for (int i = 0; i < 100 && (icons < 2 || !item); ++i) {
        wait(0.02);
        icons = 0;
        for (auto& img : ImageL::images()) {
            if (img->url().find("guide_") != std::string::npos && img->width() == 72) ++icons;
            if (img->url().find("item_q_1257") != std::string::npos && img->texture() && img->texture()->width() == 100)
                item = img.get();
        }
    }
    EXPECT_EQ(icons, 2);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->rawParent(), nullptr);
    const Rectangle drawn = item->bounds(item->rawParent());
    EXPECT_NEAR(drawn.width, 72, 0.5);
    EXPECT_NEAR(drawn.height, 72, 0.5);
    EXPECT_GE(drawn.x, 10 - 0.5);
    EXPECT_LE(drawn.right(), 91) << "left of the title";
    EXPECT_GE(drawn.y, -5 - 0.5);
    EXPECT_LE(drawn.bottom(), GuidItem::kHeight + 5) << "no further below the row than the guide's own icons";
    shoot("1045");
    // Entry 23's screen is still closed at grade 3: the tab is set, the gate explains, nothing opens.
    auto listed = GameGuidView::entriesFor(ConfigCofObj::getGameGuid(), 1, 3);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[1]["id"].asInt(), 23) << "the server's order";
    view->goTo(listed[1]);
    EXPECT_EQ(worldTab, 3);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(squadMode, 0);
    gm.playerManager->team->grade = 5;
    auto second = GameGuidView::entriesFor(ConfigCofObj::getGameGuid(), 2, 5);
    ASSERT_EQ(second.size(), 1u);
    view->goTo(second[0]);
    EXPECT_EQ(squadMode, 10);
    EXPECT_TRUE(GameGuidView::entriesFor(ConfigCofObj::getGameGuid(), 3, 30).empty());
}

TEST_F(TutorialScreens, AnAcceptedRenameLeadsToTheSignInWhenItsRewardIsDueElseToTheMainFace) {
    bool due = true;
    int notices = 0;
    gm.entry.showDayReward = [&] { return due; };
    gm.entry.getLoginNotice = [&] { ++notices; };
    for (int tab : {RenameView::TAB_TEAM, RenameView::TAB_UNION}) {
        RenameView::tabType = tab;
        auto view = openScreen<RenameView>();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.viewManager->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
        // The sign-in reward is due: it is being fetched, and the notices with it; no main face.
        due = true;
        view->onChangeName(Value::object());
        EXPECT_EQ(notices, 1) << tab;
        EXPECT_FALSE(gm.viewManager->isOpenView(UIType::MAIN_FACE)) << tab;
        due = false;
        view->onChangeName(Value::object());
        EXPECT_TRUE(gm.viewManager->isOpenView(UIType::MAIN_FACE)) << tab;
        gm.viewManager->destroy();
        gm.viewManager.reset();
        notices = 0;
        view->removeFromParent(true);
    }
    gm.entry = {};
    RenameView::tabType = RenameView::TAB_TEAM;
}

// A reward, the level-up banner or a message box comes up on top of both layers in the middle of a lesson:
// the lesson's mask, frame, pointer and captions are not drawn beside or under it, and the tap that closes
// it does not move a tap step on. The lesson is back as it was when it closes.
TEST_F(TutorialScreens, ALessonIsNotDrawnNorTappedOnWhileAPopUpStandsOverBothLayers) {
    auto game = Game::create(*app);
    app->root().addChild(game);
    std::shared_ptr<GuideCofData> step;
    for (const auto& [id, s] : GuideCofObj::dataHash)
        if (s->click == 1 && s->guideArea && s->guideArea->y > 60) {
            step = s;
            break;
        }
    ASSERT_TRUE(step);
    auto face = std::make_shared<BaseView>(step->viewId);
    face->addChild(std::make_shared<Quad>(1136, 640, 0x808080));
    game->viewContainer->addChild(face);
    auto layer = std::make_shared<GuideLayer>();
    int taps = 0;
    layer->onTapStep = [&](int) { ++taps; };
    layer->update(step);
    const auto shade = [&] {
        wait(0.05);
        return dugout::test::stagedPicture(*app).pixel(20, 20) & 0xFF;
    };
    EXPECT_LT(shade(), 0x60) << "the lesson's mask darkens the screen";

    // A toast lies on the root too, and covers nothing.
    auto toast = std::make_shared<Sprite>();
    toast->addChild(std::make_shared<Quad>(300, 60, 0x202020));
    toast->setPosition(418, 500);
    game->addChild(toast);
    EXPECT_FALSE(layer->underAPopUp());
    EXPECT_LT(shade(), 0x60);
    auto popUp = std::make_shared<Sprite>();
    auto dim = std::make_shared<Quad>(1136, 640, 0x000000);
    dim->setAlpha(0);
    popUp->addChild(dim);
    auto panel = std::make_shared<Quad>(200, 100, 0xFFFFFF);
    panel->setPosition(468, 270);
    popUp->addChild(panel);
    game->addChild(popUp);
    EXPECT_TRUE(layer->underAPopUp());
    EXPECT_EQ(shade(), 0x80u) << "the mask stays drawn beside the pop-up";
    tapAt(568, 320);
    EXPECT_EQ(taps, 0) << "closing the pop-up moved the lesson on";

    popUp->setVisible(false);
    EXPECT_LT(shade(), 0x60);
    tapAt(568, 320);
    EXPECT_EQ(taps, 1);
    layer->clear();
}

// The task list's lesson of grade 4 points at the first row from beside the menu: its captions, which hang
// below the arrow, would lie on the tabs beside their names (主线支线, 已完成 0/1, 每日任务). A tab is
// read with its name, so they stand clear of the tabs as a whole, off the row they point at.
TEST_F(TutorialScreens, ALessonsCaptionsStandClearOfTheTabsBesideTheirNames) {
    auto game = Game::create(*app);
    app->root().addChild(game);
    load({"taskView"});
    auto view = std::make_shared<TaskView>();
    view->open();
    for (int i = 0; i < 400 && !view->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(view->isInit);
    game->viewContainer->addChild(view);
    wait(0.5);
    std::shared_ptr<GuideCofData> step;
    for (const auto& [id, s] : GuideCofObj::dataHash)
        if (s->viewId == UIType::TASK && s->arrow && !s->arrow->captions[0].empty()) step = s;
    ASSERT_TRUE(step && step->guideArea);
    auto layer = std::make_shared<GuideLayer>();
    layer->update(step);
    std::vector<Rectangle> tabs;
    for (int i = 0; i < view->numChildren(); ++i)
        if (auto* tab = dynamic_cast<ButtonL*>(view->childAt(i).get()); tab && tab->name().rfind("tab", 0) == 0)
            tabs.push_back(tab->bounds(game.get()));
    ASSERT_EQ(tabs.size(), 3u);
    // Nor on a row's picture: the empty rows' clipboards beside the tabs, which they read as labelling.
    std::vector<Rectangle> icons;
    for (int i = 0; i < 4; ++i)
        if (auto* row = dynamic_cast<TaskItemUI*>(view->list().getItemByIndex(i)))
            icons.push_back(row->iconImage().bounds(game.get()));
    ASSERT_EQ(icons.size(), 4u);
    const auto& g = *step->guideArea;
    const Rectangle hole{double(g.x), double(g.y), double(g.width), double(g.height)};
    int lines = 0;
    for (int i = 0; i < layer->numChildren(); ++i) {
        auto* line = dynamic_cast<TextField*>(layer->childAt(i).get());
        if (!line || !line->visible() || line->text().empty()) continue;
        ++lines;
        // The glyphs where they show, at the size the line is set.
        const Rectangle glyphs = line->textBounds();
        const Point a = line->localToGlobal({glyphs.x, glyphs.y});
        const Point b = line->localToGlobal({glyphs.right(), glyphs.bottom()});
        const Rectangle at{a.x, a.y, b.x - a.x, b.y - a.y};
        for (const Rectangle& tab : tabs)
            EXPECT_TRUE(at.intersection(tab).empty()) << line->text() << " lies on a tab at y " << tab.y;
        for (const Rectangle& icon : icons)
            EXPECT_TRUE(at.intersection(icon).empty()) << line->text() << " lies on a row's picture at y " << icon.y;
        EXPECT_TRUE(at.intersection(hole).empty()) << line->text() << " lies on the row it points at";
    }
    EXPECT_EQ(lines, 3);
    shoot("guide-117-lesson");
    layer->clear();
}

// A panel text too long for one line is broken where its lines come out alike: the skip hint no longer
// leaves "结果。" alone under a full first line. A text that fits keeps to one line in the whole box.
TEST_F(TutorialScreens, APanelTextThatTakesTwoLinesBreaksThemAlike) {
    auto layer = std::make_shared<GuideLayer>();
    app->root().addChild(layer);
    layer->update(GuideCofObj::dataHash.at(2005));
    auto* line = dynamic_cast<TextField*>(layer->infoLayer()->childByName("text").get());
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->text(), LanguageBag::getWords(70000017));
    const auto& lines = line->layout().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(line->layout().truncated()) << "a third line is cut off";
    // Unbalanced, the second line held "结果。" alone: 96 px under 576.
    EXPECT_GE(std::min(lines[0].width, lines[1].width), 0.75 * std::max(lines[0].width, lines[1].width))
        << lines[0].width << " against " << lines[1].width;
    EXPECT_NEAR(line->x() + line->width() / 2, 660, 1) << "the lines stay centred on the band";
    shoot("guide-panel-two-lines");
    layer->infoLayer()->update({"第一页"}, true);
    EXPECT_EQ(line->numLines(), 1u);
    EXPECT_EQ(line->width(), 600);
    layer->clear();
}

// The tapping pointer keeps its fingertip on the step's point and turns its hand to the side that covers no
// words: on the challenge dialog the reward and stamina lines stand just above the assist and challenge
// buttons it points at, and the hand reaching up over them hid "奖励：".
// The lesson's text band stands over live play (a match's event strip runs under it): it hides what is under it.
TEST_F(TutorialScreens, TheLessonsTextBandHidesWhatIsUnderIt) {
    GuideManager::loadPictures();
    const auto band = UiFactory::texture("guideImg_65");
    ASSERT_TRUE(band);
    const Bitmap& page = band->base()->pixels();
    for (const auto& [u, v] : {std::pair{0.5, 0.5}, {0.2, 0.3}, {0.8, 0.7}}) {
        const Point at = band->baseUv(u, v);
        EXPECT_EQ(page.pixel(int(at.x * page.width()), int(at.y * page.height())) >> 24, 0xFFu) << u << "," << v;
    }
}

TEST_F(TutorialScreens, TheTappingPointerTurnsItsHandOffTheWordsAboveItsTarget) {
    auto game = Game::create(*app);
    app->root().addChild(game);
    GuideManager::loadPictures();
    auto dialog = std::make_shared<BaseView>(UIType::DAREVIEW);
    dialog->openState = true;
    game->viewContainer->addChild(dialog);
    // The dialog's lines as it sets them: the reward line, the stamina line and the two buttons' names.
    struct Line {
        double x, y;
        const char* text;
        int size;
    } lines[] = {{436, 442, "奖励：金币、经验、球员卡", 22},
                 {500, 468, "消耗体力 5", 22},
                 {512, 522, "好友助战", 28},
                 {800, 522, "挑战", 28}};
    std::vector<Rectangle> words;
    for (const auto& l : lines) {
        auto line = UiFactory::creatTextField(dialog.get(), l.x, l.y, 300, 40, l.text, l.size, 0xFFFFFF);
        const Rectangle g = line->textBounds();
        words.push_back({l.x + g.x, l.y + g.y, g.width, g.height});
    }
    auto layer = std::make_shared<GuideLayer>();
    game->addChild(layer);
    // And each step's target with its own name where the step puts the fingertip, as "前往", "领取奖励" or a
    // tab's name stand under it: the fingertip moves within the target, clear of its name.
    int namesChecked = 0;
    for (bool named : {false, true}) {
        for (int id : {7, 25}) {
            SCOPED_TRACE(std::to_string(id) + (named ? " named" : ""));
            const auto step = GuideCofObj::dataHash.at(id);
            const auto& h = *step->guideArea;
            const Rectangle hole(h.x, h.y, h.width, h.height);
            // (Step 25 points beside its hole, at the dialog's foot.)
            if (named && !hole.contains(step->arrow->x, step->arrow->y)) continue;
            std::vector<Rectangle> shown = words;
            std::shared_ptr<TextField> name;
            if (named) {
                name = UiFactory::creatTextField(dialog.get(), 0, 0, 120, 40, "领取奖励", 26, 0xFFFFFF);
                const Rectangle g = name->textBounds();
                name->setPosition(step->arrow->x - g.x - g.width / 2, step->arrow->y - g.y - g.height / 2);
                shown.push_back({step->arrow->x - g.width / 2, step->arrow->y - g.height / 2, g.width, g.height});
            }
            layer->update(step);
            auto pointer = layer->childByName("pointer");
            ASSERT_TRUE(pointer && pointer->visible());
            // The fingertip: the frame's (80, 100) at its scale, mirrored with it. It points at the target.
            const Point tip{pointer->x() + 80 * (pointer->scaleX() > 0 ? 1 : -1),
                            pointer->y() + 100 * (pointer->scaleY() > 0 ? 1 : -1)};
            if (named) {
                EXPECT_TRUE(hole.contains(tip.x, tip.y)) << tip.x << "," << tip.y;
            } else {
                EXPECT_NEAR(tip.x, step->arrow->x, 0.5) << "a hand clear of the words keeps the step's point";
                EXPECT_NEAR(tip.y, step->arrow->y, 0.5);
            }
            const Rectangle hand = layer->pointerHand();
            for (const auto& w : shown) {
                const Rectangle i = hand.intersection(w);
                EXPECT_LT(i.width * i.height, 0.1 * w.width * w.height)
                    << "the hand covers the words at " << w.x << "," << w.y;
            }
            if (name) {
                name->removeFromParent(true);
                ++namesChecked;
            }
        }
    }
    EXPECT_GE(namesChecked, 1);
    layer->clear();
}

}  // namespace
}  // namespace dugout
