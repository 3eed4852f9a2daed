// Every screen that draws a piece of equipment names its picture as the bag does: a general piece by its slot
// type and quality, an exclusive one by its footballer, a material (type 0) by its own id; and a piece that no
// row of the catalogue has a picture for, as a spoiled reply may bring it, gets no name (the placeholder).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/core/GameManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/manager/EquipManager.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/crazyTurning/CrazyTurningView.h"
#include "game/modules/view/equipUpgrade/EquipUpgradeView.h"
#include "game/modules/view/equiphandbook/EquipHandbookView.h"
#include "game/modules/view/equiphandbook/EquipSynthesisView.h"
#include "game/modules/view/greenLegendRoad/GreenLegendRoadView.h"
#include "game/modules/view/kuafurank/KuaFuSideViews.h"
#include "game/modules/view/pkover/PKoverview.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// A piece as a reply names it: its catalogue id, slot type, quality and footballer.
struct Piece {
    int id = 0, type = 0, quality = 0, footballer = 0;
};

constexpr int kFootballer = 880001;

class EquipmentPictures : public ::testing::Test {
protected:
    void SetUp() override {
        saved_.swap(EquipCofObj::dataHash);
        // The catalogue: a general piece, an exclusive one, a material and a piece of type 1.
        for (const Piece& p :
             {Piece{5101, 2, 3, 0}, Piece{5201, 4, 5, kFootballer}, Piece{5301, 0, 1, 0}, Piece{5401, 1, 4, 0}}) {
            auto row = std::make_shared<Equipment>();
            row->equipmentId = p.id;
            row->type = p.type;
            row->quality = p.quality;
            row->exclusivePlayerId = p.footballer;
            // A general row's pieces come in the qualities 0 to 4 that its coefficients cover.
            if (p.type != 0 && p.footballer == 0) row->propertyCoefficients = {1, 1.1, 1.2, 1.3, 1.4};
            EquipCofObj::dataHash[p.id] = row;
        }
        auto& gm = GameManager::getInstance();
        savedManager_ = gm.equipManager;
        gm.equipManager = std::make_shared<EquipManager>();
        gm.equipManager->allEquipmentList = &EquipCofObj::dataHash;
    }
    void TearDown() override {
        GameManager::getInstance().equipManager = savedManager_;
        EquipCofObj::dataHash.swap(saved_);
    }

private:
    std::map<int, std::shared_ptr<Equipment>> saved_;
    std::shared_ptr<EquipManager> savedManager_;
};

Value equipmentReward(const Piece& p) {
    return json::parse("{\"equipmentList\": [{\"id\": " + std::to_string(p.id) +
                       ", \"quality\": " + std::to_string(p.quality) + "}]}")
        .value;
}

// Each screen takes from a reply's piece what its own data holds of it.
using Screen = std::function<std::string(const Piece&)>;
const std::map<std::string, Screen>& screens() {
    static const std::map<std::string, Screen> all = {
        {"bag",
         [](const Piece& p) {
             ItemData item;
             item.category = ItemData::CATEGORY_EQUIP;
             item.equipmentId = p.id;
             item.type = p.type;
             item.quality = p.quality;
             return BaseItem::iconName(item, p.footballer);
         }},
        {"union store",
         [](const Piece& p) {
             UnionMallBoon boon;
             boon.position = UnionMallBoon::POSITION_FOUR;
             boon.boonId = p.id;
             boon.quality = p.quality;
             return UnionItem::equipmentImage(boon);
         }},
        {"legend road",
         [](const Piece& p) {
             return legend::RoadGridData{0, 0, 0, equipmentReward(p)}.rewardIcon();
         }},
        {"lucky wheel", [](const Piece& p) { return DataAnylaze::analyzeData(equipmentReward(p)); }},
        {"upgrade",
         [](const Piece& p) {
             UserEquipment piece;
             piece.equipmentId = p.id;
             piece.type = p.type;
             piece.quality = p.quality;
             piece.exclusivePlayerId = p.footballer;
             return EquipUpgradeView::pieceIcon(piece);
         }},
        {"ladder shop",
         [](const Piece& p) {
             BattleNetMarket good;
             good.type = BattleNetMarket::TYPE_EQUIPMENT;
             good.equipmentId = p.id;
             good.equipmentType = p.type;
             good.quality = p.quality;
             return KuaFuMarketItem::iconOf(good);
         }},
        {"card flip",
         [](const Piece& p) {
             HalfPassConfig gift;
             gift.giftType = HalfPassConfig::GIFT_TYPE_EQUIPMENT;
             gift.giftValue = p.id;
             return FanpaiView::giftIcon(gift);
         }},
        {"match drop",
         [](const Piece& p) {
             ItemData item;
             item.category = ItemData::CATEGORY_EQUIP;
             item.equipmentId = p.id;
             item.type = p.type;
             item.quality = p.quality;
             return RewardPlayer::equipIcon(item);
         }},
        {"handbook",
         [](const Piece& p) {
             return p.footballer != 0 ? EquipHandbookItem::exclusiveIcon(p.footballer, p.type)
                                      : EquipHandbookItem::generalIcon(p.type, p.quality);
         }},
        {"synthesis",
         [](const Piece& p) {
             return p.footballer != 0 ? EquipSynthesisView::exclusiveIcon(p.footballer)
                                      : EquipSynthesisView::setIcon(p.type, p.quality);
         }},
    };
    return all;
}

