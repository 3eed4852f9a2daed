// The squad list: what each tab lists and in which order, the sell and decompose modes, the places and
// the filters, on a squad made from catalogue rows.
#include <gtest/gtest.h>

#include "game/gameConfigData/PlayerCofObj.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/teamplayer/ChipPanle.h"
#include "game/modules/view/teamplayer/PageShowSp.h"
#include "game/modules/view/teamplayer/PlayerListSprint.h"
#include "game/modules/view/teamplayer/QualitySelect.h"
#include "game/modules/view/teamplayer/TeamplayerListView.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

using View = TeamplayerListView;

class SquadList : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        auto& pm = *GameManager::getInstance().playerManager;
        pm.ports.alert = [this](PlayerManager::Offer o) { offers.push_back(o.text); };
        pm.team->substituteCount = 40;
        pm.team->babyMaxCount = 20;
    }
    void TearDown() override {
        if (view) view->close();
        view.reset();
        SquadKit::TearDown();
    }
    std::shared_ptr<DataModules::TeamPlayer> own(int quality, int id, const std::string& extra = "",
                                                 int type = Player::TYPE_General) {
        const Player* p = footballer(quality, -1, type);
        EXPECT_NE(p, nullptr) << quality;
        auto c = card(*p, id, extra);
        GameManager::getInstance().playerManager->teamPlayerList.push_back(c);
        return c;
    }
    void openList(int handler = 0) {
        view = std::make_shared<View>();
        view->handlerId = handler;
        view->open();
        for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
        ASSERT_TRUE(view->isInit);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (auto& c : view->currentList()) out.push_back(c ? c->id : 0);
        return out;
    }
    std::shared_ptr<View> view;
    std::vector<std::string> offers;
};

TEST_F(SquadList, CardsStandBySlotAndStrengthAndFillWholePages) {
    EXPECT_EQ(View::slotStrengthKey(*card(*footballer(3), 1, R"("currPosition":3,"cap":85)")), 385);
    EXPECT_EQ(View::slotStrengthKey(*card(*footballer(3), 1, R"("currPosition":11,"cap":5)")), 115);
    own(3, 1, R"("currPosition":3,"cap":85)");
    own(3, 2, R"("currPosition":11,"cap":5)");
    own(5, 3, R"("cap":300)");
    own(2, 9, R"("exp":50)", Player::TYPE_EXP);
    own(3, 8, R"("exp":10)", Player::TYPE_EXP);
    openList();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 2, 0, 0}));  // 385, 300, 115
    EXPECT_EQ(view->countLine().text(), "3/40");
    EXPECT_EQ(view->pageDots()->dotsShown(), 1);
    ASSERT_EQ(view->cardList()->showItems().size(), 5u);
    EXPECT_FALSE(view->cardList()->showItems()[4]->teamPlayer());  // an empty place shows the empty card
    view->showTab(View::TAB_BABIES);
    EXPECT_EQ(ids(), (std::vector<int>{8, 9, 0, 0, 0}));  // babies by experience, lowest first
    EXPECT_EQ(view->countLine().text(), "2/20");

    for (int i = 0; i < 5; ++i) own(4, 20 + i);
    GameManager::getInstance().playerManager->team->substituteCount = 44;
    EventDrive::doEvent(PlayerManager::UPDATE_Players);
    EXPECT_EQ(view->currentList().size(), 5u);  // still the babies' tab
    view->showTab(View::TAB_PLAYERS);
    EXPECT_EQ(view->currentList().size(), 10u);
    EXPECT_EQ(view->cardList()->maxPage(), 2);
    EXPECT_EQ(view->countLine().text(), "8/44");
}

TEST_F(SquadList, SellAndDecomposeLeaveOutWhatTheyMayNotTouch) {
    auto lineup = std::make_shared<Lineup>();
    lineup->position["1"] = 1;
    DataModules::TeamPlayer::lineupList = [lineup] { return std::vector<std::shared_ptr<Lineup>>{lineup}; };
    own(5, 1, R"("price":900)");  // stands in a lineup
    own(2, 2, R"("price":100)");  // too low a quality to decompose
    own(4, 3, R"("price":500)");
    own(6, 4, R"("price":700,"cap":100)");
    openList(View::SELL);
    EXPECT_TRUE(view->sellMode());
    EXPECT_EQ(ids(), (std::vector<int>{4, 3, 2, 0, 0}));  // by price
    EXPECT_EQ(view->cardList()->showItems()[0]->infoType(), NewPlayerCardPanel::TYPE_MONEY);

    // A pick is marked, a second tap drops it; a card wearing equipment is refused with a toast.
    GameManager::getInstance().equipManager->receiveLogin(
        json::parse(R"([{"id":7,"playerId":3,"type":1,"quality":2,"state":1}])").value);
    auto card0 = view->cardList()->showItems()[0];
    auto card1 = view->cardList()->showItems()[1];
    auto tapCard = [&](NewPlayerCardPanel& c) {
        Point at = c.localToGlobal({150, 200});
        tap(at.x, at.y);
    };
    tapCard(*card0);
    EXPECT_TRUE(card0->isSelected());
    EXPECT_EQ(view->picks().size(), 1u);
    tapCard(*card1);
    EXPECT_FALSE(card1->isSelected());
    EXPECT_EQ(view->picks().size(), 1u);
    tapCard(*card0);
    EXPECT_TRUE(view->picks().empty());

    view->onButton(View::DECOMPOSE);
    EXPECT_FALSE(view->sellMode());
    EXPECT_TRUE(view->decomposeMode());
    EXPECT_EQ(ids(), (std::vector<int>{4, 3, 0, 0, 0}));  // by slot and strength, lowest first
    ASSERT_NE(view->cardList()->showItems()[0]->chipBand(), nullptr);
    EXPECT_TRUE(view->cardList()->showItems()[0]->chipBand()->visible());
    view->showTab(View::TAB_BABIES);  // decomposing ends on the babies' tab
    EXPECT_FALSE(view->decomposeMode());
    view->onButton(View::SELL);
    view->showTab(View::TAB_CHIPS);  // and selling on the fragments' tab
    EXPECT_FALSE(view->sellMode());
}

