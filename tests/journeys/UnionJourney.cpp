// The union played against the sandbox: a club without a union browses the list, looks at a union and
// asks to join it, then founds its own and runs it: contributes, buys in the store, lets a second club in
// and hands that club the leadership.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/EquipCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/task/TaskView.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/creatunion/CreatUnionView.h"
#include "game/modules/view/union/recharge/AllianceRechargView.h"
#include "game/modules/view/union/setunion/UnionSetPanel.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionMan/UnionManagerView.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "game/modules/view/unionMatch/UnionMatchPanels.h"
#include "game/modules/view/unionMatch/UnionMatchView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"
#include "platform/text/TextLayout.h"

namespace dugout {
namespace {

// Fixture for the union tests. Each test drives the client by named taps and then checks both
// sides: what the screens and the client's managers hold, and which requests the sandbox received.
// Inside one test the steps build on each other, so a step moved or removed changes the state the
// later ones start from.
class UnionJourney : public Journey {
protected:
    // Tells only whether the view manager counts the screen as open. It serves for screens that
    // must be closed and for those whose contents the test does not touch; view() below also asks
    // that the screen is built.
    bool isOpen(int id) { return gm().viewManager->isOpenView(id); }
    template <class View>
    View* view(int id) {
        // The pointer is borrowed and does not keep the screen alive, so a test that leaves a
        // screen and returns to it fetches the pointer again instead of using the old one.
        auto* v = dynamic_cast<View*>(gm().viewManager->getView(id).get());
        // Null stands for three cases alike: no such view, a view of another class, or one not
        // initialised yet. That lets a test poll this in advanceUntil and use the pointer once the
        // wait succeeds.
        return v && v->isInit ? v : nullptr;
    }
    // Waits for the alert box, then presses its OK button. The time let pass before the tap and
    // after it is part of the helper, so callers go straight on to wait for the effect of the
    // answer. A failed ASSERT_TRUE returns from this helper alone, and gtest allows it here
    // because the function returns void.
    void answerOk() {
        ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
        advance(0.5);
        tapOn(Alert::instance()->okButton());
        advance(0.5);
    }
    // Enters text as a player would, tapping the field first, so that the field's own limits apply
    // to it. The text joins what the field already holds: where old text may stand, the caller
    // clears it with setText("") beforehand.
    void typeInto(TextInput& input, const std::string& text) {
        tapOn(input);
        input.typeText(text);
        advance(0.2);
    }
    // Goes through the player manager at each call, so a waiting lambda sees the club as it is at
    // that moment. A test that needs an earlier value must copy the number out, as the coin and
    // contribution checks do.
    const DataModules::Team& team() { return *gm().playerManager->team; }
};

// One session from a club without a union to a founder who shops. Asking to join comes before
// founding because it needs a club that is still free, and contributing and the store come after
// it because they need the union.
TEST_F(UnionJourney, AClubWithoutAUnionBrowsesAppliesThenFoundsItsOwnAndRunsIt) {
    // The patch is keyed by the club's id: for an id of 7 it reads {"clubs": {"7": {"team":
    // {"unionId": 0, "unionRole": 0}}}}. It is made before enterGame, so the client logs in to a
    // club that has no union.
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"unionId": 0, "unionRole": 0}}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    // The start's pop-ups have to be answered before the union button is tapped, since they stand
    // over the main face.
    answerStartPopups();
    advance(2);

