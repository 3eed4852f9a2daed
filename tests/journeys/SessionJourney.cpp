#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/BaseView.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/manager/ChatManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/modules/view/wordCircuit/newview/AssistView.h"
#include "game/net/NetManager.h"
#include "game/utils/GoViewUtil.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// The requests of a game connection, in the order they came, from the team login on.
std::vector<std::string> chainFrom(test::Sandbox& sandbox) {
    std::vector<std::string> ids;
    bool started = false;
    for (const auto& r : sandbox.received()) {
        if (r.serviceId == "TeamService.teamLogin") started = true;
        if (started && !r.serviceId.empty()) ids.push_back(r.serviceId);
    }
    return ids;
}

TEST_F(Journey, EnteringTheVeteransClubRunsTheWholeLoadChainInOrderAndOpensTheMainFace) {
    enterGame("veteran");
    const std::vector<std::string> expected = {"TeamService.teamLogin",
                                               "CircuitService.queryCircuitData",
                                               "LineupService.getLineups",
                                               "CoachService.getUsedCoach",
                                               "MissionService.queryTeamMissions",
                                               "PropService.showMyProp",
                                               "EquipmentService.getAllUserEquipments",
                                               "FriendService.queryFriendList",
                                               "ActivityCenterService.getActivitys",
                                               "ActivityService.queryActivityConfigs"};
    auto chain = chainFrom(sandbox());
    ASSERT_GE(chain.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(chain.begin(), chain.begin() + expected.size()), expected);
    EXPECT_EQ(sandbox().received("TeamService.teamLogin")[0].rps["pf"], "");

    auto& players = *gm().playerManager;
    EXPECT_EQ(players.team->teamName, "夜灯竞技");
    EXPECT_EQ(players.teamPlayerList.size(), 32u);  // thirty, and two spare copies of the strongest
    EXPECT_EQ(players.playerChipList.size(), 7u);   // six footballers, and the first exclusive one for synthesis
    EXPECT_EQ(players.gameTip.assistFp, 1200);
    EXPECT_EQ(players.teamTimeServices.size(), 2u);
    EXPECT_NE(players.playerBaseData, nullptr);
    EXPECT_FALSE(ConfigCofObj::dataHash.empty());
    EXPECT_FALSE(gm().taskManager->missionlist.empty());
    EXPECT_EQ(gm().itemManager->userPropList.size(),
              24u);  // the first twenty of the table, and a power potion, two star packs and the synthesis prop
    for (const auto& prop : gm().itemManager->userPropList) EXPECT_NE(prop->baseProp, nullptr) << prop->propId;
    EXPECT_EQ(gm().equipManager->userEquipmentList.size(), 12u);
    // The two rival clubs and the own one, placed by strength.
    EXPECT_EQ(gm().friendManager->friendList.size(), 3u);
    EXPECT_FALSE(ActivityConfigCofObj::dataHash.empty());

    // The coach in use comes with its own reply, not awaited by the chain.
    ASSERT_TRUE(advanceUntil([&] { return players.curCoach != nullptr; }, 5));
    EXPECT_EQ(players.curCoach->coachId, 2);

    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
    EXPECT_TRUE(sandbox().sent("TeamService.heartbeat"));
    EXPECT_FALSE(sandbox().sent("CommonService.getServerMessages"));

    // The top bar above the main face is the club's: its name, level, id and coins.
    advance(3);
    const auto& team = *players.team;
    EXPECT_TRUE(shows("夜灯竞技"));
    EXPECT_TRUE(shows("ID " + std::to_string(team.teamId)));
    EXPECT_TRUE(shows(std::to_string(team.grade)));
    EXPECT_TRUE(shows(std::to_string(team.fp))) << whatHappened();
}

TEST_F(Journey, AClubAskedForANewNameOpensTheRenameScreenInsteadOfTheMainFace) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"changeNameStatus": 1}}}})");
    enterGame("veteran");
    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::RENAME_VIEW);
    EXPECT_FALSE(sandbox().sent("CommonService.getServerMessages"));
}

TEST_F(Journey, ADueSignInFetchesTheLoginNoticesInsteadOfOpeningTheMainFace) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"signStatus": 1}}}})");
    // The sign-in screen's manager says whether a sign-in is due once the club has loaded.
    gm().entry.showDayReward = [this] {
        auto& team = *gm().playerManager->team;
        return team.grade >= 6 && team.signStatus != team.signAwardStatus;
    };
    enterGame("veteran");
    EXPECT_NE(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
    EXPECT_TRUE(advanceUntil([&] { return sandbox().sent("CommonService.getServerMessages"); }, 5));
}

