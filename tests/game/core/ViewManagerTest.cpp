/*
 * Drives the ViewManager's opening, replacing and closing of screens by number, with the
 * surrounding game replaced by hooks that write to a log or return a set value. The base fixture
 * registers plain screens that load no pictures, so opening them finishes within the call. A
 * derived fixture adds screens that share one picture file, and there the tests step the Juggler
 * by hand to let loading move on. The manager, hooks, asset store, storage directory and wait
 * overlay are reached through globals, so whatever a test installs has to be taken out again
 * before the next one starts.
 */
#include "game/core/ViewManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/events/EventDrive.h"
#include "platform/anim/Juggler.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Bitmap.h"

namespace dugout {
namespace {

// The hooks installed here capture the fixture itself, so they must not outlive it; TearDown
// resets them for that reason.
class ViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        views = std::make_shared<ViewManager>();
        for (int id : {100, 101, 601}) views->registerView(id, [id] { return std::make_shared<BaseView>(id); });
        GameManager::getInstance().viewManager = views;
        ScreenHooks::guideDestroy = [this] { log.push_back("guide reset"); };
        ScreenHooks::guideCloseView = [this](int id) { log.push_back("guide closed " + std::to_string(id)); };
        ScreenHooks::guideUpdateGuide = [this](int id) { log.push_back("guide at " + std::to_string(id)); };
        ScreenHooks::guideOpenFun = [this] { log.push_back("announce"); };
        ScreenHooks::guideAnnounced = [](int feature) { return feature == 603; };
        ScreenHooks::teamGrade = [this] { return grade; };
    }
    void TearDown() override {
        // The views go first, while the hooks still point at a live log; resetting the hooks
        // earlier would change what a closing screen calls.
        views->destroy();
        GameManager::getInstance().viewManager.reset();
        ScreenHooks::reset();
        EventDrive::destroy();
    }
    std::shared_ptr<ViewManager> views;
    std::vector<std::string> log;
    int grade = 2;
};

