/*
 * Checks which screen GameManager opens on entering the game, and that its teardown leaves the
 * sound manager listening. The entry hooks are replaced by ones that write to a log or return the
 * fixture's flags, so the order of calls can be read back. GameManager and EventDrive are shared
 * by the whole process, so the fixture fills them before each test and empties them after it.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/SoundManager.h"

namespace dugout {
namespace {

class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& gm = GameManager::getInstance();
        gm.viewManager = std::make_shared<ViewManager>();
        gm.viewManager->registerView(100, [] { return std::make_shared<BaseView>(100); });
        gm.entry = {};
        gm.entry.startGuide = [this] { log.push_back("guide"); };
        gm.entry.startHeartbeat = [this] { log.push_back("heartbeat"); };
        gm.entry.isFirstLogin = [this] { return firstLogin; };
        gm.entry.startFirstPK = [this] { log.push_back("first match"); };
        gm.entry.changeNameStatus = [this] { return rename; };
        gm.entry.openRename = [this](int tab) { log.push_back("rename " + std::to_string(tab)); };
        gm.entry.showDayReward = [this] { return signInDue; };
        gm.entry.getLoginNotice = [this] { log.push_back("notices"); };
    }
    void TearDown() override {
        auto& gm = GameManager::getInstance();
        gm.viewManager->destroy();
        gm.viewManager.reset();
        gm.entry = {};
        EventDrive::destroy();
    }
    // Starts the game and names what it opened last. When the heartbeat is the last entry, no hook
    // opened a screen, so view 100 decides between the main face and nothing. The views are
    // destroyed before returning, or view 100 would still be open in the next call.
    std::string firstScreen() {
        log.clear();
        GameManager::getInstance().startGame();
        auto& views = GameManager::getInstance().viewManager;
        std::string last = log.empty() ? "" : log.back();
        if (last == "heartbeat") last = views->isOpenView(100) ? "main face" : "nothing";
        views->destroy();
        return last;
    }
    std::vector<std::string> log;
    bool firstLogin = false;
    int rename = 0;
    bool signInDue = false;
};

// The conditions are switched on one after another and none is switched off, so each result also
// shows that the newer one outranks those before it.
TEST_F(GameManagerTest, EnteringTheGameOpensTheFirstScreenByItsRules) {
    EXPECT_EQ(firstScreen(), "main face");
    EXPECT_EQ(log, (std::vector<std::string>{"guide", "heartbeat"}));
    EXPECT_EQ(Core::status, GameStatus::NORMAL);
    signInDue = true;
    EXPECT_EQ(firstScreen(), "notices");
    rename = 1;
    EXPECT_EQ(firstScreen(), "rename 1");
    firstLogin = true;
    EXPECT_EQ(firstScreen(), "first match");
}

TEST_F(GameManagerTest, ATeardownKeepsTheMusicFollowingScreens) {
    auto& gm = GameManager::getInstance();
    gm.soundManager = std::make_shared<SoundManager>();
    gm.soundManager->init();
    gm.startGame();
    gm.destroy();
    // Exactly one handler must remain: none would mean the teardown dropped the sound manager's
    // own, and two that it was added twice.
    EXPECT_EQ(EventDrive::handlerCount(SoundManager::CHANGE_BG_SOUND), 1u);
    gm.soundManager.reset();
}

}  // namespace
}  // namespace dugout
