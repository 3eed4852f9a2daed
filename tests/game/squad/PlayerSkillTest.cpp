// The shooting-skill dialog and bar: what an upgrade from a level costs, that coins are checked before
// books, that a bar at its top only says so, and that a missing setting leaves nothing to press.
#include <gtest/gtest.h>

#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/PlayerSkillView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

class PlayerSkill : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        loadAtlas("newPlayerInfos");
        auto& g = GameManager::getInstance();
        g.newPlayerInfoManager = std::make_shared<NewPlayerInfoManager>();
        g.playerManager->ports.alert = [this](PlayerManager::Offer o) { offers.push_back(o.text); };
        g.playerManager->ports.isMuted = [](int) { return false; };
    }
    void TearDown() override {
        if (view) view->close();
        view.reset();
        Alert::shutdown();
        ConfigCofObj::dataHash.clear();
        GameManager::getInstance().newPlayerInfoManager.reset();
        SquadKit::TearDown();
    }
    void settings() {
        ConfigCofObj::recevie(json::parse(R"([{"id":18,"value":"{\"fpForUpgrade\":5000,\"skillGradeConfig\":)"
                                          R"({\"1\":\"1,110\",\"5\":\"3,60\"}}"}])")
                                  .value);
    }
    void openDialog(std::shared_ptr<DataModules::TeamPlayer> card) {
        GameManager::getInstance().newPlayerInfoManager->skillCard = std::move(card);
        view = std::make_shared<PlayerSkillView>();
        view->open();
        for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
        ASSERT_TRUE(view->isInit);
    }
    std::shared_ptr<PlayerSkillView> view;
    std::vector<std::string> offers;
};

TEST_F(PlayerSkill, TheCostFollowsTheLevelAndCoinsComeBeforeBooks) {
    settings();
    EXPECT_EQ(ConfigCofObj::getSkillUpgradePoint(1), 5000);
    EXPECT_EQ(ConfigCofObj::getSkillUpgradePoint(5), 25000);
    EXPECT_EQ(ConfigCofObj::getNeedSkillPercent(5), 50);  // the setting's 60, less ten
    GameManager::getInstance().playerManager->team->fp = 24999;
    openDialog(card(*footballer(5, 3), 1, R"("shootSkill":5,"maxShootSkill":9)"));
    EXPECT_NE(view->costLine().text().find("#ff0000"), std::string::npos);  // short of coins: red
    EXPECT_EQ(view->chanceLine().text(), "50%");
    view->onButton(1);
    ASSERT_EQ(offers.size(), 1u);  // the coin prompt, not the book box
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus());
    GameManager::getInstance().playerManager->team->fp = 25000;
    view->refresh();
    EXPECT_EQ(view->costLine().text().find("#ff0000"), std::string::npos);
    view->onButton(1);  // no books: the box that offers them
    EXPECT_EQ(offers.size(), 1u);
    ASSERT_NE(Alert::instance(), nullptr);
    EXPECT_TRUE(Alert::instance()->openStaus());
}

// The book box's buy button opens the purchase of the skill book while the dialog is open; once the
// dialog has closed, the box still showing only dismisses.
TEST_F(PlayerSkill, ClosingTheDialogDisarmsTheSkillBookBox) {
    settings();
    auto& g = GameManager::getInstance();
    g.playerManager->team->fp = 99999;
    auto book = std::make_shared<Prop>();
    book->id = 190;
    book->equipmentId = 190;
    UserProp::Catalogue catalogue{{190, book}};
    g.itemManager = std::make_shared<ItemManager>();
    g.itemManager->propList = &catalogue;
    g.storeManager = std::make_shared<StoreManager>();
    auto pressOk = [&] {
        ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
        run(0.5);  // the box pops in
        auto& ok = Alert::instance()->okButton();
        auto at = ok.localToGlobal({ok.width() / (2 * ok.scaleX()), ok.height() / (2 * ok.scaleY())});
        tap(at.x, at.y);
        run(0.5);
    };
    for (bool closeFirst : {false, true}) {
        g.storeManager->curBuyProp.reset();
        openDialog(card(*footballer(5, 3), 1, R"("shootSkill":1,"maxShootSkill":9)"));
        view->onButton(1);
        if (closeFirst) view->close();
        pressOk();
        EXPECT_EQ(g.storeManager->curBuyProp, closeFirst ? nullptr : book) << closeFirst;
        EXPECT_FALSE(Alert::instance()->openStaus());
        if (!closeFirst) view->close();
        view.reset();
    }
    g.storeManager.reset();
    g.itemManager.reset();
}

TEST_F(PlayerSkill, WithoutTheSettingThereIsNothingToPress) {
    openDialog(card(*footballer(5, 3), 1, R"("shootSkill":2,"maxShootSkill":9)"));
    EXPECT_FALSE(view->upgradeButton().enabled());
}

TEST_F(PlayerSkill, TheBarShowsItsTopAndAKeeperHasNone) {
    auto centre = CenterRegion::create();
    game->addChild(centre);
    centre->setTeamPlayer(card(*footballer(5, 3), 1, R"("shootSkill":9,"maxShootSkill":9,"salary":320)"));
    EXPECT_TRUE(centre->skillBar().visible());
    EXPECT_TRUE(centre->skillBar().maxText().visible());
    EXPECT_EQ(centre->price().salary().text(), LanguageBag::getWords(50000040, {Value(320)}));
    centre->skillBar().onUpgrade(1);  // at the top: a toast, no dialog
    EXPECT_FALSE(GameManager::getInstance().newPlayerInfoManager->skillCard);
    centre->setTeamPlayer(card(*footballer(5, 0), 2));
    EXPECT_FALSE(centre->skillBar().visible());
    EXPECT_TRUE(centre->keeperPlate().visible());
    // A quality with two open slots and one piece worn: the piece, an empty slot, two locks.
    GameManager::getInstance().equipManager->receiveLogin(
        json::parse(R"([{"id":5,"playerId":3,"type":1,"quality":2,"state":1}])").value);
    auto tp = card(*footballer(5, 1), 3);
    centre->setTeamPlayer(tp);
    int open = PlayerConfigCofobj::getEquipOpenGridByQuality(tp->quality());
    EXPECT_EQ(centre->equipment().grid(0).status(), 1);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(centre->equipment().grid(i).status(), i < open ? 2 : 3) << i;
    centre->dispose();
}

}  // namespace
}  // namespace dugout