    // The union button leads a club without a union to the list, twenty a page.
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionListView>(UIType::UNION_LIST) != nullptr; }, 10));
    auto* list = view<UnionListView>(UIType::UNION_LIST);
    // The screen is built before its rows arrive, so the open view and the filled list are two
    // separate waits.
    ASSERT_TRUE(advanceUntil([&] { return list->list().dataCount() > 0; }, 10)) << whatHappened();
    // dataCount gives the rows of the page on show, not of the whole list: 20 here, while maxPage
    // says there are two pages.
    EXPECT_EQ(list->list().dataCount(), UnionListView::kPageSize);
    EXPECT_EQ(list->list().maxPage(), 2);
    EXPECT_TRUE(list->createButton().enabled());
    // Opening the list costs one request: the second page is not asked for until the player turns
    // to it.
    EXPECT_EQ(sandbox().received("TeamUnionService.queryUnions").size(), 1u);
    advance(1);
    picture("journey-136");

    // A row opens the union's details; asking to join turns the button off.
    tap("unionList.rows.union2");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionDetailsView>(UIType::UNION_DETAILS_VIEW) != nullptr; }, 10))
        << whatHappened();
    auto* details = view<UnionDetailsView>(UIType::UNION_DETAILS_VIEW);
    // The button is held by pointer and may be absent, so this check must end the test before the
    // next line reads through it.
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
    // The details screen came in between, so the list is looked up anew; the pointer taken before
    // it may no longer be valid.
    list = view<UnionListView>(UIType::UNION_LIST);
    ASSERT_TRUE(advanceUntil([&] { return list->createButton().enabled() && list->list().dataCount() > 0; }, 10));
    tap("unionList.create");
    ASSERT_TRUE(advanceUntil([&] { return view<CreatUnionView>(UIType::UNION_CREAT) != nullptr; }, 10))
        << whatHappened();
    auto* form = view<CreatUnionView>(UIType::UNION_CREAT);
    // The limit counts characters and not bytes: six characters, 18 bytes in UTF-8, are typed, and
    // five characters, 15 bytes, stay.
    typeInto(form->nameInput(), "星火燎原联盟");
    EXPECT_EQ(form->nameInput().text(), "星火燎原联");
    typeInto(form->abbreviationInput(), "星火");
    EXPECT_EQ(form->abbreviationInput().text(), "星");
    tap("creatUnion.payFp");
    EXPECT_EQ(form->payType(), 1);
    picture("journey-137");
    // Copied before the purchase, because team() shows the live balance, which will have dropped
    // by the time it is compared.
    const auto coins = team().fp;
    tap("creatUnion.create");
    // Founding asks for confirmation first; without this answer the wait for the union screen
    // below would run out.
    answerOk();

    // Founded: the union screen opens on the members, the club its leader.
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10)) << whatHappened();
    auto* home = view<UnionView>(UIType::UNION_INFO);
    // The screen can be open before the union's data has come. The name, count and role checks
    // below need that data, so they wait for it here.
    ASSERT_TRUE(advanceUntil([&] { return gm().unionManager->myUnion.has_value(); }, 10));
    // The server must get the name as the field cut it, five characters, and not the six that were
    // typed.
    EXPECT_EQ(sandbox().received("TeamUnionService.addUnion")[0].rps["unionName"], "星火燎原联");
    EXPECT_EQ(team().unionRole, DataModules::Team::LEAGUE_ROLE_LEADER);
    // Only a drop is asked for, so the test does not depend on the price of founding.
    EXPECT_LT(team().fp, coins);
    EXPECT_EQ(home->unionBar().nameText().text(), "星火燎原联");
    // The founder is the one member, and a new union has room for 20. The union of the next test
    // has room for 30.
    EXPECT_EQ(home->unionBar().countText().text(), "1/20");
    EXPECT_TRUE(home->bottomButton(UnionView::BTN_MANAGE).enabled());
    advance(1);
    picture("journey-606");

    // Contribution with coins: the points land on the club and the union's reputation grows at once.
    tap("union.contribute");
    // The panel changes with the tap itself, without a reply from the server, so no wait is
    // needed.
    EXPECT_EQ(home->shownPanel(), UnionView::PANEL_CONTRIBUTION);
    const int before = team().unionContribution;
    tap("union.coin1");
    ASSERT_TRUE(advanceUntil([&] { return team().unionContribution > before; }, 10)) << whatHappened();
    // rfind with position 0 can match only at the very start, which makes it a prefix test:
    // "1000/5000" passes and "11000/5000" does not. What follows the slash is left open.
    EXPECT_TRUE(advanceUntil([&] { return home->unionBar().reputationText().text().rfind("1000/", 0) == 0; }, 10))
        << home->unionBar().reputationText().text();
    picture("journey-606-contribution");

    // The store: an offer bought once a day.
    tap("union.tab5");
    ASSERT_TRUE(advanceUntil([&] { return !home->storePanel().items().empty(); }, 10));
    EXPECT_EQ(home->storePanel().items().front()->boon().position, 1);
    // Each card names what it sells; the equipment its piece.
    auto nameOn = [&](const char* path) {
        // A missing path and an object that is not a text field both end as null here, since
        // dynamic_cast passes null through. The "(none)" then shows up in the failure message
        // where a null pointer would have crashed the test.
        auto* field = dynamic_cast<TextField*>(find(path));
        return field ? field->text() : std::string("(none)");
    };
    EXPECT_EQ(nameOn("union.offer1.name"), "金球");
    EXPECT_EQ(nameOn("union.offer2.name"), "联盟徽章");
    EXPECT_EQ(nameOn("union.offer3.name"), "战术积分");
    const auto& equipment = EquipCofObj::dataHash;
    // The piece of equipment is whatever the last offer holds, and its expected name is looked up
    // in the client's own table. The check therefore holds when another piece is on sale, as long
    // as the last item is the fourth offer.
    const int piece = home->storePanel().items().back()->boon().boonId;
    // Both an unknown id and an entry without an object must stop the test, because the next line
    // reads the name through that entry.
    ASSERT_TRUE(equipment.count(piece) && equipment.at(piece));
    EXPECT_EQ(nameOn("union.offer4.name"), equipment.at(piece)->name);
    tap("union.offer1.buy");
    // The items are fetched again at each poll, so the check does not hang on to a card that the
    // panel may have rebuilt after the purchase.
    ASSERT_TRUE(advanceUntil([&] { return !home->storePanel().items().front()->buyButton().enabled(); }, 10))
        << whatHappened();
    EXPECT_EQ(sandbox().received("TeamUnionService.mallExchange").size(), 1u);
    advance(1);
    picture("journey-606-store");

    // Short of badges: the box offers the badge pack, whose purchase goes to the shop's dialog.
    const auto offers = sandbox().received("TeamUnionService.offerReputation").size();
    tap("union.contribute");
    tap("union.badge1");
    ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    EXPECT_TRUE(shows("球会徽章数量不足。"));
    answerOk();
    // The purchase dialog is the shop's; the pack it was asked for is the badge pack.
    ASSERT_TRUE(gm().storeManager->curBuyProp);
    EXPECT_EQ(gm().storeManager->curBuyProp, gm().itemManager->propList->at(200));
    EXPECT_EQ(sandbox().received("TeamUnionService.offerReputation").size(), offers)
        << "nothing is sent for badges the club lacks";
}

