/*
 * Turns reward replies into values and display text, looking names up in the static catalogues
 * that the fixture fills first. Reward yields one printable line, DropReward builds a match drop
 * that later replies can add to, and SuppriseReward reads a named gift.
 */
#include "game/modules/DataModules/Reward.h"

#include <gtest/gtest.h>

#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/LanguageCofObj.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/modules/DataModules/DropReward.h"
#include "game/modules/DataModules/SuppriseReward.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

class RewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each text ends in two spaces, which separate the parts once they are joined into one
        // line.
        LanguageCofObj::dataHash = {{"101201", "点券x{0}  "}, {"101202", "金币x{0}  "}, {"101208", "声望x{0}  "}};
        auto prop = std::make_shared<Prop>();
        prop->name = "金球";
        PropCofObj::dataHash[152] = prop;
        auto shoes = std::make_shared<Equipment>();
        shoes->name = "冠军球鞋";
        shoes->equipmentId = 3004;
        shoes->shoot = 120;
        EquipCofObj::dataHash[3004] = shoes;
        auto player = std::make_shared<Player>();
        player->name = "卢卡·巴多";
        PlayerCofObj::dataHash[1001] = player;
    }
};

TEST_F(RewardTest, WritesABundleAsOneLine) {
    auto r = Reward::getData(parse(R"({"fk":10,"fp":500,"prop":[{"id":152,"count":2},{"id":152,"count":1}],
        "equipment":[{"id":3004,"count":1}],"playerChip":[{"id":0,"count":3},{"id":1001,"count":2}]})"));
    // Two props and one piece of equipment make three items: the repeated id 152 is not merged,
    // and chips are not counted here.
    ASSERT_EQ(r->item.size(), 3u);
    EXPECT_EQ(r->item[2].category, ItemData::CATEGORY_EQUIP);
    EXPECT_EQ(r->item[2].name, "冠军球鞋");
    EXPECT_EQ(r->getRewardString(),
              "点券x10  金币x500  金球x2  金球x1  冠军球鞋x1  获得 百搭碎片 x3  卢卡·巴多碎片 x2  ");
    Reward loss;
    loss.prestige = -5;
    EXPECT_EQ(loss.getRewardString(), "声望x-5  ");
    Reward empty;
    // Resetting from a null value must leave a usable, empty reward.
    Reward::reset(empty, Value());
    EXPECT_EQ(empty.getRewardString(), "");
}

TEST_F(RewardTest, BuildsAMatchDropFromTheCatalogues) {
    DropReward drop = DropReward::getData(parse(R"({"fp":100,"tacIntegral":7,"prop":[{"id":152,"count":1}],
        "equipment":[{"id":3004,"count":1,"quality":4},{"id":9999,"count":1}],
        "teamPlayer":[{"playerId":1001,"grade":3,"cap":1200}],"playerChip":[{"id":1001,"count":5}]})"));
    EXPECT_EQ(drop.tacticalIntegral, 7);
    ASSERT_EQ(drop.prop.size(), 2u);  // the unknown equipment is left out
    EXPECT_EQ(drop.prop[1].name, "冠军球鞋");
    EXPECT_EQ(drop.prop[1].quality, 4);
    // Unlike prop, equips keeps the entry whose id the catalogue does not know.
    EXPECT_EQ(drop.equips.size(), 2u);
    EXPECT_EQ(drop.teamPlayer[0]->grade, 3);
    EXPECT_EQ(drop.teamPlayer[0]->name(), "卢卡·巴多");
    EXPECT_EQ(drop.playerChip[0].playerId, 1001);
    // Amounts add to what is there: 100 + 50 gives 150 fp, and teamExp 20 lands in exp.
    drop.addReward(parse(R"({"fp":50,"teamExp":20})"));
    EXPECT_EQ(drop.fp, 150);
    EXPECT_EQ(drop.exp, 20);

    SuppriseReward sup = SuppriseReward::getData(parse(R"({"id":3,"name":"球迷礼物","props":{"5":2,"9":1}})"));
    EXPECT_EQ(sup.rewardName, "球迷礼物");
    EXPECT_EQ(sup.props.size(), 2u);
}

}  // namespace
}  // namespace dugout
