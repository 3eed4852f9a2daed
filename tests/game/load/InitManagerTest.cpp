/*
 * Feeds login snapshots to InitManager and checks what reaches the player and circuit managers,
 * the gift list and the time gift. The managers live in the global GameManager, so each test gets
 * new ones, while the gifts arrive through ports that lead back into the fixture. A snapshot is
 * first checked for the members the session needs and only then applied, so a refusal must leave
 * the club as it was. Tests add members to one base snapshot, replace them or take them away.
 */
#include "game/load/InitManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    // A parse error is reported but does not stop the helper, as it has to return a value; the
    // test then goes on with whatever the parser left in it.
    auto r = json::parse(text);
    EXPECT_TRUE(r) << r.error;
    return r.value;
}

// The snapshot of team 7 with the members that the session needs; tests take some away.
Value snapshot(std::string_view infoExtra = "", std::string_view rspExtra = "") {
    // Extra members are spliced into the text, rspExtra before "info" and infoExtra at the end of
    // it, so each fragment has to begin with a comma. The closing "}}}" ends info, rsp and the
    // message.
    return parse(std::string(R"({"d": 1700000000000, "rsp": {"isPking": true )") + std::string(rspExtra) +
                 R"(, "info": {"configs": [], "team": {"teamId": 7, "teamName": "晨星竞技", "grade": 12},
                               "stat": {"teamId": 7}, "first": false, "countDownData": {"beginMenites": 3},
                               "playerChipList": [{"teamId": 7, "playerId": 11, "count": 4}],
                               "playerList": [{"id": 101, "playerId": 11}, {"id": 102, "playerId": 12}])" +
                 std::string(infoExtra) + "}}}");
}

class InitManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& gm = GameManager::getInstance();
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.circuitManager = std::make_shared<CircuitManager>();
        init = std::make_shared<InitManager>();
        // Returned by reference, so the gifts that InitManager adds land in the fixture's own
        // list.
        init->ports.packList = [this]() -> InitManager::Packages& { return packs; };
        init->ports.receiveTimeGift = [this](const Value& v) { timeGift = v; };
    }
    void TearDown() override {
        auto& gm = GameManager::getInstance();
        // The managers are global; left in place, they would carry this club into later tests.
        gm.playerManager.reset();
        gm.circuitManager.reset();
    }
    PlayerManager& players() { return *GameManager::getInstance().playerManager; }

    std::shared_ptr<InitManager> init;
    InitManager::Packages packs;
    Value timeGift;
};

TEST_F(InitManagerTest, TheSnapshotFillsTheClubItsSquadAndTheServersGifts) {
    Value message = snapshot(R"(, "giftPackage": [{"id": 900001, "limitGrade": 3, "type": 0}])",
                             R"(, "timerServices": [{"serviceId": 1, "endTime": 5}, {"serviceId": 1, "endTime": 9}])");
    ASSERT_TRUE(init->applyLogin(message, 7));
    EXPECT_EQ(players().team->teamName, "晨星竞技");
    EXPECT_EQ(players().teamPlayerList.size(), 2u);
    EXPECT_EQ(players().playerChipList.size(), 1u);
    EXPECT_TRUE(players().isPking);
    // No away report: a record of zeros.
    EXPECT_EQ(players().gameTip.assistFp, 0);
    EXPECT_EQ(players().gameTip.loseFp, 0);
    // Two rows of one service: the last holds.
    ASSERT_EQ(players().teamTimeServices.size(), 1u);
    EXPECT_EQ(players().teamTimeServices.at(1).endTime, 9);
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->type, PackageCenter::SERVER_PUSH);
    // The time gift port is handed the countDownData of the snapshot.
    EXPECT_EQ(timeGift["beginMenites"].asInt(), 3);
    // No circuit stars sent: an empty map, not the last club's.
    ASSERT_TRUE(GameManager::getInstance().circuitManager->circuitInfos.has_value());
    EXPECT_TRUE(GameManager::getInstance().circuitManager->circuitInfos->empty());
}

TEST_F(InitManagerTest, TheSnapshotOverwritesTheClubsRecordsMemberByMember) {
    // These values are set beforehand so that a member the snapshot leaves out can be told from
    // one it overwrites.
    players().team->vip = 3;
    players().team->grade = 2;
    players().teamStat->guideStep = 9;
    players().teamStat->storageSize = 40;
    Value message = snapshot();
    // This replaces the whole stat object: storageSize is now left out, while guideStep is sent as
    // 2 and must still lose against the 9 held here.
    message.member("rsp").member("info").set("stat", parse(R"({"teamId": 7, "guideStep": 2, "power": 30})"));
    ASSERT_TRUE(init->applyLogin(message, 7));
    EXPECT_EQ(players().team->grade, 12);  // sent: overwritten
    EXPECT_EQ(players().team->vip, 3);     // left out: kept
    EXPECT_EQ(players().teamStat->power, 30);
    EXPECT_EQ(players().teamStat->storageSize, 40);
    EXPECT_EQ(players().teamStat->guideStep, 9);  // never taken from the snapshot
}

TEST_F(InitManagerTest, ASnapshotOfAnotherTeamLeavesTheSquadAsItWas) {
    ASSERT_TRUE(init->applyLogin(snapshot(), 7));
    auto held = players().teamPlayerList;
    // The snapshot is of team 7 but the login is for team 8. That is no refusal: applyLogin
    // succeeds and only passes over the squad.
    ASSERT_TRUE(init->applyLogin(snapshot(), 8));
    EXPECT_EQ(players().teamPlayerList, held);
    EXPECT_EQ(players().team->teamId, 7);
}

TEST_F(InitManagerTest, ASnapshotWithoutWhatTheSessionNeedsIsRefusedWholeAndUntouched) {
    struct Case {
        std::string_view drop;
        int teamId;
        bool refused;
    };
    // Each case drops one member. The squad is required only when the snapshot is of the team that
    // logs in, so the last case, without a playerList but for team 8, goes through.
    for (const Case& c : {Case{"configs", 7, true}, Case{"playerChipList", 7, true}, Case{"countDownData", 7, true},
                          Case{"playerList", 7, true}, Case{"playerList", 8, false}}) {
        Value message = snapshot();
        message.member("rsp").member("info").erase(c.drop);
        // Set anew for each case, because an accepted snapshot overwrites the name. If it is still
        // there after a refusal, the check came before the first write.
        players().team->teamName = "旧队";
        EXPECT_EQ(!init->applyLogin(message, c.teamId), c.refused) << c.drop << " of team " << c.teamId;
        if (c.refused) {
            EXPECT_EQ(InitManager::missingMembers(message, c.teamId), std::vector<std::string_view>{c.drop});
            EXPECT_EQ(players().team->teamName, "旧队") << "nothing is applied";
        }
    }
}

TEST_F(InitManagerTest, GiftsAreOrderedByTheLevelTheyAskForAndKeepTheirOrderWithinALevel) {
    auto pack = [](int id, int grade) {
        auto p = std::make_shared<PackageCenter>();
        p->id = id;
        p->limitGrade = grade;
        return p;
    };
    InitManager::Packages list = {pack(1, 10), pack(2, 1), pack(3, 10), pack(4, 5), pack(5, 1)};
    InitManager::sortPackages(list);
    std::vector<int> ids;
    for (const auto& p : list) ids.push_back(p->id);
    // Level 1 holds 2 and 5, level 5 holds 4, level 10 holds 1 and 3. Within a level the order of
    // arrival stays, which an unstable sort would not guarantee.
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 4, 1, 3}));
}

}  // namespace
}  // namespace dugout
