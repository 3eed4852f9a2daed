// The competition hub as a player meets it: its tiles slide in, locked modes wear their level and only
// explain themselves, the world boss waits for the server, and a chosen mode opens after the slide-out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/core/Config.h"
#include "game/core/CoreSeams.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideCofObj.h"
#include "game/modules/view/superfight/SuperFightView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/ScrollSprint.h"
#include "game/uiComponent/ViewLockIcon.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class SuperFightScreens : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        Config::setInstallDirectory(DUGOUT_PACK_DIR);
        Config::resourceUrl = "assets";
        auto& g = GameManager::getInstance();
        views = std::make_shared<ViewManager>();
        for (int id : {100, 702, 162, 610, 1041, 129}) {
            views->registerView(id, [id] { return std::make_shared<BaseView>(id); });
        }
        g.viewManager = views;
        g.playerManager = std::make_shared<PlayerManager>();
        auto& club = *g.playerManager->team;
        test::veteran::seat(club);
        CoreSeams::installTeamBar();
        g.funManager = std::make_shared<FunManager>();
        g.funManager->toast = [this](const std::string& text) { toasts.push_back(text); };
        // The grades at which the game's own unlock table opens each mode, as in play.
        GuideCofObj::init();
    }
    void TearDown() override {
        views->destroy();
        auto& g = GameManager::getInstance();
        g.viewManager.reset();
        g.playerManager.reset();
        g.funManager.reset();
        g.gameStarManager.reset();
        FunManager::openLevel.clear();
        ScreenHooks::reset();
        UiKit::TearDown();
    }
    // The hub at a grade: the veteran's club at his own, below it a club that has grown to it from new (its
    // name, crest and purse as the sandbox made it), so that no picture shows his purse at a lower grade.
    SuperFightView& openHub(int grade) {
        if (grade < test::veteran::kGrade) test::veteran::seatNewClub(GameManager::getInstance());
        GameManager::getInstance().playerManager->team->grade = grade;
        auto view = views->openView(161);
        for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
        EXPECT_TRUE(view && view->isInit);
        run(1.0);  // the slide-in
        return static_cast<SuperFightView&>(*view);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app->step(1.0 / 30);
    }
    bool showing(const std::string& text) {
        bool found = false;
        std::function<void(DisplayObject&)> walk = [&](DisplayObject& o) {
            if (auto* tf = dynamic_cast<TextField*>(&o);
                tf && tf->visible() && tf->text().find(text) != std::string::npos)
                found = true;
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
                for (const auto& child : c->children()) walk(*child);
            }
        };
        walk(app->root());
        return found;
    }
    std::shared_ptr<ViewManager> views;
    std::vector<std::string> toasts;
};

TEST_F(SuperFightScreens, LockedModesWearTheirLevelAndOnlyExplainThemselves) {
    // A club at the grade the hub opens, as a new player first finds it.
    auto& hub = openHub(2);
    EXPECT_DOUBLE_EQ(hub.tile(702)->x(), SuperFightView::CIRCUIT_X);
    EXPECT_DOUBLE_EQ(hub.tile(162)->x(), SuperFightView::LEGEND_X);
    EXPECT_DOUBLE_EQ(hub.row()->x(), SuperFightView::ROW_X);
    if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
        EXPECT_TRUE(
            dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / "161-locked.png").string()));
    }

    const std::pair<int, int> locked[] = {{162, 10}, {610, 7}, {1041, 8}, {129, 14}};
    for (const auto& [id, level] : locked) {
        ASSERT_NE(hub.lockOf(id), nullptr) << id;
        EXPECT_EQ(hub.lockOf(id)->levelText().text(), std::to_string(level)) << id;
        EXPECT_DOUBLE_EQ(hub.tile(id)->scaleWhenDown(), 1) << "a locked tile does not shrink: " << id;
    }
    for (int id : {702, 4008}) EXPECT_EQ(hub.lockOf(id), nullptr) << id;
    EXPECT_EQ(hub.lockOf(3003), nullptr) << "the world boss waits on the server's word, not on a grade";
    EXPECT_DOUBLE_EQ(hub.tile(702)->scaleWhenDown(), 0.9);

    hub.press(162);
    ASSERT_EQ(toasts.size(), 1u) << "the gate explains the lock";
    EXPECT_TRUE(hub.acceptsTouches()) << "and the hub stays";
    run(1);
    EXPECT_TRUE(views->isOpenView(161));
    EXPECT_DOUBLE_EQ(hub.tile(702)->x(), SuperFightView::CIRCUIT_X);
}

TEST_F(SuperFightScreens, TheWorldBossWaitsForTheServersWord) {
    auto& hub = openHub(31);
    EXPECT_FALSE(hub.worldBossOpen());
    EXPECT_DOUBLE_EQ(hub.tile(3003)->alpha(), 0.5);
    hub.press(3003);
    EXPECT_TRUE(showing("活动未开启"));
    EXPECT_TRUE(toasts.empty()) << "the closed boss is told before the gate is asked";

    struct Case {
        int grade;
        bool scrolls;
    } cases[] = {{31, true}, {30, false}};
    for (const auto& c : cases) {
        GameManager::getInstance().playerManager->team->grade = c.grade;
        hub.row()->setContentXY(0);
        hub.worldBossAnswered(true);
        run(1);
        EXPECT_TRUE(hub.worldBossOpen());
        EXPECT_DOUBLE_EQ(hub.tile(3003)->alpha(), 1);
        EXPECT_EQ(hub.row()->contentXY() < 0, c.scrolls) << "level " << c.grade;
    }
}

