// The equipment bag beside a player's card: its pages and locked cells, the drags that wear, take off and
// merge, and how its body slots line up with the page's own equipment slots. Pictured with the sheet of the
// equipment kinds when DUGOUT_SCREENS_DIR is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "StagedPicture.h"
#include "VeteranClub.h"
#include "VeteranWorld.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerConfigCofobj.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/com/EquipGrid.h"
#include "game/modules/view/newPlayerInfos/CenterRegion.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/PlayerEquipPanel.h"
#include "game/uiComponent/UiFactory.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

class PlayerEquipPanelTest : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        loadAtlas("newPlayerInfos");
        loadAtlas("equipBaseSource");
        auto& g = GameManager::getInstance();
        g.newPlayerInfoManager = std::make_shared<NewPlayerInfoManager>();
        g.playerManager->team->fk = 1000;
        auto& em = *g.equipManager;
        em.ports.alert = [this](PlayerManager::Offer o) { offers.push_back(std::move(o)); };
        em.ports.toast = [this](const std::string& t) { toasts.push_back(t); };
        em.ports.send = [this](std::string_view id, Value params, EquipManager::Reply, EquipManager::Reply) {
            sent.emplace_back(id);
            lastParams = std::move(params);
        };
        const Player* p = footballer(7, 3);
        ASSERT_NE(p, nullptr);
        owner = card(*p, 41);
        g.playerManager->teamPlayerList.push_back(owner);
    }
    void TearDown() override {
        if (panel) panel->dispose();
        panel.reset();
        GameManager::getInstance().newPlayerInfoManager.reset();
        SquadKit::TearDown();
    }
    // Two pieces in the bag and one on the card.
    void equip(int storage) {
        auto& g = GameManager::getInstance();
        g.playerManager->teamStat->storageSize = storage;
        g.equipManager->receiveLogin(json::parse(R"([
            {"id":1,"equipmentId":1,"type":4,"quality":3,"grade":1,"name":"战靴","state":0},
            {"id":2,"equipmentId":2,"type":4,"quality":2,"grade":1,"name":"旧靴","state":0},
            {"id":3,"equipmentId":3,"type":1,"quality":5,"grade":1,"name":"球衣","state":1,"playerId":41}])")
                                         .value);
    }
    void build(double x = 100, double y = 60) {
        panel = PlayerEquipPanel::create();
        panel->setPosition(x, y);
        panel->setTeamPlayer(owner);
        game->viewContainer->addChild(panel);
        panel->activat(true);
        app->step(1.0 / 30);
    }
    // The stage point at the middle of a slot.
    Point middle(int index) {
        auto& s = panel->slot(index);
        Rectangle r = s.bounds(&app->stage());
        return {r.x + 45, r.y + 45};
    }
    void drag(Point from, Point to) {
        touch(TouchPhase::Began, from.x, from.y);
        for (int i = 1; i <= 4; ++i)
            touch(TouchPhase::Moved, from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
        touch(TouchPhase::Ended, to.x, to.y);
    }
    void tapAt(Point p) {
        touch(TouchPhase::Began, p.x, p.y);
        touch(TouchPhase::Ended, p.x, p.y);
    }
    static bool shows(DisplayObject& at, const std::string& text) {
        if (!at.visible()) return false;
        if (auto* tf = dynamic_cast<TextField*>(&at); tf && tf->text() == text) return true;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(&at))
            for (const auto& child : c->children())
                if (shows(*child, text)) return true;
        return false;
    }
    std::shared_ptr<PlayerEquipPanel> panel;
    std::shared_ptr<DataModules::TeamPlayer> owner;
    std::vector<PlayerManager::Offer> offers;
    std::vector<std::string> toasts, sent;
    Value lastParams;
};

TEST_F(PlayerEquipPanelTest, TheBagHasAPageMoreWhenItsCellsFillWholePages) {
    for (auto [cells, pages] : {std::pair{0, 1}, {5, 1}, {9, 2}, {18, 3}, {20, 3}, {27, 4}})
        EXPECT_EQ(PlayerEquipPanel::getMaxPage(cells), pages) << cells;

    equip(18);
    build();
    EXPECT_EQ(panel->pageText().text(), "1/3");
    EXPECT_EQ(panel->slot(4).itemData()->id, 1);
    EXPECT_EQ(panel->slot(5).itemData()->id, 2);
    EXPECT_FALSE(panel->slot(6).itemData());
    EXPECT_EQ(panel->slot(0).itemData()->id, 3);  // the shirt the card wears
    for (int i = 4; i < 13; ++i) EXPECT_EQ(panel->slot(i).status(), EquipGrid::OPEN) << i;

    panel->turnPage(-1);
    EXPECT_EQ(panel->page(), 1);
    for (int i = 0; i < 3; ++i) panel->turnPage(1);
    EXPECT_EQ(panel->page(), 3);
    EXPECT_EQ(panel->pageText().text(), "3/3");
    for (int i = 4; i < 13; ++i) EXPECT_EQ(panel->slot(i).status(), EquipGrid::LOCKED) << i;

    // A tap on a locked cell offers another cell; a drag that moves off it does not.
    drag(middle(8), {middle(8).x + 60, middle(8).y + 60});
    EXPECT_TRUE(offers.empty());
    tapAt(middle(8));
    ASSERT_EQ(offers.size(), 1u);
    offers[0].onOk();
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.extendStorage"});
}