TEST_F(SquadList, FiltersFoldQualitiesAndBreakColoursAndReturnToPageOne) {
    EXPECT_EQ(QualitySelect::getDisplayQuality(1), 0);
    EXPECT_EQ(QualitySelect::getDisplayQuality(6), 5);
    EXPECT_EQ(QualitySelect::getDisplayQuality(8), 7);
    for (int i = 0; i < 7; ++i) own(5, 1 + i);
    auto broken = own(4, 10, R"("breakCount":1)");
    openList();
    view->cardList()->setCurrentPage(2);
    run(1);
    int color = QualitySelect::getDisplayQuality(broken->color());
    view->setQualityFilter(color);
    EXPECT_EQ(view->cardList()->currentPage(), 1);
    bool listed = false;
    for (auto& c : view->currentList()) listed = listed || (c && c->id == 10);
    EXPECT_TRUE(listed);
    view->setQualityFilter(-1);
    view->setPositionFilter(5);  // no such position: nothing listed, one page of empty places
    EXPECT_EQ(ids(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(SquadList, PlacesAreOfferedUpToTheTopAndTheBabiesTabOpensOnce) {
    auto& team = *GameManager::getInstance().playerManager->team;
    team.substituteCount = 200;
    View::isBabyTip = true;
    openList();
    EXPECT_EQ(view->curentTag, View::TAB_BABIES);
    view->showTab(View::TAB_PLAYERS);
    view->onButton(View::ADD_PLACES);
    EXPECT_TRUE(offers.empty());
    team.substituteCount = 197;
    view->onButton(View::ADD_PLACES);
    EXPECT_EQ(offers, std::vector<std::string>{"花费30点券购买3个候补席"});
    view->close();
    view.reset();
    openList();
    EXPECT_EQ(view->curentTag, View::TAB_PLAYERS);
}

// The fragments tab: a stack is ready with at least half its fragments (rounded up) its own and wildcards
// for the rest, of which it may use at most half (rounded down); a stack that is not ready asks where his
// fragments are won instead of composing.
TEST_F(SquadList, TheChipsTabComposesAReadyStackAndTellsWhereToWinTheRest) {
    std::vector<const Player*> four;
    for (const auto& [id, p] : PlayerCofObj::dataHash)
        if (p->quality == 4 && p->type == Player::TYPE_General && four.size() < 2) four.push_back(p.get());
    ASSERT_EQ(four.size(), 2u);
    auto& pm = *GameManager::getInstance().playerManager;
    const int need = PlayerChip{0, four[0]->playerId, 0}.getNeedChipCount();
    ASSERT_GT(need, 2);
    const int half = need / 2, own = need - half;  // own: half rounded up
    // Wildcards enough for a whole card: a stack may still use only half of the needed count.
    pm.playerChipList = {std::make_shared<PlayerChip>(PlayerChip{1, PlayerChip::ALL_MATCH_CHIP_ID, need}),
                         std::make_shared<PlayerChip>(PlayerChip{1, four[0]->playerId, own}),
                         std::make_shared<PlayerChip>(PlayerChip{1, four[1]->playerId, own - 1})};
    auto tab = ChipPanle::create();
    tab->update(-1, -1);
    const auto& rows = tab->list().rows();
    ASSERT_EQ(rows.size(), 5u) << "two stacks fill one page of five places";
    ASSERT_TRUE(rows[0]->chip() && rows[1]->chip());
    EXPECT_FALSE(rows[2]->chip());
    struct Case {
        std::size_t row;
        bool ready;
        const char* label;
        int owned;
    };
    for (const Case c : {Case{0, true, "合成球员卡", own}, Case{1, false, "查看获得途径", own - 1}}) {
        auto& row = *rows[c.row];
        EXPECT_EQ(row.ready(), c.ready) << c.row;
        EXPECT_EQ(row.button().text(), c.label) << c.row;
        EXPECT_EQ(row.countText().text(),
                  LanguageBag::getWords(50001005) + std::to_string(c.owned) + "/" + std::to_string(need));
        EXPECT_EQ(row.wildcardText().text(), LanguageBag::getWords(50001006) + std::to_string(half)) << c.row;
    }
    rows[1]->onButton(0);
    auto* dialog = GuideFragmentAlert::instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->openStaus) << "the where-to-get dialog opens";
    ASSERT_TRUE(dialog->showData.dataObj);
    EXPECT_EQ(dialog->showData.dataObj->playerId, four[1]->playerId);
    GuideFragmentAlert::close();
    run(0.3);
    tab->dispose();
}

}  // namespace
}  // namespace dugout