// The order follows the club's rights. Approving, appointing, expelling and saving the settings
// need the leader's role, so handing over comes after them; quitting comes last, because the
// leader's button dismisses the union while a plain member's leaves it.
TEST_F(UnionJourney, TheLeaderLetsAClubInRunsTheMembersChangesTheSettingsHandsOverAndQuits) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"unionId": 1, "unionRole": 3}}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10));
    auto* home = view<UnionView>(UIType::UNION_INFO);
    ASSERT_TRUE(advanceUntil([&] { return gm().unionManager->myUnion.has_value(); }, 10)) << whatHappened();
    // A reference to the live list, so size() and roleOf follow each approval and expulsion. The
    // count on the next line is a copy and stays at the number found on arrival. The reference
    // follows changes made in place; it would not follow a new list put in this one's stead.
    auto& members = *gm().unionManager->unionTeams;
    const auto count = members.size();
    EXPECT_EQ(home->unionBar().countText().text(), std::to_string(count) + "/30");
    EXPECT_EQ(home->bottomButton(UnionView::BTN_DISMISS).text(), "解散联盟");

    // The join requests: approving one adds a member at once and takes the row away.
    tap("union.tab3");
    ASSERT_TRUE(advanceUntil([&] { return find("union.applicants.applicant890001") != nullptr; }, 10));
    advance(0.5);
    picture("journey-606-apply");
    tap("union.applicants.applicant890001.approve");
    ASSERT_TRUE(advanceUntil([&] { return members.size() == count + 1; }, 10)) << whatHappened();
    EXPECT_EQ(home->unionBar().countText().text(), std::to_string(count + 1) + "/30");
    // The approved club is added at the end of the list, which is why back() finds it.
    EXPECT_EQ(members.back()->unionRole, DataModules::Team::LEAGUE_ROLE_NORMAL);
    advance(0.5);
    EXPECT_EQ(find("union.applicants.applicant890001"), nullptr);

    // A row away from its buttons asks whether to look at that club; OK shows its card, whose back leads to
    // the union again.
    auto* applicant = find("union.applicants.applicant890002");
    ASSERT_NE(applicant, nullptr);
    // The point lies at (120, 30) inside the row, clear of its buttons, and is turned into global
    // coordinates because tapAt does not know the row. The row's own place on the screen thus does
    // not matter.
    const Point at = applicant->localToGlobal({120, 30});
    tapAt(at.x, at.y);
    ASSERT_TRUE(advanceUntil([&] { return shows("是否查看球会【东岭青年】的信息"); }, 5)) << whatHappened();
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::TEAM_INFO); }, 10)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return shows("东岭青年"); }, 10)) << whatHappened();
    picture("journey-133-applicant");
    tapName("teamInfo.back");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10)) << whatHappened();
    // The union screen was left for the club's card and opened again, so the earlier pointer is
    // replaced before home is used further down.
    home = view<UnionView>(UIType::UNION_INFO);
    advance(1);
    // The last applicant turned away, the list says that none waits.
    tap("union.tab3");
    ASSERT_TRUE(advanceUntil([&] { return find("union.applicants.applicant890002") != nullptr; }, 10));
    // With one applicant still waiting the notice must be absent. Without this check a notice that
    // always stood there would pass the one after the rejection.
    EXPECT_FALSE(shows("暂无球队申请加入"));
    tap("union.applicants.applicant890002.reject");
    ASSERT_TRUE(advanceUntil([&] { return find("union.applicants.applicant890002") == nullptr; }, 10))
        << whatHappened();
    EXPECT_TRUE(shows("暂无球队申请加入"));

    // Member management over the union screen: appoint, then dismiss a deputy, expel, hand over.
    tap("union.manage");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionManagerView>(UIType::UNION_MANAGER) != nullptr; }, 10));
    auto* dialog = view<UnionManagerView>(UIType::UNION_MANAGER);
    EXPECT_TRUE(isOpen(UIType::UNION_INFO));
    // Nobody is chosen yet, and the role buttons act on the chosen member, so they start disabled.
    EXPECT_FALSE(dialog->button(UnionManagerView::kAppoint).enabled());
    // Reads a member's role from the live list, or -1 for a club that is not in it, which is how
    // the expulsion below is recognised. Both returns must have the same type for the lambda's
    // result to be deduced, so the role has to stay an int.
    auto roleOf = [&](int teamId) {
        for (const auto& t : members)
            if (t->teamId == teamId) return t->unionRole;
        return -1;
    };
    // Every member but the leader, as the sandbox's union holds them, and under them the line that tells
    // what a choice leads to, then whom it chose.
    EXPECT_EQ(dialog->list().getDataList()->size(), members.size() - 1);
    EXPECT_EQ(dialog->hintLine().text(), "点选一名成员，可任命或撤销副会长、转让会长，或将其踢出联盟");
    tap("unionManager.members.member800102");
    // A plain member can be appointed but not dismissed as deputy; once he is a deputy the two
    // buttons change places, as the checks after the appointment show.
    EXPECT_TRUE(dialog->button(UnionManagerView::kAppoint).enabled());
    EXPECT_FALSE(dialog->button(UnionManagerView::kDismiss).enabled());
    EXPECT_TRUE(shows("已选中【" + dialog->selectedRow()->data()->teamName + "】"));
    picture("journey-143");
    tap("unionManager.appoint");
    ASSERT_TRUE(advanceUntil([&] { return roleOf(800102) == DataModules::Team::LEAGUE_ROLE_DEPUTY_LEADER; }, 10));
    // A change of role clears the choice, so the same member has to be tapped again before he can
    // be dismissed.
    EXPECT_EQ(dialog->selectedRow(), nullptr);
    tap("unionManager.members.member800102");
    EXPECT_TRUE(dialog->button(UnionManagerView::kDismiss).enabled());
    EXPECT_FALSE(dialog->button(UnionManagerView::kAppoint).enabled());
    tap("unionManager.dismiss");
    ASSERT_TRUE(advanceUntil([&] { return roleOf(800102) == DataModules::Team::LEAGUE_ROLE_NORMAL; }, 10));
    // The row is chosen first, then the expel button that belongs to that row. Unlike the two role
    // changes, this one asks for confirmation.
    tap("unionManager.members.member800103");
    tap("unionManager.members.member800103.expel");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return roleOf(800103) == -1; }, 10)) << whatHappened();

    // The settings: digits only in the group number; saved, the screen shows them.
    tap("unionManager.close");
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::UNION_MANAGER); }, 5));
    tap("union.settings");
    // The settings are a panel inside the union screen and not a view of their own, so the test
    // asks visible() rather than isOpen, and the reference is good only as long as that screen
    // lives.
    auto& set = home->setPanel();
    ASSERT_TRUE(set.visible());
    set.groupInput().setText("");
    typeInto(set.groupInput(), "12345abc678");
    // Letters are dropped and the digits on both sides close up: eleven characters typed, eight
    // kept.
    EXPECT_EQ(set.groupInput().text(), "12345678");
    set.announcementInput().setText("");
    typeInto(set.announcementInput(), "  周末一起踢球  ");
    // The blanks at both ends are trimmed, two on each side.
    EXPECT_EQ(set.announcementInput().text(), "周末一起踢球");
    picture("journey-606-settings");
    tap("union.unionSet.setSave");
    // The panel closes at the tap, while the texts on the screen change later and need the wait
    // that follows.
    EXPECT_FALSE(set.visible());
    ASSERT_TRUE(advanceUntil([&] { return home->groupText().text().find("12345678") != std::string::npos; }, 10));
    // Both settings are saved together, so once the group number has come the announcement is
    // expected without a wait of its own.
    EXPECT_NE(home->noticeText().text().find("周末一起踢球"), std::string::npos);

    // Handing over the leadership closes the dialog and the buttons follow the new role.
    tap("union.manage");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionManagerView>(UIType::UNION_MANAGER) != nullptr; }, 10));
    // The dialog was opened anew, so its members are reached by name and the earlier dialog
    // pointer is left alone.
    tap("unionManager.members.member800102");
    tap("unionManager.handOver");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return !isOpen(UIType::UNION_MANAGER); }, 10)) << whatHappened();
    // The closing of the dialog is the signal here: by then the roles must already have changed,
    // both in the member list and on the player's own club.
    EXPECT_EQ(roleOf(800102), DataModules::Team::LEAGUE_ROLE_LEADER);
    EXPECT_EQ(team().unionRole, DataModules::Team::LEAGUE_ROLE_NORMAL);
    EXPECT_FALSE(home->bottomButton(UnionView::BTN_MANAGE).enabled());
    EXPECT_EQ(home->bottomButton(UnionView::BTN_QUIT).text(), "退出联盟");

    // A member quits: the main face opens before the reply, and the club leaves the union.
    tap("union.leave");
    answerOk();
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE); }, 10));
    ASSERT_TRUE(advanceUntil([&] { return team().unionId == 0; }, 10));
    EXPECT_EQ(sandbox().received("TeamUnionService.quit").size(), 1u);
}

