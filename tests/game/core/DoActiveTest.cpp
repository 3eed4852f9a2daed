#include "game/core/DoActive.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "platform/app/App.h"

namespace dugout {
namespace {

TEST(DoActive, TheGameStopsWhileAwayAndTheConnectionIsAskedOnReturn) {
    AppOptions o;
    o.headless = true;
    App app(o);
    std::string error;
    ASSERT_TRUE(app.open(&error)) << error;
    auto handler = std::make_shared<DoActive>(app);
    int returns = 0;
    DoActive::onReturn = [&] { ++returns; };

    // Before the managers exist nothing asks the connection.
    handler->onDeactivate();
    EXPECT_FALSE(app.running());
    handler->onActivate();
    EXPECT_TRUE(app.running());
    EXPECT_EQ(returns, 0);

    GameManager::getInstance().viewManager = std::make_shared<ViewManager>();
    handler->onDeactivate();
    handler->onActivate();
    EXPECT_EQ(returns, 1);

    // A display stopped by someone else is left stopped on return.
    app.setRunning(false);
    handler->onDeactivate();
    handler->onActivate();
    EXPECT_FALSE(app.running());
    EXPECT_EQ(returns, 1);

    GameManager::getInstance().viewManager.reset();
    DoActive::onReturn = nullptr;
}

}  // namespace
}  // namespace dugout
