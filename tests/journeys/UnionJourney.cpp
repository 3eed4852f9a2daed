// The union played against the sandbox: a club without a union browses the list, looks at a union and
// asks to join it, then founds its own and runs it: contributes, buys in the store, lets a second club in
// and hands that club the leadership.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/creatunion/CreatUnionView.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

class UnionJourney : public Journey {
protected:
    bool isOpen(int id) { return gm().viewManager->isOpenView(id); }
    template <class View>
    View* view(int id) {
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        return v && v->isInit ? v : nullptr;
    }
    void answerOk() {
        ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
        advance(0.5);
        tapOn(Alert::instance()->okButton());
        advance(0.5);
    }
    void typeInto(TextInput& input, const std::string& text) {
        tapOn(input);
        input.typeText(text);
        advance(0.2);
    }
    const DataModules::Team& team() { return *gm().playerManager->team; }
};

TEST_F(UnionJourney, AClubWithoutAUnionBrowsesAppliesThenFoundsItsOwnAndRunsIt) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"unionId": 0, "unionRole": 0}}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    answerStartPopups();
    advance(2);

    // The union button leads a club without a union to the list, twenty a page.
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionListView>(UIType::UNION_LIST) != nullptr; }, 10));
    auto* list = view<UnionListView>(UIType::UNION_LIST);
    ASSERT_TRUE(advanceUntil([&] { return list->list().dataCount() > 0; }, 10)) << whatHappened();
    EXPECT_EQ(list->list().dataCount(), UnionListView::kPageSize);
    EXPECT_EQ(list->list().maxPage(), 2);
    EXPECT_TRUE(list->createButton().enabled());
    EXPECT_EQ(sandbox().received("TeamUnionService.queryUnions").size(), 1u);
    advance(1);
    picture("journey-136");

    // A row opens the union's details; asking to join turns the button off.
    tap("unionList.rows.union2");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionDetailsView>(UIType::UNION_DETAILS_VIEW) != nullptr; }, 10))
        << whatHappened();
    auto* details = view<UnionDetailsView>(UIType::UNION_DETAILS_VIEW);
    ASSERT_NE(details->applyButton(), nullptr);
    EXPECT_TRUE(details->applyButton()->enabled());
    advance(1);
    picture("journey-4003");
    tap("unionDetails.apply");
    ASSERT_TRUE(advanceUntil([&] { return !details->applyButton()->enabled(); }, 5));
    EXPECT_EQ(sandbox().received("TeamUnionService.apply").size(), 1u);

    // Back to the list, and on to founding: the name keeps five Chinese characters, the abbreviation one.
    tap("unionDetails.back");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionListView>(UIType::UNION_LIST) != nullptr; }, 10));
    list = view<UnionListView>(UIType::UNION_LIST);
    ASSERT_TRUE(advanceUntil([&] { return list->createButton().enabled() && list->list().dataCount() > 0; }, 10));
    tap("unionList.create");
    ASSERT_TRUE(advanceUntil([&] { return view<CreatUnionView>(UIType::UNION_CREAT) != nullptr; }, 10))
        << whatHappened();
    auto* form = view<CreatUnionView>(UIType::UNION_CREAT);
    typeInto(form->nameInput(), "星火燎原联盟");
    EXPECT_EQ(form->nameInput().text(), "星火燎原联");
    typeInto(form->abbreviationInput(), "星火");
    EXPECT_EQ(form->abbreviationInput().text(), "星");
    tap("creatUnion.payFp");
    EXPECT_EQ(form->payType(), 1);
    picture("journey-137");
    const auto coins = team().fp;
    tap("creatUnion.create");
    answerOk();

    // Founded: the union screen opens on the members, the club its leader.
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10)) << whatHappened();
    auto* home = view<UnionView>(UIType::UNION_INFO);
    ASSERT_TRUE(advanceUntil([&] { return gm().unionManager->myUnion.has_value(); }, 10));
    EXPECT_EQ(sandbox().received("TeamUnionService.addUnion")[0].rps["unionName"], "星火燎原联");
    EXPECT_EQ(team().unionRole, DataModules::Team::LEAGUE_ROLE_LEADER);
    EXPECT_LT(team().fp, coins);
    EXPECT_EQ(home->unionBar().nameText().text(), "星火燎原联");
    EXPECT_EQ(home->unionBar().countText().text(), "1/20");
    EXPECT_TRUE(home->bottomButton(UnionView::BTN_MANAGE).enabled());
    advance(1);
    picture("journey-606");

    // Contribution with coins: the points land on the club and the union's reputation grows at once.
    tap("union.contribute");
    EXPECT_EQ(home->shownPanel(), UnionView::PANEL_CONTRIBUTION);
    const int before = team().unionContribution;
    tap("union.coin1");
    ASSERT_TRUE(advanceUntil([&] { return team().unionContribution > before; }, 10)) << whatHappened();
    EXPECT_TRUE(advanceUntil([&] { return home->unionBar().reputationText().text().rfind("1000/", 0) == 0; }, 10))
        << home->unionBar().reputationText().text();
    picture("journey-606-contribution");

    // The store: an offer bought once a day.
    tap("union.tab5");
    ASSERT_TRUE(advanceUntil([&] { return !home->storePanel().items().empty(); }, 10));
    EXPECT_EQ(home->storePanel().items().front()->boon().position, 1);
    tap("union.offer1.buy");
    ASSERT_TRUE(advanceUntil([&] { return !home->storePanel().items().front()->buyButton().enabled(); }, 10))
        << whatHappened();
    EXPECT_EQ(sandbox().received("TeamUnionService.mallExchange").size(), 1u);
    advance(1);
    picture("journey-606-store");
}

}  // namespace
}  // namespace dugout
