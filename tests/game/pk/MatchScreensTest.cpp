// Pictures of the live match at its moments: the kick-off, open play, a shot wind-up, a corner and a goal.
// Each is written as 108-<moment>.png when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/guide/layer/GuideLayer.h"
#include "game/modules/view/guide/layer/InfoLayer.h"
#include "game/modules/view/pk/PKDraw.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKSoccerVideoFrame.h"
#include "game/modules/view/pk/fighting/PKBtnFace.h"
#include "game/modules/view/pk/fighting/PKBtnShootCD.h"
#include "game/modules/view/pk/fighting/PKNews.h"
#include "game/modules/view/pk/fighting/PKScene.h"
#include "game/modules/view/pk/fighting/PKView.h"
#include "game/modules/view/pk/fighting/PkInfoFace.h"
#include "game/modules/view/pk/fighting/char/Char.h"
#include "game/modules/view/pk/fighting/eventClew/EventClewTxt.h"
#include "game/modules/view/pk/fighting/eventClew/InGoalEffect.h"
#include "game/modules/view/pk/fighting/eventClew/PKOverClew.h"
#include "game/modules/view/pk/jump/JumpAlertView.h"
#include "game/modules/view/pk/prologue/PKInfoView.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/pkwipeout/PKWipeOutView.h"
#include "game/modules/view/pkwipeout/PkFailHandlerView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "gameConfigData/FreshTables.h"
#include "pk/MatchFixture.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Num.h"
#include "platform/data/Json.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"
#include "soccerengine/main/SoccerBall.h"
#include "soccerengine/main/SoccerPlayer.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// The veteran's league match as the sandbox describes it on the stage his league has reached: the stage's rival,
// with its name, crest, formation, strength and eleven, as a played match meets them. (The home side stays the
// fixture's, whose goals the screens' timings are set by.)
const Value& stageMatchSides() {
    static const Value sides = [] {
        const Value replies =
            test::veteran::answers({{"PKService.startCircuit", R"({"circuitId": "60"})"}, {"PKService.pkMain", "{}"}});
        return replies.elements().back()["pkMain"];
    }();
    return sides;
}
const Value& stageRival() {
    return stageMatchSides()["awayClub"];
}
std::string rivalName() {
    return stageRival()["teamName"].stringRef();
}
int rivalLogo() {
    return stageRival()["teamLogo"].asInt();
}
int rivalStrength() {
    return stageRival()["actualStrength"].asInt();
}
// The fixture's match with the stage's rival as the away side.
Value stageMatch() {
    Value match = test::matchJson(1, test::kVeteranStrength, test::kRivalStrength);
    match.set("awayClub", stageRival());
    return match;
}

class MatchScreens : public test::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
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
        // The main atlas the client keeps loaded: buttons and icons that every screen shares.
        auto& assets = AssetManager::main();
        assets.enqueue(Config::localPath(Config::getViewResourceUrl("circuitView")));
        assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("circuitView")));
        assets.loadQueueNow();
        ASSERT_NE(assets.findTexture("buttonImg2"), nullptr);
        // The club's tables: a footballer's card wears the quality his catalogue entry gives him.
        test::usePackedTables([] {
            ConfigManager tables;
            for (const auto& name : tables.fileNames())
                tables.getGameCof(name, test::packedFile("dynamicAssets/config/" + name + ".dp"));
        });
        top = std::make_shared<Sprite>();
        auto& l = PKLinks::get();
        l.viewContainer = [this](int id) -> std::shared_ptr<DisplayObjectContainer> {
            return id == 108 ? view : nullptr;
        };
        l.topLayer = [this] { return top; };
        l.isOpenView = [this](int id) { return id == 108 && view; };
        GameManager::getInstance().pkManager = manager;
        // The screens after the match carry the club's bar, filled as a club's is.
        TeamInfoFace::services.team = [] {
            namespace v = test::veteran;
            return std::optional<TeamRecord>(
                TeamRecord{v::kTeamId, v::kName, v::kLogo, v::kGrade, v::kCoins, v::kCoupons, v::kExp, v::kMaxExp});
        };
    }
    void TearDown() override {
        if (view) view->close();
        view.reset();
        TeamInfoFace::services = {};
        GameManager::getInstance().pkManager.reset();
        MatchTest::TearDown();
        AssetManager::main().purge();
        app.reset();
    }
    void openScreen(const Value& match = stageMatch()) {
        manager->pkMain = PKMain::getData(match);
        Core::status = GameStatus::GAME;
        view = std::make_shared<PKView>();
        view->open();
        for (int i = 0; i < 400 && !view->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(view->isInit);
        app->root().addChild(view);
        app->root().addChild(top);
    }
    // Plays until `moment` holds after a step, for at most `seconds` of match clock.
    template <class Moment>
    bool playUntil(Moment moment, double seconds = 200) {
        for (double t = 0; t < seconds && manager->pkCenter->startPK; t += 0.02) {
            app->step(0.02);
            if (moment()) return true;
        }
        return false;
    }
    // Runs the loop's clock for that long, a frame at a time.
    void wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.02) app->step(0.02);
    }
    void shoot(const char* name, const char* viewId = "108") {
        wait(0.1);  // let the figures' last step and the camera settle
        Bitmap shot = dugout::test::stagedPicture(*app);
        EXPECT_EQ(shot.width(), 1136);
        if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
            std::string base = !viewId[0] ? std::string(name)
                               : name[0]  ? std::string(viewId) + "-" + name
                                          : std::string(viewId);
            std::filesystem::path file = std::filesystem::path(dir) / (base + ".png");
            EXPECT_TRUE(shot.writePng(file.string()));
            if (std::string(name) == "play") shot.writePng((std::filesystem::path(dir) / "108.png").string());
        }
    }
    // Every figure stands where the projection puts his engine position.
    void expectFiguresOnTheirSpots() {
        wait(0.2);  // the last step's moves take 0.06 s
        auto* pitch = manager->pkCenter->soccePitch;
        for (auto* team : {pitch->getHomeTeam(), pitch->getAwayTeam()}) {
            bool home = team == pitch->getHomeTeam();
            for (const auto* p : team->getPlayers()) {
                auto it = manager->pkCenter->charHash.find((home ? "home" : "away") + std::to_string(p->getOrder()));
                ASSERT_NE(it, manager->pkCenter->charHash.end());
                EXPECT_NEAR(it->second->x(), PKSoccerVideoFrame::projectX(p->getPos().x, p->getPos().y), 1);
                EXPECT_NEAR(it->second->y(), PKSoccerVideoFrame::projectY(p->getPos().y), 1);
            }
        }
    }
    // The last figure on the pitch that plays a footballer, and where his name plate stands on the screen.
    Char* aPlayersFigure() const {
        Char* figure = nullptr;
        for (const auto& child : view->scene->charLayer->children())
            if (auto* c = dynamic_cast<Char*>(child.get()); c && c->player) figure = c;
        return figure;
    }
    Rectangle namePlateOf(const Char& figure) const {
        for (const auto& child : figure.children())
            if (dynamic_cast<CharName*>(child.get())) return child->bounds(view.get());
        return {};
    }
    std::unique_ptr<App> app;
    std::shared_ptr<PKView> view;
    std::shared_ptr<Sprite> top;
};

TEST_F(MatchScreens, KickOffOpenPlayShotCornerAndGoal) {
    // The goal plays its real effect with the scorer's cards; every other link stays the fixture's.
    auto fixture = PKLinks::get();
    PKLinks::connect();
    auto goalEffect = PKLinks::get().playCardEffect;
    PKLinks::get() = fixture;
    PKLinks::get().playCardEffect = goalEffect;
    openScreen();
    ASSERT_EQ(manager->pkCenter->sprites().size(), 23u);
    // Every figure has his kit's frames.
    for (const auto& [name, sprite] : manager->pkCenter->charHash) {
        EXPECT_NE(Char::framesOf(sprite->avatarShow()), nullptr) << name << " " << sprite->avatarShow();
    }
    ASSERT_TRUE(
        playUntil([&] { return manager->pkCenter->pkSoccerData && manager->pkCenter->pkSoccerData->round == 1; }));
    expectFiguresOnTheirSpots();
    shoot("kickoff");

    ASSERT_TRUE(playUntil([&] {
        auto f = manager->pkCenter->pkSoccerData;
        return f && f->round > 200 && f->homeControlPlayerOrder > 0 && !manager->pkCenter->paused();
    }));
    manager->pkCenter->stopOrPlay(true);
    expectFiguresOnTheirSpots();
    EXPECT_TRUE(view->scene->giangQuan->visible());
    shoot("play");
    manager->pkCenter->stopOrPlay(false);

    ASSERT_TRUE(playUntil([&] { return manager->pkCenter->shotPhase() != 0; }));
    wait(1.5);  // the timing bar slides in
    EXPECT_TRUE(view->pkBtnFace->pkShootCD->visible());
    shoot("shot");
    manager->pkCenter->overShootEffect(true);

    // The corner, when one comes before the goal, is taken on the way.
    bool corner = false;
    auto isGoal = [](const PKSoccerVideoFrame& f) {
        return f.isEventFrame && (f.eventId == 10 || f.eventId == 25 || f.eventId == 26);
    };
    ASSERT_TRUE(playUntil(
        [&] {
            auto f = manager->pkCenter->pkSoccerData;
            if (!f) return false;
            if (!corner && f->isEventFrame && f->eventId == 37) {
                corner = true;
                wait(0.5);
                shoot("corner");
            }
            return isGoal(*f);
        },
        400))
        << "round " << manager->pkCenter->pkSoccerData->round;
    wait(1.5);
    EXPECT_FALSE(view->infoFace->visible());  // the goal clears the screen for the celebration
    // The banner comes a second after the goal, and its lettering stands still from 1.75 s to 3 s.
    wait(0.6);
    shoot("goal");
    // The banner plays on the match screen, so that a dialog opened over the match covers it.
    auto holds = [](const DisplayObject& o, auto& self) -> bool {
        if (dynamic_cast<const InGoalEffect*>(&o)) return true;
        if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
            for (const auto& child : c->children())
                if (self(*child, self)) return true;
        return false;
    };
    EXPECT_TRUE(holds(*view, holds));
    EXPECT_FALSE(holds(*top, holds)) << "the goal banner on the layer above every screen";
    // The scorer's card over the pitch, once the celebration has played: one card, its flash gone.
    int cards = 0, standing = 0;
    std::function<void(DisplayObject&)> count = [&](DisplayObject& o) {
        if (dynamic_cast<NewPlayerCardPanel*>(&o) && o.visible() && o.alpha() > 0.01) {
            ++cards;
            if (o.alpha() > 0.9) ++standing;
        }
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o))
            for (const auto& child : c->children()) count(*child);
    };
    for (int i = 0; i < 200 && standing < 1; ++i) {
        wait(0.02);
        cards = standing = 0;
        count(*view);
    }
    EXPECT_EQ(standing, 1);
    wait(0.5);
    cards = standing = 0;
    count(*view);
    EXPECT_EQ(cards, 1);
    EXPECT_EQ(standing, 1);
    shoot("scorer");
    // The celebration ends, lets its cards go and gives the match back.
    wait(2.5);
    cards = 0;
    count(*view);
    EXPECT_EQ(cards, 0);
}

