/*
 * Plays the pop-ups that show what a player has gained, inside a headless app with a real game
 * layer. Gains reach the manager as events; it merges and queues them, shows one at a time, and
 * tap() moves on to the next. After the last one the dimmed layer is still up, and only when
 * frames run does it come down and raise the finish event, which a listener counts. The hold, the
 * mode (flyType) and the current page decide whether a gain shows, waits or is dropped.
 */
#include "game/manager/FlyManager.h"

#include <gtest/gtest.h>

#include "game/core/Config.h"
#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/gameConfigData/PropCofObj.h"
#include "game/modules/DataModules/UserEquipment.h"
#include "game/modules/DataModules/UserProp.h"
#include "platform/app/App.h"
#include "platform/io/IoReactor.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

struct Listener : Object {
    void onFinish(const EventPayload&) { ++finished; }
    int finished = 0;
};

class FlyManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue holds what these cases name and nothing else, whatever an earlier test in the
        // process left loaded: a prop's picture is only asked for when its row exists.
        savedProps.swap(PropCofObj::dataHash);
        savedEquips.swap(EquipCofObj::dataHash);
        // Ids 11 and 12 get a row; other prop ids used below, 13 and 99, stand for props without
        // one.
        for (int id : {11, 12}) PropCofObj::dataHash[id] = std::make_shared<Prop>();
        Config::init({"dugout", "0", "1.0.0", ""}, "Windows", "");
        AppOptions o;
        o.headless = true;
        app = std::make_unique<App>(o);
        std::string error;
        ASSERT_TRUE(app->open(&error)) << error;
        game = Game::create(*app);
        app->root().addChild(game);
        GameManager::getInstance().word = game.get();
        fly = std::make_shared<FlyManager>();
        fly->init();
        EventDrive::registerEvent(FlyManager::FLY_FINSH, EventHandler(listener, &Listener::onFinish));
    }
    void TearDown() override {
        // Handlers go first, so that no event can reach the manager or the listener during the
        // rest. The global word pointer is cleared before the game it points to is disposed, and
        // the app goes last because the game was created on it.
        EventDrive::destroy();
        fly.reset();
        GameManager::getInstance().word = nullptr;
        game->dispose();
        game.reset();
        app.reset();
        PropCofObj::dataHash.swap(savedProps);
        EquipCofObj::dataHash.swap(savedEquips);
    }
    // Runs n steps of a thirtieth of a second, finishing pending input and output before each.
    // Three are enough for an emptied layer to come down.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            IoReactor::poll();
            app->step(1.0 / 30);
        }
    }
    static FlyGain equip(int id, const char* name, int quality = 3) {
        FlyGain g;
        g.kind = FlyGain::Kind::Equipment;
        g.id = id;
        g.name = name;
        g.quality = quality;
        g.type = 2;
        return g;
    }
    // The identity is an address used as a mark only: different locals stand for different stacks,
    // even when the prop id is the same.
    static FlyGain prop(const void* identity, int id, const char* name, int count) {
        FlyGain g;
        g.kind = FlyGain::Kind::Prop;
        g.identity = identity;
        g.id = id;
        g.name = name;
        g.count = count;
        return g;
    }

    std::unique_ptr<App> app;
    std::shared_ptr<Game> game;
    std::shared_ptr<FlyManager> fly;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::map<int, std::shared_ptr<Prop>> savedProps;
    std::map<int, std::shared_ptr<Equipment>> savedEquips;
};

TEST_F(FlyManagerTest, GainsPopUpOneATapAtATimeAndTheLayerComesDownOnce) {
    // With the hold on, gains are only collected. show() lifts it, so the taps below can run
    // through the queue: equipment first, its two equal gains merged into x2, then the props in
    // list order.
    fly->delyCall = true;
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(7, "战靴"));
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(7, "战靴"));
    int a = 0, b = 0;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM,
                        std::vector<FlyGain>{prop(&a, 11, "体力药水", 3), prop(&b, 12, "经验卡", 1)});
    EXPECT_FALSE(fly->isUp());
    fly->show();
    ASSERT_TRUE(fly->flying());
    EXPECT_EQ(fly->line(), "战靴 x2");
    EXPECT_EQ(fly->iconName(), "item_q_2_3");
    fly->tap();
    EXPECT_EQ(fly->line(), "体力药水 x3");
    EXPECT_EQ(fly->iconName(), "item_p_11");
    fly->tap();
    EXPECT_EQ(fly->line(), "经验卡 x1");
    fly->tap();
    EXPECT_FALSE(fly->flying());
    EXPECT_TRUE(fly->isUp());
    frames(3);
    EXPECT_FALSE(fly->isUp());
    EXPECT_EQ(listener->finished, 1);
}

