// The timed activities of the activity centre, played by the veteran against the sandbox: each page of the
// centre opens its screen, and each screen's claims, breaks, draws, flips and throws go to the server and
// come back as pushed gains.
#include <gtest/gtest.h>

#include <string>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/activities/ActivitiesCollectionView.h"
#include "game/modules/view/activities/ActivitiesRechargeView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/breakEggActivity/BreakEggPackageView.h"
#include "game/modules/view/breakEggActivity/LotteryRecord.h"
#include "game/modules/view/consumeReward/ConsumeRewardView.h"
#include "game/modules/view/crazyTurning/CrazyTurningView.h"
#include "game/modules/view/greenLegendRoad/GreenLegendRoadView.h"
#include "game/modules/view/welfaregift/WelfareGiftView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/pageList/NetPageList.h"
#include "game/uiComponent/pageList/PageListSprint.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

// Drives the activity centre through its on-screen controls and checks both what the screens show
// and which requests reached the sandbox. The fixture takes a test from sandbox state to an open
// activity: enter() sets the coupons, logs in and stops at the centre, openPage() goes on to one
// screen, and the alert and fly-in helpers clear what a claim puts over it. Sandbox state has to
// be edited before enter(), because the club is loaded there. The tests compare request counts as
// well as texts, so an extra tap that reaches the server breaks later expectations.
class TimedActivityJourney : public Journey {
protected:
    // Merges the coupon count into the veteran's team before logging in, so the loaded club
    // already holds it. The ASSERTs here and in openPage() return from the helper alone; the
    // calling test carries on with its next line after such a failure.
    void enter(int coupons = 5000) {
        sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"team": {"fk": )" + std::to_string(coupons) +
                            "}}}}");
        enterGame("veteran", "新人球队", 150);
        answerStartPopups();
        ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
        advance(1);
        tap("activities");
        ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
        advance(0.8);
    }
    // From the centre, the page whose button this is, by its icon; waits for the screen.
    void openPage(int buttonId, int viewId) {
        auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
        ASSERT_NE(centre, nullptr);
        // Pages are counted from 1 here, so 0 can stand for "not found". The icon is tapped by its
        // place in the strip but the page's button by its id: button 11 found at index 0 means
        // tapping activityIcon1 and then activityPage11.
        int page = 0;
        for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
            if (centre->shownPages()[i].entry->buttonId == buttonId) page = static_cast<int>(i) + 1;
        ASSERT_GT(page, 0) << "no page for button " << buttonId;
        tap("activityIcon" + std::to_string(page));
        advance(0.5);
        tap("activityPage" + std::to_string(buttonId));
        ASSERT_TRUE(opened(viewId)) << whatHappened();
        advance(1);
    }
    // The open alert and the text must hold in the same check, within a wait of 10. The extra half
    // second is spent on failure too, and gives the alert time before okAlert() taps it.
    bool alertShows(const std::string& text) {
        bool shown =
            advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
        advance(0.5);
        return shown;
    }
    // Needs an existing alert, since the instance is used without a check; call it after
    // alertShows() or after testing Alert::instance().
    void okAlert() {
        tapOn(Alert::instance()->okButton());
        advance(0.5);
    }
    // Waits up to 3 for a fly-in to start but does not fail when none comes: it then returns 0. A
    // test that needs gains therefore has to check the result for at least 1, while one that
    // merely wants the stage clear can ignore it.
    int dismissFlyIn() {
        auto& fly = *gm().flyManager;
        int shown = 0;
        advanceUntil([&] { return fly.flying(); }, 3);
        // One tap per gain shown, with a cap of 30 so that a fly-in that keeps going ends in the
        // failed expectation below instead of a hang. flying() turning false ends the taps; isUp()
        // is awaited separately because the layer may still be standing then.
        for (int i = 0; i < 30 && fly.flying(); ++i) {
            ++shown;
            advance(1);
            tapAt(568, 320);
        }
        EXPECT_TRUE(advanceUntil([&] { return !fly.isUp(); }, 5)) << "the fly-in stays up";
        return shown;
    }
    int coupons() { return gm().playerManager->team->fk; }
};

