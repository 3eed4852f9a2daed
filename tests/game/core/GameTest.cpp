#include "game/core/Game.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "game/core/BaseView.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenHooks.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/uiComponent/ScrollSprint.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/app/App.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/Button.h"
#include "platform/display/Movie.h"
#include "platform/display/Quad.h"
#include "platform/display/Texture.h"
#include "platform/io/Files.h"
#include "platform/io/IoReactor.h"

namespace dugout {
namespace {

struct Owner : Object {};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("dugout-game-" + std::to_string(::getpid()));
        files::removeTree(root);
        Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
        Config::setInstallDirectory(root);
        AppOptions o;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        game = Game::create(*app);
        app->root().addChild(game);

        Movie movie;
        movie.fps = 10;
        movie.width = 1136;
        movie.height = 640;
        movie.background = 0x102040;
        movie.frames.resize(3);
        files::write(root / Config::getSWFResourceUrl("intro"), movie.encode());
    }
    void TearDown() override {
        game->dispose();
        game.reset();
        app.reset();
        Config::setInstallDirectory({});
        files::removeTree(root);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            IoReactor::poll();
            app->step(1.0 / 30);
        }
    }
    Callback<> count() {
        return Callback<>::bind(owner, [this] { ++calls; });
    }

    std::filesystem::path root;
    std::unique_ptr<App> app;
    std::shared_ptr<Game> game;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
    int calls = 0;
};

TEST_F(GameTest, AMovieThatCannotLoadStillCallsBack) {
    game->addSwfToGameStage("missing", count());
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game->playingMovie());
    EXPECT_TRUE(game->visible());
}

TEST_F(GameTest, AMovieHidesTheGameUntilItsLastFrame) {
    game->addSwfToGameStage("intro", count());
    frames(3);
    ASSERT_TRUE(game->playingMovie());
    EXPECT_FALSE(game->visible());
    EXPECT_EQ(calls, 0);
    frames(20);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game->playingMovie());
    EXPECT_TRUE(game->visible());
    EXPECT_EQ(app->overlay().numChildren(), 0);
}

TEST_F(GameTest, ATapSkipsAMovieAndATimedOneEndsOnTime) {
    game->addSwfToGameStage("intro", count(), 0, true, true);
    frames(3);
    ASSERT_TRUE(game->playingMovie());
    EXPECT_TRUE(game->visible());
    app->injectTouch(TouchPhase::Began, 500, 300);
    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game->playingMovie());

    game->addSwfToGameStage("intro", count(), 2000);
    frames(30);
    EXPECT_TRUE(game->playingMovie());  // well past its last frame, but timed
    frames(40);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(game->playingMovie());
}

TEST_F(GameTest, TheLoudspeakerWaitsForItsPictureAndTurnsAtUnionMessages) {
    game->showOrCloseSpeaker(true);
    EXPECT_EQ(game->speakerBtn, nullptr);
    AssetManager::main().addTexture("system_msg_5", Texture::fromColor(40, 30, 0xFFFFCC00));
    game->showOrCloseSpeaker(true);
    game->showOrCloseSpeaker(true);
    ASSERT_NE(game->speakerBtn, nullptr);
    EXPECT_EQ(EventDrive::handlerCount("UPDATE_NEW_LEAGUE_MESSAGE"), 1u);
    EXPECT_DOUBLE_EQ(game->speakerBtn->x(), 1070 + Core::viewOffx + 20);

    bool unionChannel = false;
    Game::openChat = [&](bool u) { unionChannel = u; };
    EventDrive::doEvent("UPDATE_NEW_LEAGUE_MESSAGE");
    EXPECT_TRUE(game->speakerBlinking());
    frames(10);
    EXPECT_LT(game->speakerBtn->scaleX(), 1);
    game->speakerBtn->onTriggered.emit();
    EXPECT_TRUE(unionChannel);
    EXPECT_FALSE(game->speakerBlinking());
    EXPECT_FALSE(game->speakerBtn->visible());
    EXPECT_DOUBLE_EQ(game->speakerBtn->scaleX(), 1);

    Game::openChat = nullptr;
    EventDrive::destroy();
    AssetManager::main().removeTexture("system_msg_5");
}

