// A player's detail pages: the order of the pages, where the paged view opens and goes back to, the
// level-up button by card, and the left region's switch on one page only.
#include <gtest/gtest.h>

#include "game/core/ViewManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/modules/view/newPlayerInfos/LeftRegion.h"
#include "game/modules/view/newPlayerInfos/LeftRegionEvent.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosPanel.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfosView.h"
#include "game/modules/view/newPlayerInfos/PlayerPersonalInfos.h"
#include "game/modules/view/newPlayerInfos/PlayerPropertysPanel.h"
#include "game/modules/view/newPlayerInfos/TitleRegion.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "game/uiComponent/newPlayerPanel/NewPlayerCardPanel.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "squad/SquadFixture.h"

namespace dugout {
namespace {

// Each test gets its own NewPlayerInfoManager in the GameManager singleton, which the pages and
// these tests reach through getInstance(). The view is a member rather than a local so that
// TearDown closes it even when an ASSERT has left the test early.
class PlayerDetails : public test::SquadKit {
protected:
    void SetUp() override {
        SquadKit::SetUp();
        loadAtlas("newPlayerInfos");
        loadAtlas("teamplyerlist");
        GameManager::getInstance().newPlayerInfoManager = std::make_shared<NewPlayerInfoManager>();
    }
    void TearDown() override {
        // The view is closed and dropped while the manager and the kit still stand; both go after
        // it.
        if (view) view->close();
        view.reset();
        GameManager::getInstance().newPlayerInfoManager.reset();
        SquadKit::TearDown();
    }
    // Builds a card and appends the same object to the squad list, so the order of the calls is
    // the squad's order. The footballer is dereferenced unchecked: the quality asked for must
    // exist in the catalogue. Use card() alone for a card that must stay outside the squad.
    std::shared_ptr<DataModules::TeamPlayer> own(int quality, int id, const std::string& extra = "") {
        auto c = card(*footballer(quality), id, extra);
        GameManager::getInstance().playerManager->teamPlayerList.push_back(c);
        return c;
    }
    std::shared_ptr<NewPlayerInfosView> view;
};

TEST_F(PlayerDetails, TheLineupComesFirstAndTheViewOpensOnTheCardAsked) {
    own(2, 1, R"("currPosition":4)");
    own(8, 2);
    own(6, 3, R"("currPosition":1)");
    auto asked = own(4, 4);
    auto pages = NewPlayerInfosView::pageList(GameManager::getInstance().playerManager->teamPlayerList);
    std::vector<int> ids;
    for (auto& c : pages) ids.push_back(c->id);
    // Cards with a currPosition lead, in rising order: 3 stands at 1 and 1 stands at 4. Cards 2
    // and 4 have none and follow.
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2, 4}));

    auto& info = *GameManager::getInstance().newPlayerInfoManager;
    info.showNewPlayerDetailsView(asked, 158);  // no view manager here: only the card and the way back are kept
    EXPECT_EQ(info.lastViewId, 158);
    view = std::make_shared<NewPlayerInfosView>();
    view->open();
    // The view becomes ready over several frames, so the wait steps the app until isInit, for 200
    // frames (under 7 seconds) at most. A view that never gets ready then fails the check below
    // instead of hanging the run.
    for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
    ASSERT_TRUE(view->isInit);
    // Pages count from 1, and card 4 is the last of 3, 1, 2, 4. Being last, it has a neighbour on
    // one side only, hence two live items.
    EXPECT_EQ(view->pager()->currentPage(), 4);
    EXPECT_EQ(view->pager()->liveItems(), 2);  // the page and its one neighbour
    view->onButton(NewPlayerInfosView::BACK);
    // Going back uses up the stored 158, so a later visit does not inherit it.
    EXPECT_EQ(info.lastViewId, NewPlayerInfoManager::NO_RETURN);

    // Card 99 comes from card(), not own(), so the squad list does not hold it and the view finds
    // no page for it.
    info.showNewPlayerDetailsView(card(*footballer(3), 99));  // no longer in the squad: the first page
    view->close();
    view = std::make_shared<NewPlayerInfosView>();
    view->open();
    for (int i = 0; i < 200 && !view->isInit; ++i) app->step(1.0 / 30);
    EXPECT_EQ(view->pager()->currentPage(), 1);
}

