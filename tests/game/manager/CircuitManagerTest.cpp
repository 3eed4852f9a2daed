/*
 * Checks the career stage manager through its ports, which the fixture fills with lambdas that
 * record calls or return fixture fields. A test usually loads stages, sets the team record, the
 * clock or a reply, and then reads the recorded calls and the manager's public fields. Requests
 * keep their reply callback, so the test decides when the server answers and what was pushed
 * before. Time moves only when a test changes the clock and raises the timer event. The event bus
 * and the merge registry are static, so teardown clears both.
 */
#include "game/manager/CircuitManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "services/RecordMerge.h"

namespace dugout {
namespace {

constexpr std::int64_t kMinute = 60 * 1000;

// One captured request. The reply is kept so that a test can answer later, change state first, or
// not answer at all.
struct Sent {
    std::string serviceId;
    Value params;
    CircuitManager::Reply reply;
};

class CircuitManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        cm = std::make_shared<CircuitManager>();
        cm->ports.send = [this](std::string_view id, Value params, CircuitManager::Reply reply) {
            sent.push_back({std::string(id), std::move(params), std::move(reply)});
        };
        cm->ports.openView = [this](int id, bool closeOther) { opened.emplace_back(id, closeOther); };
        // Hands out the fixture's own record, so a change a test makes to stat is what the manager
        // reads on its next call, like a server push.
        cm->ports.teamStat = [this] { return &stat; };
        cm->ports.serverTime = [this] { return now; };
        cm->ports.powerRecoverMinutes = [this] { return recoverMinutes; };
        cm->ports.showFanPai = [this](const Value& cards, int id) {
            fanpaiCards = cards;
            fanpaiStage = id;
        };
        cm->ports.showRewardPlayer = [this](int playerId, int kind, std::function<void()> onClaim) {
            // Answering false plays a card that cannot be shown: nothing is recorded and no claim
            // callback is kept. The default of -1 matches none of the player ids used here.
            if (playerId == missingPlayer) return false;
            shownRewards.emplace_back(playerId, kind);
            claim = std::move(onClaim);
            return true;
        };
    }
    void TearDown() override {
        cm->destroy();
        EventDrive::destroy();
        // Merges registered by one test would otherwise still be in the registry when the next one
        // starts.
        RecordMerge::clear();
    }

    // Builds a stage in the server's form. The default teamId gives it an opponent; 0 makes it a
    // stage that loading drops.
    static Value stage(int id, int mode, int type, int teamId = 7, Value rewardPlayers = Value::array()) {
        return Value::object({{"circuitId", id},
                              {"teamId", teamId},
                              {"circuitMode", mode},
                              {"circuitType", type},
                              {"rewardPlayers", std::move(rewardPlayers)}});
    }
    // League 1 of stages 1-3 (the last carries the two reward players), league 2 of 4-6, league 3 of 7-9,
    // a legend copy 1001-1002 and a stage 10 without an opponent.
    void loadCareer() {
        Value list = Value::array();
        for (int id = 1; id <= 9; ++id) {
            // Integer division groups the ids by three: 3 gives 2 / 3 + 1 = 1, 4 gives 3 / 3 + 1 =
            // 2 and 9 gives 8 / 3 + 1 = 3.
            list.push(stage(id, 0, (id - 1) / 3 + 1, 7, id == 3 ? Value::array({501, 502}) : Value::array()));
        }
        list.push(stage(10, 0, 4, 0));
        list.push(stage(1001, 1, 3));
        list.push(stage(1002, 1, 3));
        // This fills the optional circuitInfos, which stays empty until login data arrives. Tests
        // that dereference it rely on this call.
        cm->receiveCircuitInfos(Value::array({Value::object({{"type", 1}, {"star", 9}})}));
        cm->receiveCircuitData(Value::object(
            {{"list", list},
             {"firstlist", Value::array({Value::object({{"circuitId", 2}, {"firstTeamName", "蓝鹰"}})})}}));
    }
    // The last stage of league 1 as the table knows it (other stage builds in this process can raise it),
    // holding the two reward players.
    int lastLeagueOneStage() {
        const int last = Circuit::getLastCircuitId(0, 1);
        // Overwrites or creates the row at whatever id the table calls last, so the reward tests
        // don't depend on it being 3.
        cm->circuitData[last] = Circuit::getData(stage(last, 0, 1, 7, Value::array({501, 502})));
        return last;
    }
    std::shared_ptr<TextField> text() {
        auto f = std::make_shared<TextField>(100, 30);
        screen->addChild(f);
        return f;
    }
    // Raises one timer event without moving the clock, so a test advances now first to see the
    // countdown change.
    void tick() { EventDrive::doEvent(TimerManager::SECOND); }

