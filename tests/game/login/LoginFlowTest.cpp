/*
 * Plays the server's side of a login and checks what the client sends and where the answers lead.
 * LoginManager first needs a connection, then sends the authentication, then asks for the teams,
 * and their number decides between creating a team, entering the game and the chooser. These three
 * exits are replaced by fixture members, so a test can read which one was taken. Requests have to
 * be read and answered in the order in which the client sends them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/login/LoginManager.h"
#include "net/NetFixture.h"

namespace dugout {
namespace {

class LoginFlow : public test::NetFixture {
protected:
    void SetUp() override {
        start(1);
        // Edition 0 is the development login; tests of a publisher's edition change it before they
        // press the button.
        Config::PLATFORM_ID = 0;
        Core::userName = "小明";
        Core::passWord = "1";
        login = std::make_shared<LoginManager>();
        login->openCreateTeam = [this] { ++creations; };
        login->enterGame = [this](int teamId) { entered = teamId; };
        login->chooseTeam = [this](const Value& teams) { chosenFrom = static_cast<int>(teams.size()); };
    }
    void TearDown() override {
        Config::PLATFORM_ID = 0;
        // Both are static and outlive the fixture, and creating a team sets the first-login flag.
        TeamStat::isFirstLogin = false;
        test::NetFixture::TearDown();
    }
    // Answers the authentication and then the team list with `teams` teams.
    void authenticateWith(int teams, bool success = true) {
        Value auth = request();
        Value answer = reply(auth, Value::object());
        answer.set("success", success);
        server.send(test::wire(answer, type));
        // A refused publisher login never gets as far as the teams, so waiting for that request
        // would be in vain. A development login goes on in spite of the refusal.
        if (!success && Config::PLATFORM_ID != 0) return;
        Value ask = request();
        ASSERT_EQ(ask["si"].asString(), "TeamService.getTeams");
        // Team ids count up from 70, so a single team is entered as 70 and two teams are 70 and
        // 71.
        Value list = Value::array();
        for (int i = 0; i < teams; ++i)
            list.push(Value::object({{"teamId", 70 + i}, {"teamName", "队" + std::to_string(i)}}));
        server.send(test::wire(reply(ask, Value::object({{"list", list}})), type));
        // Waits until one of the exits was taken. The three members must be zero beforehand, or
        // the wait ends at once on an old value.
        test::pollUntil([&] { return creations + entered + chosenFrom > 0; });
    }

    std::shared_ptr<LoginManager> login;
    int creations = 0;
    int entered = 0;
    int chosenFrom = 0;
};

TEST_F(LoginFlow, TheEnterButtonConnectsFirstAndAuthenticatesOnceConnected) {
    // There is no connection yet, so this press opens one. The press after it finds the connection
    // up and sends the authentication read below.
    login->sendUseName();
    ASSERT_TRUE(test::pollUntil([&] { return server.accept(); }));
    ASSERT_TRUE(test::pollUntil([&] { return connects == 1; }));
    login->sendUseName();
    Value auth = request();
    EXPECT_EQ(auth["si"].asString(), "Control.auth");
    EXPECT_EQ(auth["rps"]["type"].asString(), "loginFromFlash");
    EXPECT_EQ(auth["rps"]["accountName"].asString(), "小明");
    // The sign of a development login is Core::passWord, set to "1" in SetUp.
    EXPECT_EQ(auth["rps"]["sign"].asString(), "1");
}

TEST_F(LoginFlow, TheTeamCountLeadsToCreationTheGameOrTheChooser) {
    connect();
    for (int teams : {0, 1, 2}) {
        // The exits are cleared for each round because authenticateWith waits for their sum to
        // rise above zero.
        creations = entered = chosenFrom = 0;
        login->sendUseName();
        authenticateWith(teams, false);  // development logins go on whatever the flag says
        EXPECT_EQ(creations, teams == 0 ? 1 : 0);
        EXPECT_EQ(entered, teams == 1 ? 70 : 0);
        EXPECT_EQ(chosenFrom, teams == 2 ? 2 : 0);
    }
}

TEST_F(LoginFlow, ARefusedPublisherLoginOffersAFreshPlatformLogin) {
    Config::PLATFORM_ID = Config::PLATFORM_HV_AND;
    int relogins = 0;
    // With this platform signed in, the request is of type loginFromBrio and carries the user name
    // as openid instead of accountName.
    login->platform.isBrio = [] { return true; };
    login->platform.relogin = [&] { ++relogins; };
    connect();
    login->sendUseName();
    Value auth = request();
    EXPECT_EQ(auth["rps"]["type"].asString(), "loginFromBrio");
    EXPECT_EQ(auth["rps"]["openid"].asString(), "小明");
    Value answer = reply(auth, Value::object());
    answer.set("success", false);
    // The refusal shows up as an alert; only pressing its button starts the new platform login.
    deliver(answer, [&] { return !ui->alerts.empty(); });
    ASSERT_TRUE(ui->pressButton);
    ui->pressButton();
    EXPECT_EQ(relogins, 1);
}

TEST_F(LoginFlow, APublisherEditionWithoutAPlatformLoginSendsNothing) {
    // No platform callback is set here, so there is no identity to send and the player is asked to
    // choose a platform.
    Config::PLATFORM_ID = Config::PLATFORM_HV_IOS;
    connect();
    login->sendUseName();
    ASSERT_EQ(ui->alerts.size(), 1u);
    EXPECT_EQ(ui->alerts[0], "请选择一个登陆平台");
}

TEST_F(LoginFlow, CreatingATeamSendsTheStarterAsTheLineupAndMarksTheFirstLogin) {
    connect();
    int created = 0;
    login->creatRole("绿茵雄鹰", 2, Callback<>::unowned([&] { ++created; }));
    // Checked before the request is answered: the flag is set on sending, not on success.
    EXPECT_TRUE(TeamStat::isFirstLogin);
    Value create = request();
    EXPECT_EQ(create["si"].asString(), "TeamService.createTeam");
    EXPECT_EQ(create["rps"]["teamName"].asString(), "绿茵雄鹰");
    EXPECT_EQ(create["rps"]["lineupId"].asString(), "2");
    // The caller's callback runs only once the server has confirmed the team.
    deliver(reply(create, Value::object()), [&] { return created == 1; });
}

}  // namespace
}  // namespace dugout