TEST_F(PlayerDetails, TheLevelUpButtonFollowsTheCard) {
    struct Case {
        const char* extra;
        int type;
        bool shown, enabled;
        const char* face;
    };
    // In order: room to grow, a full level with a break still possible, a full level after the
    // third break, and a baby card. The third keeps its button in view but disabled; the baby's is
    // hidden.
    const Case cases[] = {
        {R"("grade":10,"maxLevel":30)", Player::TYPE_General, true, true, "playerLevelUpBtn"},
        {R"("grade":30,"maxLevel":30,"breakCount":1)", Player::TYPE_General, true, true, "playerBreakBtn"},
        {R"("grade":45,"maxLevel":45,"breakCount":3)", Player::TYPE_General, true, false, "playerLevelUpBtn"},
        {R"("grade":5,"maxLevel":30)", Player::TYPE_EXP, false, false, "playerLevelUpBtn"},
    };
    // One page serves all the rows, so each card has to overwrite the face, visibility and enabled
    // state the one before it left.
    auto page = std::make_shared<NewPlayerInfosPanel>();
    for (const auto& k : cases) {
        page->setTeamPlayer(card(*footballer(2, -1, k.type), 1, k.extra));
        SCOPED_TRACE(k.extra);
        EXPECT_EQ(page->levelUpButton().visible(), k.shown);
        EXPECT_EQ(page->levelUpButton().enabled(), k.enabled);
        EXPECT_EQ(page->levelUpFace(), k.face);
    }
    page->setTeamPlayer(card(*footballer(2, -1, Player::TYPE_EXP), 1));
    EXPECT_EQ(page->title().title().text(), "足球宝贝");
    // A maxExp of 0 must give 0 percent rather than a division by zero. With 500 the same 700
    // points would be 140 percent, and the bar stops at 100.
    auto tp = card(*footballer(5), 1, R"("exp":700,"maxExp":0)");
    page->setTeamPlayer(tp);
    EXPECT_EQ(page->title().expPercent(), 0);
    tp->maxExp = 500;
    page->setTeamPlayer(tp);
    EXPECT_EQ(page->title().expPercent(), 100);

    // A card that can still level up goes to the training screen as the card to train.
    auto& gm = GameManager::getInstance();
    gm.playersTrainingManager = std::make_shared<PlayersTrainingManager>(*gm.playerManager);
    auto trainee = card(*footballer(3), 7, R"("grade":10,"maxLevel":30)");
    page->setTeamPlayer(trainee);
    page->onButton(NewPlayerInfosPanel::LEVEL_UP);
    EXPECT_EQ(gm.playersTrainingManager->selectPlayer(), trainee);
    // TearDown does not clear this manager, so the test takes it out of the singleton itself.
    gm.playersTrainingManager.reset();
    page->dispose();
}

TEST_F(PlayerDetails, TheDetailsButtonFlipsOnlyItsOwnPage) {
    auto first = std::make_shared<NewPlayerInfosPanel>();
    auto second = std::make_shared<NewPlayerInfosPanel>();
    game->addChild(first);
    game->addChild(second);
    // The piece is worn by card 1 and adds 12 to shot. The cards below share a footballer and
    // differ by id, so only the first page has a bonus to show.
    GameManager::getInstance().equipManager->receiveLogin(
        json::parse(R"([{"id":7,"playerId":1,"type":4,"quality":2,"state":1,"shoot":12}])").value);
    first->setTeamPlayer(card(*footballer(5), 1));
    second->setTeamPlayer(card(*footballer(5), 2));
    first->onButton(NewPlayerInfosPanel::PROPERTY);
    // Gives the flip time to finish; the shown side must then be back at its full width, scaleX 1.
    run(0.4);
    EXPECT_EQ(first->left().type(), LeftRegion::TYPE_PROPERTY_LEFT_REGION);
    ASSERT_NE(first->left().sheet(), nullptr);
    EXPECT_EQ(first->left().shown(), static_cast<DisplayObject*>(first->left().sheet()));
    EXPECT_DOUBLE_EQ(first->left().shown()->scaleX(), 1);
    EXPECT_FALSE(first->propertyButton().enabled());
    EXPECT_TRUE(first->cardButton().enabled());
    EXPECT_EQ(second->left().type(), LeftRegion::TYPE_CARD_LEFT_REGION);
    EXPECT_TRUE(second->propertyButton().enabled());
    // Only shot gets the equipment's bonus.
    auto& sheet = *first->left().sheet();
    // Counting the visible bonuses over all the rows catches one that shows on a wrong row, which
    // checking row 2 alone would miss.
    int shown = 0;
    for (int i = 0; i < newPlayerInfos::PlayerPropertysInfo::kRows; ++i)
        shown += sheet.attributes().row(i).bonus().visible() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(sheet.attributes().row(2).bonus().text(), "+12");

    first->setTeamPlayer(card(*footballer(6), 1));  // a new card comes back as the card, at once
    EXPECT_EQ(first->left().type(), LeftRegion::TYPE_CARD_LEFT_REGION);
    EXPECT_EQ(first->left().shown(), static_cast<DisplayObject*>(&first->left().card()));
    first->dispose();
    second->dispose();
}

