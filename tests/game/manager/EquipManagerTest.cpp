/*
 * Drives the equipment manager with no server or screen: its ports are lambdas that record toasts,
 * offers and requests in the fixture's lists. Pieces enter as server update records through
 * updateEquip, and the tests then read the manager's lists, the recorded texts and the events. A
 * press on a prompt is played by calling its onOk, and requests stay unanswered. The language,
 * catalogue and event tables are static, so SetUp fills them before each test.
 */
#include "game/manager/EquipManager.h"

#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"

namespace dugout {
namespace {

class EquipManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageCofObj::dataHash = {{"102481", "制作背包已满"},    {"50000205", "没有可合成的装备"},
                                    {"600000110", "没有材料"},     {"50000206", "已满级"},
                                    {"50000207", "{0}吃{1}得{2}"}, {"102486", "{0}得{1}"},
                                    {"102460", "仓库已满"},        {"102480", "扩充仓库"}};
        gm.playerManager = std::make_shared<PlayerManager>();
        gm.playerManager->ports.alert = [this](PlayerManager::Offer o) { offers.push_back(std::move(o)); };
        em = std::make_shared<EquipManager>();
        em->ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        em->ports.alert = [this](PlayerManager::Offer o) { offers.push_back(std::move(o)); };
        em->ports.send = [this](std::string_view id, Value params, EquipManager::Reply, EquipManager::Reply) {
            sent.emplace_back(id);
            lastParams = std::move(params);
        };
        // Rows 901 to 940 match the equipmentId that entry() derives from ids 1 to 40. The array
        // is indexed by quality: a piece of quality 1 is worth 10 experience, one of quality 2 is
        // worth 20.
        for (int id = 1; id <= 40; ++id) {
            auto base = std::make_shared<Equipment>();
            base->propertyProvideExps = {0, 10, 20};  // by quality
            EquipCofObj::dataHash[900 + id] = base;
        }
        // The handlers are unowned and capture this, so TearDown has to clear EventDrive before
        // the fixture goes. One shared log makes the order of the two events checkable.
        for (auto name : {EquipManager::FLAY_EQUIP_ITEM, EquipManager::UPDATE_EQUIP}) {
            EventDrive::registerEvent(name, EventHandler::unowned([this, name](const EventPayload& p) {
                                          auto piece = payloadAs<EquipManager::Piece>(p);
                                          events.push_back(std::string(name) + ":" + std::to_string(piece->id));
                                      }));
        }
    }
    void TearDown() override {
        EventDrive::destroy();
        gm.playerManager.reset();
        EquipCofObj::maxLevelHash.clear();
        for (int id = 1; id <= 40; ++id) EquipCofObj::dataHash.erase(900 + id);
    }

    // Builds one server update: updateType 1 adds a piece, 2 removes it, 3 changes it. State 2
    // places it in the making bag, 1 on the card named by playerId, 0 in storage.
    static Value entry(int updateType, int id, int state, int playerId, int quality = 1, int grade = 1, int exp = 0) {
        return Value::object({{"updateType", updateType},
                              {"id", id},
                              {"equipmentId", 900 + id},
                              {"name", "件" + std::to_string(id)},
                              {"type", 1},
                              {"state", state},
                              {"playerId", playerId},
                              {"quality", quality},
                              {"grade", grade},
                              {"exp", exp}});
    }
    std::vector<int> ids(const EquipManager::Pieces& list) {
        std::vector<int> out;
        for (const auto& p : list) out.push_back(p->id);
        return out;
    }

    GameManager& gm = GameManager::getInstance();
    std::shared_ptr<EquipManager> em;
    std::vector<std::string> toasts, sent, events;
    std::vector<PlayerManager::Offer> offers;
    Value lastParams;
};

TEST_F(EquipManagerTest, UpdateListsAddRemoveAndMovePieces) {
    em->updateEquip(Value::array({entry(1, 1, 2, 0), entry(1, 2, 1, 40), entry(1, 3, 0, 0)}));
    EXPECT_EQ(events, (std::vector<std::string>{"flay_equip_item:1", "update_equip:1", "flay_equip_item:2",
                                                "update_equip:2", "flay_equip_item:3", "update_equip:3"}));
    EXPECT_EQ(ids(em->getMakeBagEquip()), std::vector<int>{1});
    EXPECT_EQ(ids(em->getBagEquip()), std::vector<int>{3});
    EXPECT_EQ(ids(em->getPlayerEquipsById(40)), std::vector<int>{2});
    events.clear();

    // A removal names the card that wears the piece: it is looked for there only.
    em->updateEquip(Value::array({entry(2, 3, 0, 40), entry(9, 3, 0, 0), entry(3, 77, 0, 0)}));
    // No entry finds a target: piece 3 lies in storage and not on card 40, 9 is no known update
    // type, and no piece has id 77. Each is skipped without an event.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(ids(em->getBagEquip()), std::vector<int>{3});

    em->updateEquip(Value::array({entry(3, 3, 1, 40), entry(3, 2, 1, 41), entry(3, 1, 0, 0)}));
    EXPECT_EQ(ids(em->getPlayerEquipsById(40)), std::vector<int>{3});
    EXPECT_EQ(ids(em->getPlayerEquipsById(41)), std::vector<int>{2});
    EXPECT_EQ(ids(em->getBagEquip()), std::vector<int>{1});  // only its state changed: it stays in place
    em->updateEquip(Value::array({entry(3, 2, 0, 0), entry(2, 3, 1, 40)}));
    EXPECT_EQ(ids(em->userEquipmentList), (std::vector<int>{1, 2}));
    EXPECT_TRUE(em->getPlayerEquipsById(40).empty());
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events.back(), "update_equip:3");
    EXPECT_TRUE(em->getPlayerEquipsById(99).empty());
    // Asking for a card that wears nothing must not leave an empty entry for it in the map.
    EXPECT_FALSE(em->playerEquipmentList.contains(99));
}