// Stamina comes back one point a period by the server's clock, which the heartbeat brings to the client.
TEST_F(Journey, StaminaRisesWithTheServerClock) {
    const std::int64_t start = 1'790'000'000'000;
    sandbox().setClock(start);
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"stat": {"power": 40, "nextRecoverPowertime": )" +
                        std::to_string(start + 1000) + "}}}}");
    enterGame("veteran");
    const auto& stat = *gm().playerManager->teamStat;
    const int before = stat.currentPower(Core::getServerTime());
    EXPECT_LE(before, 41);
    const std::int64_t period = std::int64_t{ConfigCofObj::getPowerRecoverTime()} * 60 * 1000;
    ASSERT_GT(period, 0);
    // The beat that the game's start sent is answered first: a beat due while one is outstanding ends the
    // session.
    ASSERT_TRUE(advanceUntil([] { return NetManager::lastHeartTime == 0; }, 5));
    sandbox().advanceClock(3 * period);
    NetManager::startHeartbeat();
    EXPECT_TRUE(advanceUntil([&] { return stat.currentPower(Core::getServerTime()) == before + 3; }, 10))
        << stat.currentPower(Core::getServerTime());
}

// Logging out and in as another club leaves nothing of the first: not its squad, props, equipment, coach,
// missions, friends, away report or timed services.
TEST_F(Journey, AfterLoggingInAsAnotherClubNothingOfTheFirstRemains) {
    enterGame("veteran");
    auto& players = *gm().playerManager;
    ASSERT_TRUE(advanceUntil([&] { return players.curCoach != nullptr; }, 5));
    NetManager::closeServer();
    ASSERT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10));
    enterGame("rival-1");
    EXPECT_EQ(players.team->teamName, "蓝湾猎鹰");
    EXPECT_EQ(players.teamPlayerList.size(), 11u);
    for (const auto& card : players.teamPlayerList) EXPECT_EQ(card->teamId, players.team->teamId);
    EXPECT_TRUE(players.playerChipList.empty());
    EXPECT_TRUE(players.teamTimeServices.empty());
    EXPECT_EQ(players.gameTip.assistFp, 0);
    advance(1);
    EXPECT_EQ(players.curCoach, nullptr);
    EXPECT_TRUE(gm().itemManager->userPropList.empty());
    EXPECT_TRUE(gm().equipManager->userEquipmentList.empty());
    for (const auto& mission : gm().taskManager->missionlist) EXPECT_EQ(mission.teamId, players.team->teamId);
    // Only the club itself: the veteran's friends are gone.
    EXPECT_EQ(gm().friendManager->friendList.size(), 1u);
    // The handlers that the teardown cleared are back: a chat line still reaches the chat store.
    const auto chats = gm().chatManager->chatList.size();
    sandbox().push("ChatService.chat", R"({"channel": 1, "content": "又见面了", "userTeamName": "北岸铁卫"})",
                   "rival-1");
    EXPECT_TRUE(advanceUntil([&] { return gm().chatManager->chatList.size() == chats + 1; }, 5));
    EXPECT_FALSE(TeamStat::isFirstLogin);
}

// A step refused by the server stops the chain there; entering again runs it whole, and nothing that the
// first attempt appended is there twice.
TEST_F(Journey, ARefusedStepStopsTheLoadAndEnteringAgainLoadsEverythingOnce) {
    sandbox().fail(test::Sandbox::Fault::Refuse, "FriendService.queryFriendList", 1, 1000001);
    logIn("veteran");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("FriendService.queryFriendList"); }, 20));
    advance(1);
    EXPECT_FALSE(sandbox().sent("ActivityCenterService.getActivitys"));
    EXPECT_NE(Core::status, GameStatus::NORMAL);
    EXPECT_EQ(gm().equipManager->userEquipmentList.size(), 12u);
    EXPECT_TRUE(find("select.enter")) << "the screen the team was chosen from stays";

    tap("select.enter");
    // As long as a first entry may take on a loaded machine.
    ASSERT_TRUE(
        advanceUntil([&] { return Core::status == GameStatus::NORMAL && NetManager::heartbeatScheduled(); }, 90))
        << whatHappened();
    EXPECT_EQ(gm().equipManager->userEquipmentList.size(), 12u);
    EXPECT_EQ(gm().itemManager->userPropList.size(),
              24u);  // the first twenty of the table, and a power potion, two star packs and the synthesis prop
    EXPECT_EQ(gm().viewManager->curOpenViewId, UIType::MAIN_FACE);
}