// The personal rows end inside the sheet, the country's name after its flag; a country without a flag
// of its own shows the plain one without any picture being reported missing.
TEST_F(PlayerDetails, ThePersonalRowsStayInsideTheSheetAndAFlaglessCountryShowsThePlainFlag) {
    const Player *flagged = nullptr, *flagless = nullptr;
    // Takes whichever footballers come first in the catalogue, one with nation 234 and one with no
    // nation, so the test depends on no particular player.
    for (const auto& [id, p] : PlayerCofObj::dataHash) {
        if (!flagged && p->nationId == "234") flagged = p.get();
        if (!flagless && p->nationId.empty()) flagless = p.get();
    }
    ASSERT_TRUE(flagged && flagless);
    auto block = newPlayerInfos::PlayerPersonalInfos::create();
    game->addChild(block);
    auto tp = card(*flagged, 1, R"("height":183,"weight":76,"age":24)");
    // Set before the block receives the card, as row 2 words this position.
    tp->position = 3;
    block->setTeamPlayer(tp);
    EXPECT_EQ(block->flag().texture(), UiFactory::texture("nationality_234"));
    EXPECT_EQ(block->row(0).value().text(), flagged->nationality);
    EXPECT_EQ(block->row(2).value().text(), LanguageBag::getWords(TextId{105956}));
    EXPECT_EQ(block->row(3).value().text(), "183cm");
    EXPECT_EQ(block->row(4).value().text(), "76kg");
    EXPECT_GE(block->row(0).value().x(), block->flag().x() + block->flag().width());
    for (int i = 0; i < newPlayerInfos::PlayerPersonalInfos::kRows; ++i) {
        auto& v = block->row(i).value();
        // Two checks work together: the box ends by VALUE_END and the text is no wider than its
        // box, so the text cannot run past the end either. The 0.01 allows for rounding.
        EXPECT_LE(v.x() + v.boxWidth(), newPlayerInfos::PlayerPersonalInfos::InfoBar::VALUE_END + 0.01) << i;
        EXPECT_LE(v.textWidth(), v.boxWidth() + 0.01) << i;
    }
    block->setTeamPlayer(card(*flagless, 2));
    EXPECT_EQ(block->flag().texture(), UiFactory::texture("nationality_0"));
    block->dispose();
}

// A drag of 20 or more carries the sheet to the other rest and a shorter one returns it; a gesture that
// starts sideways belongs to the pager.
TEST_F(PlayerDetails, TheDetailsSheetSnapsToARestOrLeavesASidewaysDragToThePager) {
    auto sheet = PlayerPropertysPanel::create();
    game->addChild(sheet);
    sheet->setTeamPlayer(card(*footballer(5), 1));
    struct Case {
        // from is the content's y before the drag and rest the y expected after it; the two rests
        // are 0 and -230.
        double from, dx, dy, rest;
    };
    // From 0, a drag of -25 passes the threshold and goes to -230, while -10 falls back; the next
    // two mirror this from -230. In the last, dy is again -25, but the first move is 8 sideways
    // against 5 up, so the sheet stays at 0.
    const Case cases[] = {
        {0, 0, -25, -230}, {0, 0, -10, 0}, {-230, 0, 25, 0}, {-230, 0, 10, -230}, {0, -40, -25, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.from << " by " << k.dx << "," << k.dy);
        // Placing the content directly keeps each case independent of where the previous one came
        // to rest.
        sheet->content().setY(k.from);
        app->injectTouch(TouchPhase::Began, 150, 300);
        app->step(1.0 / 30);
        // Each move gets a frame of its own, as a finger's would. The product is taken in double
        // before the division, so the fifths are not cut to whole pixels.
        for (int i = 1; i <= 5; ++i) {
            app->injectTouch(TouchPhase::Moved, 150 + k.dx * i / 5, 300 + k.dy * i / 5);
            app->step(1.0 / 30);
        }
        app->injectTouch(TouchPhase::Ended, 150 + k.dx, 300 + k.dy);
        run(0.3);
        EXPECT_DOUBLE_EQ(sheet->content().y(), k.rest);
    }
    // At the bottom rest the last attribute row lies wholly inside the window.
    sheet->content().setY(-PlayerPropertysPanel::REST_RANGE);
    auto& last = sheet->attributes().row(newPlayerInfos::PlayerPropertysInfo::kRows - 1).label();
    // Takes the lower edge of the label through stage coordinates into the window's own, so the
    // content's shift is included.
    EXPECT_LE(sheet->window().globalToLocal(last.localToGlobal({0, last.boxHeight()})).y, 471);
    // Put away and shown again, it starts at the top.
    game->removeChild(sheet.get());
    // Read while the sheet is still off the stage: the return to the top happens on removal, not
    // when it is shown again.
    EXPECT_DOUBLE_EQ(sheet->content().y(), 0);
    sheet->dispose();
}

}  // namespace
}  // namespace dugout
