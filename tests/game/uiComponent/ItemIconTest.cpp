#include "game/gameConfigData/PlayerCofObj.h"
#include "game/modules/view/com/BaseItem.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/com/PlayerPortraitItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../Contrast.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/uiComponent/UiFactory.h"
#include "platform/text/TextLayout.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

class ItemIcons : public test::UiKit {
protected:
    void TearDown() override {
        TipsManager::destroyAll();
        ImageLAssets::destroy();
        UiKit::TearDown();
    }
};

TEST_F(ItemIcons, IconsAreNamedByKindAndCountsShowAsGiven) {
    ItemData prop;
    prop.equipmentId = 190;
    ItemData other;
    other.category = ItemData::CATEGORY_EQUIP;
    other.type = 0;
    other.equipmentId = 77;
    other.quality = 5;
    ItemData shirt = other;
    shirt.type = 1;
    EXPECT_EQ(BaseItem::iconName(prop), "item_p_190");
    EXPECT_EQ(BaseItem::iconName(other), "item_q_0_77");
    EXPECT_EQ(BaseItem::iconName(shirt, 1204), "item_q_1204");
    EXPECT_EQ(BaseItem::iconName(shirt), "item_q_1_5");

    auto reward = RewardItem::create();
    reward->fp(5);
    EXPECT_EQ(reward->countText().text(), "5");
    reward->fp(1);
    EXPECT_FALSE(reward->countText().visible());
    auto item = BaseItem::create();
    prop.count = 2;
    item->setItemData(prop);
    EXPECT_TRUE(item->countText().visible());
    prop.count = 1;
    item->setItemData(prop);
    EXPECT_FALSE(item->countText().visible());
}

TEST_F(ItemIcons, AShortTapOpensTheTipsAndALongOneDoesNot) {
    auto item = BaseItem::create();
    item->setPosition(200, 200);
    game->addChild(item);
    ItemData prop;
    prop.name = "技能书";
    item->setItemData(prop);
    item->icon().updateTexture(UiFactory::texture("buttonImg2"));  // a picture to touch
    app->injectTouch(TouchPhase::Began, 210, 210);
    app->step(0.6);
    touch(TouchPhase::Ended, 210, 210);
    EXPECT_TRUE(TipsManager::openTips().empty());
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Moved, 241, 210);
    touch(TouchPhase::Ended, 241, 210);
    EXPECT_TRUE(TipsManager::openTips().empty());
    touch(TouchPhase::Began, 210, 210);
    touch(TouchPhase::Moved, 240, 210);
    touch(TouchPhase::Ended, 240, 210);
    EXPECT_EQ(TipsManager::openTips().size(), 1u);
}

TEST_F(ItemIcons, PortraitsAndSlotsLeaveOutWhatTheCatalogueLacks) {
    auto player = std::make_shared<Player>();
    player->quality = 4;
    player->position = 3;
    player->name = "林远航";
    PlayerCofObj::dataHash[990001] = player;
    auto portrait = PlayerPortraitItem::create();
    portrait->update(990001);
    EXPECT_EQ(portrait->positionText().text(), "ST");
    EXPECT_EQ(portrait->capText().text(), "??");
    EXPECT_EQ(portrait->background().texture(), UiFactory::texture("playerBgQ_4"));
    portrait->update(990002);
    EXPECT_EQ(portrait->background().texture(), UiFactory::texture("playerBgQ_-1"));
    EXPECT_FALSE(portrait->badge().visible());

    auto grid = EquipGrid::create(UiFactory::texture("equipBg_2"));
    Equipment boots;
    boots.category = ItemData::CATEGORY_EQUIP;
    boots.type = 4;
    boots.exclusivePlayerId = 990001;
    grid->setItemData(boots);
    EXPECT_TRUE(grid->plateShown());
    EXPECT_EQ(grid->plateText().text(), "林远航专属");
    // A name too long for the plate at a readable size is cut before 专属, which stays whole; a small slot's
    // plate keeps inside the slot.
    player->name = "马蒂亚斯·佩索米·德拉克鲁斯";
    loadAtlas("newPlayerInfos");
    loadAtlas("equipBaseSource");
    for (const char* bg : {"equip_null_big_bg", "equip_null_bg"}) {
        auto slot = EquipGrid::create(UiFactory::texture(bg), 0.7);
        slot->setItemData(boots);
        const std::string shown = slot->plateText().text();
        EXPECT_EQ(shown.substr(0, 6), "马蒂") << bg;
        EXPECT_EQ(shown.substr(shown.size() - 9), "…专属") << bg;
        EXPECT_FALSE(slot->plateText().layout().ellipsized()) << bg;
        EXPECT_GE(slot->plateText().layout().glyphs()[0].size, 11) << bg;
        EXPECT_LE(slot->plateText().x() + slot->plateText().width(), UiFactory::texture(bg)->width()) << bg;
    }
    boots.exclusivePlayerId = 990002;  // not in the catalogue: no plate
    grid->setItemData(boots);
    EXPECT_FALSE(grid->plateShown());
    grid->setStatus(EquipGrid::LOCKED);
    EXPECT_TRUE(grid->lockIcon().visible());
    EXPECT_DOUBLE_EQ(grid->lockIcon().scaleX(), 0.5);
    grid->setStatus(EquipGrid::OPEN);
    EXPECT_FALSE(grid->lockIcon().visible());
    grid->showRed();
    grid->clear();
    EXPECT_FALSE(grid->redShown());
    PlayerCofObj::dataHash.erase(990001);
}

