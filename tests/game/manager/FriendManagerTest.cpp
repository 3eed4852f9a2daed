/*
 * Checks the friend list, which is ranked by strength and also holds the player's own row, and the
 * notice shown when the player overtakes friends. The clock and the ports are replaced: a request
 * stores its reply in pending, and a test plays the server by calling it. The own id, strength and
 * rank live in the shared PlayerManager's team, so SetUp creates that first.
 */
#include "game/manager/FriendManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"

namespace dugout {
namespace {

Value row(int friendId, int maxCap, int capRank, bool brio = false) {
    return Value::object({{"friendId", friendId}, {"maxCap", maxCap}, {"capRank", capRank}, {"BrioFriend", brio}});
}

class FriendManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playerManager->team->teamId = 1;
        gm.playerManager->team->maxCap = 500;
        fm = std::make_shared<FriendManager>();
        fm->clock = [this] { return now; };
        fm->ports.send = [this](std::string_view id, Value, FriendManager::Reply reply) {
            sent.emplace_back(id);
            pending = std::move(reply);
        };
        fm->ports.showBeyond = [this](const Friend* a, const Friend* b) {
            // A missing friend is recorded as 0, so a notice with one friend would read as {id,
            // 0}.
            shown.push_back({a ? a->friendId : 0, b ? b->friendId : 0});
        };
    }
    void TearDown() override { gm.playerManager.reset(); }

    std::vector<int> order() const {
        std::vector<int> ids;
        // Packs id and rank into one number, so a single comparison covers both order and ranks:
        // friend 7 at rank 1 gives 701.
        for (const auto& f : fm->friendList) ids.push_back(f.friendId * 100 + f.capRank);
        return ids;
    }

    GameManager& gm = GameManager::getInstance();
    std::shared_ptr<FriendManager> fm;
    std::int64_t now = 100000;
    std::vector<std::string> sent;
    FriendManager::Reply pending;
    std::vector<std::pair<int, int>> shown;
};

TEST_F(FriendManagerTest, PlacesTheOwnRowAtItsStrength) {
    struct Case {
        std::vector<std::pair<int, int>> rows;  // friend id, strength; ranks from 1
        std::vector<int> expected;              // friend id * 100 + rank
        int ownRank;
    } cases[] = {
        {{}, {101}, 1},
        {{{7, 900}, {8, 500}, {9, 100}}, {701, 802, 103, 904}, 3},  // an equal friend stays above
        {{{7, 900}, {8, 600}}, {701, 802, 103}, 3},
        {{{7, 400}}, {101, 702}, 1},
    };
    for (const auto& c : cases) {
        Value list = Value::array();
        int rank = 1;
        for (auto [id, cap] : c.rows) list.push(row(id, cap, rank++));
        // In the second case the own strength is 500: friend 8, also at 500, keeps rank 2, the own
        // row takes rank 3, and friend 9 is pushed from rank 3 to 4.
        fm->refresh(&list);
        EXPECT_EQ(order(), c.expected);
        EXPECT_EQ(list.size(), c.expected.size());  // the caller's array carries the own row too
        EXPECT_EQ(gm.playerManager->team->capRank, c.ownRank);
    }
    fm->refresh(nullptr);
    EXPECT_EQ(order(), std::vector<int>{101});
    EXPECT_TRUE(fm->isFriend(1));

    fm->updateFriendList(Value::array(
        {Value::object({{"friendId", 5}, {"updateType", 1}}), Value::object({{"friendId", 5}, {"updateType", 1}}),
         Value::object({{"friendId", 6}, {"updateType", 2}}), Value::object({{"friendId", 1}, {"updateType", 3}})}));
    EXPECT_EQ(fm->getFriendNum(), 2);
}

TEST_F(FriendManagerTest, ShowsEachRiseOnceWithTheTwoStrongestOvertakenFriends) {
    // The first call has nothing to compare with, so it only records the strength.
    fm->showBeyondFriend();
    EXPECT_EQ(fm->lastMaxCap, 500);
    EXPECT_TRUE(sent.empty());

    Value list = Value::array({row(2, 900, 1, true), row(3, 800, 2, true), row(4, 700, 3, false), row(5, 650, 4, true),
                               row(6, 600, 5, true), row(7, 500, 6, true)});
    gm.playerManager->team->maxCap = 900;
    fm->showBeyondFriend();  // the list is old: it is asked for first
    // The recorded strength stays at 500 until the reply arrives; raising it earlier would lose
    // the comparison the notice is made from.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fm->lastMaxCap, 500);
    pending(Value::object({{"list", list}}));
    // Rising from 500 to 900 passes those in between. Friend 2 merely equals 900, friend 4 is no
    // BrioFriend, and friend 6 is only third, which leaves 3 and 5.
    EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(fm->lastMaxCap, 900);

    fm->showBeyondFriend();  // no rise since
    gm.playerManager->team->maxCap = 950;
    now += 1000;
    fm->showBeyondFriend();  // a fresh list is used as it is
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(shown.size(), 1u);  // 900 equals the recorded strength: not overtaken
    EXPECT_EQ(fm->lastMaxCap, 950);

    fm->ports.isGuest = [] { return true; };
    // The row marks friend 2 as a BrioFriend, but a guest gets no for an answer.
    EXPECT_FALSE(fm->isBrioFriend(2));
    fm->ports.isGuest = [] { return false; };
    EXPECT_TRUE(fm->isBrioFriend(2));

    fm->destroy();
    EXPECT_EQ(fm->getFriendNum(), 0);
    EXPECT_EQ(fm->lastMaxCap, 0);
}

TEST_F(FriendManagerTest, RemovesAFriendOnlyWhenTheServerAgrees) {
    Value list = Value::array({row(2, 900, 1)});
    fm->refresh(&list);
    std::vector<std::string> toasts;
    fm->ports.toast = [&](const std::string& t) { toasts.push_back(t); };
    // The same empty reply is given twice. Without a callback the friend stays in the list; with
    // one, the friend is removed when the reply comes, not when the request is sent.
    fm->deleteFriendFriendServer(2);
    pending(Value());
    EXPECT_TRUE(fm->isFriend(2));
    int done = 0;
    fm->deleteFriendFriendServer(2, [&](const Value&) { ++done; });
    EXPECT_TRUE(fm->isFriend(2));
    pending(Value());
    EXPECT_FALSE(fm->isFriend(2));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(toasts.size(), 1u);
}

}  // namespace
}  // namespace dugout
