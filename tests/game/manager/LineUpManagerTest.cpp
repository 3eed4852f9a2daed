#include "game/manager/LineUpManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"

namespace dugout {
namespace {

using DataModules::TeamPlayer;

struct Sent {
    std::string service;
    Value params;
};

class LineUpManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageCofObj::dataHash = {{"100356", "战术点不足{0}"}};
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playerManager->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        gm.lineupManager = std::make_shared<LineUpManager>();
        lm = gm.lineupManager;
        lm->send = [this](std::string_view id, Value params, LineUpManager::Reply reply) {
            sent.push_back({std::string(id), std::move(params)});
            pending = std::move(reply);
        };
        team().teamId = 7;
        team().currLineup = Lineup::TYPE_ATTACK;
        for (auto name : {LineUpManager::UPDATE_CUR_LINEUP, LineUpManager::UPDATE_LINEUP,
                          std::string_view(PlayerManager::UPDATE_TEAM), LineUpManager::UPLEVEL_LINEUP}) {
            EventDrive::registerEvent(
                name, EventHandler::unowned([this, name](const EventPayload&) { events.emplace_back(name); }));
        }
    }
    void TearDown() override {
        EventDrive::destroy();
        gm.lineupManager.reset();
        gm.playerManager.reset();
    }

    DataModules::Team& team() { return *gm.playerManager->team; }
    // A card of footballer playerId for role `position`.
    std::shared_ptr<TeamPlayer> card(int id, int playerId, int position, int cap, int salary) {
        auto c = std::make_shared<TeamPlayer>();
        c->id = id;
        c->playerId = playerId;
        c->position = position;
        c->cap = cap;
        c->salary = salary;
        gm.playerManager->teamPlayerList.push_back(c);
        return c;
    }
    // The server's record of a formation: card id -> slot.
    void stored(int type, std::initializer_list<std::pair<int, int>> slots, int grade = 1) {
        Value position = Value::object();
        for (auto [cardId, slot] : slots) position.set(std::to_string(cardId), slot);
        lm->mergeLineups(Value::array(
            {Value::object({{"teamId", 7}, {"type", type}, {"grade", grade}, {"playerPosition", position}})}));
    }

    GameManager& gm = GameManager::getInstance();
    std::shared_ptr<LineUpManager> lm;
    std::vector<Sent> sent;
    LineUpManager::Reply pending;
    std::vector<std::string> toasts;
    std::vector<std::string> events;
};

TEST_F(LineUpManagerTest, SavesOnlyTheFormationsThatChanged) {
    stored(1, {{11, 1}, {12, 2}, {13, 3}});
    stored(2, {{11, 1}});
    lm->openLineUpView();
    lm->updateLineUpPostions();
    EXPECT_TRUE(sent.empty());

    lm->updatePlayerPostion(12, 2);  // back into its own slot
    lm->updatePlayerPostion(11, 0);  // no slot below 1
    lm->updateLineUpPostions();
    EXPECT_TRUE(sent.empty());

    lm->updatePlayerPostion(13, 2);  // a swap
    lm->updatePlayerPostion(12, 3);
    lm->updateLineUpPostions();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].service, "LineupService.saveLineupAllPlayerPosition");
    EXPECT_EQ(sent[0].params["playerPosition"].asString(), R"({"11":1,"13":2,"12":3},,{},,{})");

    // The reply's records become the stored ones and every card's slot follows them.
    auto c12 = card(12, 512, 1, 100, 1);
    auto c13 = card(13, 513, 1, 100, 1);
    Value saved = Value::object();
    saved.set(
        "lineups",
        Value::array(
            {Value::object({{"teamId", 7}, {"type", 1}, {"playerPosition", Value::object({{"12", 3}, {"13", 2}})}}),
             Value::object({{"teamId", 8}, {"type", 3}})}));
    pending(saved);
    EXPECT_EQ(c12->currPosition, 3);
    EXPECT_EQ(c13->currPosition, 2);
    EXPECT_FALSE(lm->lineupList.contains(3));  // another club's record is not taken
    // With the editor closed the slot maps follow the reply at once, and the club's strength is told again.
    EXPECT_EQ(lm->lineupPostions[1], (std::map<int, int>{{2, 13}, {3, 12}}));
    EXPECT_EQ(events, (std::vector<std::string>{"update_lineup", "playerManager_update_team"}));
}