    std::shared_ptr<CircuitManager> cm;
    std::shared_ptr<DisplayObjectContainer> screen = std::make_shared<DisplayObjectContainer>();
    TeamStat stat;
    // Starts well above zero so that due times up to an hour in the past are still positive.
    std::int64_t now = 100 * kMinute;
    int recoverMinutes = 5;
    std::vector<Sent> sent;
    std::vector<std::pair<int, bool>> opened;
    Value fanpaiCards;
    int fanpaiStage = 0;
    int missingPlayer = -1;
    std::vector<std::pair<int, int>> shownRewards;
    std::function<void()> claim;
};

TEST_F(CircuitManagerTest, LoginKeepsStagesWithAnOpponentAndTheFirstClears) {
    loadCareer();
    EXPECT_EQ(cm->circuitData.count(10), 0u);
    // Nine career stages and two legend stages make 11; stage 10 has teamId 0 and is left out.
    EXPECT_EQ(cm->circuitData.size(), 11u);
    ASSERT_EQ(cm->firstCircuitData.count(2), 1u);
    EXPECT_EQ(cm->firstCircuitData[2].firstTeamName, "蓝鹰");
    // The current stage falls to the nearest lower id the table holds, across modes; none below 1.
    EXPECT_EQ(cm->getCurrentCircuit(10)->circuitId, 9);
    EXPECT_EQ(cm->getCurrentCircuit(1500)->circuitId, 1002);
    EXPECT_EQ(cm->getCurrentCircuit(0), nullptr);
}

TEST_F(CircuitManagerTest, StagesOfATypeReplaceTheLastListAndRaiseTheUpdate) {
    loadCareer();
    int updates = 0;
    auto owner = std::make_shared<Object>();
    EventDrive::registerEvent(CircuitManager::UPDATE_DATA, EventHandler::bind(owner, [&] { ++updates; }));
    // A leftover from an earlier list. The reply has to replace the list rather than add to it, so
    // only stage 4 may remain.
    cm->curCircuitData[99] = TeamCircuit{};
    cm->curCircuitType = 2;
    cm->getCircuitData();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].serviceId, "CircuitService.queryListByType");
    EXPECT_EQ(sent[0].params["leagueType"].asInt(), 2);
    // This answer carries its list inside rsp, unlike the login data, which is handed over with
    // the list at the top level.
    sent[0].reply(Value::object(
        {{"rsp", Value::object({{"list", Value::array({Value::object({{"circuitId", 4}, {"star", 2}})})}})}}));
    EXPECT_EQ(cm->curCircuitData.size(), 1u);
    EXPECT_EQ(cm->curCircuitData[4].star, 2);
    EXPECT_EQ(updates, 1);
}

TEST_F(CircuitManagerTest, OpeningByIdLowersToTheLeagueFrontier) {
    loadCareer();
    // The frontier is stage 5 in league 2 (stages 4-6). Asking for stage 8 of league 3 therefore
    // opens league 2 with the focus on 5.
    stat.circuitSchedule = 5;
    cm->inCircuitById(8);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(CircuitManager::VIEW_STAGE_LIST, true));
    EXPECT_EQ(cm->curCircuitType, 2);
    EXPECT_EQ(cm->curNeedShowCircuitId, 5);

    // A frontier the table lacks opens nothing.
    stat.circuitSchedule = 10;
    cm->inCircuitById(20);
    EXPECT_EQ(opened.size(), 1u);

    // The current league opens without a focus, so the list centres the frontier.
    cm->showCurCircuit();
    // The schedule is still 10, which the table lacks. League 3 is that of stage 9, the nearest
    // lower one.
    EXPECT_EQ(cm->curCircuitType, 3);
    EXPECT_EQ(cm->curNeedShowCircuitId, 0);
}

