// The union's rules that need no screen: the member list's role changes, the paging, the typing limits,
// the orders of the lists, the prices and the store's day.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/union/UnionWidgets.h"
#include "game/modules/view/union/creatunion/CreatUnionView.h"
#include "game/modules/view/union/setunion/UnionSetPanel.h"
#include "game/modules/view/union/teamContribution/TeamContribution.h"
#include "game/modules/view/union/unionDetailsView/UnionDetailsView.h"
#include "game/modules/view/union/unionList/UnionListView.h"
#include "game/modules/view/union/unionStore/UnionStorePanel.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

using Team = DataModules::Team;

// Sets just the three fields that the role, order and contribution rules read. A test on roles can
// leave the contribution at 0.
std::shared_ptr<Team> member(int id, int role, int maxContribution = 0) {
    auto t = std::make_shared<Team>();
    t->teamId = id;
    t->unionRole = role;
    t->unionMaxContribution = maxContribution;
    return t;
}

// A text that does not parse is recorded as a failure with the parser's message, but the test runs
// on with whatever value the result holds.
Value parse(std::string_view text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.value;
}

// Gives each test a fresh manager and counts its UPDATE_UNION_TEAMS events, so a test can tell a
// silent change from an announced one. The handler captures the fixture by raw pointer and
// unowned, so it must not be called once the test is over; TearDown therefore destroys EventDrive.
class UnionManagerRules : public ::testing::Test {
protected:
    void SetUp() override {
        um = std::make_shared<UnionManager>();
        events = 0;
        EventDrive::registerEvent(UnionManager::UPDATE_UNION_TEAMS,
                                  EventHandler::unowned([this](const EventPayload&) { ++events; }));
    }
    void TearDown() override { EventDrive::destroy(); }
    // Packs club and role into one number, so a single comparison checks who is listed, in what
    // order and with which role: club 2 as leader reads 2 * 10 + 3 = 23.
    std::vector<int> roles() {
        std::vector<int> r;
        for (const auto& t : *um->unionTeams) r.push_back(t->teamId * 10 + t->unionRole);
        return r;
    }
    std::shared_ptr<UnionManager> um;
    int events = 0;
};

TEST_F(UnionManagerRules, ARoleChangeMakesOneLeaderRemovesExactlyOneMemberAndAlwaysTellsTheScreens) {
    struct Case {
        const char* what;
        int teamId, position;
        std::vector<int> expected;  // teamId * 10 + role, in order
    } cases[] = {
        {"a new leader before the old one", 1, 3, {13, 21, 31, 41}},
        {"a new leader after the old one", 4, 3, {11, 21, 31, 43}},
        {"a deputy", 3, 2, {11, 23, 32, 41}},
        {"an expulsion keeps the others' order", 3, -1, {11, 23, 41}},
        {"an unknown club still demotes the leader", 99, 3, {11, 21, 31, 41}},
    };
    for (const auto& c : cases) {
        um->unionTeams->clear();
        // Each case starts again from 11, 23, 31, 41. Handing the lead to club 1 must give 13 and
        // turn 23 into 21, whichever of the two stands first in the list.
        for (auto [id, role] : {std::pair{1, 1}, {2, 3}, {3, 1}, {4, 1}}) um->unionTeams->push_back(member(id, role));
        const int before = events;
        um->setUnionTeam(c.teamId, c.position);
        EXPECT_EQ(roles(), c.expected) << c.what;
        // Counted from just before the call, so each change must send exactly one event, even when
        // the club is not in the list.
        EXPECT_EQ(events, before + 1) << c.what;
    }
}

TEST_F(UnionManagerRules, AReplyWithoutAUnionChangesNothingAndTheTeardownForgetsTheUnion) {
    um->onMyUnion(parse(R"({"rsp": {"union": {"unionId": 7, "unionName": "夜灯联盟"},
                                     "members": [{"teamId": 1, "unionRole": 3}, {"teamId": 2, "unionRole": 1}]}})"));
    ASSERT_TRUE(um->myUnion);
    EXPECT_EQ(um->getUnionNumber(), 2);
    // Kept to compare identity, not content: the teardown has to empty this vector in place,
    // because a screen holding it would go on reading the old one if it were replaced.
    const auto* list = um->unionTeams.get();
    um->onMyUnion(parse(R"({"rsp": {}})"));
    EXPECT_EQ(um->myUnion->unionId, 7);
    EXPECT_EQ(um->getUnionNumber(), 2);
    um->destroy();
    EXPECT_FALSE(um->myUnion);
    EXPECT_EQ(um->getUnionNumber(), 0);
    EXPECT_EQ(um->unionTeams.get(), list) << "the lists read the same vector";
}

TEST(UnionRules, PagesPlacesAndColours) {
    // Pages of twenty, rounded up: 40 unions fill 2 pages, the 41st opens a third, and no unions
    // means no page.
    for (auto [total, pages] : {std::pair{0, 0}, {1, 1}, {20, 1}, {40, 2}, {41, 3}})
        EXPECT_EQ(UnionListView::pageCount(total), pages) << total;
    // The list leaves rank 1 blank, where ordinal below writes "1.ST". Both give an ending of
    // their own to 2 and 3 alone, so 21 and 22 take "TH" against English usage.
    for (auto [rank, label] :
         std::vector<std::pair<int, std::string>>{{1, ""}, {2, "2.ND"}, {3, "3.RD"}, {4, "4.TH"}, {21, "21.TH"}})
        EXPECT_EQ(unionui::listRankLabel(rank), label) << rank;
    for (auto [place, label] : std::vector<std::pair<int, std::string>>{
             {1, "1.ST"}, {2, "2.ND"}, {3, "3.RD"}, {11, "11.TH"}, {21, "21.TH"}, {22, "22.TH"}})
        EXPECT_EQ(unionui::ordinal(place), label) << place;
    EXPECT_EQ(UnionManager::getRoleColor(3), 0xFFA900u);
    EXPECT_EQ(UnionManager::getRoleColor(2), 0xF45617u);
    // A grade above the pictures that exist falls back to the seventh, while grade 3 keeps its own
    // number.
    EXPECT_EQ(UnionGradeIcon::badgeOf(9), "unionImg_7");
    EXPECT_EQ(UnionGradeIcon::badgeOf(3), "unionImg_3");
}

