#include <gtest/gtest.h>

#include "Journey.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "platform/app/App.h"

namespace dugout {
namespace {

TEST_F(Journey, StartupShowsTheSplashThenStartsTheGame) {
    advance(0.5);
    picture("splash");
    EXPECT_EQ(gm().word, nullptr);  // the game starts two seconds in, under the splash
    advance(2.0);
    ASSERT_NE(gm().word, nullptr);
    EXPECT_NE(gm().viewManager, nullptr);
    EXPECT_EQ(Core::scale, 1.0);
    EXPECT_EQ(Core::viewOffx, 0);
    advance(4.0);  // the splash has removed itself
    EXPECT_EQ(app().overlay().numChildren(), 0);
}

}  // namespace
}  // namespace dugout