TEST_F(CircuitManagerTest, StaminaDisplayCountsDownAndStopsAtTheMaximum) {
    struct Case {
        int power, maxPower;
        std::int64_t dueIn;  // ms from now to nextRecoverPowertime
        std::string powerText, timeText;
        bool ticking;
    };
    // Below the maximum the rows follow from P, the 5 minute period, and E, the time since the
    // start of the period that ends at the due time. E / P points are back and the wait is P - (E
    // mod P). At 2'30" past due E is 7'30": one point, and 02:30 left. With the due time 5'30"
    // ahead E is -0'30", and as the C++ remainder keeps the sign the wait is 5'00" + 0'30". At or
    // above the maximum the due time plays no part, and 120 of 100 is not cut down.
    const std::vector<Case> cases = {
        {50, 50, 3 * kMinute, "50", "max", false},
        {120, 100, 3 * kMinute, "120", "max", false},
        // 2'30" past due with a 5' period: one point back, the next in 2'30".
        {10, 100, -(2 * kMinute + 30000), "11", "02:30", true},
        // Before the due time nothing has come back yet.
        {10, 100, 4 * kMinute + 59000, "10", "04:59", true},
        // The next point more than one period away: the countdown is the whole wait, P - (E mod P).
        {10, 100, 5 * kMinute + 30000, "10", "05:30", true},
        {10, 100, 9 * kMinute + 59000, "10", "09:59", true},
        // Exactly one period past due: two points back, a whole period to the next.
        {10, 100, -5 * kMinute, "12", "05:00", true},
    };
    for (const Case& c : cases) {
        stat.power = c.power;
        stat.maxPower = c.maxPower;
        stat.nextRecoverPowertime = now + c.dueIn;
        auto power = text(), max = text(), time = text();
        cm->handlerPower(power, max, time);
        EXPECT_EQ(power->text(), c.powerText) << c.power << "/" << c.maxPower;
        EXPECT_EQ(max->text(), "/" + std::to_string(c.maxPower));
        EXPECT_EQ(time->text(), c.timeText) << c.power << "/" << c.maxPower;
        EXPECT_EQ(cm->isShowingPower(), c.ticking);
        // Ends the display through the power field it was bound with, so no ticker runs on into
        // the next case. For full stamina this is a call with nothing ticking.
        cm->closeShowPower(power.get());
    }
}

TEST_F(CircuitManagerTest, TickerFollowsTheClockAndAPushedStamina) {
    stat.power = 98;
    stat.maxPower = 100;
    stat.nextRecoverPowertime = now + 2000;
    auto power = text(), max = text(), time = text();
    cm->handlerPower(power, max, time);
    EXPECT_EQ(time->text(), "00:02");
    now += 1000;
    tick();
    EXPECT_EQ(time->text(), "00:01");
    // The due time is now reached exactly, so a whole period has passed: one point turns 98 into
    // 99 and the countdown starts again at 05:00.
    now += 1000;
    tick();
    EXPECT_EQ(power->text(), "99");
    EXPECT_EQ(time->text(), "05:00");
    // The server fills the stamina: the next tick shows the maximum and the ticker stops.
    stat.power = 100;
    tick();
    EXPECT_EQ(power->text(), "100");
    EXPECT_EQ(time->text(), "max");
    EXPECT_FALSE(cm->isShowingPower());
    // The handler has to be gone from the bus, not just idle, or finished displays would pile up
    // on the timer event.
    EXPECT_EQ(EventDrive::handlerCount(TimerManager::SECOND), 0u);
}

TEST_F(CircuitManagerTest, WithoutARecoveryPeriodTheStoredStaminaStands) {
    // Without a period no returned points can be worked out, so a due time one hour past adds
    // nothing. A period of 5 minutes would have given 60 / 5 + 1 = 13 points.
    recoverMinutes = 0;
    stat.power = 30;
    stat.maxPower = 100;
    stat.nextRecoverPowertime = now - 60 * kMinute;
    auto power = text(), max = text(), time = text();
    cm->handlerPower(power, max, time);
    EXPECT_EQ(power->text(), "30");
    EXPECT_FALSE(cm->isShowingPower());
}