TEST_F(ViewManagerTest, TheGateRefusesBeforeAnythingChanges) {
    ScreenHooks::isCanOpenView = [](int id) { return id != 601; };
    views->openView(101);
    // Drops the lines written by opening 101, so an empty log afterwards proves that the refused
    // call reached none of the logging hooks.
    log.clear();
    EXPECT_EQ(views->openView(601), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(views->curOpenViewId, 101);
    EXPECT_TRUE(views->isOpenView(101));
}

TEST_F(ViewManagerTest, TheTutorialHearsOfEveryOpeningAndClose) {
    views->openView(101);
    // With false as second argument the screen lies over 101 instead of replacing it, which is why
    // the expected log holds no "guide closed 101".
    views->openView(601, false);
    views->closeView(601);
    EXPECT_EQ(log, (std::vector<std::string>{"guide reset", "guide at 101", "guide reset", "guide at 601",
                                             "guide closed 601"}));
}

TEST_F(ViewManagerTest, TheMainFaceAnnouncesUnlocksAtTheirLevels) {
    const std::pair<int, bool> cases[] = {{1, true}, {2, false}, {3, true}, {7, true}, {8, false}};
    for (const auto& [level, announces] : cases) {
        grade = level;
        log.clear();
        // Opening 101 first takes 100 off show again. Without it the second pass would ask for a
        // screen that is already open, which is kept rather than made anew.
        views->openView(101);
        views->openView(100);
        bool announced = std::find(log.begin(), log.end(), "announce") != log.end();
        EXPECT_EQ(announced, announces) << "level " << level;
    }
}

TEST_F(ViewManagerTest, TheDevelopmentScreensAreRegistered) {
    views->init();
    EXPECT_TRUE(views->isRegistered(2000));
    EXPECT_TRUE(views->isRegistered(10000));
    auto test = views->openView(2000);
    ASSERT_NE(test, nullptr);
    // The close button's handler is called directly, and the screen is expected to stay open
    // regardless.
    test->closeBtnHandler(2000);
    EXPECT_TRUE(views->isOpenView(2000));
}

// A screen opened while other files are loading waits until they are in, a frame or so, and not a fixed
// second more.
TEST_F(ViewManagerTest, AScreenOpenedDuringAnotherLoadOpensAsSoonAsThatEnds) {
    // The process number in the name keeps test processes running at the same time out of each
    // other's files.
    auto dir = std::filesystem::temp_directory_path() / ("dugout-views-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Config::setStorageDirectory(dir);  // a stored copy
    const std::string picture = (dir / "waitingPanel.png").string();
    ASSERT_TRUE(Bitmap(4, 4, 0xFFFFFFFF).writePng(picture));
    auto& assets = AssetManager::main();
    // Starts a load that has nothing to do with the screen. No frame is advanced before 602 is
    // opened, so the load is still under way at that point, as the assertion below checks.
    assets.enqueueBytes("someoneElses", ".xml", {'<', 'a', '/', '>'});
    assets.loadQueue({});
    ASSERT_TRUE(assets.loading());

    views->registerView(602, [picture] {
        auto view = std::make_shared<BaseView>(602);
        view->setResUrl({picture});
        return view;
    });
    auto view = views->openView(602);
    ASSERT_NE(view, nullptr);
    int frames = 0;
    // The cap of 60 frames is two seconds, so a screen that is never ready fails the test instead
    // of hanging it. The limit of 4 frames is about 0.13 s, while a fixed extra second would take
    // 30.
    for (; !view->isInit && frames < 60; ++frames) Juggler::main().advanceTime(1.0 / 30);
    EXPECT_TRUE(view->isInit);
    EXPECT_LE(frames, 4);
    // The texture is found under the file's name without directory or extension: waitingPanel.png
    // becomes waitingPanel.
    EXPECT_NE(assets.findTexture("waitingPanel"), nullptr);
    assets.removeTexture("waitingPanel");
    assets.removeXml("someoneElses");
    Config::setStorageDirectory({});
    std::filesystem::remove_all(dir);
}

// A screen that keeps its atlases, one that frees them on close, and one that waits after its load for what
// it shows, over pictures written for the test; the wait overlay counts what is held up.
class ScreenAtlasTest : public ViewManagerTest {
protected:
    struct CountingOverlay : WaitOverlay {
        void show(const std::string&) override { ++shown; }
        // One hide clears the count however many shows came before, so isShowing tells whether a
        // show has followed the last hide.
        void hide() override { shown = 0; }
        bool isShowing() const override { return shown > 0; }
        int shown = 0;
    };
    struct Waiting : BaseView {
        using BaseView::BaseView;
        void loadResourceOver() override {}  // built only once its stage is handed over, which never comes
    };
    struct Freeing : BaseView {
        explicit Freeing(int id) : BaseView(id) { isDestroyAts = true; }
    };
    struct SelfClosing : BaseView {
        using BaseView::BaseView;
        // Runs inside the manager's own openView call, so the manager has to cope with a screen
        // closing before its opening has finished.
        void initView() override { GameManager::getInstance().viewManager->closeView(viewId); }
    };
    void SetUp() override {
        // Must come first: the registrations below need the manager that the base creates.
        ViewManagerTest::SetUp();
        dir = std::filesystem::temp_directory_path() / ("dugout-atlases-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        Config::setStorageDirectory(dir);  // stored copies
        picture = (dir / "sharedPanel.png").string();
        ASSERT_TRUE(Bitmap(4, 4, 0xFFFFFFFF).writePng(picture));
        Game::waitContainer = overlay;
        // 602, 603 and 604 name the same picture, so they compete for one texture, sharedPanel.
        views->registerView(602, [this] {
            auto view = std::make_shared<BaseView>(602);
            view->setResUrl({picture});
            return view;
        });
        views->registerView(603, [this] {
            auto view = std::make_shared<Freeing>(603);
            view->setResUrl({picture});
            return view;
        });
        views->registerView(604, [this] {
            auto view = std::make_shared<Waiting>(604);
            view->setResUrl({picture});
            return view;
        });
        views->registerView(605, [] { return std::make_shared<SelfClosing>(605); });
    }
    void TearDown() override {
        Game::waitContainer.reset();
        AssetManager::main().removeTexture("sharedPanel");
        Config::setStorageDirectory({});
        std::filesystem::remove_all(dir);
        ViewManagerTest::TearDown();
    }
    // Advances frames until the asset store is idle, ten at most. It reports nothing if loading is
    // still going on then, so callers check the state they need themselves.
    void load() {
        for (int i = 0; i < 10 && AssetManager::main().loading(); ++i) Juggler::main().advanceTime(1.0 / 30);
    }
    std::filesystem::path dir;
    std::string picture;
    std::shared_ptr<CountingOverlay> overlay = std::make_shared<CountingOverlay>();
};

TEST_F(ScreenAtlasTest, AnAtlasStaysWhileAScreenThatLoadedItIsOpen) {
    views->openView(602);
    load();
    ASSERT_TRUE(views->getView(602)->isInit);
    views->openView(603, false);
    // 603 frees its atlases on close, but 602 loaded the same one and is still open, so the
    // texture has to survive this close.
    views->closeView(603);
    EXPECT_NE(AssetManager::main().findTexture("sharedPanel"), nullptr) << "freed under the screen that shows it";
    views->openView(603);  // replaces 602, then frees the atlas on its own close
    views->closeView(603);
    EXPECT_EQ(AssetManager::main().findTexture("sharedPanel"), nullptr);
}

TEST_F(ScreenAtlasTest, TheWaitOverlayGoesWithTheLoadEvenWhenTheScreenWaitsOn) {
    auto view = views->openView(604, false);
    EXPECT_TRUE(overlay->isShowing());
    load();
    EXPECT_FALSE(view->isInit);
    EXPECT_FALSE(overlay->isShowing());
}

TEST_F(ScreenAtlasTest, AScreenThatClosesItselfWhileBuildingLeavesWhatItWasToReplace) {
    views->openView(101);
    views->openView(605);
    // No frame is advanced in between: 605 has opened, closed itself and given up replacing 101 by
    // the time openView returns.
    EXPECT_FALSE(views->isOpenView(605));
    EXPECT_TRUE(views->isOpenView(101));
    views->openView(601, false);  // a dialog's readiness closes nothing either
    EXPECT_TRUE(views->isOpenView(101));
}

TEST_F(ScreenAtlasTest, ADialogReadyBeforeTheFullScreenOpenedUnderItClosesNothing) {
    views->openView(101);
    auto waiting = views->openView(604);  // loads, then waits for its stage
    load();
    // 604 is still due to replace 101 once ready. The dialog becoming ready in the meantime must
    // not set off that replacement on its behalf.
    views->openView(601, false);
    EXPECT_TRUE(views->isOpenView(101)) << "the screen shown until 604 is ready went with the dialog";
    views->openView(100);  // another full screen, ready at once, replaces both
    EXPECT_FALSE(views->isOpenView(101));
    EXPECT_FALSE(waiting->openState);
}

TEST_F(ViewManagerTest, AScreenOpenedAgainOverItsDialogsClosesThemAtOnce) {
    views->openView(101);
    views->openView(601, false);
    ASSERT_TRUE(views->isOpenView(601));
    EXPECT_EQ(views->openView(101), views->getView(101)) << "the open screen is kept, not made again";
    EXPECT_FALSE(views->isOpenView(601)) << "the dialog stays over the screen its way home asked for";
    EXPECT_TRUE(views->isOpenView(101));
    // Nothing is left queued to close the next dialog's screen.
    views->openView(601, false);
    EXPECT_TRUE(views->isOpenView(101));
    EXPECT_TRUE(views->isOpenView(601));
}

// A full screen that closes before it is ready (the reply it waited for was refused) replaces nothing, the
// dialog that finishes loading after it included: what was on show stays, not an empty layer.
TEST_F(ScreenAtlasTest, AFullScreenClosedBeforeItIsReadyReplacesNothing) {
    views->openView(101);
    auto dialog = views->openView(602, false);  // still loading its atlas
    auto waiting = views->openView(604);        // in place of both, once ready
    // Closing 604 also has to cancel its pending replacement. The load that follows makes 602
    // ready, and a replacement left over would then take away 101 or 602 itself.
    views->closeView(604);
    load();
    ASSERT_TRUE(dialog->isInit);
    EXPECT_FALSE(waiting->openState);
    EXPECT_TRUE(views->isOpenView(101)) << "the screen under the dialog went with the screen that never came";
    EXPECT_TRUE(views->isOpenView(602)) << "the dialog closed itself as it became ready";
}

}  // namespace
}  // namespace dugout