// The button stands over the full screen it was decided for, and under the pop-ups opened over that screen.
TEST_F(GameTest, PopUpsCoverTheLoudspeakerAsTheyCoverTheirScreen) {
    AssetManager::main().addTexture("system_msg_5", Texture::fromColor(40, 30, 0xFFFFCC00));
    auto views = std::make_shared<ViewManager>();
    for (int id : {100, 180, 1021}) views->registerView(id, [id] { return std::make_shared<BaseView>(id); });
    GameManager::getInstance().viewManager = views;
    ScreenHooks::teamGrade = [] { return 6; };
    auto& layer = *game->viewContainer;
    auto at = [&](const std::shared_ptr<BaseView>& v) { return layer.childIndex(v.get()); };

    auto face = views->openView(100);
    ASSERT_NE(game->speakerBtn, nullptr);
    EXPECT_TRUE(game->speakerBtn->visible());
    EXPECT_EQ(layer.childIndex(game->speakerBtn.get()), at(face) + 1);
    auto reveal = views->openView(180, false);
    EXPECT_GT(at(reveal), layer.childIndex(game->speakerBtn.get())) << "the pop-up covers the button";
    EXPECT_TRUE(game->speakerBtn->visible()) << "and leaves it shown beneath";

    auto training = views->openView(1021);
    EXPECT_EQ(layer.childIndex(game->speakerBtn.get()), at(training) + 1) << "the next full screen is under it";
    game->destroy();  // a session teardown empties the layer; the next screen takes the button back
    views->destroy();
    face = views->openView(100);
    EXPECT_EQ(layer.childIndex(game->speakerBtn.get()), at(face) + 1);

    views->destroy();
    GameManager::getInstance().viewManager.reset();
    ScreenHooks::reset();
    EventDrive::destroy();
    AssetManager::main().removeTexture("system_msg_5");
}

// The lower right corner is the button's: a screen's button, or a small group holding a control, that lies
// under it moves left to end a gap before it once at rest; a list's rows, a large panel and what lies clear
// of it stay where they are.
TEST_F(GameTest, AScreensControlsMoveOutOfTheLoudspeakersCornerAtRest) {
    AssetManager::main().addTexture("system_msg_5", Texture::fromColor(64, 64, 0xFFFFCC00));
    auto views = std::make_shared<ViewManager>();
    views->registerView(1021, [] { return std::make_shared<BaseView>(1021); });
    GameManager::getInstance().viewManager = views;
    ScreenHooks::teamGrade = [] { return 6; };
    auto screen = views->openView(1021);
    ASSERT_NE(game->speakerBtn, nullptr);
    auto button = [](double x, double y, int size = 80) {
        auto b = Button::create(Texture::fromColor(size, size, 0xFF2060C0));
        b->setPosition(x, y);
        return b;
    };
    auto back = button(1046, 430);  // its foot under the button
    screen->addChild(back);
    auto clear = button(800, 550);  // clear of it
    screen->addChild(clear);
    auto group = std::make_shared<Sprite>();  // a label with its tile
    group->setPosition(1000, 560);
    group->addChild(button(0, 0));
    group->addChild(std::make_shared<Quad>(120, 30, 0xFFFFFF));
    screen->addChild(group);
    auto list = std::make_shared<Sprite>();  // rows scroll under it
    list->setClipRect(Rectangle{0, 0, 1136, 640});
    auto row = button(1064, 515);
    list->addChild(row);
    screen->addChild(list);
    auto sliding = button(1100, 515, 40);  // still on its way in
    screen->addChild(sliding);
    auto slide = Juggler::main().tween(sliding, 0.5);
    slide->moveTo(1050, 515);
    frames(1);

    const double edge = Core::rightEdge(Game::kSpeakerX - Game::kSpeakerGap);
    EXPECT_DOUBLE_EQ(back->x() + 80, edge);
    EXPECT_DOUBLE_EQ(back->y(), 430);
    EXPECT_DOUBLE_EQ(clear->x(), 800);
    EXPECT_DOUBLE_EQ(group->x() + 120, edge) << "the group moves whole";
    EXPECT_DOUBLE_EQ(row->x(), 1064);
    EXPECT_GT(sliding->x() + 40, edge) << "nothing moves in the middle of its slide";
    frames(20);
    EXPECT_DOUBLE_EQ(sliding->x() + 40, edge) << "and it moves once at rest";
    // A control that would be moved onto another takes it along: the row moves as one, spacing kept, and
    // not at all when it would leave the window.
    auto next = button(1030, 430);
    screen->addChild(next);
    const double backAt = back->x();
    frames(2);
    EXPECT_DOUBLE_EQ(next->x() + 80, edge);
    EXPECT_DOUBLE_EQ(back->x(), backAt - 48);
    auto wide = Button::create(Texture::fromColor(1100, 40, 0xFF2060C0));
    wide->setPosition(Core::leftEdge(0), 470);
    screen->addChild(wide);
    auto tail = button(1040, 470, 40);
    screen->addChild(tail);
    frames(2);
    EXPECT_DOUBLE_EQ(tail->x(), 1040);
    EXPECT_EQ(Game::leftOfSpeaker(80), edge - 80);

    views->destroy();
    GameManager::getInstance().viewManager.reset();
    ScreenHooks::reset();
    EventDrive::destroy();
    AssetManager::main().removeTexture("system_msg_5");
}

// A screen with a close button, and dialogs with one of their own, which shade the stage or not.
struct ClosableView : BaseView {
    ClosableView(int id, bool shade) : BaseView(id), shade_(shade) {}
    void initView() override {
        if (shade_) {
            auto quad = std::make_shared<Quad>(1136, 640, 0x000000);
            quad->setAlpha(0.6);
            addChild(quad);
        }
        auto panel = std::make_shared<Sprite>();
        addChild(panel);
        close = std::make_shared<Button>(Texture::fromColor(40, 40, 0xFFFF0000));
        close->setName(std::to_string(viewId) + "_close");
        panel->addChild(close);
    }
    bool shade_;
    std::shared_ptr<Button> close;
};