// Needs no edit before the login, as the veteran already belongs to a union. The rename flag is
// set later, from the main face, so that the same button is seen to lead first to the union and
// then to the rename screen.
TEST_F(UnionJourney, TheTasksButtonShowsTheUnionTasksAndAUnionAskedForANewNameIsRenamedBeforeItsScreenOpens) {
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10));
    ASSERT_TRUE(advanceUntil([&] { return gm().unionManager->myUnion.has_value(); }, 10)) << whatHappened();
    advance(0.5);

    // The tasks button: the task list, on its union tab, in the union screen's place.
    tap("union.tasks");
    ASSERT_TRUE(advanceUntil([&] { return view<TaskView>(UIType::TASK) != nullptr; }, 10)) << whatHappened();
    EXPECT_EQ(view<TaskView>(UIType::TASK)->currentTag, TaskView::TAB_UNION);
    EXPECT_FALSE(isOpen(UIType::UNION_INFO));
    advance(0.5);
    picture("journey-117-union");
    tap("task.back");
    // The way back from the tasks ends on the main face and not on the union screen they were
    // opened from, so the union button has to be there again for the next step.
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE) && find("union") != nullptr; }, 10));
    advance(1);

    // The server wants the union renamed: the union button leads to the rename screen on its union tab,
    // and goes on leading there until a name is taken.
    sandbox().editState(R"({"unionEdits": {"1": {"changeNameStatus": 1}}})");
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<RenameView>(UIType::RENAME_VIEW) != nullptr; }, 10)) << whatHappened();
    // The tab is a static member of the class, so it is read without the view.
    EXPECT_EQ(RenameView::tabType, RenameView::TAB_UNION);
    EXPECT_FALSE(isOpen(UIType::UNION_INFO));
    advance(0.5);
    picture("journey-5002-union");
    auto* name = dynamic_cast<TextInput*>(find("rename.name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), team().unionName) << "the field starts with the old name";
    // The field comes filled with the old name, and typed text would be added to it.
    name->setText("");
    typeInto(*name, "晨星 联盟");
    tap("rename.submit");
    ASSERT_TRUE(advanceUntil([&] { return isOpen(UIType::MAIN_FACE) && find("union") != nullptr; }, 10))
        << whatHappened();
    // This must be an ASSERT: the next line takes the first request from the list, and with an
    // empty list there is none to take.
    ASSERT_EQ(sandbox().received("TeamUnionService.changeUnionName").size(), 1u);
    // A blank in the middle goes too, not only those at the ends: "晨星 联盟" is sent as "晨星联盟".
    EXPECT_EQ(sandbox().received("TeamUnionService.changeUnionName")[0].rps["name"], "晨星联盟") << "without the blank";
    ASSERT_TRUE(advanceUntil([&] { return team().unionName == "晨星联盟"; }, 10));
    advance(1);
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10));
    auto* home = view<UnionView>(UIType::UNION_INFO);
    ASSERT_TRUE(advanceUntil([&] { return home->unionBar().nameText().text() == "晨星联盟"; }, 10))
        << home->unionBar().nameText().text();
    advance(1);
    // Looked at after some time has passed, so that a rename screen that came late would be
    // noticed.
    EXPECT_TRUE(isOpen(UIType::UNION_INFO)) << "renamed, the union screen stays";
}

