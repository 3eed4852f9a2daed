#include "game/modules/view/login/LoginManager.h"

#include <gtest/gtest.h>

#include "game/core/Config.h"

namespace dugout {
namespace {

using Kind = LoginManager::LoginKind;
using Auth = LoginManager::AuthOutcome;

TEST(LoginManager, EachEditionSendsItsOwnAuthentication) {
    struct Case {
        int edition;
        bool guest, brio, tallo;
        Kind kind;
    };
    const Case cases[] = {
        {0, false, false, false, Kind::Flash},
        {7, true, true, true, Kind::Flash},  // an edition the game does not know logs in as development
        {2, true, true, false, Kind::Guest},
        {1, true, false, true, Kind::Tallo},  // only the iOS edition has guests
        {1, false, true, true, Kind::Brio},
        {2, false, false, true, Kind::Tallo},
        {1, false, false, false, Kind::NeedsPlatform},
        {10, false, false, false, Kind::OstrelVNAND},
        {11, false, false, false, Kind::OstrelVN},
        {20, false, false, false, Kind::OstrelTHAND},
        {21, false, false, false, Kind::OstrelTH},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginManager::chooseLogin(c.edition, c.guest, c.brio, c.tallo), c.kind) << "edition " << c.edition;
    }
}

TEST(LoginManager, ARefusedPlatformLoginSaysWhyAndDevelopmentAlwaysGoesOn) {
    struct Case {
        int edition;
        bool hasReply, success, guest;
        Auth outcome;
    };
    const Case cases[] = {
        {0, true, false, false, Auth::AskTeams},   {2, false, false, true, Auth::AskTeams},
        {2, true, true, true, Auth::AskTeams},     {2, true, false, true, Auth::GuestOnOtherServer},
        {1, true, false, false, Auth::LoginAgain}, {20, true, false, true, Auth::LoginAgain},
        {11, true, true, false, Auth::AskTeams},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoginManager::judgeAuth(c.edition, c.hasReply, c.success, c.guest), c.outcome)
            << "edition " << c.edition;
    }
}

}  // namespace
}  // namespace dugout