TEST_F(TimedActivityJourney, EveryTimedActivityPageOpensItsScreenAndComesBack) {
    enter();
    // Button ids paired with the screens they open. The ids are looked up among the centre's shown
    // pages, so a button missing from the strip fails in openPage().
    const std::pair<int, int> pages[] = {
        {11, UIType::ACTIVATE_TYPE_Collection}, {12, UIType::ACTIVATE_TYPE_RECHARGE}, {13, UIType::CONSUME_REWARD},
        {14, UIType::GREEN_LEGEND_ROAD},        {15, UIType::WELFARE_GIFT},           {18, UIType::BREAK_EGG_PACKAGE},
        {21, UIType::CRAZY_TURN_PANEL_VIEW}};
    for (auto [button, id] : pages) {
        openPage(button, id);
        EXPECT_FALSE(shows("此功能暂未开放")) << button;
        picture(std::to_string(id));
        tap("back");
        ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << id << whatHappened();
        advance(0.8);
        // Back on the page the player went in by, not the first.
        auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
        ASSERT_NE(centre, nullptr);
        const int page = centre->pageStrip().currentPage();
        // The strip counts from 1 and shownPages() from 0. Without this guard a page of 0 would
        // become -1 and, cast to size_t, index far past the end.
        ASSERT_GE(page, 1);
        EXPECT_EQ(centre->shownPages()[static_cast<std::size_t>(page - 1)].entry->buttonId, button) << id;
    }
    // Left by its back button and entered again from the main face, the centre opens on its first page.
    tap("back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE, 20));
    advance(1);
    tap("activities");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
    advance(0.8);
    // The loop last went in by button 21, so page 1 here shows that leaving for the main face
    // drops the remembered page, unlike coming back from an activity's own screen.
    EXPECT_EQ(view<ActivityView>(UIType::ACTIVITY_CENTER)->pageStrip().currentPage(), 1);
}

TEST_F(TimedActivityJourney, ACompleteGroupPaysOnceAndTheGroupsLeftStayToBeCollected) {
    enter();
    openPage(11, UIType::ACTIVATE_TYPE_Collection);
    auto* screen = view<ActivitiesCollectionView>(UIType::ACTIVATE_TYPE_Collection);
    // The groups are filled from this request's answer, so the test waits for the request and then
    // half a second more before reading them.
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("ActivityCenterService.getSearchPlayersData"); }, 5));
    advance(0.5);
    ASSERT_GE(screen->groups().size(), 3u);
    // The veteran owns the whole first group: three lit cards joined by two lines.
    ASSERT_NE(screen->shownPage(), nullptr);
    EXPECT_EQ(screen->shownPage()->currentHave, 3);
    // Lines join neighbouring owned cards, so the count runs one below the owned cards in these
    // groups: 3 owned give 2 lines, 2 owned give 1.
    EXPECT_EQ(screen->shownPage()->links(), 2u);
    EXPECT_TRUE(shows("3/3"));
    tap("nextGroup");
    advance(0.3);
    EXPECT_EQ(screen->shownPage()->currentHave, 2) << "two of the second group's three are owned";
    EXPECT_EQ(screen->shownPage()->links(), 1u);
    tap("nextGroup");
    advance(0.3);
    EXPECT_EQ(screen->shownPage()->cards(), 1u);
    picture("3001-single");
    tap("showReward");
    EXPECT_TRUE(alertShows("收集后可获得："));
    okAlert();

    // The claim pays the whole group's reward, as its page showed it; the two groups still to collect keep
    // the activity open, so the claim button stays, and a second claim is refused for the players they want.
    const auto& group = screen->groups()[0];
    const auto& team = *gm().playerManager->team;
    // Plain ints keep the figures from before the claim, while team is a reference and shows the
    // later ones. The local coupons hides the fixture's coupons() for the rest of this test.
    const int coupons = team.fk, coins = team.fp;
    ASSERT_TRUE(screen->claimButton().visible());
    tap("claim");
    // The first request for the groups came from opening the screen; a second one marks the
    // refresh after the claim. Checking the button or the texts before it would read the old
    // state.
    ASSERT_TRUE(
        advanceUntil([&] { return sandbox().received("ActivityCenterService.getSearchPlayersData").size() == 2; }, 10))
        << whatHappened();
    EXPECT_EQ(sandbox().received("ActivityCenterService.getSearchPlayersReward").size(), 1u);
    EXPECT_GE(dismissFlyIn(), 1) << "the group's reward flies in";
    EXPECT_EQ(team.fk, coupons + group.reward["fk"].asInt());
    EXPECT_EQ(team.fp, coins + group.reward["fp"].asInt());
    EXPECT_TRUE(screen->claimButton().visible());
    EXPECT_FALSE(shows("奖励已领取")) << "groups are left to collect";
    // The first group is already paid and the others are incomplete, so this tap goes out with
    // nothing due and the refusal text is the expected answer.
    tap("claim");
    EXPECT_TRUE(advanceUntil([&] { return shows("活动条件未达成"); }, 10)) << whatHappened();
}

