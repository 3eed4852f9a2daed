/*
 * Feeds hand-written JSON to the item manager and checks the stacks it holds, the gains it
 * announces and the requests it sends. The fixture fills the static catalogue, points the
 * manager's propList at it, and records service ids, fly-in payloads and a count of bag changes. A
 * fly-in event comes even when nothing was gained, with an empty list, so the tests index flights
 * by the order of their calls.
 */
#include "game/manager/ItemManager.h"

#include <gtest/gtest.h>

#include "game/events/EventDrive.h"
#include "game/gameConfigData/PropCofObj.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

class ItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int id : {116, 189, 202}) {
            auto p = std::make_shared<Prop>();
            p->equipmentId = id;
            p->category = id == 202 ? ItemData::CATEGORY_BAG : ItemData::CATEGORY_TEAM;
            PropCofObj::dataHash[id] = p;
        }
        items = std::make_shared<ItemManager>();
        items->propList = &PropCofObj::dataHash;
        items->send = [this](std::string_view id, Value) { sent.emplace_back(id); };
        EventDrive::registerEvent(ItemManager::FLAY_PROP_ITEM, EventHandler::bind(owner, [this](const EventPayload& p) {
                                      flights.push_back(payloadAs<std::vector<std::shared_ptr<UserProp>>>(p));
                                  }));
        EventDrive::registerEvent(ItemManager::CHANGE_BAG_PROP_DATA,
                                  EventHandler::bind(owner, [this] { ++bagChanges; }));
    }

    std::shared_ptr<Object> owner = std::make_shared<Object>();
    std::shared_ptr<ItemManager> items;
    std::vector<std::string> sent;
    std::vector<std::vector<std::shared_ptr<UserProp>>> flights;
    int bagChanges = 0;
};

TEST_F(ItemManagerTest, MergesUpdatesAndFliesInOnlyWhatWasGained) {
    // Two adds of one prop make two stacks, 3 and 9, not a merged 12, and both count as gains.
    items->updateProp(parse(R"([{"updateType":1,"propId":116,"count":3},{"updateType":1,"propId":116,"count":9}])"));
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].size(), 2u);
    EXPECT_EQ(items->userPropList.size(), 2u);
    EXPECT_EQ(items->getUserPropNum(116), 3);  // the first stack answers
    EXPECT_TRUE(items->userPropList[0]->baseProp);

    // Type 3 sets the new total rather than adding: the first stack goes from 3 to 8, so 8 - 3 = 5
    // flies in.
    items->updateProp(parse(R"([{"updateType":3,"propId":116,"count":8}])"));
    EXPECT_EQ(flights[1].size(), 1u);
    EXPECT_EQ(flights[1][0]->count, 5);
    EXPECT_EQ(flights[0][0]->count, 3);  // the earlier gain stays what it was
    // The first record leaves 8 at 8 and the second lowers it to 2, so neither is a gain.
    items->updateProp(parse(R"([{"updateType":3,"propId":116,"count":8},{"updateType":3,"propId":116,"count":2}])"));
    EXPECT_TRUE(flights[2].empty());
    EXPECT_EQ(items->getUserPropNum(116), 2);

    // No stack holds 999, so there is no gain, yet the bag-change event still comes for this
    // fourth call.
    items->updateProp(parse(R"([{"updateType":2,"propId":999},{"updateType":3,"propId":999,"count":5}])"));
    EXPECT_TRUE(flights[3].empty());
    EXPECT_EQ(bagChanges, 4);
    // Removal takes the first stack, the one down to 2, so the stack of 9 answers from here on.
    items->updateProp(parse(R"([{"updateType":2,"propId":116}])"));
    EXPECT_EQ(items->getUserPropNum(116), 9);
    EXPECT_TRUE(items->judgePropNum(500, 0));
    EXPECT_FALSE(items->judgePropNum(116, 10));
}

TEST_F(ItemManagerTest, UsesOrOpensOnlyWhatTheBagMay) {
    // The last record repeats id 189 and overwrites that stack, so four records leave three
    // stacks. Prop 1 has no catalogue row and keeps a null baseProp.
    items->receiveLogin(parse(R"([{"id":189,"propId":189,"count":1},{"id":202,"propId":202,"count":1},
                                  {"id":1,"propId":1,"count":4},{"id":189,"propId":189,"count":2}])"));
    EXPECT_EQ(items->userPropList.size(), 3u);
    EXPECT_EQ(items->getUserPropNum(189), 2);
    EXPECT_FALSE(items->getUserPropById(1)->baseProp);
    // Three stacks give two requests: 189 is used and 202, of the bag category, is opened.
    for (const auto& stack : items->userPropList) items->useProp(*stack);
    EXPECT_EQ(sent, (std::vector<std::string>{"PropService.useProp", "PropService.openSpree"}));
    EXPECT_FALSE(ItemManager::isCanUse(1));
    EXPECT_FALSE(ItemManager::isCanUse(27));
    EXPECT_FALSE(ItemManager::isCanUse(103));
    EXPECT_TRUE(ItemManager::isCanUse(189));

    items->destroy();
    EXPECT_TRUE(items->userPropList.empty());
    // SetUp pointed propList at the static table, so it can be empty beside three surviving rows
    // only if destroy points it elsewhere.
    EXPECT_TRUE(items->propList->empty());
    EXPECT_EQ(PropCofObj::dataHash.size(), 3u);  // the table keeps its rows
}

TEST_F(ItemManagerTest, AFullListReplacesTheStacks) {
    items->replaceAll(parse(R"([{"propId":116,"count":2}])"));
    EXPECT_TRUE(flights[0].empty());  // nothing held before: the first list is no gain
    // The gain is worked out per prop against the old list: 116 grows from 2 to 5, and 189 is new
    // with its whole count.
    items->replaceAll(parse(R"([{"propId":116,"count":5},{"propId":189,"count":1}])"));
    ASSERT_EQ(flights[1].size(), 2u);
    EXPECT_EQ(flights[1][0]->count, 3);
    EXPECT_EQ(flights[1][1]->count, 1);
    EXPECT_EQ(items->userPropList.size(), 2u);
}

}  // namespace
}  // namespace dugout