TEST_F(ItemIcons, APieceStandsInTheMiddleOfItsSlotWhateverThePicturesSize) {
    loadAtlas("newPlayerInfos");
    loadAtlas("equipBaseSource");
    // The body slots of a card's page and the bag's cells, each with a picture smaller and larger than usual.
    const struct {
        const char* bg;
        double scale;
    } slots[] = {{"equip_null_big_bg", 0.9}, {"equip_null_bg", 0.7}};
    for (const auto& s : slots) {
        for (const char* picture : {"equipPageArrowL", "equip_big_bg"}) {
            auto grid = EquipGrid::create(UiFactory::texture(s.bg), s.scale, "gridDeactiveIcon");
            Equipment boots;
            boots.category = ItemData::CATEGORY_EQUIP;
            boots.type = 4;
            grid->setItemData(boots);
            ASSERT_TRUE(UiFactory::texture(picture)) << picture;
            grid->item().icon().updateTexture(UiFactory::texture(picture));
            const Rectangle slot = grid->childAt(0)->bounds(grid.get());
            const Rectangle icon = grid->item().icon().bounds(grid.get());
            SCOPED_TRACE(std::string(s.bg) + " " + picture);
            EXPECT_NEAR(icon.width, BaseItem::ICON_SIZE * s.scale, 0.01);
            EXPECT_NEAR(icon.x + icon.width / 2, slot.x + slot.width / 2, slot.width * 0.05);
            EXPECT_NEAR(icon.y + icon.height / 2, slot.y + slot.height / 2, slot.height * 0.05);
            grid->dispose();
        }
    }
}

// A portrait's name stands on the light foot of its plate: in every quality it reads against it, at the
// contrast that small bold lettering needs (4.5 to 1; the orange and gold of qualities 5 to 7 gave 2.9 and 1.9).
TEST_F(ItemIcons, APortraitsNameReadsOnItsPlateInEveryQuality) {
    loadAtlas("circuitView");
    const auto contrast = test::contrastRatio;
    for (int quality = 0; quality <= 8; ++quality) {
        auto item = PlayerPortraitItem::create();
        item->setPosition(300, 200);
        game->addChild(item);
        item->update(0, quality, 100, 1, "", 0);
        app->step(1.0 / 30);
        const Bitmap shot = test::stagedPicture(*app);
        // The plate's foot, just above the name's line and clear of the strength.
        const std::uint32_t foot = shot.pixel(300 + 58, 200 + 112);
        EXPECT_GE(contrast(foot & 0xFFFFFF, item->nameText().color()), 4.5) << quality;
        item->removeFromParent(true);
    }
}

// A slot's level stands over the piece's picture: it is drawn on a dark backing, so that white figures stay
// readable over a light picture.
TEST_F(ItemIcons, ALevelOverAPictureStandsOnADarkBacking) {
    loadAtlas("equipBaseSource");
    auto grid = EquipGrid::create(UiFactory::texture("equip_null_bg"), 0.7, "gridDeactiveIcon");
    grid->setPosition(300, 200);
    game->addChild(grid);
    Equipment boots;
    boots.category = ItemData::CATEGORY_EQUIP;
    boots.type = 4;
    boots.grade = 12;
    grid->setItemData(boots);
    // The lightest picture there is: a white square under the figures.
    auto light = UiFactory::creatQuad(&grid->item(), 0, -12, BaseItem::ICON_SIZE, 60, 1, 0xFFFFFF);
    grid->item().setChildIndex(light.get(), 0);
    app->step(1.0 / 30);
    auto* level = grid->item().levelText();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->text(), "Lv.12");
    const Bitmap shot = test::stagedPicture(*app);
    Rectangle words = level->textBounds();
    words.x += level->x();
    words.y += level->y();
    const Rectangle onStage = grid->item().transformationTo(&app->stage()).transformBounds(words);
    // Between the figures and beside them, every pixel of the words' box is dark or one of the figures'.
    int bright = 0, dark = 0;
    for (int y = static_cast<int>(onStage.y) + 1; y < static_cast<int>(onStage.bottom()) - 1; ++y) {
        for (int x = static_cast<int>(onStage.x) + 1; x < static_cast<int>(onStage.right()) - 1; ++x) {
            const std::uint32_t p = shot.pixel(x, y);
            const int lum = (((p >> 16) & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + (p & 0xFF)) / 10;
            (lum > 160 ? bright : dark) += 1;
        }
    }
    EXPECT_GT(dark, bright) << "the figures take less of their box than the backing";
    grid->dispose();
}

// The five grades of experience card are told apart at a glance: no two share a picture, and each grade's
// plate has a colour of its own.
TEST_F(ItemIcons, EachGradeOfExperienceCardHasItsOwnPicture) {
    std::vector<Bitmap> cards;
    for (int id = 27; id <= 31; ++id) {
        auto picture = Bitmap::decode(test::packedFile("dynamicAssets/img/item_p_" + std::to_string(id) + ".png"));
        ASSERT_TRUE(picture) << id;
        cards.push_back(std::move(*picture));
    }
    for (std::size_t a = 0; a < cards.size(); ++a)
        for (std::size_t b = a + 1; b < cards.size(); ++b) {
            // The plate's colour, low in its middle, below the pictogram.
            const std::uint32_t pa = cards[a].pixel(50, 88) & 0xFFFFFF, pb = cards[b].pixel(50, 88) & 0xFFFFFF;
            EXPECT_NE(pa, pb) << "grades " << a + 1 << " and " << b + 1;
        }
}

}  // namespace
}  // namespace dugout