TEST_F(UnionJourney, DuringTheRechargeEventAReachedTierIsClaimedAndDimsAndAnUnreachedOneSaysWhy) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"unionChargePoint": 400}}}})");
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10));
    auto* home = view<UnionView>(UIType::UNION_INFO);
    // The pointer is checked before visible() is asked, since the button may be missing
    // altogether.
    ASSERT_NE(home->rechargeButton(), nullptr);
    ASSERT_TRUE(home->rechargeButton()->visible()) << "the event runs";
    ASSERT_TRUE(advanceUntil([&] { return gm().unionManager->myUnion.has_value(); }, 10));
    advance(0.5);
    tap("union.recharge");
    ASSERT_TRUE(advanceUntil([&] { return view<AllianceRechargView>(UIType::UNION_RECHARGE) != nullptr; }, 10));
    auto* event = view<AllianceRechargView>(UIType::UNION_RECHARGE);
    // Waiting for exactly four buttons also makes the indexes 0 and 2 below valid. The index
    // counts from zero and the tap names from one: index 0 is tier1 and index 2 is tier3.
    ASSERT_TRUE(advanceUntil([&] { return event->tierButtons().size() == 4; }, 10)) << whatHappened();
    EXPECT_NE(event->periodText().text().find("年"), std::string::npos);
    EXPECT_EQ(event->rankRow(0).text().rfind("第1名 : ", 0), 0u);
    // Each button's data tells whether its tier can be claimed: true for the first, false for the
    // third, whose 20000 points are not reached.
    EXPECT_TRUE(event->tierButtons()[0]->data.asBool());
    EXPECT_FALSE(event->tierButtons()[2]->data.asBool());
    advance(0.5);
    picture("journey-138");

    tap("allianceRecharge.tier1");
    ASSERT_TRUE(advanceUntil([&] { return !event->tierButtons()[0]->data.asBool(); }, 10)) << whatHappened();
    // The claimed tiers are kept as bits, the first tier in the lowest one: a status of 5 passes,
    // as 5 & 1 is 1, and a status of 4 does not.
    EXPECT_EQ(team().unionChargeAwardStatus & 1, 1);
    // The claim names the tier by its points and sends them as text, so the expected value is a
    // string.
    EXPECT_EQ(sandbox().received("TeamUnionService.getUnionChargeReward")[0].rps["unionPoint"], "1000");
    // The gains fly in; a tap lets each one go.
    for (int i = 0; i < 8 && gm().flyManager->isUp(); ++i) {
        advance(1);
        tapAt(568, 320);
    }
    // The loop gives up after eight rounds, so this is where a flight that never ends is caught.
    // It has to be over, or the next tap would go to it instead of the tier.
    ASSERT_TRUE(advanceUntil([&] { return !gm().flyManager->isUp(); }, 5));

    tap("allianceRecharge.tier3");
    ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    EXPECT_TRUE(shows("您的联盟积分未达到20000积分"));
    // Still the one request of the first tier: the client refuses the unreached tier by itself and
    // sends nothing.
    EXPECT_EQ(sandbox().received("TeamUnionService.getUnionChargeReward").size(), 1u);
}

