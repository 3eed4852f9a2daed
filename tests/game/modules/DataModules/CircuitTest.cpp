/*
 * Checks the lookups over the shared stage map, then crown thresholds, cost lists and daily match
 * counts. Stages are built from JSON and put into the static map by keep(), and the lookups read
 * that map. Cost lists come from the configuration table, which is filled halfway through because
 * the test first checks the answer without it.
 */
#include "game/modules/DataModules/Circuit.h"

#include <gtest/gtest.h>

#include "game/gameConfigData/ConfigCofObj.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

Value parse(std::string_view text) {
    return json::parse(text).value;
}

// A stage without a team is built but not stored. Building alone is enough for getLastCircuitId to
// know of it, which is how 9 is found below.
void keep(const std::string& json) {
    auto c = Circuit::getData(parse(json));
    if (c->teamId != 0) Circuit::circuitData[c->circuitId] = c;
}

TEST(Circuit, FindsStagesCrownsAndCosts) {
    keep(R"({"circuitId":5,"teamId":1,"circuitMode":0,"circuitType":1})");
    keep(R"({"circuitId":7,"teamId":1,"circuitMode":0,"circuitType":1})");
    keep(R"({"circuitId":9,"teamId":0,"circuitMode":0,"circuitType":1})");
    keep(R"({"circuitId":2003,"teamId":1,"circuitMode":1,"circuitType":2})");
    keep(R"({"circuitId":2001,"teamId":1,"circuitMode":1,"circuitType":2})");
    keep(R"({"circuitId":3001,"teamId":1,"circuitMode":1,"circuitType":2})");
    // An id that is not held gives the nearest held one below it: 6 gives 5, but 4 has nothing
    // below and gives null.
    EXPECT_EQ(Circuit::getCircuit(6)->circuitId, 5);
    EXPECT_EQ(Circuit::getCircuit(7)->circuitId, 7);
    EXPECT_FALSE(Circuit::getCircuit(4));
    EXPECT_FALSE(Circuit::getCircuit(0));
    EXPECT_EQ(Circuit::getLastCircuitId(0, 1), 9);  // a stage without an opponent still counts
    EXPECT_EQ(Circuit::getCircuitStar(1), 6);
    auto legend = Circuit::getCircuitFb(2);
    // One stage for each thousand of ids, the lowest: 2001 stands for 2001 and 2003, although 2003
    // was stored first.
    ASSERT_EQ(legend.size(), 2u);
    EXPECT_EQ(legend[0]->circuitId, 2001);
    EXPECT_EQ(Circuit::getCircuitFbFirstId(2), (std::vector<int>{2001, 3001}));
    EXPECT_EQ(Circuit::getCircuitInfos(1, 2, 3).size(), 1u);
    EXPECT_EQ(Circuit::getCircuitSizeByMode(1), 3);

    EXPECT_EQ(Circuit::getCircuitCrown(1, 59), 2);
    EXPECT_EQ(Circuit::getCircuitCrown(1, 60), 3);
    EXPECT_EQ(Circuit::getCircuitCrown(9, 22), 2);
    EXPECT_EQ(Circuit::getCircuitCrown(2, 17), 0);
    EXPECT_EQ(Circuit::getCircuitCrown(16, 100), 0);

    EXPECT_EQ(Circuit::getExpendByCount(1, 5), 0);
    ConfigCofObj::recevie(parse(R"([{"id":1001,"value":"{\"1\":[10,20,30]}"}])"));
    // The count is a zero-based index into the list, and past its end the last price holds: 1
    // gives 20, 5 gives 30.
    EXPECT_EQ(Circuit::getExpendByCount(1, 5), 30);
    EXPECT_EQ(Circuit::getExpendByCount(1, 1), 20);
    EXPECT_EQ(Circuit::getCircuitFBFillSpendByCount(1), -1);

    Circuit stage;
    stage.pkCountDay = 3;
    stage.pkArardTimes = 5;
    TeamCircuit mine = TeamCircuit::getData(parse(R"({"pkCount":3,"pkTotalCount":12})"));
    EXPECT_TRUE(mine.closedToday(stage));
    // The extra reward comes every five matches: after 12 the next is at 15, so 3 remain.
    EXPECT_EQ(mine.matchesToExtraReward(stage), 3);
    // A daily limit of 0 means no limit, not a closed stage.
    stage.pkCountDay = 0;
    EXPECT_FALSE(mine.closedToday(stage));
}

}  // namespace
}  // namespace dugout