TEST_F(MatchScreens, AGoalCelebratedAfterTheMatchScreenClosedMakesNoCards) {
    auto fixture = PKLinks::get();
    PKLinks::connect();
    auto goalEffect = PKLinks::get().playCardEffect;
    PKLinks::get() = fixture;
    // No match screen is open, nor its card art loaded: the celebration plays on the layer above.
    std::vector<std::string> missing;
    log::setMissingHandler([&](std::string_view, std::string_view name) { missing.emplace_back(name); });
    auto card = std::make_shared<DataModules::TeamPlayer>();
    card->storedName = "射手";
    bool ended = false;
    goalEffect("scoreeff", 2, card, [&] { ended = true; });
    wait(2.5);
    log::setMissingHandler(nullptr);
    EXPECT_TRUE(ended);
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(top->numChildren(), 0);
}

// A stop on the timing bar marks the spot, plays its burst once and, half a second on, shows the grade
// with a copy that swells and fades; the burst and the copy leave nothing behind on the bar.
TEST_F(MatchScreens, AStopOnTheTimingBarShowsItsGradeAndLeavesNoBurstBehind) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    auto bar = std::make_shared<PKBtnShootCD>();
    app->root().addChild(bar);
    bar->build();
    bar->init({});
    wait(0.35);  // slid in; the ball leaves the start
    const int parts = bar->numChildren();
    const int grade = bar->stop();
    EXPECT_EQ(grade, PKBtnShootCD::gradeAt(bar->ballX()));
    EXPECT_EQ(bar->numChildren(), parts + 1);  // the burst
    wait(0.55);
    EXPECT_EQ(bar->numChildren(), parts + 1);  // the burst has gone, the swelling copy is there
    // The copy swells out of the grade, about the same middle: the grade is not written twice side by side.
    ASSERT_TRUE(bar->gradeImage()->visible());
    const Rectangle shown = bar->gradeImage()->bounds(bar.get());
    EXPECT_LE(shown.bottom(), 0) << "the grade lies across the bar's top edge";
    const Rectangle copy = bar->childAt(bar->numChildren() - 1)->bounds(bar.get());
    EXPECT_NEAR(copy.x + copy.width / 2, shown.x + shown.width / 2, 1);
    EXPECT_NEAR(copy.y + copy.height / 2, shown.y + shown.height / 2, 1);
    wait(0.4);
    EXPECT_EQ(bar->numChildren(), parts);
    bar->removeFromParent(true);
}

// The full-time banner lists each club's scorers in the order of the goals, first goal at the top, every
// row below the score plate and on the stage: five goals, or twelve, none hidden.
TEST_F(MatchScreens, TheScorerListReadsInTheOrderOfTheGoalsUnderTheScorePlate) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    for (int goals : {1, 5, 12}) {
        SCOPED_TRACE(goals);
        auto banner = std::make_shared<PKOverClew>(goals, 1, "夜灯竞技", rivalName(), 0, 0, false);
        std::vector<std::string> home;
        for (int i = 0; i < goals; ++i) home.push_back("射手" + std::to_string(i + 1));
        banner->setScorers(home, {"客队射手"});
        app->root().addChild(banner);
        banner->play();
        wait(2.0);  // the board has opened, the panel grown, the lines shown
        ASSERT_NE(banner->scorerLayer(), nullptr);
        ASSERT_TRUE(banner->scorerLayer()->visible());
        const double plateBottom = banner->board()->bounds(&app->root()).bottom();
        std::vector<std::pair<double, std::string>> rows;
        for (const auto& child : banner->scorerLayer()->children()) {
            auto* line = dynamic_cast<TextField*>(child.get());
            if (!line || line->text().rfind("射手", 0) != 0) continue;
            const Rectangle r = line->bounds(&app->root());
            EXPECT_GE(r.y, plateBottom - 0.5) << line->text() << " under the score plate";
            EXPECT_LE(r.bottom(), 640.5) << line->text() << " off the stage";
            rows.emplace_back(r.y, line->text());
        }
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(goals));
        std::sort(rows.begin(), rows.end());
        for (int i = 0; i < goals; ++i)
            EXPECT_EQ(rows[static_cast<std::size_t>(i)].second, home[static_cast<std::size_t>(i)]);
        banner->dispose();
    }
}

// The first kick-off's "比赛开始" stands clear of the kick-off caption above it.
TEST_F(MatchScreens, TheMatchStartLetteringComesAloneOnTheBandBeforeTheKickOffCaption) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    bool shown = false;
    auto banner = std::make_shared<EventClewTxt>([] { return true; }, &shown);
    auto screen = std::make_shared<Sprite>();
    app->root().addChild(screen);
    banner->show(22, screen.get());
    ASSERT_TRUE(shown);
    ASSERT_EQ(screen->numChildren(), 1);
    auto* layer = dynamic_cast<DisplayObjectContainer*>(screen->childAt(0).get());
    ASSERT_NE(layer, nullptr);
    // The band, the group of whistle and caption, the lettering.
    ASSERT_EQ(layer->numChildren(), 3);
    const Rectangle band = layer->childAt(0)->bounds(&app->root());
    auto group = layer->childAt(1);
    auto lettering = layer->childAt(2);
    const Rectangle letters = lettering->bounds(&app->root());
    EXPECT_GE(letters.y, band.y);
    EXPECT_LE(letters.bottom(), band.bottom()) << "比赛开始 off its band, over the crests";
    double letteringUntil = -1, captionFrom = -1;
    for (double t = 0; t < 4 && screen->numChildren() > 0; t += 0.02) {
        bool a = lettering->alpha() > 0.01, c = group->alpha() > 0.01;
        EXPECT_FALSE(a && c) << "比赛开始 and 开球 at once at " << t << " s";
        if (a) letteringUntil = t;
        if (c && captionFrom < 0) captionFrom = t;
        app->step(0.02);
    }
    EXPECT_GT(letteringUntil, 0.5);
    EXPECT_GT(captionFrom, letteringUntil) << "开球 before 比赛开始";
    EXPECT_EQ(screen->numChildren(), 0) << "the banner goes";
    // A later kick-off of the match sweeps its caption at once, without the lettering.
    banner->show(22, screen.get());
    ASSERT_EQ(screen->numChildren(), 1);
    layer = dynamic_cast<DisplayObjectContainer*>(screen->childAt(0).get());
    EXPECT_EQ(layer->numChildren(), 2);
    wait(0.3);
    EXPECT_GT(layer->childAt(1)->alpha(), 0.2);
    screen->removeFromParent(true);
}

// The match screen waits behind the loading overlay, text 50010100, while its portraits come in, and is
// built, overlay gone, once none is outstanding.
TEST_F(MatchScreens, PortraitsLoadBehindTheLoadingOverlay) {
    struct Overlay : WaitOverlay {
        std::function<void(const std::string&)> onShow;
        void show(const std::string& info) override {
            shown = true;
            if (onShow) onShow(info);
        }
        void hide() override { shown = false; }
        bool isShowing() const override { return shown; }
        bool shown = false;
    };
    auto overlay = std::make_shared<Overlay>();
    std::string heldWith;
    overlay->onShow = [&](const std::string& info) {
        if (view && view->loadImgNum > 0 && !view->isInit) heldWith = info;
    };
    Game::waitContainer = overlay;
    openScreen();
    Game::waitContainer.reset();
    EXPECT_EQ(heldWith, LanguageBag::getWords(50010100));
    EXPECT_FALSE(heldWith.empty());
    EXPECT_FALSE(overlay->isShowing());
}