TEST_F(TimedActivityJourney, AnIncompleteCollectionIsNotClaimed) {
    // The only group is a footballer the veteran lacks.
    sandbox().editState(
        R"({"activities": [{"id": 1, "name": "收集球员", "description": "集齐即可领奖", "isActivating": 1,
            "orderIndex": 1, "openStartTime": 1, "openEndTime": 4102444800000,
            "activityConfig": "{\"activityCenterSearchPlayersConfigEnty\": [{\"playerIds\": [1187, 99999], \"title\": \"孤星\", \"desc\": \"\", \"reward\": {\"fk\": 10}}]}"}]})");
    // enter() edits the sandbox again, for the coupons, and the activity set above has to survive
    // that. It must be set first, as the login inside enter() comes after both edits.
    enter();
    openPage(11, UIType::ACTIVATE_TYPE_Collection);
    auto* screen = view<ActivitiesCollectionView>(UIType::ACTIVATE_TYPE_Collection);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("ActivityCenterService.getSearchPlayersData"); }, 5));
    advance(0.5);
    EXPECT_EQ(screen->shownPage()->cards(), 1u) << "an id the catalogue does not know gets no card";
    EXPECT_FALSE(screen->claimButton().visible()) << "the claim waits for a complete group";
}

TEST_F(TimedActivityJourney, TiersAreLockedClaimableOrStampedAndOneClaimTakesWhatIsDue) {
    enter();
    openPage(12, UIType::ACTIVATE_TYPE_RECHARGE);
    auto* screen = view<ActivitiesRechargeView>(UIType::ACTIVATE_TYPE_RECHARGE);
    ASSERT_TRUE(advanceUntil([&] { return !screen->cards().empty(); }, 10)) << whatHappened();
    EXPECT_TRUE(shows("您已累计充值：360"));
    EXPECT_TRUE(shows("天"));
    ASSERT_GE(screen->cards().size(), 3u);
    // The three states side by side: the first tier was taken earlier, the second is due at the
    // 360 already recharged, and the third is still out of reach.
    EXPECT_EQ(screen->cards()[0]->state(), RechargeItem::CLAIMED);
    EXPECT_EQ(screen->cards()[1]->state(), RechargeItem::CLAIMABLE);
    EXPECT_EQ(screen->cards()[2]->state(), RechargeItem::LOCKED);
    tap("claim");
    // The size is tested before the index because the wait may look at the list while it holds
    // fewer cards, and cards()[1] would then read past its end.
    ASSERT_TRUE(advanceUntil(
        [&] { return screen->cards().size() > 1 && screen->cards()[1]->state() == RechargeItem::CLAIMED; }, 10))
        << whatHappened();
    EXPECT_EQ(sandbox().received("ActivityCenterService.getChargeMoneyReward").size(), 1u);
    dismissFlyIn();
    // With nothing due the screen answers by itself: the alert comes up and the count of reward
    // requests stays at 1.
    tap("claim");
    EXPECT_TRUE(alertShows("没有可以领取的礼包！"));
    EXPECT_EQ(sandbox().received("ActivityCenterService.getChargeMoneyReward").size(), 1u);
}