TEST_F(GameTest, AStackOfDialogsShowsOnlyTheTopOnesCloseButton) {
    auto views = std::make_shared<ViewManager>();
    views->registerView(103, [] { return std::make_shared<ClosableView>(103, false); });
    views->registerView(107, [] { return std::make_shared<ClosableView>(107, true); });
    views->registerView(167, [] { return std::make_shared<ClosableView>(167, true); });
    views->registerView(175, [] { return std::make_shared<ClosableView>(175, false); });
    GameManager::getInstance().viewManager = views;
    auto view = [&](int id) { return std::dynamic_pointer_cast<ClosableView>(views->getView(id)); };

    views->openView(103);
    views->openView(107, false);
    views->openView(167, false);
    EXPECT_FALSE(view(103)->close->visible());
    EXPECT_FALSE(view(107)->close->visible());
    EXPECT_TRUE(view(167)->close->visible());
    // A dialog that leaves the screens beneath touchable hides nothing of theirs.
    views->openView(175, false);
    EXPECT_TRUE(view(175)->close->visible());
    EXPECT_TRUE(view(167)->close->visible());
    EXPECT_FALSE(view(107)->close->visible());
    views->closeView(175);
    views->closeView(167);
    EXPECT_TRUE(view(107)->close->visible()) << "the dialog now on top shows its close button again";
    EXPECT_FALSE(view(103)->close->visible());
    views->closeView(107);
    EXPECT_TRUE(view(103)->close->visible());

    views->destroy();
    GameManager::getInstance().viewManager.reset();
    ScreenHooks::reset();
    EventDrive::destroy();
}

// A dialog still loading when the player asks for a screen already open: the dialog is left to close as
// soon as it is ready. That screen closed meanwhile, the dialog's own readiness leaves no screen at all, and
// the main face comes back rather than an empty layer.
struct LoadsWhenTold : BaseView {
    using BaseView::BaseView;
    void loadView() override {}
    void loaded() { loadResourceOver(); }
};

TEST_F(GameTest, TheLastScreenClosedByAScreenBecomingReadyBringsTheMainFaceBack) {
    auto views = std::make_shared<ViewManager>();
    for (int id : {100, 103}) views->registerView(id, [id] { return std::make_shared<BaseView>(id); });
    views->registerView(107, [] { return std::make_shared<LoadsWhenTold>(107); });
    GameManager::getInstance().viewManager = views;
    const int status = Core::status;
    Core::status = GameStatus::NORMAL;

    views->openView(103);
    auto dialog = std::dynamic_pointer_cast<LoadsWhenTold>(views->openView(107, false));
    ASSERT_NE(dialog, nullptr);
    views->openView(103);  // the same instance, in place of the dialog
    views->closeView(103);
    dialog->loaded();
    EXPECT_FALSE(dialog->openState);
    frames(2);
    EXPECT_TRUE(views->isOpenView(100)) << "nothing on show";

    views->destroy();
    GameManager::getInstance().viewManager.reset();
    Core::status = status;
    ScreenHooks::reset();
    EventDrive::destroy();
}

// A column of rows that reaches under the loudspeaker ends its window a gap above it; one that stands clear
// of the button, within the gap only, keeps its window and so its whole rows.
TEST_F(GameTest, AListEndsBeforeTheLoudspeakerOnlyWhereItReachesUnderIt) {
    AssetManager::main().addTexture("system_msg_5", Texture::fromColor(64, 64, 0xFFFFCC00));
    auto views = std::make_shared<ViewManager>();
    views->registerView(601, [] { return std::make_shared<BaseView>(601); });
    GameManager::getInstance().viewManager = views;
    ScreenHooks::teamGrade = [] { return 6; };
    auto screen = views->openView(601);
    ASSERT_NE(game->speakerBtn, nullptr);
    // The button is drawn from x 1070, y 505; each list holds rows 100 high down to y 620.
    auto column = [&](double right) {
        auto list = ScrollSprint::create(right - 600, 520, false, 0, 0, -1, -1, false);
        list->setPosition(600, 100);
        for (int i = 0; i < 6; ++i) {
            auto row = std::make_shared<Quad>(right - 600, 96, 0x2060C0);
            row->setY(i * 100);
            list->addItem(row);
        }
        screen->addChild(list);
        return list;
    };
    auto clear = column(1064);  // 6 px left of the button
    frames(2);
    EXPECT_DOUBLE_EQ(clear->windowHeight(), 520);
    clear->removeFromParent();
    auto under = column(1080);  // its right end under the button
    frames(2);
    EXPECT_DOUBLE_EQ(100 + under->windowHeight(), Game::aboveSpeaker());

    views->destroy();
    GameManager::getInstance().viewManager.reset();
    ScreenHooks::reset();
    EventDrive::destroy();
    AssetManager::main().removeTexture("system_msg_5");
}

}  // namespace
}  // namespace dugout