TEST_F(UnionJourney, TheUnionMatchShowsTheStandingCheersAUnionAndFindsAnOpponent) {
    sandbox().editState(R"({"unionMatch": {"cheerOpen": true}})");
    UnionMatchView::random = [] { return 0.5; };  // the first attempt at the second tick
    enterGame("veteran", "新人球队", 150);
    ASSERT_TRUE(advanceUntil([&] { return find("union") != nullptr; }, 10));
    answerStartPopups();
    advance(2);
    tap("union");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionView>(UIType::UNION_INFO) != nullptr; }, 10));
    auto* home = view<UnionView>(UIType::UNION_INFO);
    // The match button is not there as soon as the screen opens, so the wait is for the button and
    // not only for the view.
    ASSERT_TRUE(advanceUntil([&] { return home->matchButton() != nullptr; }, 10)) << whatHappened();
    advance(0.5);
    tap("union.unionMatch");
    ASSERT_TRUE(advanceUntil([&] { return view<UnionMatchView>(UIType::UNION_MATCH) != nullptr; }, 10));
    auto* match = view<UnionMatchView>(UIType::UNION_MATCH);
    ASSERT_TRUE(advanceUntil([&] { return match->page().has_value(); }, 10)) << whatHappened();
    EXPECT_EQ(match->unionLine().text().rfind("公会荣誉值 ", 0), 0u);
    EXPECT_EQ(match->winsText().text(), "胜场 4(3 + 1)");
    advance(0.5);
    picture("journey-6004");

    // The rankings: the clubs first, the own club among them.
    tap("unionMatch.rank");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umRank") != nullptr; }, 5));
    auto* rank = dynamic_cast<UnionMatchRank*>(find("unionMatch.umRank"));
    ASSERT_TRUE(advanceUntil([&] { return rank->list().dataCount() > 0; }, 10));
    EXPECT_EQ(rank->nameTitle().text(), "球队名称");
    advance(0.5);
    picture("journey-6004-rank");
    tap("unionMatch.umRank.tab2");
    // The tab sets the title at once; only the rows depend on a reply.
    EXPECT_EQ(rank->nameTitle().text(), "公会名称");
    tap("unionMatch.umRank.close");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umRank") == nullptr; }, 5));
    // There is a single TeamInfoFace, which moves from parent to parent. A panel that takes it
    // must give it back when it closes, or the match screen would be left without its bar.
    EXPECT_EQ(TeamInfoFace::getInstance()->parent().get(), match) << "the bar goes back to the match screen";

    // Cheering with coins: the box's second answer.
    tap("unionMatch.cheer");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umCheer") != nullptr; }, 5));
    auto* cheer = dynamic_cast<UnionMatchCheer*>(find("unionMatch.umCheer"));
    ASSERT_TRUE(advanceUntil([&] { return cheer->list().dataCount() > 0; }, 10));
    advance(0.5);
    picture("journey-6004-cheer");
    // The rule reads to its last words, below the page dots and clear of the back and chat buttons.
    {
        auto* rule = dynamic_cast<TextField*>(find("unionMatch.umCheer.rule"));
        ASSERT_NE(rule, nullptr);
        const auto& glyphs = rule->layout().glyphs();
        // A glyph that found no place has a negative line, so one such glyph is enough to show
        // that the text does not fit.
        EXPECT_TRUE(std::all_of(glyphs.begin(), glyphs.end(), [](const LaidGlyph& g) { return g.line >= 0; }))
            << "a line cut off: " << rule->text();
        // Its lines break between words: the closing "多倍返利" is not split as "多 / 倍返利".
        const auto many = std::adjacent_find(glyphs.begin(), glyphs.end(), [](const LaidGlyph& a, const LaidGlyph& b) {
            // Compares each glyph with its successor and returns the first of the matching pair.
            // Once a pair is found, the glyph after it exists, so std::next below stays inside the
            // list.
            return a.c == U'多' && b.c == U'倍';
        });
        ASSERT_NE(many, glyphs.end());
        EXPECT_EQ(many->line, std::next(many)->line) << rule->text();
        // The text's bounds are brought into stage coordinates because the two buttons are
        // measured there. The ink is taken and not the field's box, which may reach further than
        // its words.
        const Rectangle text = rule->transformationTo(&app().stage()).transformBounds(rule->textBounds());
        for (const char* other : {"unionMatch.umCheer.close", "speakerBtn"}) {
            ASSERT_NE(find(other), nullptr) << other;
            EXPECT_TRUE(text.intersection(find(other)->bounds(&app().stage())).empty()) << other;
        }
    }
    tap("unionMatch.umCheer.union2.cheer");
    ASSERT_TRUE(advanceUntil([] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    advance(0.5);
    // Read while the box is still up, so that the drop compared below can only come from the
    // answer.
    const auto coins = team().fp;
    // In this box the cancel button is no refusal: it is the choice that pays with coins and is
    // sent as type "1".
    tapOn(Alert::instance()->cancelButton());
    auto* row = dynamic_cast<CheerUnit*>(find("unionMatch.umCheer.union2"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return row->mark().visible(); }, 10)) << whatHappened();
    EXPECT_FALSE(row->cheerButton().visible());
    EXPECT_LT(team().fp, coins);
    EXPECT_EQ(sandbox().received("BattleUnionService.cheer")[0].rps["type"], "1");
    tap("unionMatch.umCheer.close");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umCheer") == nullptr; }, 5));

    // The battle report: its column titles, its rows and 确定 stand inside the window's well.
    tap("unionMatch.report");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umReport") != nullptr; }, 5));
    auto* report = dynamic_cast<UnionMatchReport*>(find("unionMatch.umReport"));
    ASSERT_TRUE(advanceUntil([&] { return report->list().dataCount() > 0; }, 10)) << whatHappened();
    advance(0.5);
    EXPECT_TRUE(shows("红狮 vs "));
    picture("journey-6004-report");
    tap("unionMatch.umReport.close");
    ASSERT_TRUE(advanceUntil([&] { return find("unionMatch.umReport") == nullptr; }, 5));

    // Matchmaking: the count runs, the screen holds its touches, and the found opponent's match comes.
    tap("unionMatch.match");
    // The search state is set by the tap itself, so it is checked with no time let pass.
    EXPECT_TRUE(match->searching());
    EXPECT_FALSE(match->touchable());
    // The bar is checked apart from the screen, because its touches are switched off and on again
    // along with the search.
    EXPECT_FALSE(TeamInfoFace::getInstance()->touchable());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.startBattleUnionMatch"); }, 5));
    // Follows from the fixed 0.5 put in place of the random number at the top of the test; with a
    // real random number the tick of the first attempt could not be foretold.
    EXPECT_EQ(match->firstAttempt(), 2);
    ASSERT_TRUE(advanceUntil([&] { return !match->searching(); }, 10)) << whatHappened();
    EXPECT_TRUE(TeamInfoFace::getInstance()->touchable());
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("PKService.pkMain"); }, 10)) << whatHappened();
    // The hook is static and outlasts the test, so it is cleared to keep the fixed number from
    // later tests in the same process.
    UnionMatchView::random = nullptr;
}

}  // namespace
}  // namespace dugout
