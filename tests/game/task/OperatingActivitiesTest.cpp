// The server-run activities: the collect-players test, the online-gift countdown, the reward line of an
// activity bundle and the emptying of a display tree.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/activities/ActivityCenterRewardVO.h"
#include "game/modules/view/activities/CommonUtils.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "gameConfigData/TableFixture.h"
#include "platform/data/Json.h"
#include "platform/display/Quad.h"

namespace dugout {
namespace {

// A failed parse is recorded as a test failure, yet the call still returns r.value, so the calling
// test runs on instead of stopping here.
Value parse(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

class OperatingActivities : public ::testing::Test {
protected:
    // The player manager sits in the GameManager singleton, where own() finds it, while the
    // activities manager under test belongs to the fixture. Both are new for each test, so no
    // cards or activities carry over.
    void SetUp() override {
        GameManager::getInstance().playerManager = std::make_shared<PlayerManager>();
        manager = std::make_shared<OperatingActivitiesManger>();
    }
    void TearDown() override {
        // Event handlers are static state shared by all tests. A countdown still running when a
        // test ends would otherwise be counted in the next test's handlerCount.
        EventDrive::destroy();
        GameManager::getInstance().playerManager.reset();
    }
    // Puts a card in the club's list with nothing but its player id set. Cards add up over a test;
    // there is no way here to take one away.
    void own(int playerId) {
        auto card = std::make_shared<DataModules::TeamPlayer>();
        card->playerId = playerId;
        GameManager::getInstance().playerManager->teamPlayerList.push_back(card);
    }
    std::shared_ptr<OperatingActivitiesManger> manager;
};

TEST_F(OperatingActivities, CollectingPlayersIsDoneWhenOneGroupIsOwnedWhole) {
    EXPECT_FALSE(manager->isFinsh());  // no activity 1
    Value activity = Value::object({{"id", 1}, {"isActivating", 1}});
    // The groups travel as JSON text inside a string field, not as a nested object, so this case
    // also covers the unpacking of that text.
    activity.set("activityConfig", R"({"activityCenterSearchPlayersConfigEnty": [
        {"playerIds": [11, 12, 13], "title": "三叉戟"}, {"playerIds": [21, 22], "title": "双子星"}]})");
    manager->addActivity(activity);
    ASSERT_NE(manager->getOperatingActivitiesVOByID(1), nullptr);
    EXPECT_EQ(manager->getOperatingActivitiesVOByID(7), nullptr);
    own(11);
    own(12);
    EXPECT_FALSE(manager->isFinsh());
    // At this point 11 and 12 are owned but 13 is missing, so the first group stays open. Cards 21
    // and 22 then fill the second group, which is enough although the first is never completed.
    own(21);
    own(22);
    EXPECT_TRUE(manager->isFinsh());
    manager->destroy();
    EXPECT_TRUE(manager->activitys.empty());
}

TEST_F(OperatingActivities, TheOnlineGiftCountsDownItsSecondsUnlessItHasNoneToCount) {
    // Neither gift may start a countdown: the first is active but has maxCount set, the second has
    // minutes but is not active. The proof is that nobody listens to the second tick.
    manager->setTimeGiftVo(TimeRewardVO::getdata(parse(R"({"maxCount": true, "activity": true, "beginMenites": 1})")));
    EXPECT_EQ(EventDrive::handlerCount(TimerManager::SECOND), 0u);
    manager->setTimeGiftVo(TimeRewardVO::getdata(parse(R"({"activity": false, "beginMenites": 1})")));
    EXPECT_EQ(EventDrive::handlerCount(TimerManager::SECOND), 0u);

    manager->setTimeGiftVo(TimeRewardVO::getdata(parse(R"({"activity": true, "beginMenites": 1, "fp": 1000})")));
    // The field changes its unit on reading: 1 minute becomes 60 seconds. After 59 ticks 1 is
    // left, and the 60th tick makes the gift claimable and removes the handler.
    EXPECT_EQ(manager->timeGiftVo()->beginMenites, 60);  // minutes on the wire
    for (int s = 0; s < 59; ++s) EventDrive::doEvent(TimerManager::SECOND);
    EXPECT_EQ(manager->timeGiftVo()->beginMenites, 1);
    EXPECT_FALSE(manager->timeGiftVo()->canGetReward);
    EventDrive::doEvent(TimerManager::SECOND);
    EXPECT_TRUE(manager->timeGiftVo()->canGetReward);
    EXPECT_EQ(EventDrive::handlerCount(TimerManager::SECOND), 0u);

    // A gift due at once becomes claimable on the next tick; a new gift stops the old countdown first.
    manager->setTimeGiftVo(TimeRewardVO::getdata(parse(R"({"activity": true, "beginMenites": 5})")));
    // The gift of 5 minutes is still counting when this one replaces it. If its handler stayed,
    // the count below would be 2 and each tick would be taken twice.
    manager->setTimeGiftVo(TimeRewardVO::getdata(parse(R"({"activity": true, "beginMenites": 0})")));
    EXPECT_EQ(EventDrive::handlerCount(TimerManager::SECOND), 1u);
    EventDrive::doEvent(TimerManager::SECOND);
    EXPECT_TRUE(manager->timeGiftVo()->canGetReward);
    EXPECT_EQ(manager->timeGiftVo()->beginMenites, 0);

    // A count of minutes past what the seconds hold waits as long as they can, and still counts down.
    constexpr int most = std::numeric_limits<int>::max() / 60 * 60;
    // The minutes are text because they are pasted into the JSON. 10 to the 18th fits a 64-bit
    // integer, but 60 times it does not, so the limit has to be applied before multiplying. The
    // quoted abc is valid JSON that is no number, and counts as 0.
    for (auto [minutes, seconds] : {std::pair{"987654321", most}, std::pair{"1000000000000000000", most},
                                    std::pair{"-1000000000000000000", -most}, std::pair{"\"abc\"", 0}}) {
        SCOPED_TRACE(minutes);
        manager->setTimeGiftVo(
            TimeRewardVO::getdata(parse(std::string(R"({"activity": true, "beginMenites": )") + minutes + "}")));
        EXPECT_EQ(manager->timeGiftVo()->beginMenites, seconds);
        EventDrive::doEvent(TimerManager::SECOND);
        // One tick has passed: zero and the negative limit are claimable by now, while the
        // positive limit still has to wait.
        EXPECT_EQ(manager->timeGiftVo()->canGetReward, seconds <= 1);
    }
}

TEST(ActivityCenterReward, TheLineListsCurrenciesItemsFragmentsAndEachPlayerOnce) {
    ASSERT_EQ(LanguageCofObj::init(test::dp(R"({"101201": "点券x{0}  ", "101202": "金币x{0}  "})")), "");
    auto prop = std::make_shared<Prop>();
    prop->name = "经验卡";
    // The catalogues are static maps, so the entries put in here outlive the test unless they are
    // erased at its end.
    PropCofObj::dataHash[27] = prop;
    for (auto [id, name] : {std::pair{7, "林远航"}, std::pair{9, "周海"}}) {
        auto p = std::make_shared<Player>();
        p->playerId = id;
        p->name = name;
        PlayerCofObj::dataHash[id] = p;
    }
    // Fragment id 0 stands for no particular player and prints as 百搭碎片. Player 7 is listed twice
    // and must come out as one name with x2, not as two names.
    auto bundle = ActivityCenterRewardVO::getData(parse(R"({"fk": 20, "propList": [{"id": 27, "count": 2}],
        "playerChipList": [{"id": 0, "count": 5}, {"id": 9, "count": 3}], "playerIdsList": [7, 7, 9]})"));
    EXPECT_EQ(bundle->getRewardString(), "点券x20  经验卡x2  获得 百搭碎片 x5  周海碎片 x3  获得球员 林远航x2 周海x1 ");
    // Here playerIdsList holds objects with a count of their own instead of bare ids: one entry
    // with count 4 prints as x4.
    auto tiers = ActivityCenterRewardVO::getData(parse(R"({"fp": 300, "playerIdsList": [{"id": 9, "count": 4}]})"));
    EXPECT_EQ(tiers->getRewardString(true), "金币x300  获得球员 周海x4 ");
    EXPECT_EQ(ActivityCenterRewardVO::getData(Value())->getRewardString(), "");
    // Reached even when a line above did not match, since EXPECT does not leave the test.
    PropCofObj::dataHash.erase(27);
    PlayerCofObj::dataHash.erase(7);
    PlayerCofObj::dataHash.erase(9);
}

TEST(CommonUtils, ClearDsEmptiesEveryLevelAndDetachesOnlyTheOuterContainer) {
    auto root = std::make_shared<Sprite>();
    auto outer = std::make_shared<Sprite>();
    auto middle = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    root->addChild(outer);
    outer->addChild(middle);
    middle->addChild(inner);
    inner->addChild(std::make_shared<Quad>(4, 4, 0xFFFFFF));
    // The test's own shared pointers keep all levels alive after they are taken apart, so each can
    // still be inspected. The outer container loses its parent but is not disposed, whereas the
    // one inside it is.
    CommonUtils::clearDs(outer.get());
    EXPECT_EQ(outer->numChildren(), 0);
    EXPECT_EQ(middle->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(outer->rawParent(), nullptr);
    EXPECT_FALSE(outer->isDisposed());
    EXPECT_TRUE(middle->isDisposed());
    // A null container is accepted; getting past this call is the whole check.
    CommonUtils::clearDs(nullptr);
}

}  // namespace
}  // namespace dugout