TEST_F(CircuitManagerTest, AClosingScreenLeavesItsSuccessorsDisplayBound) {
    stat.power = 10;
    stat.maxPower = 100;
    stat.nextRecoverPowertime = now + kMinute;
    // A container of its own plays the first screen. Its fields start with a parent, so a null
    // parent later shows that the second binding took them off.
    auto first = std::make_shared<DisplayObjectContainer>();
    auto p1 = std::make_shared<TextField>(100, 30), t1 = std::make_shared<TextField>(100, 30);
    first->addChild(p1);
    first->addChild(t1);
    cm->handlerPower(p1, text(), t1);
    auto p2 = text(), t2 = text();
    // Binds the second display while the first is still running, which is the order when a new
    // screen opens before the old one closes.
    cm->handlerPower(p2, text(), t2);
    // The first screen's texts leave the stage; its close then does not stop the second display.
    EXPECT_EQ(p1->parent(), nullptr);
    EXPECT_EQ(t1->parent(), nullptr);
    cm->closeShowPower(p1.get());
    EXPECT_TRUE(cm->isShowingPower());
    // The second screen's own close stops it and leaves the last texts standing.
    cm->closeShowPower(p2.get());
    EXPECT_FALSE(cm->isShowingPower());
    // A ticker still running would turn 01:00 into 00:50 here. The unchanged text shows that the
    // tick no longer reaches the field.
    now += 10000;
    tick();
    EXPECT_EQ(t2->text(), "01:00");
}

TEST_F(CircuitManagerTest, StarsPushMergesAfterLoginAndMarksAnExactThirdCrown) {
    // Before login the push changes nothing, and its merge answers false so that the proxy raises nothing.
    RecordMerge::raise("CircuitService.circuitInfosUpdated", CircuitManager::UPDATE_DATAINFO, Value::array());
    cm->registerMerges();
    const EventPayload before = RecordMerge::apply("CircuitService.circuitInfosUpdated", Value::array());
    EXPECT_FALSE(payloadAs<bool>(before, true));
    auto push = [](int type, int star) {
        RecordMerge::raise("CircuitService.circuitInfosUpdated", CircuitManager::UPDATE_DATAINFO,
                           Value::array({Value::object({{"type", type}, {"star", star}})}));
    };
    push(3, 60);
    EXPECT_FALSE(cm->circuitInfos.has_value());

    cm->receiveCircuitInfos(Value::array({Value::object({{"type", 3}, {"star", 58}})}));
    EXPECT_FALSE(RecordMerge::apply("CircuitService.circuitInfosUpdated", Value::array()).has_value())
        << "merged: the event is raised without payload";
    // The mark needs the new total to be exactly 60. Going from 58 to 61 passes it and marks
    // nothing.
    push(3, 61);
    EXPECT_EQ(cm->showShareType, 0);
    // Login data replaces the stored stars, so the 61 from the push goes back to 58 and the next
    // push can land on 60.
    cm->receiveCircuitInfos(Value::array({Value::object({{"type", 3}, {"star", 58}})}));
    push(3, 60);
    EXPECT_EQ(cm->showShareType, 3);
    EXPECT_EQ((*cm->circuitInfos)[3].star, 60);
    // A top circuit at its threshold is no league share; a new type is added.
    cm->showShareType = 0;
    // The first push adds type 7 and the second meets the entry already there. Neither sets a
    // share, and the count stays at one.
    push(7, 60);
    push(7, 60);
    EXPECT_EQ(cm->showShareType, 0);
    EXPECT_EQ(cm->circuitInfos->count(7), 1u);
}

TEST_F(CircuitManagerTest, NewLeagueIsOnlyReportedAfterTheFirstCheck) {
    loadCareer();
    // Stage 7 is the first of league 3 (stages 7-9).
    stat.circuitSchedule = 7;
    EXPECT_EQ(cm->isOpenNewCircuit(), 0);  // remembers league 3
    EXPECT_EQ(cm->circuitScheduleType, 3);
    // Puts the remembered league back to 2, as if the club had only just moved up. The check then
    // reports 3 on each call, because asking doesn't use the report up; openNewCircuit does.
    cm->circuitScheduleType = 2;
    EXPECT_EQ(cm->isOpenNewCircuit(), 3);
    EXPECT_EQ(cm->isOpenNewCircuit(), 3);
    cm->openNewCircuit();
    EXPECT_EQ(opened.back(), std::make_pair(CircuitManager::VIEW_NEW_CIRCUIT, false));
    EXPECT_EQ(cm->isOpenNewCircuit(), 0);
    // A legend stage as the frontier reports nothing.
    stat.circuitSchedule = 1001;
    EXPECT_EQ(cm->isOpenNewCircuit(), 0);
}