TEST_F(MatchScreens, PrologueShowsBothLineupsThenOpensTheMatch) {
    Value match = stageMatch();
    manager->pkMain = PKMain::getData(match);
    manager->pkMain->awayClub.lineupModel = 3;
    manager->pkMain->homeClub.lineupModel = 2;
    // The veteran's coach, and the one a rival's bench has.
    manager->pkMain->homeClub.coach = PKCoach{2, "周指导", 3};
    manager->pkMain->awayClub.coach = PKCoach{4, "卡斯特罗", 1};
    // Shuffle the order the server sends: the board sorts it.
    std::reverse(manager->pkMain->homeClub.playerList.begin(), manager->pkMain->homeClub.playerList.end());
    auto prologue = std::make_shared<PKInfoView>();
    prologue->open();
    for (int i = 0; i < 200 && !prologue->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(prologue->isInit);
    app->root().addChild(prologue);
    ASSERT_TRUE(prologue->filled());
    const auto& tokens = prologue->board->tokens();
    ASSERT_EQ(tokens.size(), 22u);
    EXPECT_EQ(tokens[0]->currentData()->order, 1);
    EXPECT_EQ(tokens[0]->x(), 305);
    EXPECT_EQ(tokens[5]->x(), 193);   // home 4-4-2
    EXPECT_EQ(tokens[16]->x(), 795);  // away 5-4-1
    EXPECT_EQ(tokens[16]->y(), 359);
    shoot("", "109");
    wait(1.6);
    EXPECT_EQ(opened, std::vector<int>{108});
    prologue->close();
}

// The best player's portrait is "p_" + his player id; a token's colour, and the frame of a figure's name
// plate on the pitch, is his quality, or its break colour from the player configuration once he has broken
// through.
TEST_F(MatchScreens, PrologueTokensColourByBreakColourAndTheBestPlayerShowsByPlayerId) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    auto held = PlayerConfigCofobj::dataHash;
    auto row = std::make_shared<PlayerConfigData>();
    row->quality = 3;
    row->baseData = Value::object({{"breakColor", 7}});
    PlayerConfigCofobj::dataHash[3] = row;
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {3, 0, "pkinfoq_3", "pkImgq_3"}, {3, 1, "pkinfoq_7", "pkImgq_7"}, {3, 2, "pkinfoq_7", "pkImgq_7"}};
    for (const auto& [quality, breakCount, texture, plateFrame] : cases) {
        PKPlayer p;
        p.quality = quality;
        p.breakCount = breakCount;
        PKPostionItem token;
        token.update(p);
        auto bg = std::dynamic_pointer_cast<Image>(token.childAt(0));
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->texture(), pkdraw::texture(texture)) << breakCount;
        CharName plate;
        plate.update(p);
        auto frame = std::dynamic_pointer_cast<Image>(plate.childAt(1));
        ASSERT_TRUE(frame);
        ASSERT_NE(pkdraw::texture(plateFrame), nullptr);
        EXPECT_EQ(frame->texture(), pkdraw::texture(plateFrame)) << breakCount;
    }
    PlayerConfigCofobj::dataHash = held;

    Value match = test::matchJson();
    manager->pkMain = PKMain::getData(match);
    auto& home = manager->pkMain->homeClub.playerList;
    home[0].cap = 99999;
    home[0].logoId = 1;
    auto prologue = std::make_shared<PKInfoView>();
    prologue->open();
    for (int i = 0; i < 200 && !prologue->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(prologue->isInit);
    const auto& images = prologue->images();
    EXPECT_NE(std::find(images.begin(), images.end(), "p_" + std::to_string(home[0].playerId)), images.end());
    prologue->close();
}

TEST_F(MatchScreens, APrologueWithoutAFullElevenGoesBackAndAClosedOneOpensNothing) {
    Value match = test::matchJson();
    manager->pkMain = PKMain::getData(match);
    manager->pkMain->awayClub.playerList.pop_back();
    auto prologue = std::make_shared<PKInfoView>();
    prologue->open();
    for (int i = 0; i < 200 && !prologue->isInit; ++i) app->step(0.02);
    EXPECT_EQ(toasts, std::vector<std::string>{"球员数量不正确"});
    EXPECT_FALSE(manager->pkMain);
    EXPECT_EQ(opened, std::vector<int>{100});  // a circuit match without its stage
    prologue->close();

    // A lineup type the board has no slots for is refused the same way.
    opened.clear();
    toasts.clear();
    manager->pkMain = PKMain::getData(match);
    manager->pkMain->homeClub.lineupModel = 4;
    auto odd = std::make_shared<PKInfoView>();
    odd->open();
    for (int i = 0; i < 200 && !odd->isInit; ++i) app->step(0.02);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(opened, std::vector<int>{100});
    odd->close();

    opened.clear();
    manager->pkMain = PKMain::getData(match);
    auto second = std::make_shared<PKInfoView>();
    second->open();
    for (int i = 0; i < 200 && !second->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(second->filled());
    second->close();
    wait(2);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MatchScreens, TheSkipCostsCouponsAndEndsTheMatchOnlyWhenPaid) {
    openScreen();
    // The skip's setting as the tables hold it, and the veteran's purse: the dialog shows a played price.
    ConfigCofObj::recevie(Value::array({Value::object({{"id", 30}, {"value", R"({"free_grade":15,"fkPerTime":2})"}})}));
    int coupons = test::veteran::kCoupons;
    PKLinks::get().userCoupons = [&] { return coupons; };
    PKLinks::get().userGrade = [] { return test::veteran::kGrade; };  // above the free grade: the skip has its price
    ASSERT_TRUE(
        playUntil([&] { return manager->pkCenter->pkSoccerData && manager->pkCenter->pkSoccerData->round > 900; }));
    auto dialog = std::make_shared<JumpAlertView>();
    dialog->open();
    for (int i = 0; i < 200 && !dialog->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(dialog->isInit);
    app->root().addChild(dialog);
    EXPECT_EQ(dialog->needFK, 2);
    shoot("", "175");
    coupons = 0;
    int round = manager->pkCenter->pkSoccerData->round;
    dialog->onButton(2);
    // Coupons short of the price, when it has one: the dialog goes, the match plays on.
    if (dialog->needFK > 0) {
        EXPECT_EQ(count("PKService.quickFinished"), 0);
        EXPECT_TRUE(manager->pkCenter->startPK);
    }
    coupons = 1000;
    dialog->onButton(2);
    EXPECT_FALSE(manager->pkCenter->startPK);
    ASSERT_EQ(count("PKService.quickFinished"), 1);
    EXPECT_EQ(last("PKService.quickFinished")->params["lastRound"].asInt(),
              2000 - manager->pkCenter->soccePitch->getRound());
    EXPECT_GE(manager->pkCenter->soccePitch->getRound(), round);
    dialog->close();
    ConfigCofObj::dataHash.erase(30);
}

// A press of the speed button ends the speed hint, but not a defend hint that paused the match in the same
// moment: ended by the press, it would leave the match paused with nothing shown.
TEST_F(MatchScreens, TheSpeedButtonEndsOnlyItsOwnHint) {
    openScreen();
    auto& links = PKLinks::get();
    int showing = 0, ended = 0;
    links.userGrade = [] { return 5; };  // the speed button shows
    links.isPkGuideing = [&](int type) { return type == showing; };
    links.overPkGuide = [&] { ++ended; };
    ASSERT_TRUE(view->infoFace);
    auto& speed = view->infoFace->speedButton();
    ASSERT_TRUE(speed);
    for (int hint : {1, 2, 3, 0}) {  // defend, shot, speed, none
        showing = hint;
        ended = 0;
        speed->onTriggered.emit();
        EXPECT_EQ(ended, hint == 1 || hint == 2 ? 0 : 1) << "hint kind " << hint;
    }
}

// A league match of the veteran against his stage's rival. Its drop is what the sandbox pays the veteran (level 60,
// VIP 5) for a match: a win 20 + 2 × 60 experience, half as much again for VIP 5, and 500 + 50 × 60 coins; a
// draw or a loss 5 + 60 experience with its VIP half, and 100 coins.
Value resultJson(int home, int away, bool drop) {
    const bool won = home > away;
    std::string dropText = !drop ? ""
                           : won ? R"(, "dropReward": {"exp": 210, "fp": 3500, "expAdd": 70})"
                                 : R"(, "dropReward": {"exp": 97, "fp": 100, "expAdd": 32})";
    std::string text = fmt::format(
        R"({{"gameType": 1, "homeTeam": {{"teamName": "夜灯竞技", "teamLogo": 9012, "teamCap": {}, "teamLineUp": 1,
             "score": {}{}}}, "awayTeam": {{"teamName": "{}", "teamLogo": {}, "teamCap": {}, "teamLineUp": {},
             "score": {}}}}})",
        test::kVeteranStrength, home, dropText, rivalName(), rivalLogo(), rivalStrength(),
        stageRival()["lineupModel"].asInt(), away);
    return json::parse(text).value;
}

