// The union's screens on a headless stage against a loopback server that the test answers: the list, a
// union's details, the founding form, the union screen with its panels and the management dialog. Each is
// written as <view id>.png when DUGOUT_SCREENS_DIR is set; the checks hold either way.
#include <gtest/gtest.h>

#include "StagedPicture.h"
#include "VeteranWorld.h"
#include "game/core/UIType.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionView.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/creatunion/CreatUnionView.h"
#include "game/modules/view/union/teamContribution/TeamContribution.h"
#include "game/modules/view/union/unionContribution/UnionContributionPanel.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionMan/UnionManagerView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/list/ListPool.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/uiComponent/pageList/PageList.h"
#include "market/GrowthFixture.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"
#include "platform/text/TextInput.h"

namespace dugout {
namespace {

// Adds the union's own needs to the staged game of GrowthScreens: a manager, the contribution
// setting and a main face. The helpers build server replies and tap objects, and the tests answer
// each request by hand, in the order in which the client sends them.
class UnionScreens : public test::GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        gm().unionManager = std::make_shared<UnionManager>();
        // The setting's value is itself JSON kept in a string, hence the escaped quotes. Its rates
        // of 100 coins and 1 badge for each point are what the contribution prices further down
        // are reckoned from.
        ConfigCofObj::recevie(
            json::parse(
                R"([{"id": 38, "value": "{\"needFp\":100,\"needProp\":1,\"costContribution\":[50,100,200,400]}"}])")
                .value);
        // A bare view is enough here, so that a screen that leads to the main face finds one
        // registered.
        gm().viewManager->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
    }
    void TearDown() override {
        // The manager is dropped while the base fixture still stands, the reverse of the order in
        // SetUp.
        gm().unionManager.reset();
        GrowthScreens::TearDown();
    }
    // Does nothing unless the folder is named in the environment, so a plain run writes no files.
    // A picture that cannot be written fails the test but does not stop it.
    void screen(const std::string& name) {
        const char* dir = std::getenv("DUGOUT_SCREENS_DIR");
        if (!dir) return;
        EXPECT_TRUE(dugout::test::stagedPicture(*app).writePng((std::filesystem::path(dir) / (name + ".png")).string()))
            << name;
    }
    // Taps the middle of an object. Its width and height include its scale while localToGlobal
    // takes unscaled points, so the scale is divided out first: a button 60 wide at scale 0.5 has
    // its middle at local x 60 / (2 * 0.5) = 60. This holds for objects drawn from their own
    // origin and with a scale other than 0.
    void tapObject(DisplayObject& o) {
        auto at = o.localToGlobal({o.width() / (2 * o.scaleX()), o.height() / (2 * o.scaleY())});
        tap(at.x, at.y);
    }
    // Takes the next request and checks which service it calls. The request is returned so that
    // the caller can read its parameters and answer it; a wrong service is recorded, and the test
    // goes on.
    Value expect(const std::string& serviceId) {
        auto req = request();
        EXPECT_EQ(req["si"].stringRef(), serviceId);
        return req;
    }
    // Rank and reputation follow from the id, so union 1 ranks first with 39000 and each later one
    // has 1000 less. The abbreviation is the first three bytes of the name, which is one whole
    // character in a Chinese name; other names with multi-byte characters could be cut in the
    // middle.
    static Value unionObj(int id, int grade, int count, int max, bool applied, const std::string& name) {
        return Value::object({{"unionId", id},
                              {"unionName", name},
                              {"unionAbbreviation", name.substr(0, 3)},
                              {"grade", grade},
                              {"reputation", 40000 - id * 1000},
                              {"upgradReputation", 60000},
                              {"teamCount", count},
                              {"maxTeamCount", max},
                              {"rank", id},
                              {"applyed", applied}});
    }
    // The veteran gets his own logo and grade; other clubs get figures worked out from their id,
    // the same in every run. Club 22 has logo 9001 + 2 = 9003, grade 20 + 22 = 42, contribution
    // 300 * 1 = 300 and a highest contribution of 1200.
    static Value teamObj(int id, const std::string& name, int role, int cap, int vip = 0) {
        const bool own = id == test::veteran::kTeamId;
        return Value::object({{"teamId", id},
                              {"teamName", name},
                              {"logoId", own ? test::veteran::kLogo : 9001 + id % 5},
                              {"grade", own ? test::veteran::kGrade : 20 + id % 30},
                              {"cap", cap},
                              {"vip", vip},
                              {"unionRole", role},
                              {"unionContribution", 300 * (id % 7)},
                              {"unionMaxContribution", 900 + 300 * (id % 7)}});
    }
    // The veteran's union as the server keeps it: its level, its size and its members, the veteran among them.
    Value myUnionReply(int leaderRole) {
        // Replaces the figures derived from the id with chosen ones, so that the members differ
        // plainly in grade and contribution.
        auto member = [](int id, const std::string& name, int role, int grade, int cap, int vip, int given, int most) {
            Value m = teamObj(id, name, role, cap, vip);
            m.set("grade", grade);
            m.set("unionContribution", given);
            m.set("unionMaxContribution", most);
            return m;
        };
        Value members = Value::array(
            {teamObj(test::veteran::kTeamId, test::veteran::kName, leaderRole, test::veteran::kStrength, 5),
             member(11, "长风竞技", 2, 48, 174620, 1, 3000, 3800), member(12, "银狐竞技", 1, 23, 102604, 3, 600, 1400),
             member(13, "晨光竞技", 1, 22, 100761, 2, 400, 1200)});
        // Keeps exactly one leader in the reply: when the veteran is not the leader, club 14 joins
        // as one. The reply thus has four members for role 3 and five for a lower role.
        if (leaderRole != 3) members.push(member(14, "青山竞技", 3, 55, 193667, 0, 6000, 6800));
        Value u = unionObj(1, 8, 0, 30, false, "夜灯联盟");
        u.set("reputation", 52000);
        u.set("brio", "3080001");
        u.set("announcement", "每天贡献，周末一起打公会战！");
        return Value::object({{"union", u}, {"members", members}});
    }
};