TEST_F(CircuitManagerTest, FirstLeagueRewardsChainClearingThenDomination) {
    loadCareer();
    const int last = lastLeagueOneStage();
    // One stage past the last of league 1 counts as having cleared it, and the 60 stars set next
    // make the domination reward due as well.
    stat.circuitSchedule = last + 1;
    (*cm->circuitInfos)[1].star = 60;
    cm->receiveReward();
    ASSERT_EQ(shownRewards.size(), 1u);
    EXPECT_EQ(shownRewards[0], std::make_pair(501, CircuitManager::REWARD_CLEARING));
    EXPECT_TRUE(sent.empty()) << "nothing is claimed before the tap";

    claim();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].serviceId, "CircuitService.getCircuitReward");
    EXPECT_EQ(sent[0].params["circuitId"].asInt(), last);
    EXPECT_EQ(sent[0].params["type"].asInt(), 1);
    // The reply handler picks the next reward from this status, so it has to change before the
    // answer is given. Left at its old value, the clearing reward would still look unclaimed.
    stat.circuitRewardStatus = 1;  // the server's push comes before its answer
    sent[0].reply(Value::object());
    ASSERT_EQ(shownRewards.size(), 2u);
    EXPECT_EQ(shownRewards[1], std::make_pair(502, CircuitManager::REWARD_DOMINATION));

    // claim now holds the callback of the second popup, as the port replaced the first one when it
    // was shown.
    claim();
    stat.circuitRewardStatus = 3;
    sent[1].reply(Value::object());
    EXPECT_EQ(shownRewards.size(), 2u);
    // With status 3 both rewards are taken, so neither the last answer nor a fresh request shows
    // another popup.
    cm->receiveReward();
    EXPECT_EQ(shownRewards.size(), 2u);
}

TEST_F(CircuitManagerTest, ACardTheCatalogueLacksOpensAndClaimsNothing) {
    loadCareer();
    stat.circuitSchedule = lastLeagueOneStage() + 1;
    missingPlayer = 501;
    // The clearing reward is player 501, whom the port refuses. The manager must not claim by
    // itself then, or the reward would be taken without the player seeing it.
    cm->receiveReward();
    EXPECT_TRUE(shownRewards.empty());
    EXPECT_TRUE(sent.empty());
}

TEST_F(CircuitManagerTest, FullStarFlipAsksForTheLastStageAndOpensOnlyWithCards) {
    loadCareer();
    // League 2 ends at stage 6 and the legend copy of type 3 at stage 1002. The two calls take the
    // same kind of number but look in different modes.
    cm->getCircuitFanpaiReward(2);
    cm->getFBFanpaiReward(3);
    cm->getCircuitFanpaiReward(14);  // no such circuit: nothing sent
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].params["circuitId"].asInt(), 6);
    EXPECT_EQ(sent[1].params["circuitId"].asInt(), 1002);

    // An answer without cards opens nothing, so the recorded stage stays at its initial 0.
    sent[0].reply(Value::object({{"rsp", Value::object()}}));
    EXPECT_EQ(fanpaiStage, 0);
    Value cards = Value::array();
    // Seven cards are offered, and the view receives MAX_FANPAI_CARDS of them.
    for (int i = 0; i < 7; ++i) cards.push(Value::object({{"id", i}}));
    sent[1].reply(Value::object({{"rsp", Value::object({{"halfPass", cards}})}}));
    EXPECT_EQ(fanpaiStage, 1002);
    EXPECT_EQ(fanpaiCards.size(), CircuitManager::MAX_FANPAI_CARDS);
}

TEST_F(CircuitManagerTest, TeardownForgetsTheClubAndWhatWaitedToPopUp) {
    loadCareer();
    stat.circuitSchedule = 4;
    // Called for its side effect: it remembers league 2 for stage 4, so the 0 expected after
    // teardown is a real reset.
    cm->isOpenNewCircuit();
    cm->showShareType = 2;
    cm->pkfriendBackViewID = 103;
    // The fixture's TearDown calls destroy again, so a second call on an emptied manager has to
    // work.
    cm->destroy();
    EXPECT_TRUE(cm->circuitData.empty());
    EXPECT_FALSE(cm->circuitInfos.has_value());
    EXPECT_TRUE(cm->firstCircuitData.empty());
    EXPECT_EQ(cm->showShareType, 0);
    EXPECT_EQ(cm->circuitScheduleType, 0);
    // Unlike the club's data and the waiting popups, the view to go back to outlives the teardown.
    EXPECT_EQ(cm->pkfriendBackViewID, 103);
}

}  // namespace
}  // namespace dugout