TEST_F(TimedActivityJourney, EggsBreakForCouponsAndABoxGivesTheCardChosen) {
    enter();
    openPage(18, UIType::BREAK_EGG_PACKAGE);
    auto* screen = view<BreakEggPackageView>(UIType::BREAK_EGG_PACKAGE);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("HitEggService.initPage"); }, 5));
    advance(0.5);
    EXPECT_EQ(screen->priceText().text(), "20点卷");
    const int start = coupons();
    tap("egg0_0.button");
    ASSERT_TRUE(alertShows("确定消费20点卷砸一个金蛋？"));
    okAlert();
    // Checked straight after the confirmation, before the hit is awaited, so the eggs must not
    // show as broken merely because the player agreed to pay.
    EXPECT_FALSE(screen->isBroken()) << "the eggs wait for the break";
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("HitEggService.hitOneEgg"); }, 3));
    ASSERT_TRUE(advanceUntil([&] { return screen->isBroken(); }, 5));
    EXPECT_GE(dismissFlyIn(), 1) << "the prize flies in";
    // The prize is drawn at random, so this is a bound and not an exact figure: starting from
    // 5000, one egg leaves 4980, and a prize of 10 coupons brings that to 4990 at most.
    EXPECT_LE(coupons(), start - 20 + 10) << "an egg costs 20; its prize is at most 10 coupons";

    tap("breakAll");
    ASSERT_TRUE(alertShows("确定消费200点卷砸全金蛋?"));
    okAlert();
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("HitEggService.hitAllEgg"); }, 3));
    ASSERT_TRUE(advanceUntil([&] { return screen->isBroken(); }, 5));
    EXPECT_GE(dismissFlyIn(), 1);

    // The silver box the veteran holds offers three footballers; the one chosen is his.
    const int silver = screen->boxes()[0]->currNum();
    ASSERT_GE(silver, 1);
    // Box names count from 1 and boxes() from 0, so box1 is boxes()[0], the silver one whose count
    // was just noted.
    tap("box1.box");
    ASSERT_TRUE(alertShows("选择您要领取的奖励"));
    EXPECT_TRUE(shows("只能选择一个哦"));
    tap("offer1");
    advance(0.3);
    picture("4007-picker");
    okAlert();
    ASSERT_TRUE(advanceUntil([&] { return shows("恭喜您获得了【"); }, 10))
        << screen->boxes()[0]->currNum() << whatHappened();
    EXPECT_EQ(screen->boxes()[0]->currNum(), silver - 1);

    // A break's push that changes a box count flies that box in, whether the count rose or fell; the same
    // counts change nothing.
    int flown = 0;
    // The bare Object serves as the handler's bound object. The handler writes to flown by
    // reference, so it must not be called once this test has returned.
    auto owner = std::make_shared<Object>();
    EventDrive::registerEvent("box_fly_event", EventHandler::bind(owner, [&](const EventPayload&) { ++flown; }));
    // Builds a push in which only the silver count can differ; gold and masonry repeat what their
    // boxes show now, so they cannot add to flown.
    auto counts = [&](int silverNow) {
        return EventPayload(
            Value::object({{"stat", Value::object({{"silverBoxNum", silverNow},
                                                   {"goldBoxNum", screen->boxes()[1]->currNum()},
                                                   {"masonryBoxNum", screen->boxes()[2]->currNum()}})}}));
    };
    // These pushes go straight into the screen without the server. With silver at 3 before the box
    // was opened, the box now shows 2: pushing 2 changes nothing, 1 is a fall and flies once, and
    // 3 is a rise of two that still flies just once more.
    screen->onPanelUpdate(counts(silver - 1));
    EXPECT_EQ(flown, 0);
    screen->onPanelUpdate(counts(silver - 2));
    EXPECT_EQ(flown, 1) << "a count that fell";
    EXPECT_EQ(screen->boxes()[0]->currNum(), silver - 2);
    screen->onPanelUpdate(counts(silver));
    EXPECT_EQ(flown, 2);
    dismissFlyIn();

    tap("records");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("HitEggService.rewardLog"); }, 5));
    advance(1);
    EXPECT_TRUE(shows("中奖纪录"));
    // At 20 coupons an egg the 200 of the second break stand for ten eggs; with the single egg
    // before them that makes eleven records, a page of eight and a page of three.
    EXPECT_TRUE(shows("页码：1/2")) << "eleven prizes make two pages of eight";
    picture("4007-records");
    tap("recordOk");
    advance(0.5);
}