TEST_F(MatchScreens, AWinCountsItsRewardsLandsItsStarsAndLeadsOn) {
    struct Case {
        int home, away;
        bool drop;
        const char* picture;
        const char* name;
    } cases[] = {{3, 0, true, "110", "3-0"},
                 // A win that drops nothing (the server sends no drop): a state the played club does not reach,
                 // checked and not pictured.
                 {1, 0, false, nullptr, "1-0 without a drop"},
                 {2, 2, true, "110-lose", "2-2"},
                 {1, 2, true, nullptr, "1-2"}};
    for (const auto& c : cases) {
        manager->pkMain = PKMain::getData(test::matchJson());
        manager->pkResult = PKResult::getData(resultJson(c.home, c.away, c.drop));
        auto result = std::make_shared<PKoverview>();
        result->open();
        for (int i = 0; i < 200 && !result->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(result->isInit);
        app->root().addChild(result);
        wait(3);
        if (c.picture) shoot(c.picture, "");
        const char* picture = c.name;
        if (c.home > c.away) {
            EXPECT_EQ(result->starsLanded(), PKResult::getStar(c.home - c.away)) << picture;
            // The stars' row stands apart below the score: each star, 6 % down its slot's picture, starts below the
            // score's whole line, room under the digits included, and ends inside the panel (40 + 250).
            const Rectangle score = result->scoreText()->textBounds();
            const double lineFoot = result->scoreText()->bounds(&app->root()).y + score.bottom();
            for (const auto& slot : result->winV()->slots()) {
                const Rectangle b = slot->bounds(&app->root());
                EXPECT_GE(b.y + 0.06 * b.height, lineFoot) << picture;
                EXPECT_LE(b.bottom(), 290) << picture;
            }
            // A win without a drop still leads on.
            ASSERT_TRUE(result->finshBtn());
            EXPECT_TRUE(result->finshBtn()->enabled()) << picture;
            EXPECT_EQ(result->reward2->shown(), c.drop ? "+3500" : "+0");
            opened.clear();
            result->onFinish();  // no card flip on offer: back to where the match began
            EXPECT_EQ(opened, std::vector<int>{100});
        } else {
            EXPECT_FALSE(result->won());
            // A draw takes the loss panel and its way to the advice, headed as a draw, not as a loss.
            ASSERT_TRUE(result->lostV()->headline());
            EXPECT_EQ(result->lostV()->headline()->texture(),
                      pkdraw::texture(c.home == c.away ? "pkOverDraw" : "pkOverImg6"))
                << picture;
            ASSERT_TRUE(result->loseBtn());
            opened.clear();
            result->onLose();
            EXPECT_EQ(opened, std::vector<int>{1040});
        }
        result->close();
    }
}

// The frame that builds the result is a slow one; the count-up does not take that time: its first number is
// +0, whatever the frame lasted, and it still reaches the whole figure a second later.
TEST_F(MatchScreens, TheCountUpStartsAtNoughtAfterASlowFirstFrame) {
    manager->pkMain = PKMain::getData(test::matchJson());
    manager->pkResult = PKResult::getData(resultJson(3, 0, true));
    auto result = std::make_shared<PKoverview>();
    result->open();
    for (int i = 0; i < 200 && !result->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(result->isInit);
    app->root().addChild(result);
    app->step(0.2);  // the time that building took, handed to the next frame
    EXPECT_EQ(result->reward1->shown(), "+0");
    EXPECT_EQ(result->reward2->shown(), "+0");
    wait(1.2);
    EXPECT_EQ(result->reward2->shown(), "+3500");
    result->close();
}

// Seven dropped rewards: the first five slide in once the stars have landed, the right-most first; three
// stars bring the share button, which a guest does not see; the membership bonus shows while its activity
// runs; a young club with a main-line reward to claim goes to its tasks.
TEST_F(MatchScreens, TheRewardRowTheShareButtonTheBonusTipAndTheWayToTheTasks) {
    // The dropped props are named as the club's own tables name them (read as the fixture sets up).
    auto& gm = GameManager::getInstance();
    gm.playerManager = std::make_shared<PlayerManager>();
    gm.playerManager->team->grade = 2;
    gm.playerManager->team->BrioVip = true;
    gm.taskManager = std::make_shared<TaskManager>();
    Core::updateServerTime(1'800'000'000'000);
    ActivityConfig bonus;
    bonus.openActivity = FinshRewardItem::VIP_TIP_ACTIVITY;
    bonus.openStartTime = 1'700'000'000'000;
    bonus.openEndTime = 1'900'000'000'000;
    ActivityConfigCofObj::receiveLogin({bonus});
    bool guest = false;
    manager->routes.notGuest = [&] { return !guest; };
    int shares = 0;
    manager->routes.share = [&] { ++shares; };
    // The drop of the played club's win as the server pays it at the top VIP level: 210 experience of which 70
    // are the VIP bonus, and the win's 3500 coins, with whatever coins a membership adds on top (none, as the
    // server pays the played club).
    auto open = [&](int home, int away, int coinBonus = 0) {
        manager->pkMain = PKMain::getData(test::matchJson());
        manager->pkResult = PKResult::getData(
            json::parse(
                fmt::format(
                    R"({{"gameType": 1, "homeTeam": {{"teamName": "夜灯竞技", "teamLogo": 9012, "teamCap": 209032, "score": {},
                "dropReward": {{"exp": 210, "expAdd": 70, "fp": {}, "fpAdd": {}, "prop": [{{"id": 27, "count": 2}},
                {{"id": 28, "count": 1}}, {{"id": 29, "count": 3}}, {{"id": 30, "count": 1}}, {{"id": 31, "count": 1}},
                {{"id": 32, "count": 1}}], "teamPlayer": [{{"playerId": 1001, "grade": 1}}]}}}},
                "awayTeam": {{"teamName": "{}", "teamLogo": {}, "teamCap": {}, "score": {}}}}})",
                    home, 3500 + coinBonus, coinBonus, rivalName(), rivalLogo(), rivalStrength(), away))
                .value);
        auto result = std::make_shared<PKoverview>();
        result->open();
        for (int i = 0; i < 200 && !result->isInit; ++i) app->step(0.02);
        EXPECT_TRUE(result->isInit);
        app->root().addChild(result);
        return result;
    };

    auto result = open(3, 0);
    ASSERT_TRUE(result->reward2->vipTip());
    EXPECT_EQ(result->reward2->vipTip()->text(), LanguageBag::getWords(50002130, {0}));
    EXPECT_EQ(result->reward2->vipTip()->color(), 0xFF9500u) << "the club is a member";
    ASSERT_TRUE(result->winV()->shareBtn);
    EXPECT_TRUE(result->winV()->shareBtn->visible());
    EXPECT_FALSE(result->finshBtn()->enabled()) << "not before the stars have landed";
    wait(1.1);
    EXPECT_EQ(result->rewardRow()->cards().size(), 0u) << "the row waits for the stars";
    wait(3.4);
    shoot("rewards", "110");
    const auto& cards = result->rewardRow()->cards();
    ASSERT_EQ(cards.size(), 7u);
    // Each prop card names its prop as the table does.
    const auto& drop = *manager->pkResult->homeTeam.reward;
    for (int i = 0; i < 5; ++i) {
        const auto prop = PropCofObj::dataHash.find(drop.prop[i].equipmentId);
        ASSERT_NE(prop, PropCofObj::dataHash.end()) << drop.prop[i].equipmentId;
        EXPECT_FALSE(prop->second->name.empty());
        bool named = false;
        for (int c = 0; c < cards[i]->numChildren(); ++c) {
            const auto* field = dynamic_cast<const TextField*>(cards[i]->childAt(c).get());
            named = named || (field && field->text() == prop->second->name);
        }
        EXPECT_TRUE(named) << prop->second->name;
    }
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(cards[i]->x(), RewardPlayer::restX(i, 5), 0.5) << i;
    EXPECT_LT(cards[5]->x(), -500) << "past the fifth stays off-screen";
    EXPECT_EQ(RewardPlayer::restX(0, 1), 290);
    EXPECT_TRUE(result->finshBtn()->enabled());
    result->winV()->shareBtn->onTriggered.emit();
    EXPECT_EQ(shares, 1);
    // Grade 2 with a main-line reward waiting: the tasks, not the way back.
    TaskVo claimable;
    claimable.missionCategory = 1;
    claimable.status = TaskVo::STATUS_FINISHED;
    gm.taskManager->missionlist = {claimable};
    opened.clear();
    result->onFinish();
    EXPECT_EQ(opened, std::vector<int>{117});
    EXPECT_TRUE(result->winV()->closed()) << "the stars stop";
    result->close();

    // One star and a guest: no share button; a club without the membership sees the tip in grey.
    guest = true;
    gm.playerManager->team->BrioVip = false;
    gm.taskManager->missionlist.clear();
    auto one = open(1, 0, 200);
    EXPECT_FALSE(one->winV()->shareBtn);
    ASSERT_TRUE(one->reward2->vipTip());
    EXPECT_EQ(one->reward2->vipTip()->text(), LanguageBag::getWords(50002130, {200})) << "the bonus the drop names";
    EXPECT_EQ(one->reward2->vipTip()->color(), 0x7F7F7Fu);
    one->close();
    auto three = open(4, 1);
    ASSERT_TRUE(three->winV()->shareBtn);
    EXPECT_FALSE(three->winV()->shareBtn->visible()) << "a guest may not share";
    three->close();
    ActivityConfigCofObj::receiveLogin({});
    gm.taskManager.reset();
    gm.playerManager.reset();
}

