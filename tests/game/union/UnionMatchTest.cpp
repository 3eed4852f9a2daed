// The union match against a loopback server that the test answers: the standing, the matchmaking's count,
// its one attempt at a time with retries until the count reaches 55, and leaving in the middle of it;
// and the records and labels of its panels.
#include <gtest/gtest.h>

#include <ctime>

#include "game/core/UIType.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/unionMatch/UnionMatchPanels.h"
#include "game/modules/view/unionMatch/UnionMatchView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/UiFactory.h"
#include "market/GrowthFixture.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

class UnionMatchScreen : public test::GrowthScreens {
protected:
    void SetUp() override {
        GrowthScreens::SetUp();
        // A bare view stands in for the main screen, so that a test can leave the match by opening
        // it.
        gm().viewManager->registerView(UIType::MAIN_FACE, [] { return std::make_shared<BaseView>(UIType::MAIN_FACE); });
        UnionMatchView::random = [] { return 0.99; };  // the first attempt at the third second
    }
    void TearDown() override {
        // The random source is static, so it is cleared for the tests that follow.
        UnionMatchView::random = nullptr;
        GrowthScreens::TearDown();
    }
    // Answers a request with a failure. The service and request ids are copied from the request so
    // that the client can match the reply to it.
    void refuse(const Value& req) {
        server.send(test::wire(Value::object({{"t", "response"},
                                              {"si", req["si"]},
                                              {"ri", req["ri"]},
                                              {"sc", 1},
                                              {"d", 1700000000000},
                                              {"rsp", Value::object({{"code", 1}})}}),
                               1));
        // The condition is never true, so the poll runs to its limit, which gives the refusal time
        // to arrive.
        test::pollUntil([] { return false; }, 60);
    }
    void tapObject(DisplayObject& o) {
        // The width includes the scale, while localToGlobal expects unscaled coordinates. An
        // object 200 wide at scale 2 has its middle at 200 / 4 = 50.
        auto at = o.localToGlobal({o.width() / (2 * o.scaleX()), o.height() / (2 * o.scaleY())});
        tap(at.x, at.y);
    }
    // Opens the view and answers the request it sends on entering. The rank is the club's; the
    // player's own rank is fixed at 100.
    std::shared_ptr<UnionMatchView> enter(int state, int rank) {
        auto v = open<UnionMatchView>(UIType::UNION_MATCH);
        auto req = request();
        EXPECT_EQ(req["si"].stringRef(), "BattleUnionService.enterBattleUnion");
        answer(req,
               Value::object({{"data", Value::object({{"unionReputation", 800},
                                                      {"unionRank", rank},
                                                      {"state", state},
                                                      {"userTeam", Value::object({{"reputation", 90}, {"rank", 100}})},
                                                      {"cheerFkNum", 20},
                                                      {"cheerFpNum", 50000}})}}));
        return v;
    }
};

TEST_F(UnionMatchScreen, TheCountRunsOneAttemptAtATimeRetriesUntil55AndLeavingStopsIt) {
    auto v = enter(1, 101);
    EXPECT_EQ(v->unionLine().text(), "公会荣誉值 800");
    EXPECT_EQ(v->ownRank().text(), "我的排名 100");
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus()) << "no rewards, no box";

    v->matchPlayer();
    // The count shows 00 at once, before the first second has passed, and the touches are off from
    // the same moment.
    EXPECT_EQ(v->countdown().text(), "00");
    EXPECT_FALSE(v->touchable());
    EXPECT_FALSE(TeamInfoFace::getInstance()->touchable());
    run(2.2);
    Value req;
    EXPECT_FALSE(requestPending(req)) << "nothing before the third second";
    run(1);
    // 2.2 + 1 = 3.2 s have passed, so the third tick has fired and sent the first attempt.
    EXPECT_EQ(v->countdown().text(), "03");
    req = request();
    EXPECT_EQ(req["si"].stringRef(), "PKService.startBattleUnionMatch");
    refuse(req);
    run(4);
    EXPECT_FALSE(requestPending(req)) << "the retry waits five seconds";
    // Together with the 4 s before, 5.5 s have passed since the refusal, just over the wait of
    // five.
    run(1.5);
    req = request();
    EXPECT_EQ(req["si"].stringRef(), "PKService.startBattleUnionMatch");

    // Leaving now: no more ticks, no retry, and the touches come back, the top bar's too.
    refuse(req);
    gm().viewManager->openView(UIType::MAIN_FACE);
    // Seven seconds exceed the wait of five, so a retry that survived the leaving would show up
    // here.
    run(7);
    EXPECT_FALSE(requestPending(req));
    EXPECT_TRUE(TeamInfoFace::getInstance()->touchable());
}

