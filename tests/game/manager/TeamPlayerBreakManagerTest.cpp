/*
 * Tests which cards can be broken through, which duplicates serve as material, whether the higher
 * salary fits the cap, and how the cost map is fetched. The manager under test works on the player
 * list, lineups and team of the GameManager singleton and on static footballer and quality tables,
 * so SetUp fills these and TearDown takes them away again. The card helper both builds a card and
 * adds it to the club's list, so building one is enough to make it a candidate.
 */
#include "game/manager/TeamPlayerBreakManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"

namespace dugout {
namespace {

using DataModules::TeamPlayer;

class TeamPlayerBreakManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.lineupManager = std::make_shared<LineUpManager>();
        // Matches the teamId in the lineups merged by the salary test.
        gm.playerManager->team->teamId = 1;
        for (auto [id, quality] : {std::pair{500, 4}, {600, 5}}) {
            auto p = std::make_shared<Player>();
            p->playerId = id;
            p->quality = quality;
            PlayerCofObj::dataHash[id] = p;
        }
        PlayerConfigCofobj::dataHash[4] = std::make_shared<PlayerConfigData>();
        PlayerConfigCofobj::dataHash[4]->baseData = Value::object({{"breakSalaryRatio", 2}});
    }
    void TearDown() override {
        PlayerCofObj::dataHash.erase(500);
        PlayerCofObj::dataHash.erase(600);
        PlayerConfigCofobj::dataHash.erase(4);
        gm.lineupManager.reset();
        gm.playerManager.reset();
    }
    std::shared_ptr<TeamPlayer> card(int id, int playerId, int grade, int maxLevel, int breakCount, int cap) {
        auto c = std::make_shared<TeamPlayer>();
        c->id = id;
        c->playerId = playerId;
        c->grade = grade;
        c->maxLevel = maxLevel;
        c->breakCount = breakCount;
        c->cap = cap;
        gm.playerManager->teamPlayerList.push_back(c);
        return c;
    }
    static std::vector<int> ids(const TeamPlayerBreakManager::Cards& cards) {
        std::vector<int> out;
        for (const auto& c : cards) out.push_back(c->id);
        return out;
    }

    GameManager& gm = GameManager::getInstance();
    TeamPlayerBreakManager bm;
};

TEST_F(TeamPlayerBreakManagerTest, OffersCardsAtTheirCapAndDuplicatesOfTheSameBreakCount) {
    auto main = card(1, 500, 30, 30, 0, 9000);
    card(2, 500, 30, 30, 3, 99999);                    // broken through three times
    card(3, 500, 29, 30, 0, 12000);                    // below its cap; material, though
    card(4, 500, 10, 30, 0, 10000)->currPosition = 2;  // placed in the lineup
    card(5, 500, 30, 30, 1, 8000);                     // another break count
    card(6, 600, 40, 40, 2, 10001);
    // Caps 10001, 9000 and 8000 give this order; compared as text, 9000 would come first.
    EXPECT_EQ(ids(bm.forMainCardTeamPlayers()), (std::vector<int>{6, 1, 5}));  // by value, not by digits
    // Material is the same footballer with the same break count, not placed and not the main card
    // itself, which leaves card 3; it need not be at its level cap.
    EXPECT_EQ(ids(bm.getAddCardByMainCardList(*main)), std::vector<int>{3});
    EXPECT_TRUE(bm.getAddCardByMainCardList(*gm.playerManager->teamPlayerList[5]).empty());

    for (auto [breaks, need] : {std::pair{0, 2}, {1, 1}, {2, 1}, {3, 2}}) {
        EXPECT_EQ(TeamPlayerBreakManager::getBreakNeedCards(breaks), need) << breaks;
    }
    EXPECT_EQ(TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(nullptr), 2);
}

TEST_F(TeamPlayerBreakManagerTest, SalaryCapTestCountsEachLineupHoldingTheCard) {
    auto main = card(1, 500, 30, 30, 0, 1);
    main->salary = 10;
    auto star = card(2, 600, 30, 30, 0, 1);
    star->salary = 1000;
    auto other = card(3, 501, 1, 1, 0, 1);
    other->salary = 75;
    // playerPosition is keyed by card id: lineup 2 holds cards 1 and 3, so 10 + 75 = 85, and
    // breaking adds 10 x ratio 2 = 20. Card 2's 1000 sits in lineup 3, without card 1, and so is
    // not counted.
    gm.lineupManager->mergeLineups(Value::array(
        {Value::object({{"teamId", 1}, {"type", 1}, {"playerPosition", Value::object({{"1", 1}})}}),
         Value::object({{"teamId", 1}, {"type", 2}, {"playerPosition", Value::object({{"1", 1}, {"3", 2}})}}),
         Value::object({{"teamId", 1}, {"type", 3}, {"playerPosition", Value::object({{"2", 1}})}})}));
    gm.playerManager->team->totalSalaryCap = 105;  // lineup 2: 85 + 20 is not above
    EXPECT_FALSE(bm.xinJinChaoChu(*main));
    // 105 against 104 is over; equal to the cap is not.
    gm.playerManager->team->totalSalaryCap = 104;
    EXPECT_TRUE(bm.xinJinChaoChu(*main));
    EXPECT_FALSE(bm.xinJinChaoChu(*star));   // quality 5 is never tested
    EXPECT_FALSE(bm.xinJinChaoChu(*other));  // in no lineup
}

TEST_F(TeamPlayerBreakManagerTest, FetchesTheCostMapOnce) {
    int asked = 0, done = 0;
    std::function<void(const Value&)> reply;
    // The latest reply callback is the one kept, so the first request stays unanswered and its
    // done never runs.
    bm.send = [&](std::string_view, Value, std::function<void(const Value&)> r) {
        ++asked;
        reply = std::move(r);
    };
    bm.initBreakFp([&] { ++done; });
    bm.initBreakFp([&] { ++done; });  // an error reply never comes back: it asks again
    EXPECT_EQ(asked, 2);
    reply(Value::object({{"fpMap", Value::object({{"4", 5000}})}}));
    // The map is held by now, so done runs without a request: once from the reply and once here.
    bm.initBreakFp([&] { ++done; });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace dugout