TEST_F(MatchScreens, TheAdviceAfterALossLeadsToGettingStrongerOrBack) {
    manager->routes.grade = [] { return 3; };  // nothing fits yet: the player market
    for (int button : {1, -1}) {
        manager->pkMain = PKMain::getData(test::matchJson(3));
        // The advice opens over the lost match's result, whose button opens it.
        manager->pkResult = PKResult::getData(resultJson(1, 2, true));
        auto lost = std::make_shared<PKoverview>();
        lost->open();
        for (int i = 0; i < 200 && !lost->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(lost->isInit);
        app->root().addChild(lost);
        wait(3);
        auto advice = std::make_shared<PkFailHandlerView>();
        EXPECT_EQ(advice->showBestId, 1);
        advice->open();
        for (int i = 0; i < 200 && !advice->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(advice->isInit);
        app->root().addChild(advice);
        if (button == 1) shoot("", "1040");
        opened.clear();
        advice->onButton(button);
        EXPECT_EQ(opened, std::vector<int>{button == 1 ? 159 : 129});  // the market, or back to the arena
        EXPECT_FALSE(manager->pkMain);
        advice->close();
        lost->close();
    }
}

TEST_F(MatchScreens, TheCardFlipGivesOneFreeFlipAPaidOneAndNoThird) {
    EXPECT_EQ(FanpaiView::cardXs(3), (std::vector<double>{378, 568, 758}));
    EXPECT_EQ(FanpaiView::gatherX(3), 568);
    EXPECT_EQ(FanpaiView::cardXs(5), (std::vector<double>{178, 368, 558, 748, 938}));
    EXPECT_EQ(FanpaiView::cardXs(1), std::vector<double>{578});
    EXPECT_EQ(FanpaiView::cardXs(6).front(), 78);
    std::vector<std::string> asked;
    manager->routes.alert = [&](const std::string& text, const std::string&, const std::string&,
                                std::function<void()> ok, std::function<void()>) {
        asked.push_back(text);
        ok();
    };
    PKLinks::get().userCoupons = [] { return 50; };
    manager->pkResult = PKResult::getData(json::parse(R"({"gameId": 77, "homeTeam": {"score": 2, "halfPass": [
        {"giftType": 2, "giftValue": 500}, {"giftType": 6, "giftValue": 20}, {"giftType": 7, "giftValue": 3}]}})")
                                              .value);
    ASSERT_TRUE(manager->hasFanPai());
    FanpaiView::gifts = &*manager->pkResult->homeTeam.halfPass;
    FanpaiView::type = 0;
    auto view = std::make_shared<FanpaiView>();
    view->open();
    for (int i = 0; i < 200 && !view->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(view->isInit);
    app->root().addChild(view);
    shoot("preview", "111");
    // The cards take taps once they have turned, gathered and spread.
    EXPECT_FALSE(view->cards()[0]->selectable());
    wait(3);
    EXPECT_TRUE(view->cards()[1]->selectable());
    EXPECT_FALSE(view->buttonsShown());
    std::vector<int> moved, marked;
    PKLinks::get().nextGuide = [&](int group) { moved.push_back(group); };
    PKLinks::get().setCurrentStep = [&](int group) { marked.push_back(group); };
    view->onCardTapped(*view->cards()[0]);  // the first flip is free: no question
    // It moves the lesson on to the task button; only a press of that button completes the lesson.
    EXPECT_EQ(moved, std::vector<int>{3});
    EXPECT_TRUE(marked.empty());
    EXPECT_EQ(count("PKService.halfPass"), 1);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(view->buttonsShown());
    last("PKService.halfPass")->ok(json::parse(R"({"rsp": {"hf": {"giftType": 2, "giftValue": 500}}})").value);
    EXPECT_EQ(view->cards()[0]->state, 3);
    EXPECT_EQ(last("PKService.halfPass")->params["gameId"].asInt(), 77);
    view->onCardTapped(*view->cards()[1]);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(count("PKService.halfPass"), 2);
    view->onCardTapped(*view->cards()[2]);
    EXPECT_EQ(count("PKService.halfPass"), 2);
    EXPECT_EQ(toasts.size(), 1u);
    // The paid flip shows what the server dealt it.
    last("PKService.halfPass")->ok(json::parse(R"({"rsp": {"hf": {"giftType": 6, "giftValue": 20}}})").value);
    EXPECT_EQ(view->cards()[1]->state, 3);
    wait(0.8);
    shoot("", "111");
    view->close();
    EXPECT_FALSE(manager->hasFanPai());  // the match's gifts are spent with the screen

    // A full-star reward flips afresh whatever was flipped before, and leaving it keeps the match state.
    manager->fanpaiNum = 2;
    manager->pkMain = PKMain::getData(test::matchJson(1));
    std::vector<HalfPassConfig> stars{HalfPassConfig::getData(json::parse(R"({"giftType": 2, "giftValue": 9})").value)};
    FanpaiView::showFanPai(&stars, 20);
    EXPECT_EQ(manager->fanpaiNum, 0);
    auto full = std::make_shared<FanpaiView>();
    full->open();
    for (int i = 0; i < 200 && !full->isInit; ++i) app->step(0.02);
    ASSERT_TRUE(full->isInit);
    full->close();
    EXPECT_TRUE(manager->pkMain);
    EXPECT_EQ(FanpaiView::type, 0);
}

TEST_F(MatchScreens, ASweepPlaysItsClipThenShowsTheResultOrRunsItsStep) {
    // A result still open from an earlier match gives way to this one's.
    std::vector<std::string> calls;
    auto& links = PKLinks::get();
    links.isOpenView = [](int id) { return id == 110; };
    links.closeView = [&](int id) { calls.push_back("close " + std::to_string(id)); };
    links.openView = [&](int id, bool) {
        calls.push_back("open " + std::to_string(id));
        opened.push_back(id);
    };
    for (int type : {0, 1}) {
        calls.clear();
        int steps = 0;
        PKWipeOutView::callback = [&] { ++steps; };
        PKWipeOutView::type = type;
        auto sweep = std::make_shared<PKWipeOutView>();
        sweep->open();
        for (int i = 0; i < 200 && !sweep->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(sweep->isInit);
        app->root().addChild(sweep);
        if (type == 0) shoot("", "119");
        opened.clear();
        wait(1.0);  // eight frames at 12 a second
        EXPECT_EQ(steps, type == 1 ? 1 : 0);
        EXPECT_EQ(opened, type == 1 ? std::vector<int>{} : std::vector<int>{110});
        if (type == 0) {
            EXPECT_EQ(calls, (std::vector<std::string>{"close 110", "open 110", "close 119"}));
        }
        sweep->close();
        EXPECT_EQ(PKWipeOutView::type, 0);
    }
}

TEST(Prologue, TheBestPlayerIsTheStrongestOfTheElevenAndTheEarlierOnATie) {
    PKClub club;
    for (int cap : {5, 9, 9, 3}) {
        PKPlayer p;
        p.cap = cap;
        p.order = static_cast<int>(club.playerList.size()) + 1;
        club.playerList.push_back(p);
    }
    ASSERT_NE(PKInfoView::bestPlayer(club), nullptr);
    EXPECT_EQ(PKInfoView::bestPlayer(club)->order, 2);
}

// Every event the ticker tells shows whole and readable in its box: the longest, the shoot-out's
// "点球大战，主罚队员站上罚球点", goes onto two lines rather than losing its end.
TEST_F(MatchScreens, EveryEventTextShowsWholeInTheTicker) {
    auto news = std::make_shared<PKNews>();
    news->init();
    app->root().addChild(news);
    ASSERT_EQ(LanguageBag::pkEventLanguage.at(30), "点球大战，主罚队员站上罚球点");
    bool wrapped = false;
    for (const auto& [event, words] : LanguageBag::pkEventLanguage) {
        if (words.empty() || event == 34) continue;
        PKSoccerVideoFrame frame;
        frame.isEventFrame = true;
        frame.eventId = event;
        frame.senderPlayerName = "马里奥";
        news->update(frame);
        ASSERT_EQ(news->infoText(), words) << event;
        TextField& field = news->infoField();
        const TextLayout& laid = field.layout();
        EXPECT_FALSE(laid.ellipsized()) << words;
        EXPECT_FALSE(laid.truncated()) << words;
        EXPECT_GE(laid.scale() * 28, 12.0f) << words;
        EXPECT_LE(field.textBounds().width, field.boxWidth() + 0.5) << words;
        EXPECT_LE(field.textBounds().height, field.boxHeight() + 0.5) << words;
        wrapped = wrapped || field.numLines() > 1;
    }
    EXPECT_TRUE(wrapped) << "the shoot-out caption takes two lines";
    news->removeFromParent(true);
}

// The crests and big scores are painted on the grass by the side each club plays: at a kick-off of the
// second half the two change ends, and each score stays beside its own club's crest, so a 3-0 reads
// "3 0" before half time and "0 3" after it.
TEST_F(MatchScreens, TheCrestsAndBigScoresOnTheGrassChangeEndsAtHalfTime) {
    openScreen();
    manager->pkCenter->stopOrPlay(true);
    EventDrive::doEvent(PKCenter::UPDATE_INGOAL, std::array<int, 2>{3, 0});
    auto scoreX = [&](const std::string& text) {
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->text() == text)
                return t->visible() ? t->x() : -1.0;
        return -2.0;
    };
    auto frame = std::make_shared<PKSoccerVideoFrame>();
    manager->pkCenter->pkSoccerData = frame;
    for (const auto& [round, home, away] : {std::tuple{400, 1612.0, 1902.0}, std::tuple{1001, 1902.0, 1612.0}}) {
        frame->round = round;
        EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, PKCenter::PKVIEW_STATUS_KICKOFF);
        EXPECT_EQ(scoreX("3"), home) << "round " << round;
        EXPECT_EQ(scoreX("0"), away) << "round " << round;
    }
    // Open play clears them off the grass.
    EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, PKCenter::PKVIEW_STATUS_NO);
    EXPECT_EQ(scoreX("3"), -1.0);
}

