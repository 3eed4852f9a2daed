/*
 * Checks that GoViewUtil finds the event link in a text and turns it into an opened screen or a
 * call to one of its routes. The routes are replaced by functions that write to a log, so a test
 * reads the log for calls and the view manager for the screen shown.
 */
#include "game/utils/GoViewUtil.h"

#include <gtest/gtest.h>

#include "game/core/BaseView.h"
#include "game/core/Dialogs.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"

namespace dugout {
namespace {

class GoViewUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto views = std::make_shared<ViewManager>();
        // Only these three screens exist here.
        for (int id : {100, 601, 603}) views->registerView(id, [id] { return std::make_shared<BaseView>(id); });
        GameManager::getInstance().viewManager = views;
        GoViewUtil::routes.inCircuitByType = [this](int type) { log.push_back("circuit " + std::to_string(type)); };
        GoViewUtil::routes.showCurCircuit = [this] { log.push_back("current circuit"); };
        GoViewUtil::routes.inEctype = [this](int copy) { log.push_back("copy " + std::to_string(copy)); };
        GoViewUtil::routes.setStopFbIndex = [this](int stage) { log.push_back("stage " + std::to_string(stage)); };
        GoViewUtil::routes.circuitFBSchedule = [] { return 5012; };
        Dialogs::toast = [this](const std::string&) { log.push_back("toast"); };
    }
    void TearDown() override {
        GameManager::getInstance().viewManager->destroy();
        GameManager::getInstance().viewManager.reset();
        // The handlers point into the fixture, so the shared routes and the toast are cleared
        // before it dies.
        GoViewUtil::routes = {};
        Dialogs::toast = nullptr;
    }
    int shown() const { return GameManager::getInstance().viewManager->curOpenViewId; }
    std::vector<std::string> log;
};

TEST_F(GoViewUtilTest, LinksOpenScreensAndScreensWithoutAClassEndOnTheMainFace) {
    // A link whose screen has no class leads to 100. With two links in one text the first decides,
    // so the bag is not opened.
    const std::pair<const char*, int> cases[] = {
        {"去<a href='event:openBagPanel'>背包</a>", 601},
        {"<a href='event:openFriendPanel'>好友</a>", 603},
        {"<a href='event:openUnionPKPanel'>x</a>", 100},
        {"<a href='event:openRewardCenterPanel'>x</a> <a href='event:openBagPanel'>x</a>", 100},
    };
    for (const auto& [text, view] : cases) {
        GoViewUtil::exec(text);
        EXPECT_EQ(shown(), view) << text;
    }
}

TEST_F(GoViewUtilTest, ArgumentsOfTheCallComeBeforeTheLinksOwn) {
    GoViewUtil::exec("<a href='event:startCircuit_3'>");
    // The 7 passed in the call wins over the 3 in the link.
    GoViewUtil::exec("<a href='event:startCircuit_3'>", {"7"});
    GoViewUtil::exec("<a href='event:startCircuit'>");
    GoViewUtil::exec("<a href='event:startCircuitFB'>");
    GoViewUtil::exec("<a href='event:seeLeague'>");
    GoViewUtil::gotoFbById(999);
    // The id splits by thousands: 3007 is stage 7 of copy 3, and the stage is set before the copy
    // is entered. The schedule 5012 gives copy 5 in the same way.
    GoViewUtil::gotoFbById(3007);
    EXPECT_EQ(log, (std::vector<std::string>{"circuit 3", "circuit 7", "current circuit", "copy 5", "toast", "stage 7",
                                             "copy 3"}));
}

TEST_F(GoViewUtilTest, AnyMarkerEnablesTheButtonButOnlyKnownCommandsRun) {
    // Looks for the event marker only, not for whether the command is known.
    EXPECT_TRUE(GoViewUtil::canExec("<a href='event:fillSeach'>"));
    EXPECT_FALSE(GoViewUtil::canExec("<a href='http://x'>"));
    GoViewUtil::exec("<a href='event:fillSeach'>");
    // The link's closing quote is missing, so no command is read from it.
    GoViewUtil::exec("<a href='event:openBagPanel");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shown(), 0);
}

}  // namespace
}  // namespace dugout
