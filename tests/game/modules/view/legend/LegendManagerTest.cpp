/*
 * Follows the legend copies from loading progress to entering a copy, daring a stage, merging
 * pushed results and awarding crowns. The stage table gives the fixed layout, while fbTongguanData
 * holds the club's records and is empty until the first answer. Entering a copy without it sends
 * the query first and opens the view once the reply has come. Pushes reach the manager through the
 * static RecordMerge registry after registerMerges, and destroy forgets the progress so that it
 * can be loaded again.
 */
#include "game/modules/view/legend/LegendManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/EventDrive.h"
#include "game/manager/CircuitManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "services/RecordMerge.h"

namespace dugout {
namespace {

class LegendManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        lm->ports.send = [this](std::string_view id, Value params, LegendManager::Reply reply) {
            sentIds.emplace_back(id);
            // The latest reply is held back, so a test can look at the state between the request
            // and its answer.
            pending = std::move(reply);
        };
        lm->ports.openView = [this](int id, bool closeOther) { opened.emplace_back(id, closeOther); };
        lm->ports.teamStat = [this] { return &stat; };
        lm->ports.career = [this] { return career.get(); };
        // Copy 1 of eight stages, copy 2 of two.
        Circuit::clearData();
        for (int id : {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 2001, 2002}) {
            auto c = std::make_shared<Circuit>();
            c->circuitId = id;
            c->circuitMode = Circuit::GAME_CIRCUIT_MODE_FB;
            // The copy number is the id's thousands: 1008 / 1000 = 1 and 2001 / 1000 = 2.
            c->circuitType = id / 1000;
            Circuit::circuitData[id] = c;
        }
    }
    void TearDown() override {
        Circuit::clearData();
        EventDrive::destroy();
        // Merges registered by a test stay in the static registry, where they would reach a
        // manager that is gone.
        RecordMerge::clear();
    }
    static Value record(int id, int star) { return Value::object({{"circuitId", id}, {"star", star}}); }
    // Loads the progress with copy 1 at the given stars on its first stages.
    void load(const std::vector<int>& stars) {
        // This must find no progress loaded, or no request goes out and pending is not renewed;
        // tests that load repeatedly call destroy first.
        lm->getFBData({});
        Value list = Value::array();
        for (std::size_t i = 0; i < stars.size(); ++i) list.push(record(1001 + static_cast<int>(i), stars[i]));
        pending(Value::object({{"rsp", Value::object({{"list", list}})}}));
    }

    std::shared_ptr<LegendManager> lm = std::make_shared<LegendManager>();
    std::shared_ptr<CircuitManager> career = std::make_shared<CircuitManager>();
    TeamStat stat;
    std::vector<std::string> sentIds;
    LegendManager::Reply pending;
    std::vector<std::pair<int, bool>> opened;
};

TEST_F(LegendManagerTest, EnteringBeforeTheProgressLoadsItFirst) {
    lm->inEctype(1);
    // Nothing opens until the answer is in, since the view shows the records.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(sentIds, std::vector<std::string>{"CircuitService.queryCircuitFBListByStart"});
    pending(Value::object({{"rsp", Value::object({{"list", Value::array({record(1002, 2), record(2001, 1)})}})}}));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], std::make_pair(LegendManager::VIEW_LEGEND_STAGES, true));
    EXPECT_EQ(lm->curEcytpeType, 1);
    // The current data holds the one played stage of copy 1, not the record of 2001, while the
    // base data lists all eight stages.
    EXPECT_EQ(lm->curEctypeCircuitData.size(), 1u);
    EXPECT_EQ(lm->baseData[1].size(), 8u);
    // Loaded once: the next entry asks nothing.
    lm->inEctype(2);
    EXPECT_EQ(sentIds.size(), 1u);
    EXPECT_EQ(lm->curEctypeCircuitData.count(2001), 1u);
}

TEST_F(LegendManagerTest, DaringAStageHandsItWithTheRecordToTheChallengeDialog) {
    load({3});
    lm->inEctype(1);
    DareCircuit got;
    auto owner = std::make_shared<Object>();
    EventDrive::registerEvent(CircuitManager::DARE_CIRCUIT, EventHandler::bind(owner, [&](const EventPayload& p) {
                                  got = payloadAs<DareCircuit>(p);
                              }));
    lm->dareEctype(Circuit::circuitData[1001]);
    EXPECT_EQ(career->pkfriendBackViewID, 123);
    EXPECT_EQ(opened.back(), std::make_pair(LegendManager::VIEW_CHALLENGE, false));
    ASSERT_TRUE(got.circuit);
    // A stage with a record passes it along with its stars; stage 1002 below has none, so the
    // optional is empty and the stars are 0.
    EXPECT_TRUE(got.teamCircuit.has_value());
    EXPECT_EQ(got.star, 3);
    lm->dareEctype(Circuit::circuitData[1002]);
    EXPECT_FALSE(got.teamCircuit.has_value());
    EXPECT_EQ(got.star, 0);
}