TEST_F(UnionScreens, TheListPagesByTwentyAndOffersJoiningOnlyWhereItCan) {
    // Opening the list sends only the query for the total. The page itself is asked for after that
    // answer, so the replies below cannot be swapped.
    auto list = open<UnionListView>(UIType::UNION_LIST);
    EXPECT_FALSE(list->createButton().enabled()) << "decided when the total arrives";
    answer(expect("TeamUnionService.queryTotal"), Value::object({{"totalCount", 41}}));
    auto page = expect("TeamUnionService.queryUnions");
    EXPECT_EQ(page["rps"]["pageIndex"].stringRef(), "1");
    EXPECT_EQ(page["rps"]["pageSize"].stringRef(), "20");
    // 41 unions at 20 a page need a third page for the last one.
    EXPECT_EQ(list->list().maxPage(), 3);
    EXPECT_TRUE(list->createButton().enabled());
    Value rows = Value::array();
    const char* names[] = {"夜灯联盟", "北岸之星", "红狮同盟", "蓝色海岸", "铁壁联军", "金靴会"};
    // The third union is full with 30 of 30 and the fourth carries a pending request; the others
    // have room and can be joined.
    for (int i = 0; i < 6; ++i) rows.push(unionObj(i + 1, 7 - i, i == 2 ? 30 : 10 + i, 30, i == 3, names[i]));
    answer(page, Value::object({{"unionList", rows}}));
    run(1);
    ASSERT_EQ(list->list().shownRows().size(), 6u);
    // Rows count from zero, so row(2) is the third union. The size is checked before, because the
    // index is not.
    auto row = [&](int i) {
        return dynamic_cast<UnionListItem*>(list->list().shownRows()[static_cast<std::size_t>(i)].get());
    };
    EXPECT_TRUE(row(1)->joinButton().enabled());
    EXPECT_FALSE(row(2)->joinButton().enabled()) << "full";
    EXPECT_FALSE(row(3)->joinButton().enabled()) << "already applied";
    // A refused join button is drawn grey, an offered one in its own colours.
    EXPECT_EQ(row(1)->joinButton().filter(), nullptr);
    EXPECT_NE(row(2)->joinButton().filter(), nullptr) << "full";
    EXPECT_NE(row(3)->joinButton().filter(), nullptr) << "already applied";
    // The first union is marked by its crown in place of a rank; the others read their rank.
    EXPECT_TRUE(row(0)->crown().visible());
    EXPECT_EQ(row(0)->rankText().text(), "");
    EXPECT_FALSE(row(1)->crown().visible());
    EXPECT_EQ(row(1)->rankText().text(), "2.ND");
    EXPECT_EQ(row(2)->rankText().text(), "3.RD");
    // At rest the window shows whole rows only: none is cut by its foot.
    ASSERT_TRUE(list->list().clipRect());
    // The window and the row bounds are both measured in the list's own coordinates, so they can
    // be compared directly.
    const Rectangle window = *list->list().clipRect();
    for (std::size_t i = 0; i < list->list().shownRows().size(); ++i) {
        const auto& shown = list->list().shownRows()[i];
        if (!shown->visible()) continue;
        const Rectangle r = shown->bounds(&list->list());
        // A row passes if it ends by the window's foot or starts at or below it; one that
        // straddles the foot fails. Half a pixel is allowed for rounding.
        EXPECT_TRUE(r.bottom() <= window.bottom() + 0.5 || r.y >= window.bottom() - 0.5)
            << "row " << i << " from " << r.y << " to " << r.bottom() << " in a window to " << window.bottom();
    }
}