TEST_F(FlyManagerTest, ModesAndPagesDecideWhatShows) {
    fly->flyType = 1;
    // In mode 1 equipment is dropped, not kept: these boots do not turn up later when the mode is
    // back to 0. A box does show, and finishing its run resets the mode.
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(7, "战靴"));
    EXPECT_FALSE(fly->flying());
    FlyGain box;
    box.kind = FlyGain::Kind::Box;
    box.title = "金蛋";
    EventDrive::doEvent(FlyManager::BOX_FLY_EVENT, box);
    EXPECT_EQ(fly->line(), "金蛋 x 1");
    fly->tap();
    frames(3);
    EXPECT_EQ(fly->flyType, 0);

    fly->currPage = FlyManager::EQUIP_MAKE_PAGE;
    // On the making page quality 4 is passed over, while quality 5 still gets its pop-up.
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(8, "护腿", 4));
    EXPECT_FALSE(fly->flying());
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(9, "手套", 5));
    EXPECT_EQ(fly->line(), "手套 x1");
    fly->tap();

    fly->currPage = FlyManager::LUCKY_BOARD_PAGE;
    fly->flyType = 2;
    FlyGain chip;
    chip.kind = FlyGain::Kind::Chip;
    chip.count = 3;
    EventDrive::doEvent(FlyManager::FLAY_CHIPS, chip);
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, equip(10, "球衣"));
    // On the lucky board page gains are put aside in waitQueue and nothing shows. Once the page is
    // left, raising the chip event with the waiting entry brings it up.
    EXPECT_EQ(fly->waitQueue.playerChips.size(), 1u);
    EXPECT_EQ(fly->waitQueue.equips.size(), 1u);
    fly->currPage.clear();
    EventDrive::doEvent(FlyManager::FLAY_CHIPS, fly->waitQueue.playerChips[0]);
    frames(3);
    EXPECT_EQ(fly->line(), "百搭碎片 x3");
}

TEST_F(FlyManagerTest, CountersComeFirstInTheRewardModeAndReplaceThePopUp) {
    test::usePackedTexts([&] { ASSERT_EQ(LanguageCofObj::init(test::packedFile("buildAssets/language.dp")), ""); });
    fly->flyType = 2;
    int a = 0;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, std::vector<FlyGain>{prop(&a, 11, "体力药水", 1)});
    EXPECT_EQ(fly->line(), "体力药水 x1");
    fly->moneyNum = 500;
    fly->expNum = 20;
    fly->cashNum = 8;
    // The counters push out the potion that is on screen, and it does not return: three taps for
    // coins, experience and coupons empty the layer.
    EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    // Each line names what came, as a prop's line does: coins, the club's experience, coupons.
    EXPECT_EQ(fly->line(), "金币 x500");
    EXPECT_EQ(fly->iconName(), "item_fp");
    fly->tap();
    EXPECT_EQ(fly->iconName(), "item_exp");
    EXPECT_EQ(fly->line(), "球队经验 x20");
    fly->tap();
    EXPECT_EQ(fly->iconName(), "item_fk");
    EXPECT_EQ(fly->line(), "点券 x8");
    fly->tap();
    frames(3);
    EXPECT_FALSE(fly->isUp());
    EXPECT_EQ(listener->finished, 1);

    // A team update with nothing to show still brings the layer down once.
    fly->flyType = 2;
    EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    frames(3);
    EXPECT_EQ(listener->finished, 2);
    EXPECT_EQ(fly->flyType, 0);
}

// The dim never stays without a pop-up that a tap can take away. When nothing may follow a tap yet (the hold
// is on, or the lucky board runs) the dim goes with the pop-up, and what waits shows later; a display built
// anew takes the old one down.
TEST_F(FlyManagerTest, NoDimStaysWithoutAPopUpThatATapCanTakeAway) {
    fly->flyType = 2;
    int a = 0, b = 0;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM,
                        std::vector<FlyGain>{prop(&a, 11, "体力药水", 1), prop(&b, 12, "经验卡", 1)});
    ASSERT_EQ(fly->line(), "体力药水 x1");
    // Setting the hold leaves the current pop-up alone; it takes effect at the tap. queued()
    // counts what waits, without the pop-up on screen.
    fly->delyCall = true;
    fly->tap();
    EXPECT_FALSE(fly->isUp()) << "a held layer keeps no dim over the screen";
    EXPECT_EQ(fly->queued(), 1u);
    fly->show();
    EXPECT_EQ(fly->line(), "经验卡 x1");

    // A new entry into the game builds the display anew: the old one, still up, goes with it.
    const int layers = game->numChildren();
    fly->init();
    EXPECT_EQ(game->numChildren(), layers - 1);
    EXPECT_FALSE(fly->flying());
    int c = 0;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, std::vector<FlyGain>{prop(&c, 13, "射门技能书", 1)});
    EXPECT_EQ(fly->line(), "射门技能书 x1");
    EXPECT_EQ(game->numChildren(), layers);

    fly->currPage = FlyManager::LUCKY_BOARD_PAGE;
    fly->moneyNum = 300;
    fly->tap();
    EXPECT_FALSE(fly->isUp()) << "the lucky board's run keeps no dim over the screen";
    EXPECT_EQ(fly->waitQueue.moneyNum, 300);
    EXPECT_EQ(fly->flyType, 2) << "the mode waits for the board's gains";
    fly->currPage.clear();
    EventDrive::doEvent(FlyManager::UPDATE_TEAM);
    EXPECT_TRUE(fly->isUp());
    // Only the ending is compared, because this test loads no texts and the word in front depends
    // on the language table.
    EXPECT_TRUE(fly->line().ends_with("x300")) << fly->line();
    fly->tap();
    frames(3);
    EXPECT_FALSE(fly->isUp());
    // The layer went down several times above, but the finish event comes only once, when nothing
    // is left waiting.
    EXPECT_EQ(listener->finished, 1);
}

