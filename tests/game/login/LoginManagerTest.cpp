/*
 * Checks the decisions of the login as plain functions, with neither a server nor a screen. One
 * table maps the edition and the platforms signed in to the kind of authentication, another maps
 * the server's answer to the next step. The last test follows a typed name into Core and
 * LocalStorage, which are shared state and therefore set before each case.
 */
#include "game/modules/view/login/LoginManager.h"

#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/modules/view/login/LoginView.h"
#include "game/utils/LocalStorage.h"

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
    // The edition is looked at first, then the platforms. In edition 2 a guest comes before the
    // others, in edition 1 the guest flag is ignored. Brio wins when both brio and tallo are set,
    // and with none of them the player has to choose. Editions 10, 11, 20 and 21 each have a fixed
    // kind.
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
    // Only a reply that says no can stop a publisher login: without a reply the teams are asked
    // for all the same. A refused guest gets a message of its own in edition 2 only; in edition 20
    // the guest flag changes nothing.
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

TEST(LoginView, TheDevelopmentLoginSendsTheFilteredNameAndStoresItAsTyped) {
    struct Case {
        std::string typed;
        bool accepted;
        std::string sent;
    };
    // The limit counts characters, not bytes: the ten accepted here take 30 bytes in UTF-8, and an
    // eleventh is refused.
    const Case cases[] = {
        {"一二三四五六七八九十", true, "一二三四五六七八九十"},  // ten characters: the most the box takes
        {"一二三四五六七八九十壹", false, ""},
        {"", false, ""},
        {"教练\xF0\x9F\x98\x80", true, "教练"},  // the emoji is dropped from what is sent
    };
    for (const auto& c : cases) {
        // Reset for every case, so that a refused name can be seen to leave both values alone and
        // not merely to match an earlier case.
        Core::userName = "before";
        LocalStorage::setUserName("before");
        EXPECT_EQ(LoginView::acceptName(c.typed), c.accepted) << c.typed;
        EXPECT_EQ(Core::userName, c.accepted ? c.sent : "before") << c.typed;
        EXPECT_EQ(LocalStorage::userName(), c.accepted ? c.typed : "before") << "stored as typed: " << c.typed;
        if (c.accepted) {
            EXPECT_EQ(Core::passWord, Config::developmentSign);
        }
    }
    // Core is static; the last accepted name would otherwise stay for later tests.
    Core::userName.clear();
    Core::passWord.clear();
}

}  // namespace
}  // namespace dugout