// The gallery's picture: the list as the sandbox answers the veteran, a member of his own union, so that it
// shows the unions that the list shows at every window size.
TEST_F(UnionScreens, TheVeteranSeesTheUnionsTheServerListsAndMayJoinNone) {
    test::veteran::seatWorld(gm());
    // The refusals checked at the end rest on this: with no union of his own the veteran could be
    // offered a place, and the picture would show something else.
    ASSERT_GT(gm().playerManager->team->unionId, 0);
    auto list = open<UnionListView>(UIType::UNION_LIST);
    auto total = expect("TeamUnionService.queryTotal");
    // The sandbox is given the parameters that the client really sent, so a wrong page or size
    // would show in its answer.
    answer(total, test::veteran::answer("TeamUnionService.queryTotal", json::write(total["rps"])));
    auto page = expect("TeamUnionService.queryUnions");
    const Value unions = test::veteran::answer("TeamUnionService.queryUnions", json::write(page["rps"]));
    answer(page, unions);
    run(1);
    ASSERT_FALSE(unions["unionList"].empty());
    // His own union counts him among its members on the list as its own page lists them, before he has
    // opened that page.
    const Value mine = test::veteran::answer("TeamUnionService.myUnion");
    // Without this flag the test would pass when the veteran's union is absent from the list,
    // since the loop would then compare nothing.
    bool counted = false;
    for (const auto& u : unions["unionList"].elements()) {
        if (u["unionId"].asInt64() != mine["union"]["unionId"].asInt64()) continue;
        EXPECT_EQ(static_cast<std::size_t>(u["teamCount"].asInt64()), mine["members"].size());
        counted = true;
    }
    EXPECT_TRUE(counted);
    // One page shows at most twenty rows, however many unions the answer holds.
    ASSERT_EQ(list->list().shownRows().size(), std::min<std::size_t>(unions["unionList"].size(), 20));
    for (std::size_t i = 0; i < list->list().shownRows().size(); ++i) {
        auto* item = dynamic_cast<UnionListItem*>(list->list().shownRows()[i].get());
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->joinButton().enabled()) << "a member applies nowhere: row " << i;
    }
    screen("136");
}