// Captions come one at a time: one that comes while another crosses the band waits for it, and of several
// that wait only the latest shows.
TEST_F(MatchScreens, EventCaptionsTakeTheBandOneAtATime) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    bool shown = true;
    auto captions = std::make_shared<EventClewTxt>([] { return true; }, &shown);
    auto screen = std::make_shared<Sprite>();
    app->root().addChild(screen);
    auto captionOnShow = [&]() -> std::shared_ptr<Texture> {
        if (screen->numChildren() == 0) return nullptr;
        auto* layer = dynamic_cast<DisplayObjectContainer*>(screen->childAt(0).get());
        auto* group = layer ? dynamic_cast<DisplayObjectContainer*>(layer->childAt(1).get()) : nullptr;
        auto* caption = group ? dynamic_cast<Image*>(group->childAt(1).get()) : nullptr;
        return caption ? caption->texture() : nullptr;
    };
    captions->show(11, screen.get());  // a foul
    wait(0.3);
    captions->show(37, screen.get());  // a corner, then a free ball, while the foul's banner crosses
    captions->show(38, screen.get());
    EXPECT_EQ(captions->waiting(), 38);
    std::vector<std::shared_ptr<Texture>> seen;
    for (double t = 0; t < 3.5; t += 0.02) {
        EXPECT_LE(screen->numChildren(), 1) << "two banners at once at " << t << " s";
        auto tex = captionOnShow();
        if (tex && (seen.empty() || seen.back() != tex)) seen.push_back(tex);
        app->step(0.02);
    }
    const std::vector<std::shared_ptr<Texture>> expected = {pkdraw::texture("pkevent_11"),
                                                            pkdraw::texture("pkevent_38")};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(screen->numChildren(), 0);
    // Cleared, nothing waits: the match has moved on.
    captions->show(11, screen.get());
    captions->show(37, screen.get());
    captions->clear();
    EXPECT_EQ(captions->waiting(), 0);
    wait(2);
    EXPECT_EQ(screen->numChildren(), 0);
    screen->removeFromParent(true);
}

// The full-time board's plates never stand empty: the clubs and goals grow with the score plate, the scorer
// lines come into view as their panel opens, and with no goal there is no panel.
TEST_F(MatchScreens, TheScorePlatesComeWithTheirWords) {
    auto& assets = AssetManager::main();
    assets.enqueue(Config::localPath(Config::getViewResourceUrl("pkResource1")));
    assets.enqueue(Config::localPath(Config::getViewResourceUrlXML("pkResource1")));
    assets.loadQueueNow();
    for (auto [home, away] : {std::pair{2, 1}, std::pair{0, 0}}) {
        SCOPED_TRACE(std::to_string(home) + ":" + std::to_string(away));
        auto banner = std::make_shared<PKOverClew>(home, away, "夜灯竞技", rivalName(), 0, 0, false);
        if (home) banner->setScorers({"射手一(10′)", "射手二(50′)"}, {"客队射手(70′)"});
        app->root().addChild(banner);
        banner->play();
        wait(0.98);
        bool plateSeen = false, panelSeen = false;
        for (double t = 0; t < 1.5; t += 0.02) {
            app->step(0.02);
            if (!banner->board()) continue;
            const auto& plate = banner->board()->childAt(0);
            if (plate->scaleX() >= 0.5) {
                plateSeen = true;
                ASSERT_NE(banner->clubs(), nullptr);
                EXPECT_TRUE(banner->clubs()->visible()) << "an empty score plate at " << 1 + t << " s";
                EXPECT_GE(banner->clubs()->scaleX(), 0.5) << "an empty score plate at " << 1 + t << " s";
            }
            const auto& panel = banner->scorerPanel();
            if (panel && panel->visible() && panel->height() > 0.5) {
                panelSeen = true;
                const auto& lines = banner->scorerLayer();
                ASSERT_NE(lines, nullptr);
                EXPECT_TRUE(lines->visible()) << "an empty scorer panel at " << 1 + t << " s";
                if (lines->clipRect()) {
                    EXPECT_NEAR(lines->clipRect()->height, panel->height(), 0.5);
                }
            }
        }
        EXPECT_TRUE(plateSeen);
        EXPECT_EQ(panelSeen, home > 0) << "a scorer panel with no goal to list";
        banner->dispose();
    }
}

// In the ticker the name stands clear of the portrait, and an event's symbol clear of its text, however
// the text lays out.
TEST_F(MatchScreens, TheTickersNameAndSymbolStandClearOfThePortraitAndTheText) {
    openScreen();
    ASSERT_TRUE(playUntil([&] {
        auto f = manager->pkCenter->pkSoccerData;
        return f && f->round > 100 && f->homeControlPlayerOrder > 0;
    }));
    manager->pkCenter->stopOrPlay(true);
    PKNews& news = *view->clewV;
    PKSoccerVideoFrame f = *manager->pkCenter->pkSoccerData;
    const PKPlayer* striker = manager->pkCenter->getPkCharDataByOrder(9, true);
    ASSERT_NE(striker, nullptr);
    f.isEventFrame = true;
    f.senderPlayerId = 1;
    f.senderPlayerOrder = 9;
    f.senderTeamId = manager->pkMain->homeClub.clubId;
    auto glyphs = [&news](TextField& t) {
        const Rectangle g = t.textBounds();
        const Point a = news.globalToLocal(t.localToGlobal({g.x, g.y}));
        const Point b = news.globalToLocal(t.localToGlobal({g.right(), g.bottom()}));
        return Rectangle{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    for (const char* name : {"托马斯·科费奥", "阿尔贝托·德拉克鲁斯·费尔南德斯"}) {
        for (int event : {10, 11, 12, 18, 26, 31}) {
            f.eventId = event;
            f.senderPlayerName = name;
            news.update(f);
            wait(0.3);  // the band has opened
            SCOPED_TRACE(std::string(name) + " event " + std::to_string(event));
            ASSERT_FALSE(news.symbol().empty());
            ASSERT_TRUE(news.symbolImage().visible());
            const Rectangle portrait = news.portrait().bounds(&news);
            EXPECT_GE(portrait.width, 100) << "the player's portrait";
            EXPECT_GE(glyphs(news.nameField()).x, portrait.right()) << "the name runs onto the portrait";
            const Rectangle symbol = news.symbolImage().bounds(&news);
            EXPECT_TRUE(symbol.intersection(glyphs(news.infoField())).empty()) << "the symbol covers the text";
            EXPECT_LE(symbol.right(), 520) << "off the band";
        }
    }
    // The shoot-out's call, on two lines, in type that reads at a glance.
    f.eventId = 30;
    news.update(f);
    ASSERT_EQ(news.infoField().numLines(), 2);
    EXPECT_GE(news.infoField().layout().scale() * 28, 17.5f);
}

// Over the match the result dims the pitch; after a sweep, with no match beneath, it stands on the stadium.
TEST_F(MatchScreens, AResultWithNoMatchBeneathHasItsBackdrop) {
    for (bool overMatch : {true, false}) {
        SCOPED_TRACE(overMatch ? "over the match" : "after a sweep");
        PKLinks::get().isOpenView = [overMatch](int id) { return overMatch && id == 108; };
        manager->pkMain = PKMain::getData(test::matchJson());
        manager->pkResult = PKResult::getData(resultJson(3, 0, true));
        auto result = std::make_shared<PKoverview>();
        result->open();
        for (int i = 0; i < 200 && !result->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(result->isInit);
        app->root().addChild(result);
        DisplayObject* backdrop = result->childByName("pkOver.backdrop").get();
        EXPECT_EQ(backdrop != nullptr, !overMatch);
        if (backdrop) {
            EXPECT_EQ(result->childIndex(backdrop), 0) << "under everything the result shows";
            const Rectangle b = backdrop->bounds(&app->root());
            EXPECT_GE(b.width, 1136);
            EXPECT_GE(b.height, 640);
            wait(3);
            shoot("sweep", "110");
        }
        result->close();
    }
}

// A level knockout decided from the spot: beside the level score each side's shoot-out goals stand under its
// line-up, clear of the score and the stars; a match won in play shows none.
TEST_F(MatchScreens, AShootOutWinNamesEachSidesGoalsFromTheSpotUnderTheLevelScore) {
    struct Case {
        const char* result;
        bool won;
        const char *home, *away;
    } cases[] = {
        // World-cup knockouts of the veteran (level 60, VIP 5), paid as the sandbox pays a match: a win
        // 20 + 2 × 60 experience with half as much again for VIP 5, and 500 + 50 × 60 coins; a loss 5 + 60
        // experience with its VIP half, and 100 coins.
        {R"({"gameType": 13, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012, "teamLineUp": 1, "score": 2,
            "penalty": 3, "experience": 210, "winBonus": 3500, "dropReward": {"fp": 3500, "exp": 210, "expAdd": 70}},
            "awayTeam": {"teamName": "克罗地亚", "teamLogo": 346, "teamLineUp": 2, "score": 2, "penalty": 2}})",
         true, "点球 3", "点球 2"},
        {R"({"gameType": 13, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012, "teamLineUp": 1, "score": 1,
            "penalty": 4, "experience": 97, "enterBonus": 100, "dropReward": {"fp": 100, "exp": 97, "expAdd": 32}},
            "awayTeam": {"teamName": "克罗地亚", "teamLogo": 346, "teamLineUp": 2, "score": 1, "penalty": 5}})",
         false, "点球 4", "点球 5"},
        {R"({"gameType": 13, "homeTeam": {"teamName": "夜灯竞技", "teamLogo": 9012, "teamLineUp": 1, "score": 3,
            "experience": 210, "winBonus": 3500, "dropReward": {"fp": 3500, "exp": 210, "expAdd": 70}},
            "awayTeam": {"teamName": "克罗地亚", "teamLogo": 346, "teamLineUp": 2, "score": 0}})",
         true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "won in play");
        manager->pkMain = PKMain::getData(test::matchJson());
        manager->pkResult = PKResult::getData(json::parse(c.result).value);
        auto result = std::make_shared<PKoverview>();
        result->open();
        for (int i = 0; i < 200 && !result->isInit; ++i) app->step(0.02);
        ASSERT_TRUE(result->isInit);
        app->root().addChild(result);
        wait(3);
        EXPECT_EQ(result->won(), c.won);
        auto* home = dynamic_cast<TextField*>(result->childByName("pkOver.shootOut.home").get());
        auto* away = dynamic_cast<TextField*>(result->childByName("pkOver.shootOut.away").get());
        if (!c.home) {
            EXPECT_EQ(home, nullptr);
            EXPECT_EQ(away, nullptr);
        } else {
            ASSERT_TRUE(home && away);
            EXPECT_EQ(home->text(), c.home);
            EXPECT_EQ(away->text(), c.away);
            const Rectangle score = result->scoreText()->bounds(&app->root());
            for (auto* line : {home, away}) {
                const Rectangle b = line->bounds(&app->root());
                EXPECT_TRUE(b.intersection(score).empty());
                if (c.won) {
                    for (const auto& slot : result->winV()->slots())
                        EXPECT_TRUE(b.intersection(slot->bounds(&app->root())).empty());
                }
                EXPECT_LE(b.bottom(), 290) << "inside the panel";
            }
            if (c.won) shoot("110-shootout", "");
        }
        result->close();
    }
}