TEST_F(EquipManagerTest, RefusesOnTheClientWhatCannotBeDone) {
    gm.playerManager->teamStat->storageSize = 2;
    for (int id = 1; id <= 21; ++id) em->updateEquip(Value::array({entry(1, id, 2, 0)}));
    EXPECT_TRUE(em->judgeBagNull(2));  // making-bag pieces take no storage cell
    em->makEquip(6);
    EXPECT_EQ(toasts, std::vector<std::string>{"制作背包已满"});
    EXPECT_TRUE(offers.empty());

    em->updateEquip(Value::array({entry(1, 30, 0, 0), entry(1, 31, 0, 0)}));
    EXPECT_FALSE(em->judgeBagNull(1));
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].text, "仓库已满");
    EXPECT_FALSE(em->judgeBagNull(1, false));
    EXPECT_EQ(offers.size(), 1u);

    // A new cell needs 50 fk: 49 brings a different prompt, exactly 50 brings the offer. Nothing
    // is sent until that offer's onOk runs.
    gm.playerManager->team->fk = 49;
    em->openGrid();
    EXPECT_EQ(offers.size(), 2u);
    EXPECT_NE(offers[1].text, "扩充仓库");  // only the coupon prompt
    gm.playerManager->team->fk = 50;
    em->openGrid();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[2].text, "扩充仓库");
    offers[2].onOk();
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.extendStorage"});
    EXPECT_EQ(lastParams["size"].asInt(), 1);
}

TEST_F(EquipManagerTest, MergesPreviewTheKeptPieceAndTheGain) {
    // Making-bag pieces do not count for a merge, so two of them are nothing to combine; a single
    // storage piece then lacks material.
    em->updateEquip(Value::array({entry(1, 1, 2, 0), entry(1, 2, 2, 0)}));
    em->compositeAllEquip();
    em->updateEquip(Value::array({entry(2, 2, 2, 0), entry(1, 3, 0, 0)}));
    em->compositeAllEquip();
    EXPECT_EQ(toasts, (std::vector<std::string>{"没有可合成的装备", "没有材料"}));

    // Quality first, then grade, exp and the lower catalogue id.
    em->updateEquip(Value::array({entry(1, 4, 0, 0, 2, 3, 5), entry(1, 5, 0, 0, 2, 4, 0), entry(1, 6, 0, 0, 1, 9, 7)}));
    em->compositeAllEquip();
    ASSERT_EQ(offers.size(), 1u);
    // Piece 5 beats piece 4 on grade, both having quality 2, and grade 9 does not lift piece 6
    // above its quality 1. The others are eaten for their quality's value plus their own exp:
    // piece 3 gives 10 + 0, piece 4 gives 20 + 5, piece 6 gives 10 + 7, together 52.
    EXPECT_EQ(offers[0].text, "件5得" + std::to_string(10 + 0 + 20 + 5 + 10 + 7));
    offers[0].onOk();
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.combineAll"});

    EquipCofObj::maxLevelHash[1] = 4;
    const auto& bag = em->userEquipmentList;
    // The list now holds pieces 1, 3, 4, 5, 6: the making-bag piece still takes index 0, so index
    // 2 is piece 4.
    const UserEquipment& four = *bag[2];
    const UserEquipment& five = *bag[3];
    const UserEquipment& six = *bag[4];
    EXPECT_EQ(em->moveEquipToEquip(five, four), 5);  // equal quality keeps the first, at its top grade
    EXPECT_EQ(toasts.back(), "已满级");
    // The result is the id of the piece kept: piece 4 stays for its higher quality although it is
    // the second argument.
    EXPECT_EQ(em->moveEquipToEquip(six, four), 4);
    EXPECT_EQ(offers.back().text, "件4吃件6得17");
    offers.back().onOk();
    // The request follows the argument order, not the outcome: activeId is the moved piece, here
    // the one eaten.
    EXPECT_EQ(lastParams["activeId"].asInt(), 6);
    EXPECT_EQ(lastParams["inActiveId"].asInt(), 4);
}

TEST_F(EquipManagerTest, TeardownLetsGoOfTheCatalogueWithoutEmptyingIt) {
    // The manager now points at the static table itself, so destroy has to switch the pointer to
    // an empty table; clearing through it would wipe the shared catalogue. The pointer stays
    // usable, as the next check reads through it.
    em->allEquipmentList = &EquipCofObj::dataHash;
    em->updateEquip(Value::array({entry(1, 1, 1, 40), entry(1, 2, 0, 0)}));
    em->destroy();
    EXPECT_TRUE(em->allEquipmentList->empty());
    EXPECT_TRUE(EquipCofObj::dataHash.contains(901));  // the table keeps its rows
    EXPECT_TRUE(em->playerEquipmentList.empty());
    EXPECT_FALSE(em->getEquip());
}

}  // namespace
}  // namespace dugout