TEST_F(UnionScreens, TheDetailsOrderTheMembersAndAskOnceToJoin) {
    // The call only asks the server; the screen opens once the answer is in. That is why the test
    // answers first and waits for the view afterwards.
    UnionDetailsView::open(2, UIType::UNION_LIST);
    auto req = expect("TeamUnionService.getUnionById");
    EXPECT_EQ(req["rps"]["unionId"].stringRef(), "2");
    answer(req,
           Value::object({{"union", unionObj(2, 5, 4, 30, false, "北岸之星")},
                          {"members", Value::array({teamObj(21, "疾风", 1, 5000), teamObj(22, "晨曦", 3, 5000, 4),
                                                    teamObj(23, "极光", 2, 7000), teamObj(24, "远征", 1, 3000)})}}));
    // Waits in steps of 0.05 for at most 60 rounds, about 3 seconds of stage time, and goes on as
    // soon as the view is open. If it never opens, the assertion below ends the test.
    for (int i = 0; i < 60 && !gm().viewManager->isOpenView(UIType::UNION_DETAILS_VIEW); ++i) run(0.05);
    auto details = std::dynamic_pointer_cast<UnionDetailsView>(gm().viewManager->getView(UIType::UNION_DETAILS_VIEW));
    ASSERT_TRUE(details);
    // Being open and being built are separate states, so the view is waited for a second time
    // before its content is read.
    for (int i = 0; i < 60 && !details->isInit; ++i) run(0.05);
    run(1);
    std::vector<int> order;
    for (const auto& m : UnionDetailsView::members) order.push_back(m["teamId"].asInt());
    // Club 23 leads with 7000. Clubs 22 and 21 tie at 5000, and the leader goes before the plain
    // member although the reply lists him later.
    EXPECT_EQ(order, (std::vector<int>{23, 22, 21, 24}));
    ASSERT_NE(details->applyButton(), nullptr);
    tapObject(*details->applyButton());
    answer(expect("TeamUnionService.apply"), Value::object());
    // Once the application is accepted the button is off, so a second tap cannot send another.
    EXPECT_FALSE(details->applyButton()->enabled());

    // Pictured as the sandbox answers for 北岸之星: its level, honour and members as its list row and its
    // members' own cards give them.
    gm().viewManager->closeView(UIType::UNION_DETAILS_VIEW);
    // The old view has to be gone before the next one is opened, or the wait below would end at
    // once on the view that is still there.
    run(0.5);
    UnionDetailsView::open(2, UIType::UNION_LIST);
    answer(expect("TeamUnionService.getUnionById"),
           test::veteran::answer("TeamUnionService.getUnionById", R"({"unionId": "2"})"));
    for (int i = 0; i < 60 && !gm().viewManager->isOpenView(UIType::UNION_DETAILS_VIEW); ++i) run(0.05);
    details = std::dynamic_pointer_cast<UnionDetailsView>(gm().viewManager->getView(UIType::UNION_DETAILS_VIEW));
    ASSERT_TRUE(details);
    for (int i = 0; i < 60 && !details->isInit; ++i) run(0.05);
    run(1);
    // The member list is static and so shared by both openings. An equal size shows that the four
    // clubs of the first union were replaced, not added to.
    EXPECT_EQ(UnionDetailsView::members.size(),
              test::veteran::answer("TeamUnionService.getUnionById", R"({"unionId": "2"})")["members"].size());
    screen("4003");
}

TEST_F(UnionScreens, TheFormKeepsItsLimitsAndSendsANameOfSpacesEmpty) {
    auto form = open<CreatUnionView>(UIType::UNION_CREAT);
    form->nameInput().focus();
    // Six characters weigh 12 against a limit of 10, so the field keeps five while the text is
    // being typed.
    form->nameInput().typeText("星火燎原联盟");
    EXPECT_EQ(form->nameInput().text(), "星火燎原联");
    form->abbreviationInput().focus();
    form->abbreviationInput().typeText("星");
    run(0.5);
    // Each way to pay shows its price beside its currency, and the two options stand apart.
    auto fk = std::dynamic_pointer_cast<DisplayObjectContainer>(form->childByName("payFk"));
    auto fp = std::dynamic_pointer_cast<DisplayObjectContainer>(form->childByName("payFp"));
    ASSERT_TRUE(fk && fp);
    auto fkPrice = std::dynamic_pointer_cast<TextField>(fk->childByName("price"));
    auto fpPrice = std::dynamic_pointer_cast<TextField>(fp->childByName("price"));
    ASSERT_TRUE(fkPrice && fpPrice);
    EXPECT_EQ(fkPrice->text(), "500");
    EXPECT_EQ(fpPrice->text(), "500000");
    // Measures where the first price ends in the form's coordinates, by adding the offsets of its
    // group and of the field to the width of the text, and compares that with the start of the
    // second option.
    EXPECT_LT(fk->x() + fkPrice->x() + fkPrice->textWidth(), fp->x());
    screen("137");
    // Three spaces are not an empty text, so the form accepts them and goes on to the
    // confirmation. Spaces are taken out only for sending, which is why the request carries an
    // empty name.
    form->nameInput().setText("   ");
    tapObject(*form->childByName("create"));
    run(0.5);
    ASSERT_TRUE(Alert::instance() && Alert::instance()->openStaus());
    // The request for the new union leaves only after the confirmation.
    tapObject(Alert::instance()->okButton());
    auto req = expect("TeamUnionService.addUnion");
    EXPECT_EQ(req["rps"]["unionName"].stringRef(), "");
    // No payment option was tapped, so this is the form's own preselection.
    EXPECT_EQ(req["rps"]["type"].stringRef(), "0");
    EXPECT_EQ(req["rps"]["enounce"].stringRef(), "");
}