// What a claimed task's reward pushes: coins, experience and a prop the club did not have. The claim
// marks its gains for the fly-in as the task list does, and each then pops up alone, one per tap.
TEST_F(Journey, ScreensOfAClaimedRewardFlyItsCoinsExperienceAndPropInOneByOne) {
    enterGame("veteran");
    auto& team = *gm().playerManager->team;
    int propId = 0;
    for (const auto& [id, prop] : PropCofObj::dataHash) {
        if (!gm().itemManager->getUserPropById(id)) {
            propId = id;
            break;
        }
    }
    ASSERT_GT(propId, 0);
    const int fp = team.fp, exp = team.exp;
    gm().taskManager->ports.setFlyType(TaskManager::FLY_TYPE_REWARD);
    sandbox().push("PushService.updateInfo",
                   R"({"teamUpdateInfo": {"fp": )" + std::to_string(fp + 500) + R"(, "exp": )" +
                       std::to_string(exp + 30) + R"(}, "userProps": [{"updateType": 1, "propId": )" +
                       std::to_string(propId) + R"(, "teamId": )" + std::to_string(team.teamId) + R"(, "count": 2}]})",
                   "veteran");
    auto& fly = *gm().flyManager;
    ASSERT_TRUE(advanceUntil([&] { return fly.flying(); }, 10)) << "nothing flew in";
    EXPECT_EQ(team.fp, fp + 500);
    std::vector<std::string> shown;
    for (int i = 0; i < 5 && fly.flying(); ++i) {
        shown.push_back(fly.iconName() + " " + fly.line());
        advance(1);
        if (i == 2) picture("flyIn");
        tapAt(568, 320);
    }
    ASSERT_TRUE(advanceUntil([&] { return !fly.isUp(); }, 5)) << "the layer stays up";
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0].find("item_fp"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find("500"), std::string::npos) << shown[0];
    EXPECT_NE(shown[1].find("item_exp"), std::string::npos) << shown[1];
    EXPECT_NE(shown[1].find("30"), std::string::npos) << shown[1];
    EXPECT_NE(shown[2].find("x2"), std::string::npos) << shown[2];
    EXPECT_EQ(gm().itemManager->getUserPropNum(propId), 2);
}

// A task in progress sends the player where its definition's link points.
TEST_F(Journey, ATasksLinkOpensTheScreenItNames) {
    enterGame("veteran");
    const TaskVo* started = nullptr;
    for (const auto& mission : gm().taskManager->missionlist) {
        auto it = gm().taskManager->missionDefineData->find(mission.missionDefineId);
        if (mission.status == TaskVo::STATUS_STARTED && it != gm().taskManager->missionDefineData->end() &&
            GoViewUtil::canExec(it->second->navigation)) {
            started = &mission;
            break;
        }
    }
    ASSERT_NE(started, nullptr) << "the veteran has no task in progress with a link";
    const std::string& link = gm().taskManager->missionDefineData->at(started->missionDefineId)->navigation;
    // A stand-in for the screens that are not part of the game yet.
    for (int id : {128, 601, 604, 605, 117, 103}) {
        if (!gm().viewManager->isRegistered(id))
            gm().viewManager->registerView(id, [id] { return std::make_shared<BaseView>(id); });
    }
    const int before = gm().viewManager->curOpenViewId;
    EventDrive::doEvent(TaskManager::HANDLER_TASK_CLIK, *started);
    EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->curOpenViewId != before; }, 10)) << link;
}

// The away report is told once: the veteran's first login shows what he earned and lost while away, the
// next shows nothing, and one after news from away (a friend's challenge) shows that news alone.
TEST_F(Journey, TheAwayReportComesOnceAndAgainOnlyWithNewsFromAway) {
    // The report's blocks and the figures and names it shows, or nothing when no report came.
    auto reportOfLogin = [&](const std::string& which) {
        enterGame("veteran", "新人球队", 150);
        std::vector<std::string> report;
        answerStartPopups([&](int id) {
            auto* summary = id == UIType::ASSIST_VIEW ? view<AssistView>(id) : nullptr;
            if (!summary) return;
            report = summary->blocks();
            const auto texts = visibleTexts();
            for (const char* figure : {"+1200", "-300", "-800"})
                if (std::find(texts.begin(), texts.end(), figure) != texts.end()) report.push_back(figure);
            for (const char* name : {"北岸铁卫", "蓝湾猎鹰"})
                if (shows(name)) report.push_back(name);
        });
        EXPECT_TRUE(opened(UIType::MAIN_FACE, 20)) << which;
        NetManager::closeServer();
        EXPECT_TRUE(advanceUntil([&] { return gm().viewManager->isOpenView(UIType::LOGIN); }, 10)) << which;
        return report;
    };
    using Report = std::vector<std::string>;
    EXPECT_EQ(reportOfLogin("first"), (Report{"assist", "lose", "arena", "+1200", "-300", "北岸铁卫"}));
    EXPECT_EQ(reportOfLogin("second"), Report{}) << "the same report again";

    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"gameTip": {"loseFp": 800, "friendName1": "蓝湾猎鹰"}}}})");
    EXPECT_EQ(reportOfLogin("after news"), (Report{"lose", "-800", "蓝湾猎鹰"}));
    EXPECT_EQ(reportOfLogin("and after"), Report{});
}

}  // namespace
}  // namespace dugout