// A kick-off late in a half sets the ghosted crests and big scores in the middle of the pitch, where the
// count of the half's last seconds stands: the count takes the middle alone.
TEST_F(MatchScreens, TheLastSecondsCountTakesTheMiddleOfThePitchFromTheKickOffCrests) {
    // The fixture's own elevens, on whose first half the count is timed.
    openScreen(test::matchJson(1, test::kVeteranStrength, test::kRivalStrength));
    auto logosShown = [&] {
        int shown = 0;
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->visible()) ++shown;
        return shown;
    };
    ASSERT_TRUE(playUntil([&] { return manager->pkCenter->halfCountDown() != nullptr; }));
    EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, PKCenter::PKVIEW_STATUS_KICKOFF);
    ASSERT_EQ(logosShown(), 2) << "a kick-off shows both big scores";
    wait(0.1);
    ASSERT_TRUE(manager->pkCenter->halfCountDown());
    EXPECT_EQ(logosShown(), 0) << "the count prints alone";
}

// The ball holder's name plate stays whole on the screen when he runs along its left or right edge.
TEST_F(MatchScreens, TheHoldersNamePlateStaysWholeAtTheScreensEdges) {
    openScreen();
    manager->pkCenter->stopOrPlay(true);
    Char* figure = aPlayersFigure();
    ASSERT_NE(figure, nullptr);
    auto* layer = view->scene->charLayer.get();
    auto plate = [&] { return namePlateOf(*figure); };
    for (double edge : {Core::leftEdge(0) + 8, Core::rightEdge(1136) - 8}) {
        SCOPED_TRACE(edge);
        const Point at = layer->globalToLocal(view->localToGlobal({edge, 320}));
        figure->initXY(toInt(at.x), toInt(at.y), 2, true, 0);
        wait(0.1);  // his step to there
        const Rectangle r = plate();
        ASSERT_GT(r.width, 0);
        EXPECT_GE(r.x, Core::leftEdge(0) - 0.5);
        EXPECT_LE(r.right(), Core::rightEdge(1136) + 0.5);
    }
    // In the open the plate keeps its place over his head.
    const Point mid = layer->globalToLocal(view->localToGlobal({568, 320}));
    figure->initXY(toInt(mid.x), toInt(mid.y), 2, true, 0);
    wait(0.1);
    const Point plateLeft = view->globalToLocal(layer->localToGlobal({toInt(mid.x) - 95.0, 0}));
    EXPECT_NEAR(plate().x, plateLeft.x, 1.0);
}