TEST_F(UnionScreens, AMemberSeesTheUnionWithQuitAndNoManagementAndTheLeaderRunsIt) {
    // A reference to the played club itself: what is written here is what the screen reads, so the
    // role is set before the screen opens.
    auto& team = *gm().playerManager->team;
    team.unionId = 1;
    team.unionRole = 1;
    team.unionContribution = 1800;
    team.unionMaxContribution = 2000;
    auto home = open<UnionView>(UIType::UNION_INFO);
    // The veteran's union as the sandbox answers him: its level, honour and members as its list row, the union
    // match and the members' own cards give them.
    const Value mine = test::veteran::answer("TeamUnionService.myUnion");
    // Opening the screen sends two requests, the union and then whether the union match is open.
    // The answer false to the second is why there is no match button further down.
    answer(expect("TeamUnionService.myUnion"), mine);
    answer(expect("BattleUnionService.isOpen"), Value::object({{"isOpen", false}}));
    run(1);
    // Long purses stay between their icon and their plus button.
    auto& strip = home->clubStrip();
    team.fp = 23684150;
    team.fk = 104620;
    strip.refresh();
    run(2.5);  // the figures count up to it
    for (auto [icon, figure, plus] :
         {std::tuple{"maingoldicon", "coins", "coinsPlus"}, std::tuple{"mainmoneyicon", "coupons", "couponsPlus"}}) {
        // The cast to a reference throws if the child is no text field, so a renamed or changed
        // child cannot pass unnoticed.
        auto& text = dynamic_cast<TextField&>(*strip.childByName(figure));
        // Takes the extent of the text, not the box of the field, since the box may be wider than
        // the figures in it. Both ends are turned into stage coordinates to match the bounds of
        // the icon and the plus button, which must each stay 2 pixels away.
        const Rectangle inside = text.textBounds();
        const double left = text.localToGlobal({inside.x, 0}).x, right = text.localToGlobal({inside.right(), 0}).x;
        EXPECT_GE(left, strip.childByName(icon)->bounds(nullptr).right() + 2) << figure;
        EXPECT_LE(right, strip.childByName(plus)->bounds(nullptr).x - 2) << figure;
    }
    EXPECT_EQ(dynamic_cast<TextField&>(*strip.childByName("coins")).text(), "23684150");
    // Puts the veteran's usual purse back, and the run lets the figures count to it before the
    // test goes on.
    team.fp = test::veteran::kCoins;
    team.fk = test::veteran::kCoupons;
    strip.refresh();
    run(2.5);
    EXPECT_EQ(home->matchButton(), nullptr);
    EXPECT_FALSE(home->bottomButton(UnionView::BTN_MANAGE).enabled());
    EXPECT_FALSE(home->bottomButton(UnionView::BTN_SETTINGS).enabled());
    EXPECT_EQ(home->bottomButton(UnionView::BTN_QUIT).text(), "退出联盟");
    // The first figure is the number of members delivered with the union, the second the union's
    // limit.
    EXPECT_EQ(home->unionBar().countText().text(),
              std::to_string(mine["members"].size()) + "/" + std::to_string(mine["union"]["maxTeamCount"].asInt()));
    // A search that may begin only at position 0 is a test for the prefix; the rest of the text is
    // left open.
    EXPECT_EQ(home->groupText().text().rfind("联盟群号：", 0), 0u);
    // The gallery pictures the union and its contribution panel from the played club's own union.

    // The contribution panel: prices from the setting's rates.
    home->selectPanel(UnionView::PANEL_CONTRIBUTION);
    // 10000 points at 100 coins each cost 1000000, while badges go one for one.
    EXPECT_EQ(UnionContributionPanel::priceOf(UnionContributionPanel::KIND_COIN, 10000), 1000000);
    EXPECT_EQ(UnionContributionPanel::priceOf(UnionContributionPanel::KIND_BADGE, 5000), 5000);
    std::vector<int> prices;
    for (const auto& b : home->contributionPanel().buttons()) prices.push_back(b.conPoint);
    // The buttons come in pairs for the same points, badges first and coins second: 1000 points
    // cost 1000 badges or 1000 * 100 = 100000 coins.
    EXPECT_EQ(prices, (std::vector<int>{1000, 100000, 2000, 200000, 5000, 500000, 10000, 1000000}));
    run(0.5);

    // The leader: management and settings on, and the dialog over the screen.
    team.unionRole = 3;
    // Hands the reply straight to the manager without a request, so the "rsp" envelope is added by
    // hand. The buttons have to change within this call, as no stage time runs before the checks.
    gm().unionManager->onMyUnion(Value::object({{"rsp", myUnionReply(3)}}));
    EXPECT_TRUE(home->bottomButton(UnionView::BTN_MANAGE).enabled());
    EXPECT_EQ(home->bottomButton(UnionView::BTN_DISMISS).text(), "解散联盟");
    auto dialog = open<UnionManagerView>(UIType::UNION_MANAGER, false);
    run(0.5);
    // The reply holds four members, one of them the veteran as leader.
    EXPECT_EQ(dialog->list().getDataList()->size(), 3u) << "the leader is not listed";
    // No row has been tapped yet, so there is nobody for these three actions to apply to.
    for (int id : {UnionManagerView::kAppoint, UnionManagerView::kDismiss, UnionManagerView::kHandOver})
        EXPECT_FALSE(dialog->button(id).enabled());
    screen("143");
    // Each label sits on the middle of its button's face: the deep ones' face ends at 0.72 of the picture,
    // the flat hand-over button's six pixels short of its foot.
    for (int id : {1, 2, 3, 4}) {
        auto& b = dialog->button(id);
        const double h = b.background()->sliceHeight();
        // For a picture 50 high, the middle of a deep face is 1 + 0.36 * 50 = 19 and that of the
        // flat button 1 + 44 / 2 = 23. The label's middle, its offset plus half the height, may be
        // off by 1.5.
        const double face = id == UnionManagerView::kHandOver ? 1 + (h - 6) / 2 : 1 + 0.36 * h;
        EXPECT_NEAR(b.textOffy() + h / 2, face, 1.5) << id;
    }
    // With the leader alone the list is empty and says so.
    std::erase_if(*gm().unionManager->unionTeams,
                  [](const auto& t) { return t->unionRole != DataModules::Team::LEAGUE_ROLE_LEADER; });
    // The vector was changed behind the manager's back, so the event that makes the dialog read it
    // again is sent by hand.
    EventDrive::doEvent(UnionManager::UPDATE_UNION_TEAMS, {});
    EXPECT_EQ(dialog->list().getDataList()->size(), 0u);
    EXPECT_EQ(dialog->hintLine().text(), "联盟里还没有其他成员");
}