TEST_F(LegendManagerTest, PushesMergeByStageAndMarkAnExactFullCopy) {
    lm->registerMerges();
    // Pushes take the registry's path, so the registration is tested along with the merge.
    auto push = [](const Value& r) { RecordMerge::apply("CircuitService.circuitUpdated", r); };
    push(record(1001, 3));  // before the progress has loaded: ignored
    EXPECT_EQ(lm->shareType, 0);

    // The copy's listed records summed as they were and with the pushed record's stars in place of its stage's
    // entry: a stage the list does not hold adds to neither sum. Only a sum rising to exactly 24 marks the copy.
    struct Case {
        const char* what;
        std::vector<int> stars;  // copy 1's records, from its first stage on
        int stage, star;
        int shareType;
        std::size_t records;  // the copy's records after the merge
    };
    for (const Case& c : {
             Case{"23 to 24 by a better result", {3, 3, 3, 3, 3, 3, 3, 2}, 1008, 3, 1, 8},
             Case{"a first clear of the last stage adds to neither sum", {3, 3, 3, 3, 3, 3, 3}, 1008, 3, 0, 8},
             Case{"22 to 25 by a first clear", {3, 3, 3, 3, 3, 3, 3, 1}, 1009, 3, 0, 9},
             Case{"24 staying at 24", {3, 3, 3, 3, 3, 3, 3, 3}, 1008, 3, 0, 8},
             Case{"22 to 23", {3, 3, 3, 3, 3, 3, 3, 1}, 1008, 2, 0, 8},
         }) {
        // Clears the mark and the records of the previous case; the registered merge survives it.
        lm->destroy();
        load(c.stars);
        push(record(c.stage, c.star));
        // In the first case the sum goes from 7 * 3 + 2 = 23 to 24, which marks copy 1. In the
        // second, 21 stays 21 because stage 1008 had no entry, though its record is still added
        // and makes eight.
        EXPECT_EQ(lm->shareType, c.shareType) << c.what;
        EXPECT_EQ((*lm->fbTongguanData)[1].size(), c.records) << c.what << ": a stage's record is never doubled";
    }
    lm->destroy();
    load({3, 3, 3, 3, 3, 3, 3, 2});
    push(record(1008, 3));
    // The better record replaced the old one, so the sum is 7 * 3 + 3 = 24 and not 26.
    EXPECT_EQ(lm->starSum(1), 24);
}

TEST_F(LegendManagerTest, CrownsOpenCopiesAndTeardown) {
    struct Case {
        std::vector<int> stars;
        int level;
    };
    // The first crown needs every stage played; the next two only the sums.
    for (const Case& c : {Case{{3, 3, 2}, 0}, Case{{1, 1, 1, 1, 1, 1, 1, 1}, 1}, Case{{3, 3, 3, 3, 3, 1}, 2},
                          Case{{3, 3, 3, 3, 3, 3, 3, 3}, 3}}) {
        lm->destroy();
        load(c.stars);
        // Three records with 8 stars give no crown, while eight stages with one star each reach
        // the same sum and give the first. Six records with 16 stars give the second although two
        // stages are unplayed, and the full 24 give the third.
        EXPECT_EQ(lm->crownLevel(1), c.level) << c.stars.size() << " records";
    }
    EXPECT_EQ(LegendManager::crownBadge(2), "legendhsicon");

    stat.circuitFBSchedule = 900;
    // Copy 1 is open even with progress below its first stage.
    EXPECT_TRUE(lm->isCopyOpen(1));
    EXPECT_FALSE(lm->isCopyOpen(2));
    // Reaching 2001 opens that stage and its copy, but not yet 2002.
    stat.circuitFBSchedule = 2001;
    EXPECT_TRUE(lm->isCopyOpen(2));
    EXPECT_TRUE(lm->isCanopenFb(2001));
    EXPECT_FALSE(lm->isCanopenFb(2002));

    lm->shareType = 2;
    // Teardown must drop both the progress and a pending share mark, or the next login would start
    // with the old club's state.
    lm->destroy();
    EXPECT_FALSE(lm->fbTongguanData.has_value());
    EXPECT_EQ(lm->shareType, 0);
}

}  // namespace
}  // namespace dugout