TEST_F(SuperFightScreens, EachArrowShowsWhileTheRowHoldsTilesBeyondItsEnd) {
    auto& hub = openHub(20);
    auto& row = *hub.row();
    ASSERT_TRUE(row.clipRect());
    const Rectangle window = *row.clipRect();
    // Whether some tile lies, wholly or in part, beyond the row's shown part on that side.
    auto tilesBeyond = [&](bool right) {
        for (int id : {1041, 610, 129, 4008, 3003}) {
            const Rectangle r = hub.tile(id)->bounds(&row);
            if (right ? r.right() > window.right() + 0.5 : r.x < window.x - 0.5) return true;
        }
        return false;
    };
    const struct {
        const char* where;
        std::function<void()> move;
    } places[] = {{"at the start", [&] { row.setContentXY(0); }},
                  {"at the end", [&] { row.moveToLast(); }},
                  {"in the middle", [&] { row.setContentXY(-150); }}};
    for (const auto& place : places) {
        place.move();
        run(0.2);
        EXPECT_EQ(hub.leftArrow()->visible(), tilesBeyond(false)) << place.where;
        EXPECT_EQ(hub.rightArrow()->visible(), tilesBeyond(true)) << place.where;
    }
    // At its start and at its end the row shows whole tiles only: none is cut through its name.
    const auto noTileCut = [&](const char* where) {
        for (int id : {1041, 610, 129, 4008, 3003}) {
            const Rectangle r = hub.tile(id)->bounds(&row);
            const bool inside = r.x >= window.x - 0.5 && r.right() <= window.right() + 0.5;
            const bool out = r.right() <= window.x + 0.5 || r.x >= window.right() - 0.5;
            EXPECT_TRUE(inside || out) << "tile " << id << " cut " << where;
        }
    };
    row.setContentXY(0);
    run(0.2);
    EXPECT_FALSE(hub.leftArrow()->visible());
    EXPECT_TRUE(hub.rightArrow()->visible());
    noTileCut("at the start");
    row.moveToLast();
    run(0.2);
    EXPECT_TRUE(hub.leftArrow()->visible());
    EXPECT_FALSE(hub.rightArrow()->visible()) << "the row's last tile shows whole";
    noTileCut("at the end");
    // Let go after a drag, the row comes to rest on a tile's start: none is left cut at the row's start edge
    // beside the left arrow.
    for (double by : {160.0, 460.0}) {
        row.setContentXY(0);
        run(0.2);
        const Rectangle at = hub.tile(610)->bounds(&app->stage());
        const double x = at.x + at.width / 2, y = at.y + at.height / 2;
        touch(TouchPhase::Began, x, y);
        for (int step = 1; step <= 8; ++step) touch(TouchPhase::Moved, x - by * step / 8, y);
        touch(TouchPhase::Ended, x - by, y);
        run(0.6);
        EXPECT_LT(row.contentXY(), 0) << "the drag moved the row";
        noTileCut(("after a drag of " + std::to_string(static_cast<int>(by))).c_str());
    }
}

TEST_F(SuperFightScreens, AChosenModeOpensAfterTheSlideOutAndASecondPressIsIgnored) {
    auto& hub = openHub(20);
    hub.press(702);
    EXPECT_FALSE(hub.acceptsTouches());
    hub.press(1041);
    run(0.3);
    EXPECT_LT(hub.tile(702)->x(), SuperFightView::CIRCUIT_X) << "the tiles are sliding out";
    EXPECT_TRUE(views->isOpenView(161)) << "nothing opens before 0.6 s";
    run(0.5);
    EXPECT_EQ(views->curOpenViewId, 702);
    EXPECT_FALSE(views->isOpenView(1041));
}

// An arrow the player sees is tapped: a tap moves the row one tile that way, and a tap where no arrow shows
// does nothing.
TEST_F(SuperFightScreens, ATapOnAnArrowMovesTheRowOneTile) {
    auto& hub = openHub(20);
    auto& row = *hub.row();
    row.setContentXY(0);
    run(0.3);
    const auto tapAt = [&](const DisplayObject& arrow) {
        const Rectangle r = arrow.bounds(&app->stage());
        touch(TouchPhase::Began, r.x + r.width / 2, r.y + r.height / 2);
        touch(TouchPhase::Ended, r.x + r.width / 2, r.y + r.height / 2);
        run(0.5);
    };
    ASSERT_TRUE(hub.rightArrow()->visible());
    tapAt(*hub.rightArrow());
    EXPECT_NEAR(row.contentXY(), -290, 0.5) << "one tile on";
    ASSERT_TRUE(hub.leftArrow()->visible());
    tapAt(*hub.leftArrow());
    EXPECT_NEAR(row.contentXY(), 0, 0.5) << "and back";
    EXPECT_FALSE(hub.leftArrow()->visible());
    tapAt(*hub.leftArrow());
    EXPECT_NEAR(row.contentXY(), 0, 0.5) << "no arrow, no move";
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// A running all-star event flags its tile, but only once the club may enter it: a locked tile shows its lock
// and its level, not a call to act.
TEST_F(SuperFightScreens, TheRunningEventsMarkWaitsUntilItsTileOpens) {
    constexpr std::int64_t kNow = 10'000'000;
    auto stars = std::make_shared<GameStarManager>();
    stars->ports.serverTime = [] { return kNow; };
    stars->windows[1] = {kNow - 1000, kNow + 1000};
    GameManager::getInstance().gameStarManager = stars;

    struct Case {
        int grade;
        bool marked;
    } cases[] = {{7, false}, {8, true}};
    for (const auto& c : cases) {
        auto& hub = openHub(c.grade);
        EXPECT_EQ(hub.hasStarMark(), c.marked) << "level " << c.grade;
        EXPECT_EQ(hub.lockOf(1041) != nullptr, !c.marked) << "level " << c.grade;
        views->closeView(161);
        run(0.1);
    }
}

}  // namespace
}  // namespace dugout