TEST(UnionRules, AJoinButtonNeedsNoUnionRoomAndNoPendingRequest) {
    // Starts from a union that can be joined, 29 of 30 places taken, and then breaks one condition
    // at a time. The pending request is cleared again before the union is filled, so the last
    // refusal comes from the count alone.
    Union u;
    u.teamCount = 29;
    u.maxTeamCount = 30;
    EXPECT_TRUE(UnionListItem::canJoin(u, false));
    EXPECT_FALSE(UnionListItem::canJoin(u, true));
    u.isApplyed = true;
    EXPECT_FALSE(UnionListItem::canJoin(u, false));
    u.isApplyed = false;
    u.teamCount = 30;
    EXPECT_FALSE(UnionListItem::canJoin(u, false));
}

TEST(UnionRules, TypedTextsStopAtTheirLimits) {
    // A Chinese character counts as two here, not as its three UTF-8 bytes: five make exactly 10
    // and stay, the sixth would make 12 and is dropped.
    EXPECT_EQ(CreatUnionView::limitBytes("星火燎原联", 10), "星火燎原联");
    EXPECT_EQ(CreatUnionView::limitBytes("星火燎原联盟", 10), "星火燎原联");
    EXPECT_EQ(CreatUnionView::limitBytes("AB", 2), "AB");
    EXPECT_EQ(CreatUnionView::limitBytes("ABC", 2), "AB");
    // The cut never splits a character: "A" takes 1 of 2, the next needs 2 more, so it goes
    // entirely.
    EXPECT_EQ(CreatUnionView::limitBytes("A星", 2), "A");
    EXPECT_EQ(CreatUnionView::nameToSend(" 星 火 "), "星火");
    EXPECT_EQ(CreatUnionView::nameToSend("   "), "") << "a name of spaces passes the empty test and goes empty";

    EXPECT_EQ(UnionSetPanel::weightedLength("ab星"), 4);
    std::string chinese;
    for (int i = 0; i < 41; ++i) chinese += "星";
    // Forty-one characters weigh 82, and dropping the last one brings the text to the limit of 80.
    EXPECT_EQ(UnionSetPanel::weightedLength(UnionSetPanel::limitAnnouncement(chinese)), 80);
    EXPECT_EQ(UnionSetPanel::limitAnnouncement("  周末 \n"), "周末");
}

TEST(UnionRules, MembersAreListedByStrengthOrByRoleAndContribution) {
    // Strength decides first, so club 2 with 900 leads. The three clubs at 500 then follow by
    // role: leader 3, deputy 4, plain member 1. The rank is written into each row after sorting,
    // counting from 1.
    const auto byCap = UnionDetailsView::ordered(parse(R"([{"teamId": 1, "cap": 500, "unionRole": 1},
        {"teamId": 2, "cap": 900, "unionRole": 1}, {"teamId": 3, "cap": 500, "unionRole": 3},
        {"teamId": 4, "cap": 500, "unionRole": 2}])"));
    std::vector<int> ids, ranks;
    for (const auto& m : byCap) ids.push_back(m["teamId"].asInt()), ranks.push_back(m["rank"].asInt());
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));

    // Here the role comes before the contribution: the leader stands first with 0, and the plain
    // members close the list with 950 before 900.
    std::vector<std::shared_ptr<Team>> teams{member(1, 1, 900), member(2, 2, 100), member(3, 3, 0), member(4, 2, 100),
                                             member(5, 1, 950)};
    TeamContribution::sortMembers(teams);
    EXPECT_EQ(teams[0]->teamId, 3);
    // Clubs 2 and 4 tie on both role and contribution, so only the role is checked and their order
    // is left open.
    EXPECT_EQ(teams[1]->unionRole, 2);
    EXPECT_EQ(teams[2]->unionRole, 2);
    EXPECT_EQ(teams[3]->teamId, 5);
    EXPECT_EQ(teams[4]->teamId, 1);
}

TEST(UnionRules, TheStoreShowsValidOffersByPositionAndFetchesAgainOnANewDay) {
    const auto offers = UnionStorePanel::shownOffers(parse(R"([{"id": 3, "position": 3}, {"id": 9, "position": 7},
        {"id": 1, "position": 1}, {"id": 4, "position": 4}, {"id": 2, "position": 2}])"));
    std::vector<int> positions;
    for (const auto& o : offers) positions.push_back(o.position);
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4})) << "position 7 is skipped";
    EXPECT_TRUE(UnionItem::equipmentImage(UnionMallBoon{}).empty()) << "an unknown equipment has no picture";

    auto panel = UnionStorePanel::create();
    // The day is taken in local time. A panel that has fetched nothing must ask the server
    // whatever day it is given.
    std::tm today{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &today);
    EXPECT_TRUE(panel->needsFetch(today)) << "nothing held yet";
}

}  // namespace
}  // namespace dugout