TEST_F(TimedActivityJourney, TheBoardRunsItsLapsStopsOnTheLastCellAndThenLetsTheGainsFly) {
    enter();
    openPage(21, UIType::CRAZY_TURN_PANEL_VIEW);
    auto* screen = view<CrazyTurningView>(UIType::CRAZY_TURN_PANEL_VIEW);
    {
        // Each cell says how much of its prize it holds; a card, and a bundle shown as a pack, say nothing.
        auto amount = [&](int cell) {
            auto field = std::dynamic_pointer_cast<TextField>(screen->childByName("cellAmount" + std::to_string(cell)));
            return field ? field->text() : std::string("-");
        };
        EXPECT_EQ(amount(1), "x30000");
        EXPECT_EQ(amount(3), "x5");
        EXPECT_EQ(amount(5), "x10");
        EXPECT_EQ(amount(7), "-");
        EXPECT_EQ(amount(8), "-");
    }
    for (int draws : {1, 3, 5, 10}) {
        tap("draw" + std::to_string(draws));
        ASSERT_TRUE(
            advanceUntil([&] { return sandbox().received("ActivityCenterService.revolveWheel").size() > 0; }, 5));
        advance(1);
        // The gains must be held back while the frame runs, or the fly-in would give the result
        // away before the frame reaches its cell.
        EXPECT_FALSE(gm().flyManager->flying()) << "nothing shows while the frame runs";
        // turntableTimes() holds the draws being played and returns to 0 when the frame stops, so
        // it is the signal that the held gains may fly.
        ASSERT_TRUE(advanceUntil([&] { return screen->turntableTimes() == 0; }, 12)) << whatHappened();
        EXPECT_EQ(screen->currCircle(), CrazyTurningView::paceFor(draws).baseCircle) << draws << " draws";
        const auto sent = sandbox().received("ActivityCenterService.revolveWheel");
        EXPECT_EQ(sent.back().rps.at("times"), std::to_string(draws));
        EXPECT_GE(dismissFlyIn(), 1) << draws << " draws fly in once the frame stops" << whatHappened();
        if (draws == 3) picture("4010");
    }
    tap("records");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("ActivityCenterService.getWheelLogs"); }, 5));
    advance(1);
    // The loop made 1 + 3 + 5 + 10 = 19 draws. Changing its list changes this page count and the
    // request count of 5 awaited below.
    EXPECT_TRUE(shows("页码：1/3")) << "nineteen draws make three pages";
    tap("recordOk");
    advance(0.5);
    // A draw cut short by the back button still lets its gains go.
    tap("draw10");
    // Four requests came from the loop, so the fifth is this draw. The answer is in while the
    // frame still runs, which is the moment the back button has to interrupt.
    ASSERT_TRUE(advanceUntil([&] { return sandbox().received("ActivityCenterService.revolveWheel").size() == 5; }, 5));
    advance(1.5);
    ASSERT_EQ(screen->turntableTimes(), 10) << "the frame is still running";
    tap("back");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER));
    EXPECT_TRUE(gm().flyManager->currPage.empty());
    // The screen that held the gains is gone, so they have to show over the centre instead of
    // being lost.
    EXPECT_GE(dismissFlyIn(), 1);
}