// A list that names one prop over and over shows it once with the counts added up; different props keep a
// pop-up each.
TEST_F(FlyManagerTest, AListThatRepeatsAPropShowsItOnceWithItsCountsAddedUp) {
    // The vector has its full size from the start, so the 200 addresses are distinct and stay
    // valid. Merging therefore goes by prop id: 200 gains of 1 become x200, and only the other
    // prop is left in the queue.
    std::vector<int> stacks(200);
    std::vector<FlyGain> gains;
    for (int& s : stacks) gains.push_back(prop(&s, 11, "体力药水", 1));
    int other = 0;
    gains.push_back(prop(&other, 12, "经验卡", 2));
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, gains);
    EXPECT_EQ(fly->line(), "体力药水 x200");
    EXPECT_EQ(fly->queued(), 1u);
    fly->tap();
    EXPECT_EQ(fly->line(), "经验卡 x2");
    fly->tap();
    frames(3);
    EXPECT_FALSE(fly->isUp());
    EXPECT_EQ(listener->finished, 1);
}

TEST_F(FlyManagerTest, CountersOutsideTheRewardModeNeverKeepTheLayerUp) {
    // Outside mode 2 a counter is neither shown nor used up, so the 100 is still there afterwards.
    // The empty list has nothing to show, yet it ends the run with one finish event.
    fly->moneyNum = 100;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, std::vector<FlyGain>{});
    frames(3);
    EXPECT_EQ(listener->finished, 1);
    EXPECT_FALSE(fly->isUp());
    EXPECT_EQ(fly->moneyNum, 100);
}

TEST_F(FlyManagerTest, RecordsFromServerUpdatesShowEvenWithoutTheirCatalogueRow) {
    auto known = std::make_shared<UserProp>();
    known->propId = 11;
    known->count = 2;
    known->baseProp = std::make_shared<Prop>();
    known->baseProp->name = "体力药水";
    auto unknown = std::make_shared<UserProp>();
    unknown->propId = 99;
    unknown->count = 4;
    EventDrive::doEvent(FlyManager::FLAY_PROP_ITEM, std::vector<std::shared_ptr<UserProp>>{known, unknown});
    EXPECT_EQ(fly->line(), "体力药水 x2");
    fly->tap();
    // A record without a base prop has no name to show, but its count still appears.
    EXPECT_EQ(fly->line(), " x4");
    fly->tap();

    auto exclusive = std::make_shared<Equipment>();
    // For equipment exclusive to one player the picture is named by that player's id from the
    // catalogue row, in place of type and quality.
    exclusive->exclusivePlayerId = 30012;
    EquipCofObj::dataHash[501] = exclusive;
    auto piece = std::make_shared<UserEquipment>();
    piece->equipmentId = 501;
    piece->name = "专属球靴";
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, piece);
    EXPECT_EQ(fly->iconName(), "item_q_30012");
    EquipCofObj::dataHash.erase(501);
    fly->tap();
    // A material (type 0) has a picture of its own, named by its id as the bag names it, not by its quality.
    auto material = equip(3201, "强化石", 0);
    material.type = 0;
    EventDrive::doEvent(FlyManager::FLAY_EQUIP_ITEM, material);
    EXPECT_EQ(fly->iconName(), "item_q_0_3201");
    fly->tap();
    frames(3);
    // No frame ran between the earlier taps and the next event, so each new gain continued the
    // same run. That is why this whole chain raises a single finish event.
    EXPECT_EQ(listener->finished, 1);
}

}  // namespace
}  // namespace dugout