TEST_F(LineUpManagerTest, AutomaticFillKeepsToRolesFootballersAndTheSalaryCap) {
    // 4-3-3: slot 1 goalkeeper, slot 2 back, slot 9 forward, slot 10 forward.
    card(1, 101, 0, 5000, 10);   // goalkeeper in slot 1
    card(2, 102, 2, 9000, 10);   // a midfielder in the back's slot 2
    card(3, 103, 3, 4000, 10);   // forward in slot 9
    card(4, 104, 3, 6000, 10);   // forward in slot 10
    card(20, 120, 0, 5000, 1);   // goalkeeper as strong as slot 1's: not strictly stronger
    card(21, 121, 1, 3000, 10);  // a weaker back still takes the midfielder's place
    card(22, 101, 3, 9000, 1);   // stronger, but its footballer already keeps goal in slot 1
    card(23, 123, 3, 8000, 50);  // stronger forward that the salary room cannot take
    card(24, 124, 3, 7000, 10);  // stronger forward that fits
    // The strongest forwards are an experience card and a coin card: the bench drawer bars them, but every
    // card is a candidate of the automatic fill.
    card(25, 125, 3, 9900, 1);
    card(26, 126, 3, 9900, 1);
    PlayerCofObj::dataHash[125] = std::make_shared<Player>();
    PlayerCofObj::dataHash[125]->type = Player::TYPE_EXP;
    PlayerCofObj::dataHash[126] = std::make_shared<Player>();
    PlayerCofObj::dataHash[126]->type = Player::TYPE_FP;
    stored(1, {{1, 1}, {2, 2}, {3, 9}, {4, 10}});
    lm->openLineUpView();
    team().totalSalaryCap = 45;

    lm->autoSetPostion();
    EXPECT_EQ(lm->lineupPostions[1], (std::map<int, int>{{1, 1}, {2, 21}, {9, 25}, {10, 26}}));
    EXPECT_EQ(events, (std::vector<std::string>{"update_cur_lineup", "playerManager_update_team"}));
    EXPECT_TRUE(sent.empty());

    // No room at all: every slot keeps its card, and both events still come.
    team().totalSalaryCap = 0;
    lm->autoSetPostion();
    EXPECT_EQ(lm->lineupPostions[1], (std::map<int, int>{{1, 1}, {2, 21}, {9, 25}, {10, 26}}));
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(lm->getCurrentSalary(), 22);
    EXPECT_EQ(lm->getLineupSalaryByType(1), 40);  // the stored record: the fill is not sent
    PlayerCofObj::dataHash.erase(125);
    PlayerCofObj::dataHash.erase(126);
}

TEST_F(LineUpManagerTest, SwitchAndUpgradeAskTheServerOnlyWhenThereIsSomethingToDo) {
    lm->changLineup(1);
    EXPECT_TRUE(sent.empty());
    auto c = card(5, 105, 1, 100, 1);
    stored(2, {{5, 4}}, 24);
    lm->changLineup(2);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params["type"].asInt(), 2);
    pending(Value::object({{"lineup", Value::object({{"type", 2}})}}));
    EXPECT_EQ(c->currPosition, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"update_lineup", "update_cur_lineup"}));

    team().tacticalIntegral = 165899;
    lm->upLevelLineup(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"战术点不足165900"});
    team().tacticalIntegral = 50;
    lm->upLevelLineup(3);  // no record: grade 1
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].service, "LineupService.upgradeTactics");
    pending(Value::object({{"lineup", Value::object({{"teamId", 7}, {"type", 3}, {"grade", 2}})}}));
    EXPECT_EQ(lm->getLineGrade(3), 2);
    EXPECT_EQ(events.size(), 2u);  // a new record raises no upgrade event
    lm->upLevelLineup(3);
    pending(Value::object({{"lineup", Value::object({{"teamId", 7}, {"type", 3}, {"grade", 3}})}}));
    EXPECT_EQ(events.back(), "uplevel_lineup");
    EXPECT_EQ(LineUpManager::upgradeNeed(1), 50);
    EXPECT_EQ(LineUpManager::upgradeNeed(30), 165900);
}

TEST_F(LineUpManagerTest, BorrowedPlayerSendsOnChangeOrWithAFriend) {
    auto a = card(1, 101, 0, 1, 1);
    card(2, 102, 1, 1, 1);
    a->currPosition = 1;
    lm->updateLineupPosition();
    lm->updateLineupPosition();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params["position"].asString(), R"({"1":1,"2":0})");
    a->currPosition = 12;
    lm->updateLineupPosition(55, 900);
    lm->updateLineupPosition(55, 900);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].params["frmTmId"].asInt(), 55);
    EXPECT_EQ(sent[2].params["id"].asInt(), 900);
    EXPECT_EQ(sent[2].params["position"].asString(), R"({"1":12,"2":0})");
}

TEST_F(LineUpManagerTest, TeardownLeavesNothingForTheNextClub) {
    auto a = card(1, 101, 0, 1, 1);
    stored(1, {{1, 1}});
    lm->openLineUpView();
    a->currPosition = 1;
    lm->updateLineupPosition();
    lm->destroy();
    EXPECT_TRUE(lm->lineupList.empty());
    EXPECT_TRUE(lm->lineupPostions.empty());
    EXPECT_TRUE(lm->curLineUpPostion.empty());
    EXPECT_FALSE(lm->isAtCurrentLineUp(1));
    EXPECT_EQ(lm->getLineGrade(1), 1);
}

}  // namespace
}  // namespace dugout