TEST_F(TimedActivityJourney, AHundredPointsFlipACardThatTurnsBackOnceThePrizeHasFlown) {
    enter();
    openPage(13, UIType::CONSUME_REWARD);
    auto* screen = view<ConsumeRewardView>(UIType::CONSUME_REWARD);
    ASSERT_TRUE(advanceUntil([&] { return screen->rankLines() == 5; }, 10)) << whatHappened();
    EXPECT_EQ(screen->points(), 350);
    EXPECT_TRUE(shows("消费大回馈"));
    for (int flip = 1; flip <= 3; ++flip) {
        // The same card is tapped in all three rounds, which works only because the board has
        // turned back by then. The points go 350, 250, 150, 50.
        tap("card4.back");
        ASSERT_TRUE(advanceUntil([&] { return screen->points() == 350 - 100 * flip; }, 10)) << whatHappened();
        EXPECT_TRUE(screen->cards()[4]->isOpen());
        if (flip == 1) picture("6000-flipped");
        // Has to come before the next check: the card stays face up until the fly-in is over.
        dismissFlyIn();
        EXPECT_FALSE(screen->cards()[4]->isOpen()) << "the board turns back at the end of the fly-in";
    }
    EXPECT_EQ(sandbox().received("ActivityCenterService.getCostPointReward").size(), 3u);
    // 50 points are left, short of the 100 a flip costs, so the screen refuses by itself and the
    // request count stays at 3.
    tap("card0.back");
    EXPECT_TRUE(alertShows("积分不够,每翻一次奖需要100积分!"));
    EXPECT_EQ(sandbox().received("ActivityCenterService.getCostPointReward").size(), 3u);
}

TEST_F(TimedActivityJourney, WelfareGiftsShowFourAPageAndTheLevelsDecideTheClaim) {
    enter();
    openPage(15, UIType::WELFARE_GIFT);
    auto* screen = view<WelfareGiftView>(UIType::WELFARE_GIFT);
    ASSERT_TRUE(advanceUntil([&] { return screen->gifts().size() == 9; }, 10)) << whatHappened();
    advance(1);
    // Nine gifts at four a page fill pages of 4, 4 and 1, which is why gift9 can be reached only
    // after two swipes.
    EXPECT_EQ(screen->list().maxPage(), 3);
    // The line under the gifts tells the next gift to claim from the start, and the next once it is claimed.
    EXPECT_EQ(screen->introduceLine().text(), "新秀礼包：5级可领：金币20000、训练手册x2");
    tap("gift1.claim");
    ASSERT_TRUE(advanceUntil([&] { return shows("领取完成"); }, 10)) << whatHappened();
    EXPECT_TRUE(screen->gifts()[0]->flag);
    EXPECT_EQ(screen->introduceLine().text(), "成长礼包：10级可领：点券20、体力药剂x2");
    dismissFlyIn();
    advance(1.5);
    // The swipe must wait until the claim's gains and movements are done, or the touch could be
    // lost and the page would not turn.
    ASSERT_TRUE(settle());
    swipeAcross(330, true);
    advance(1);
    ASSERT_EQ(screen->list().currentPage(), 2) << whatHappened();
    picture("6003-page2");
    swipeAcross(330, true);
    advance(1);
    ASSERT_EQ(screen->list().currentPage(), 3) << whatHappened();
    tap("gift9.claim");
    // The club's level of 60 is below the 80 asked for, so the screen refuses without a request
    // and the count stays at the one made for gift1.
    EXPECT_TRUE(alertShows("领取该福利需要球队等级80 贵族等级5")) << "the veteran's club level is 60";
    EXPECT_EQ(sandbox().received("ActivityCenterService.getFuPackageReward").size(), 1u);
}

