// A new player's road into the game: the login with a typed name, the server choice, team creation with
// a Chinese name, the welcome movie and the intro film, until the login loads the new club.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "Sandbox.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/login/CreatRole.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/utils/LocalStorage.h"
#include "platform/data/Json.h"
#include "platform/data/Value.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

std::string oneServerAt(int port) {
    Value list = Value::array();
    list.push(Value::object({{"id", "1"},
                             {"name", "绿茵一区"},
                             {"region", 1},
                             {"manageStatus", 1},
                             {"runStatus", 1},
                             {"isSuggest", true},
                             {"addr", "127.0.0.1"},
                             {"port", port},
                             {"config", "{\"message_type\":1,\"payBaseUrl\":\"\"}"}}));
    return json::write(Value::object({{"code_version", "1.0.0"}, {"list", list}}));
}

TEST_F(Journey, ScreensOfANewPlayerCreateAClubWatchTheFilmAndEnterTheGame) {
    test::Sandbox sandbox;
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager && find("login.enter"); }, 30));
    ASSERT_TRUE(advanceUntil([&] { return app().overlay().numChildren() == 0; }, 10));
    gm().selectManager->ports.httpPost = [&](const std::string&, std::function<void(const std::string&)> done, auto) {
        done(oneServerAt(sandbox.gamePort()));
    };
    int entered = 0;
    gm().loginManager->enterGame = [&](int teamId) { entered = teamId; };

    dynamic_cast<TextInput*>(find("login.name"))->setText("新教练");
    tap("login.enter");
    ASSERT_TRUE(advanceUntil([&] { return find("servers.slot0") != nullptr; }, 10));
    tap("servers.slot0");
    ASSERT_TRUE(advanceUntil([&] { return find("select.enter") && !find("servers.slot0"); }, 10));
    EXPECT_EQ(LocalStorage::userName(), "新教练");
    EXPECT_EQ(LocalStorage::serverId().value_or(""), "1");
    tap("select.enter");

    // No club on this server: the starters walk in and the middle one is chosen.
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::CREAT_ROLE); }, 20))
        << "team creation never opened; the screen now is " << gm().viewManager->curOpenViewId;
    auto view = std::dynamic_pointer_cast<CreatRole>(gm().viewManager->getView(UIType::CREAT_ROLE));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return view->confirmEnabled(); }, 10));
    advance(1);
    EXPECT_EQ(view->selectedType(), CreatRole::TYPE_SALTREO);
    // The heading stands above the stadium's left floodlight, whose lamps begin at y 57, not across them.
    {
        auto* heading = dynamic_cast<TextField*>(find("heading"));
        ASSERT_NE(heading, nullptr);
        const Rectangle ink = heading->transformationTo(&app().stage()).transformBounds(heading->textBounds());
        EXPECT_LE(ink.bottom(), 57) << "the heading over the floodlight";
    }
    picture("102");
    tap("creatRole.star2");
    EXPECT_EQ(view->selectedType(), CreatRole::TYPE_GULMORAN);
    tap("creatRole.star1");
    tap("creatRole.confirm");

    // The welcome movie plays over the screen until a tap.
    ASSERT_TRUE(advanceUntil([&] { return Game::instance()->playingMovie(); }, 10)) << "the movie never played";
    advance(1.5);
    picture("creatNewUserShow");
    tapAt(568, 320);
    ASSERT_TRUE(advanceUntil([&] { return find("creatRole.name") != nullptr; }, 5));
    EXPECT_FALSE(Game::instance()->playingMovie());

    // A name of one Chinese character is refused; a Chinese name of four is sent.
    auto* name = dynamic_cast<TextInput*>(find("creatRole.name"));
    ASSERT_NE(name, nullptr);
    name->setText("狮");
    tap("creatRole.confirm");
    advance(0.5);
    EXPECT_FALSE(TeamStat::isFirstLogin);
    name->setText("绿茵雄狮");
    tap("creatRole.confirm");
    ASSERT_TRUE(advanceUntil([&] { return !view->welcomeText().empty(); }, 10)) << "the club was not created";
    EXPECT_TRUE(TeamStat::isFirstLogin);
    EXPECT_TRUE(shows("绿茵雄狮"));
    picture("102-welcome");
    ASSERT_TRUE(advanceUntil([&] { return view->film() != nullptr; }, 6));
    advance(3);
    picture("102-film");
    ASSERT_TRUE(advanceUntil([&] { return entered != 0; }, 12)) << "the new club was never loaded";
    auto state = json::parse(sandbox.state()).value;
    EXPECT_NE(sandbox.state().find("绿茵雄狮"), std::string::npos);
}

}  // namespace
}  // namespace dugout