TEST_F(UnionScreens, TheMemberListRestsAndEndsOnWholeRows) {
    auto& um = *gm().unionManager;
    // Fills the manager's own vector in place, as the panel reads the members from there.
    um.unionTeams->clear();
    for (int i = 0; i < 8; ++i) {
        auto t = std::make_shared<DataModules::Team>();
        t->teamId = 100 + i;
        t->teamName = "成员" + std::to_string(i);
        t->unionRole = 1;
        um.unionTeams->push_back(t);
    }
    auto panel = TeamContribution::create();
    // The panel is never put on the stage, so it is filled by a direct call.
    panel->update();
    ListPool& list = panel->list();
    ASSERT_TRUE(list.clipRect());
    const Rectangle window = *list.clipRect();
    // A row may lie fully inside the window or fully outside it, above or below; anything between
    // is a cut row and fails.
    auto expectWhole = [&](const char* where) {
        for (int i = 0; i < 8; ++i) {
            const ListPoolItem* row = list.getItemByIndex(i);
            // The list may hold no item for an index, and such a row counts as not shown.
            if (!row || !row->visible()) continue;
            const Rectangle r = row->bounds(&list);
            const bool out = r.bottom() <= window.y + 0.5 || r.y >= window.bottom() - 0.5;
            const bool whole = r.y >= window.y - 0.5 && r.bottom() <= window.bottom() + 0.5;
            EXPECT_TRUE(out || whole) << where << ": row " << i << " from " << r.y << " to " << r.bottom()
                                      << " in a window to " << window.bottom();
        }
    };
    expectWhole("at rest");
    // Index 4 is the fifth row. Without this check an empty list would satisfy expectWhole.
    EXPECT_NE(list.getItemByIndex(4), nullptr) << "five rows show at rest";
    // Scrolling to the last of the eight rows moves the cut to the window's top edge, which the
    // second pass then checks as well.
    list.showItemByIndex(7);
    expectWhole("at the end");
}

}  // namespace
}  // namespace dugout