TEST_F(TimedActivityJourney, TheDieMovesTheBallToTheServersGridAndBoughtThrowsAskFirst) {
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"timedActivities": {"legend": {"now_position": 0,
        "last_position": 0, "point": 1, "score": 60, "cost_score": 0, "today_times": 0}}}}})");
    enter();
    openPage(14, UIType::GREEN_LEGEND_ROAD);
    auto* screen = view<GreenLegendRoadView>(UIType::GREEN_LEGEND_ROAD);
    ASSERT_TRUE(advanceUntil([&] { return screen->diceEnabled(); }, 10)) << whatHappened();
    EXPECT_TRUE(shows("今日剩余免费挑战次数：3/3"));
    // A throw passes through rolling, walking, alerts, the bonus and the fly-in, with gaps between
    // them, so no single flag tells that it is over. All of them must be clear and the ball must
    // stand on the server's position.
    auto settled = [&] {
        return screen->diceEnabled() && !screen->walking() && !screen->rolling() &&
               screen->ballIndex() == screen->data().now_position && !find("legendBonus") &&
               !(Alert::instance() && Alert::instance()->openStaus()) && !gm().flyManager->isUp();
    };
    // Answers whatever the walk meets (an event, the points, the finish's chest, the gains) until the ball
    // stands where the server put it.
    auto play = [&] {
        // At most 40 rounds, so a walk that gets stuck ends in a failed ASSERT at the caller. What
        // is on screen is looked up afresh each round, because the order of events depends on the
        // grid reached.
        for (int k = 0; k < 40 && !settled(); ++k) {
            advance(0.5);
            if (Alert::instance() && Alert::instance()->openStaus()) okAlert();
            if (find("legendBonus.chest")) tap("legendBonus.chest");
            if (gm().flyManager->flying()) tapAt(568, 320);
        }
        return settled();
    };
    for (int t = 1; t <= 3; ++t) {
        tap("dice");
        ASSERT_TRUE(advanceUntil(
            [&] {
                // An exact count, so a tap on the die that sent two throws would fail here.
                return sandbox().received("ActivityCenterService.moveOfLegendary").size() ==
                       static_cast<std::size_t>(t);
            },
            5))
            << whatHappened();
        ASSERT_TRUE(play()) << "throw " << t << whatHappened();
        if (t == 1) picture("6002");
        // At rest the ball stands on the one grid where the server put the club, not only mid-hop.
        int balls = 0;
        for (int i = 0; i <= screen->data().finishIndex(); ++i) {
            auto* grid = dynamic_cast<legend::RoadGridItem*>(find("grid" + std::to_string(i)));
            if (!grid || !grid->ballMark().visible()) continue;
            ++balls;
            EXPECT_EQ(i, screen->data().now_position) << "throw " << t;
            // The visible flag alone would also pass for a mark shrunk to almost nothing; the
            // width on the stage proves that the ball can be seen.
            EXPECT_GT(grid->ballMark().bounds(&app().stage()).width, 40);
        }
        EXPECT_EQ(balls, 1) << "throw " << t;
    }
    EXPECT_TRUE(shows("今日剩余免费挑战次数：0/3"));
    // The fourth throw is past the three free ones, so it asks for coupons first. Cancelling must
    // send nothing, which the unchanged count of 3 confirms.
    tap("dice");
    EXPECT_TRUE(alertShows("当前第1次购买"));
    EXPECT_TRUE(shows("是否愿意花费19点券购买一次机会"));
    tapOn(Alert::instance()->cancelButton());
    advance(0.5);
    EXPECT_EQ(sandbox().received("ActivityCenterService.moveOfLegendary").size(), 3u);

    const int score = screen->data().score;
    // The first exchange costs 30. The club starts with a score of 60, and the check makes sure
    // the throws left enough to pay with.
    ASSERT_GE(score, 30);
    tap("exchange");
    advance(0.5);
    picture("6002-exchange");
    // Each exchange tells how much it gives, as the sandbox's board has it: 50 coupons, 3 gold balls, 50000
    // coins, 10 wildcard fragments.
    const std::pair<int, const char*> counts[] = {{1001, "x50"}, {1002, "x3"}, {1003, "x5万"}, {1004, "x10"}};
    for (const auto& [id, count] : counts) {
        auto* item = dynamic_cast<legend::ScoreExchangeItem*>(find("exchange" + std::to_string(id)));
        ASSERT_TRUE(item) << id;
        EXPECT_EQ(item->countText().text(), count) << id;
        EXPECT_TRUE(item->countText().visible());
    }
    tap("exchange1001.exchange");
    ASSERT_TRUE(advanceUntil([&] { return shows("领取完成"); }, 10)) << whatHappened();
    EXPECT_EQ(screen->data().score, score - 30) << "the exchange's price comes off the score";
}

}  // namespace
}  // namespace dugout