TEST_F(EquipmentPictures, EveryScreenNamesAPieceAsTheBagDoesAndASpoiledOneNotAtAll) {
    struct Case {
        const char* screen;
        Piece piece;
        const char* name;
    };
    const Case cases[] = {
        // A general piece, an exclusive one and a material, as the catalogue has them.
        {"bag", {5101, 2, 3}, "item_q_2_3"},
        {"bag", {5101, 2, 0}, "item_q_2_0"},  // a piece's own quality, any that its row covers
        {"upgrade", {5101, 2, 4}, "item_q_2_4"},
        {"bag", {5201, 4, 5, kFootballer}, "item_q_880001"},
        {"bag", {5301, 0, 9}, "item_q_0_5301"},
        {"union store", {5101, 0, 3}, "item_q_2_3"},  // the slot type is the catalogue's
        {"union store", {5301, 0, 1}, "item_q_0_5301"},
        {"legend road", {5101, 0, 3}, "item_q_2_3"},
        {"legend road", {5201, 0, 5}, "item_q_880001"},
        {"legend road", {5301, 0, 1}, "item_q_0_5301"},
        {"upgrade", {5101, 2, 3}, "item_q_2_3"},
        {"upgrade", {5201, 4, 5, kFootballer}, "item_q_880001"},
        {"ladder shop", {5101, 2, 3}, "item_q_2_3"},
        {"ladder shop", {5301, 0, 1}, "item_q_0_5301"},
        {"card flip", {5101}, "item_q_2_3"},
        {"card flip", {5301}, "item_q_0_5301"},
        {"match drop", {5101, 2, 3}, "item_q_2_3"},
        {"match drop", {5301, 0, 7}, "item_q_0_5301"},  // a material whatever its quality
        {"handbook", {0, 2, 3}, "item_q_2_3"},
        {"handbook", {0, 4, 0, kFootballer}, "item_q_880001"},
        {"synthesis", {0, 2, 3}, "item_q_2_3"},
        {"synthesis", {0, 0, 0, kFootballer}, "item_q_880001"},
        // The wheel draws every general piece as one of type 1.
        {"lucky wheel", {5401, 0, 4}, "item_q_1_4"},
        {"lucky wheel", {5201, 0, 5}, "item_q_880001"},
        // Spoiled: a quality, a type or a footballer that no row has, an id the catalogue lacks, a negative one.
        {"bag", {5101, 2, 9}, ""},
        {"bag", {5101, 2, 5}, ""},  // past the qualities the row covers
        {"union store", {5101, 0, 9}, ""},
        {"union store", {999, 2, 3}, ""},
        {"legend road", {5101, 0, 9}, ""},
        {"legend road", {999, 0, 3}, ""},
        {"upgrade", {5101, 2, -1}, ""},
        {"upgrade", {5201, 4, 5, 770000}, ""},
        {"upgrade", {-4, 0, 3}, ""},
        {"ladder shop", {0, 7, 3}, ""},
        {"ladder shop", {0, 0, 3}, ""},  // a material without its id
        {"card flip", {999}, ""},
        {"match drop", {5101, 2, 8}, ""},
        {"match drop", {999, 0, 1}, ""},
        {"handbook", {0, 2, 8}, ""},
        {"handbook", {0, 4, 0, 770000}, ""},
        {"synthesis", {0, 3, 3}, ""},
        {"synthesis", {0, 0, 0, 770000}, ""},
        {"lucky wheel", {5101, 0, 7}, ""},  // no piece of type 1 and quality 7
        {"lucky wheel", {999, 0, 9}, ""},
    };
    for (const auto& c : cases) {
        const auto& p = c.piece;
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(p.id) + "/" + std::to_string(p.type) + "/" +
                     std::to_string(p.quality) + "/" + std::to_string(p.footballer));
        ASSERT_TRUE(screens().count(c.screen));
        EXPECT_EQ(screens().at(c.screen)(p), c.name);
    }
}

}  // namespace
}  // namespace dugout