// The skip and speed lessons point at the top bar's end buttons, where the clubs' names run up to them and the
// zoom button stands beside the speed button: their arrows and captions keep off the names, however long, and
// off the other buttons, and each arrow still ends on its own button.
TEST_F(MatchScreens, TheTopBarsLessonsKeepTheirArrowsAndCaptionsOffTheNamesAndTheOtherButtons) {
    // These lessons come in a new club's first match, stage 1 of its career: the sides wear that match's crests.
    const Value first = test::veteran::newClubAnswers(
        {{"PKService.startCircuit", R"({"circuitId": "1"})"}, {"PKService.pkMain", "{}"}});
    const Value& tutorial = first.elements().back()["pkMain"];
    Value match = stageMatch();
    for (const char* side : {"homeClub", "awayClub"}) {
        Value club = match[side];
        club.set("teamLogo", tutorial[side]["teamLogo"]);
        match.set(side, club);
    }
    ASSERT_NE(tutorial["homeClub"]["teamLogo"].asInt(), test::veteran::kLogo);
    ASSERT_NE(tutorial["awayClub"]["teamLogo"].asInt(), rivalLogo());
    openScreen(match);
    GuideCofObj::init();
    GuideManager::loadPictures();
    auto game = Game::create(*app);
    app->root().addChild(game);
    view->removeFromParent();
    game->viewContainer->addChild(view);
    const std::string home = "北岸豪门足球俱乐部", away = "南湾海鸥竞技联队";
    manager->pkMain->homeClub.clubName = home;
    manager->pkMain->awayClub.clubName = away;
    wait(0.2);
    auto glyphs = [](TextField& t) {
        const Rectangle g = t.textBounds();
        const Point a = t.localToGlobal({g.x, g.y}), b = t.localToGlobal({g.right(), g.bottom()});
        return Rectangle{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    std::vector<std::pair<std::string, Rectangle>> marks;
    for (const auto& child : view->infoFace->children()) {
        if (!child->visible()) continue;
        if (auto* t = dynamic_cast<TextField*>(child.get()); t && (t->text() == home || t->text() == away))
            marks.emplace_back(t->text(), glyphs(*t));
        if (dynamic_cast<Button*>(child.get())) marks.emplace_back(child->name(), child->bounds(&app->stage()));
    }
    ASSERT_GE(marks.size(), 3u) << "both names and the zoom button";
    auto layer = std::make_shared<GuideLayer>();
    for (int id : {2004, 2006}) {
        SCOPED_TRACE(id);
        // The skip lesson comes when the skip button shows, and its hole frames it.
        if (id == 2006) view->infoFace->childByName("pk_skip")->setVisible(true);
        const auto step = GuideCofObj::dataHash.at(id);
        layer->update(step);
        const auto& h = *step->guideArea;
        const Rectangle hole{double(h.x), double(h.y), double(h.width), double(h.height)};
        const Rectangle arrow = layer->childByName("arrow")->bounds(&app->stage());
        const Point tip = layer->arrowPlace().tip;
        EXPECT_TRUE((Rectangle{hole.x - 4, hole.y - 4, hole.width + 8, hole.height + 8}).contains(tip.x, tip.y))
            << "the arrow points beside its button, at " << tip.x << "," << tip.y;
        std::vector<Rectangle> lines;
        for (const char* line : {"caption1", "caption2", "caption3"}) {
            auto* text = dynamic_cast<TextField*>(layer->childByName(line).get());
            ASSERT_NE(text, nullptr);
            if (!text->text().empty()) lines.push_back(glyphs(*text));
        }
        for (const auto& line : lines) {
            EXPECT_TRUE(line.intersection(arrow).empty()) << "a caption over the arrow";
            // Clear of the stage's sides by more than the least margin, not pressed against them.
            EXPECT_GE(line.x, Core::leftEdge(16)) << "a caption against the left edge";
            EXPECT_LE(line.right(), Core::rightEdge(1136 - 16)) << "a caption against the right edge";
        }
        for (const auto& [what, at] : marks) {
            if (hole.contains(at.x + at.width / 2, at.y + at.height / 2)) continue;
            EXPECT_TRUE(arrow.intersection(at).empty()) << "the arrow lies over " << what;
            for (const auto& line : lines) EXPECT_TRUE(line.intersection(at).empty()) << "a caption over " << what;
        }
        shoot(id == 2006 ? "lesson-skip" : "lesson-speed");
    }
    // The tackle lesson is a line on its strip alone, with no hole: the match plays on in view above it. It
    // comes before the skip button shows.
    view->infoFace->childByName("pk_skip")->setVisible(false);
    layer->update(GuideCofObj::dataHash.at(2001));
    ASSERT_TRUE(layer->infoLayer()->showing());
    EXPECT_FALSE(layer->frameShown());
    shoot("guide-panel", "");
    layer->clear();
    view->removeFromParent();
    game->removeFromParent(true);  // and with it the game's hold on the screens
}

// The ticker at the bottom left stands over the pitch: a holder running beneath it keeps his plate readable
// on the ticker's top, over his head, and away from it the plate keeps its own place.
TEST_F(MatchScreens, TheHoldersNamePlateStandsOnTheTickerWhenHeRunsBeneathIt) {
    openScreen();
    ASSERT_TRUE(playUntil([&] { return view->clewV->visible(); }));
    manager->pkCenter->stopOrPlay(true);
    Char* figure = aPlayersFigure();
    ASSERT_NE(figure, nullptr);
    auto* layer = view->scene->charLayer.get();
    auto plate = [&] { return namePlateOf(*figure); };
    const Rectangle ticker = view->clewV->bounds(view.get());
    ASSERT_GT(ticker.width, 0);
    for (double feet : {ticker.y + 40, ticker.bottom()}) {
        SCOPED_TRACE(feet);
        const double under = ticker.x + ticker.width / 3;
        const Point at = layer->globalToLocal(view->localToGlobal({under, feet}));
        figure->initXY(toInt(at.x), toInt(at.y), 2, true, 0);
        wait(0.1);
        const Rectangle r = plate();
        ASSERT_GT(r.width, 0);
        EXPECT_TRUE(r.intersection(ticker).empty()) << "the plate lies under the ticker at y " << r.y;
        EXPECT_NEAR(r.bottom(), ticker.y, 6) << "the plate stands on the ticker's top";
        EXPECT_TRUE(r.x < under && r.right() > under) << "the plate leaves its holder";
        if (feet == ticker.bottom()) shoot("plate-on-ticker");
    }
    // Well above the ticker the plate hangs at its own height over his head.
    const Point open = layer->globalToLocal(view->localToGlobal({ticker.x + 100, ticker.y - 150}));
    figure->initXY(toInt(open.x), toInt(open.y), 2, true, 0);
    wait(0.1);
    const Point head = view->globalToLocal(layer->localToGlobal({0, toInt(open.y) - 110.0}));
    EXPECT_NEAR(plate().y, head.y, 3.0);  // its quality frame rises a little over it
}

// The kick-off's crests and big scores take the middle of the pitch only once its banner has crossed the band
// there, and then stand a while before open play clears them.
TEST_F(MatchScreens, TheKickOffCrestsWaitForTheKickOffBanner) {
    openScreen();
    auto& center = *manager->pkCenter;
    center.stopOrPlay(true);
    auto bigScores = [&] {
        int shown = 0;
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->visible()) ++shown;
        return shown;
    };
    center.eventCaptions()->show(36, view.get());
    ASSERT_TRUE(center.eventCaptions()->showing());
    EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, PKCenter::PKVIEW_STATUS_KICKOFF);
    double crestsFrom = -1;
    for (double t = 0; t < 3 && crestsFrom < 0; t += 0.02) {
        if (bigScores() > 0) {
            crestsFrom = t;
            EXPECT_FALSE(center.eventCaptions()->showing()) << "开球 over the score at " << t << " s";
        }
        app->step(0.02);
    }
    ASSERT_GT(crestsFrom, 1.0) << "the crests never waited for the banner";
    EXPECT_EQ(bigScores(), 2);
    wait(1.3);
    EXPECT_EQ(bigScores(), 2) << "the crests stand a while after the banner";
    wait(0.4);
    EXPECT_EQ(bigScores(), 0) << "open play clears them";
}

// At a kick-off the crests and big scores stand first, the banner then crosses the band where they stood,
// and open play follows: each shows once, the crests never coming back after the banner, and the clock
// standing still until the banner ("比赛开始", then "开球") has gone.
TEST_F(MatchScreens, TheFirstKickOffShowsItsCrestsOnceAndThenItsBanner) {
    openScreen();
    auto& center = *manager->pkCenter;
    auto bigScores = [&] {
        int shown = 0;
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->visible()) ++shown;
        return shown;
    };
    int crestRuns = 0, bannerRuns = 0;
    bool crestsWere = false, bannerWas = false;
    double bannerFrom = -1, crestsUntil = -1;
    const auto round = [&] { return center.pkSoccerData ? center.pkSoccerData->round : 0; };
    int roundUnderBanner = -1;
    for (double t = 0; t < 8 && center.startPK; t += 0.02) {
        const bool crests = bigScores() > 0, banner = center.eventCaptions()->showing();
        EXPECT_FALSE(crests && banner) << "the banner over the score at " << t << " s";
        if (banner && roundUnderBanner < 0) roundUnderBanner = round();
        if (banner) {
            EXPECT_EQ(round(), roundUnderBanner) << "the clock runs under the banner at " << t << " s";
        }
        if (crests && !crestsWere) ++crestRuns;
        if (banner && !bannerWas) {
            ++bannerRuns;
            if (bannerFrom < 0) bannerFrom = t;
        }
        if (crests) crestsUntil = t;
        crestsWere = crests;
        bannerWas = banner;
        app->step(0.02);
    }
    EXPECT_EQ(crestRuns, 1) << "the crests showed, went and came back";
    EXPECT_EQ(bannerRuns, 1);
    ASSERT_GT(bannerFrom, 0);
    EXPECT_LT(crestsUntil, bannerFrom) << "the crests stand before the banner, not after it";
    EXPECT_NEAR(bannerFrom, 1.5, 0.3) << "the banner follows the whistle by 1.5 s";
    EXPECT_EQ(bigScores(), 0);
    EXPECT_GT(round(), roundUnderBanner + 50) << "open play follows the banner";
}

// The second half's kick-off comes with its banner, and its crests (swapped ends) take the middle once the
// banner has gone: play waits for them, so that no footballer runs across the crests and big scores.
TEST_F(MatchScreens, TheSecondHalfWaitsForItsCrestsBeforePlayGoesOn) {
    openScreen();
    auto& center = *manager->pkCenter;
    auto bigScores = [&] {
        int shown = 0;
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->visible()) ++shown;
        return shown;
    };
    const auto round = [&] { return center.pkSoccerData ? center.pkSoccerData->round : 0; };
    ASSERT_TRUE(playUntil([&] { return center.overClew() != nullptr; }, 400)) << "the half-time banner";
    int crestsRound = -1;
    bool sawCrests = false, shown = false;
    for (double t = 0; t < 12 && center.startPK; t += 0.02) {
        app->step(0.02);
        const bool now = bigScores() > 0;
        if (now && !shown) crestsRound = round();
        shown = now;
        if (!now) continue;
        sawCrests = true;
        EXPECT_EQ(round(), crestsRound) << "play runs under the kick-off crests at " << t << " s";
    }
    EXPECT_TRUE(sawCrests) << "the second half's crests";
    EXPECT_GT(round(), crestsRound + 20) << "play goes on after them";
}

// A goal or the half's end clears kick-off crests that still stand: "上半结束" came over them after a goal
// scored at 45′.
TEST_F(MatchScreens, AGoalOrTheHalfsEndClearsTheKickOffCrests) {
    openScreen();
    manager->pkCenter->stopOrPlay(true);
    auto bigScores = [&] {
        int shown = 0;
        for (const auto& child : view->scene->children())
            if (auto* t = dynamic_cast<TextField*>(child.get()); t && t->fontSize() == 150 && t->visible()) ++shown;
        return shown;
    };
    for (int status : {PKCenter::PKVIEW_STATUS_HALFOVER, PKCenter::PKVIEW_STATUS_INGOAL}) {
        EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, PKCenter::PKVIEW_STATUS_KICKOFF);
        ASSERT_EQ(bigScores(), 2);
        EventDrive::doEvent(PKCenter::UPDATE_PKVIEW_STATUS, status);
        EXPECT_EQ(bigScores(), 0) << "status " << status;
    }
}

// A goal in a half's last seconds is followed by its kick-off, but the half ends as soon as that is taken:
// "开球" then stood alone a moment before the whistle. Only a restart with play after it has its band.
TEST_F(MatchScreens, AKickOffThatEndsTheHalfHasNoBand) {
    for (const auto& [event, round, played] :
         {std::tuple{22, 0, true}, std::tuple{22, 1500, true}, std::tuple{22, 1998, true}, std::tuple{22, 1999, false},
          std::tuple{22, 2000, false}, std::tuple{22, 998, true}, std::tuple{22, 999, false},
          std::tuple{22, 1000, false}, std::tuple{36, 1001, true}}) {
        EXPECT_EQ(PKCenter::restartIsPlayed(event, round), played) << "event " << event << " at round " << round;
    }
}

}  // namespace
}  // namespace dugout