TEST_F(UnionMatchScreen, ARefusalAt55ComesTooLateToRetryAndTheCountEndsInTheTimeout) {
    auto v = enter(1, 3);
    // This replaces the value from SetUp and must come before matchPlayer. With 0.0 the first
    // attempt goes out within 1.2 s.
    UnionMatchView::random = [] { return 0.0; };
    v->matchPlayer();
    run(1.2);
    auto req = request();
    // The request stays unanswered while the count runs on to 1.2 + 54 = 55.2 s, so the refusal
    // arrives when 55 is showing.
    run(54);
    ASSERT_EQ(v->countdown().text(), "55");
    refuse(req);
    // This is longer than the retry wait as well as the rest of the count, so it shows both that
    // no attempt follows and that the search ends by itself.
    run(5.5);
    Value again;
    EXPECT_FALSE(requestPending(again));
    EXPECT_EQ(v->countdown().text(), "") << "the count ran out";
    EXPECT_FALSE(v->searching());
    EXPECT_TRUE(v->touchable());
}

TEST_F(UnionMatchScreen, WhileTheRewardsGoOutTheMatchButtonStartsNothing) {
    auto v = enter(2, 0);
    // The line shows the player's rank and not the club's, which is 0 here.
    EXPECT_EQ(v->ownRank().text(), "我的排名 100");
    tapObject(*v->childByName("match"));
    EXPECT_FALSE(v->searching());
    EXPECT_EQ(v->countdown().text(), "");
}

TEST(UnionMatchRecords, PlacesTimesSidesAndAbsentKeys) {
    EXPECT_EQ(UnionMatchView::placeText(100), "100");
    // Place 100 is the last one written as a number; from 101 the text says unranked. Zero is not
    // treated as unranked.
    EXPECT_EQ(UnionMatchView::placeText(101), "(未上榜)");
    EXPECT_EQ(UnionMatchView::placeText(0), "0");

    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    // Months count from zero, so 6 is July and the text begins with 7. Month and day have no
    // leading zero, while the hour and minute have two digits.
    tm.tm_mon = 6;
    tm.tm_mday = 3;
    tm.tm_hour = 9;
    tm.tm_min = 5;
    tm.tm_isdst = -1;
    EXPECT_EQ(ReportUnit::timeText(static_cast<std::int64_t>(std::mktime(&tm)) * 1000), "7/3  09:05");

    UnionMatchReportData d;
    d.teamId = 5;
    d.winReputation = 30;
    d.reputationChallenged = 640;
    d.winReputationChallenged = 12;
    d.reputation = 410;
    // The pair is the reputation won by the given club and the standing of its opponent. Club 5 is
    // the challenger and gets 30 and 640; another id is taken as the challenged side and gets 12
    // and 410.
    EXPECT_EQ(ReportUnit::sides(d, 5), (std::pair<int, int>{30, 640}));
    EXPECT_EQ(ReportUnit::sides(d, 9), (std::pair<int, int>{12, 410})) << "won as the challenged club";

    UnionMatchPageInfoData page;
    page.init(Value::object({{"unionRank", 4}}));
    // An absent key leaves the optional rewards unset, while an empty array sets them to an empty
    // list, so the two cases can be told apart.
    EXPECT_FALSE(page.lastBattleRewards);
    EXPECT_EQ(page.cheerFkNum, 0);
    EXPECT_TRUE(page.descriptin.empty());
    page.init(Value::object({{"lastBattleRewards", Value::array()}}));
    ASSERT_TRUE(page.lastBattleRewards);
    EXPECT_TRUE(page.lastBattleRewards->empty());
    UnionListData u;
    u.init(Value::object());
    EXPECT_FALSE(u.battleCheer);
    EXPECT_EQ(u.unionId, 0);
}

}  // namespace
}  // namespace dugout
