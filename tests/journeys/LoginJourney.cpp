#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Journey.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/login/StartupFailureBox.h"
#include "platform/io/Files.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

TEST_F(Journey, StartUpLoadsTheTablesBehindTheLoadingScreenThenOffersTheLogin) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && gm().viewManager->isOpenView(UIType::LOADING); }, 5))
        << "the loading screen never opened";
    picture("99");
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN) && find("login.enter"); }, 30))
        << "the login screen never came";
    EXPECT_EQ(gm().loginManager->curLoadStep, 2);
    EXPECT_EQ(gm().loginManager->allLoadNum, gm().loginManager->gameConfigNum);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    EXPECT_TRUE(shows("ver:"));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    picture("101");
}

TEST_F(Journey, TheDevelopmentLoginTakesAShortNameAndAsksForTheServers) {
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    std::string toast;
    gm().loginManager->toast = [&](const std::string& text) { toast = text; };
    std::string asked;
    gm().selectManager->ports.httpPost = [&](const std::string& url, auto, auto) { asked = url; };

    auto* input = dynamic_cast<TextInput*>(find("login.name"));
    ASSERT_NE(input, nullptr);
    input->setText("");
    tap("login.enter");
    EXPECT_FALSE(toast.empty());
    EXPECT_TRUE(asked.empty());

    input->setText("十个字的名字刚好十个");
    tap("login.enter");
    EXPECT_EQ(Core::userName, "十个字的名字刚好十个");
    EXPECT_NE(asked.find("/game/data/getServerList?version="), std::string::npos);
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// A broken language file in storage stands in front of the installed one.
TEST_F(Journey, AnUnreadableLanguageFileOffersARetryInsteadOfHanging) {
    auto broken = dataDir / "storage" / "assets" / "buildAssets" / "language.dp";
    std::filesystem::create_directories(broken.parent_path());
    files::writeText(broken, "not a language table");
    ASSERT_TRUE(advanceUntil([&] { return find("startupFailure.retry") != nullptr; }, 10));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10)) << "the splash stays";
    EXPECT_TRUE(shows(StartupFailureBox::kMessage));
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::LOADING));
    picture("startupFailure");

    std::filesystem::remove(broken);
    tap("startupFailure.retry");
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 30));
    EXPECT_EQ(find("startupFailure"), nullptr);
}

}  // namespace
}  // namespace dugout