TEST_F(PlayerEquipPanelTest, AClosedBodySlotNamesTheQualityThatOpensIt) {
    equip(9);
    owner = card(*footballer(2), 42);
    GameManager::getInstance().playerManager->teamPlayerList.push_back(owner);
    build();
    const int open = PlayerConfigCofobj::getEquipOpenGridByQuality(owner->quality());
    ASSERT_LT(open, PlayerEquipPanel::BODY_COUNT);
    EXPECT_EQ(panel->slot(open).status(), EquipGrid::LOCKED);
    if (open > 0) {
        EXPECT_EQ(panel->slot(open - 1).status(), EquipGrid::EMPTY);
    }
    Rectangle r = panel->slot(open).bounds(&app->stage());
    tapAt({r.x + 50, r.y + 50});
    const std::string named = LanguageBag::getWords(TextId{103251}, {Value(LanguageBag::getQualityStr(open + 3))});
    EXPECT_TRUE(shows(app->stage(), named)) << named;
}

TEST_F(PlayerEquipPanelTest, DragsWearTakeOffAndMerge) {
    equip(18);
    build();
    // From the bag onto a free body slot: worn.
    drag(middle(4), middle(1));
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.addEquipment"});
    EXPECT_EQ(lastParams["equipmentId"].asInt(), 1);
    EXPECT_EQ(lastParams["playerId"].asInt(), 41);
    EXPECT_FALSE(panel->dragging());
    EXPECT_FALSE(panel->floating().parent());

    // The worn shirt onto an empty bag cell: taken off.
    sent.clear();
    drag(middle(0), middle(7));
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.removeEquipment"});
    EXPECT_EQ(lastParams["equipmentId"].asInt(), 3);

    // One boot onto the other: the merge is asked first.
    sent.clear();
    drag(middle(5), middle(4));
    ASSERT_EQ(offers.size(), 1u);
    offers[0].onOk();
    EXPECT_EQ(sent, std::vector<std::string>{"EquipmentService.combineEquipments"});

    // Onto itself, onto nothing, or a bag piece onto the bag: nothing.
    sent.clear();
    drag(middle(4), {middle(4).x + 5, middle(4).y + 5});
    drag(middle(4), {900, 600});
    drag(middle(4), middle(8));
    EXPECT_TRUE(sent.empty());

    // Let go of, the panel no longer follows the finger.
    panel->activat(false);
    drag(middle(4), middle(1));
    EXPECT_TRUE(sent.empty());
}

TEST_F(PlayerEquipPanelTest, ScreensOfBothPanelsWithTheBodySlotsOverTheSlotsOfThePageShowingTheirCard) {
    // The card is the strongest of the veteran's bench (card 500052), as the sandbox sends it at login, under
    // the id the pieces below are worn by.
    auto& pm = *GameManager::getInstance().playerManager;
    const Value login = test::veteran::answer("TeamService.teamLogin",
                                              R"({"teamId": ")" + std::to_string(test::veteran::kTeamId) + R"("})");
    for (const auto& c : login["info"]["playerList"].elements())
        if (c["id"].asInt() == 500052) owner = DataModules::TeamPlayer::getData(c);
    ASSERT_EQ(owner->storedName, "令狐知远");
    ASSERT_LT(owner->shootSkill, owner->maxShootSkill);
    owner->id = 41;
    pm.teamPlayerList = {owner};
    equip(18);
    // A page of the same card, and one of another whose answer must move nothing.
    auto page = std::make_shared<NewPlayerInfosPanel>();
    page->update(owner);
    game->viewContainer->addChild(page);
    auto stranger = card(*footballer(5), 43);
    pm.teamPlayerList.push_back(stranger);
    auto otherRegion = CenterRegion::create();
    otherRegion->setPosition(0, 700);  // below the stage: it still hears the question
    otherRegion->setTeamPlayer(stranger);
    game->viewContainer->addChild(otherRegion);

    build(24, 21);
    EXPECT_EQ(panel->slot(0).y(), 0);
    app->step(0.2);
    const Point grids = page->center().equipment().localToGlobal({0, 0});
    for (int j = 0; j < PlayerEquipPanel::BODY_COUNT; ++j)
        EXPECT_DOUBLE_EQ(panel->slot(j).localToGlobal({0, 0}).y, grids.y) << j;
    EXPECT_NEAR(panel->slot(0).localToGlobal({0, 0}).x, grids.x, 2);

    auto shot = [&](const std::string& name) {
        if (const char* dir = std::getenv("DUGOUT_SCREENS_DIR")) {
            EXPECT_TRUE(
                dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()));
        }
    };
    loadPictures();
    shot("equip-panels");

    // The sheet of the kinds is the size of the left region too: pictured in the bag's place.
    auto sheet = EquipGainTipsPanel::create();
    sheet->setPosition(panel->x(), panel->y());
    sheet->setTeamPlayer(owner);
    panel->setVisible(false);
    game->viewContainer->addChild(sheet);
    EXPECT_EQ(sheet->rowName(0).text(), LanguageBag::getWords(TextId{50000031}));
    EXPECT_EQ(sheet->rowLine(3).text(), LanguageBag::getWords(TextId{50000036}) +
                                            LanguageBag::getWords(TextId{101303}) +
                                            LanguageBag::getWords(TextId{104913}));
    loadPictures();
    shot("equip-panels-sheet");
    sheet->dispose();
    otherRegion->dispose();
    page->dispose();
}

}  // namespace
}  // namespace dugout
