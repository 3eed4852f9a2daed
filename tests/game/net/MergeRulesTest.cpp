/*
 * Checks three rules for server data on plain Values, with no connection involved: what a team
 * gained, which props grew, and how missions are ordered. Both gain functions compare an earlier
 * state with a pushed one, so they need the state from before the push is merged. The mission rule
 * is a comparator, tested through a sort.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/PropService.h"
#include "services/TaskService.h"
#include "services/TeamService.h"

namespace dugout {
namespace {

TEST(TeamGains, AreWorkedOutAgainstTheTeamAsItWas) {
    const Value before =
        Value::object({{"grade", 5}, {"exp", 900}, {"maxExp", 1000}, {"fp", 500}, {"fk", 20}, {"totalSalaryCap", 300}});
    struct Case {
        Value pushed;
        int flyType;
        TeamService::TeamGains expected;
    };
    // With flyType 2, row one gains 650 - 500 = 150 money and 25 - 20 = 5 cash; with flyType 1
    // nothing flies and the gains stay 0. A field missing from the push counts as unchanged: the
    // last row levels up without exp and gains 0, not 100. The old salary cap is filled in only on
    // a level-up.
    const std::vector<Case> cases = {
        // The rest of the old level plus what the new one has: 100 + 50.
        {Value::object({{"grade", 6}, {"exp", 50}, {"fp", 650}, {"fk", 25}}), 2, {true, 300, true, 150, 150, 5}},
        {Value::object({{"grade", 6}, {"exp", 50}}), 1, {true, 300, false, 0, 0, 0}},
        {Value::object({{"grade", 5}, {"exp", 950}, {"fp", 400}}), 2, {false, 0, true, 50, -100, 0}},
        {Value::object({{"exp", 950}}), 2, {false, 0, true, 50, 0, 0}},
        {Value::object({{"grade", 7}}), 2, {true, 300, true, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        auto g = TeamService::teamGains(before, c.pushed, c.flyType);
        EXPECT_EQ(g.levelUp, c.expected.levelUp);
        EXPECT_EQ(g.oldTotalSalaryCap, c.expected.oldTotalSalaryCap);
        EXPECT_EQ(g.flies, c.expected.flies);
        // Comparing the three numbers as one list shows them together when a row fails.
        EXPECT_EQ(std::vector<int>({g.expNum, g.moneyNum, g.cashNum}),
                  std::vector<int>({c.expected.expNum, c.expected.moneyNum, c.expected.cashNum}));
    }
}

// Ids and counts are stored as text, so propGains has to convert them before subtracting.
Value props(std::initializer_list<std::pair<int, int>> idCount) {
    Value list = Value::array();
    for (auto [id, count] : idCount)
        list.push(Value::object({{"propId", std::to_string(id)}, {"count", std::to_string(count)}}));
    return list;
}

TEST(PropGains, CountWhatGrewAndWhatIsNew) {
    struct Case {
        Value previous, pushed, gains;
    };
    // In row one prop 5 grows from 3 to 7 and gives 4, prop 12 is new and gives its full 2, and
    // prop 9, absent from the push, gives nothing. A drop from 7 to 4 leaves no entry rather than
    // -3.
    const std::vector<Case> cases = {
        {props({{5, 3}, {9, 1}}), props({{5, 7}, {12, 2}}), props({{5, 4}, {12, 2}})},
        {props({{5, 7}}), props({{5, 4}}), props({})},
        {props({}), props({{1, 2}, {3, 4}}), props({{1, 2}, {3, 4}})},
    };
    for (const Case& c : cases) EXPECT_EQ(PropService::propGains(c.previous, c.pushed), c.gains);
}

TEST(MissionOrder, PutsFinishedFirstThenCategoryThenIdAsText) {
    auto mission = [](int status, int category, int id) {
        return Value::object({{"status", std::to_string(status)},
                              {"missionCategory", std::to_string(category)},
                              {"missionDefineId", std::to_string(id)}});
    };
    // Status 2 leads; within it category 1 comes before 2. Ids compare as text, so "1005" precedes
    // "205" and "20" precedes "3".
    std::vector<Value> list = {mission(1, 1, 3), mission(2, 2, 7), mission(1, 1, 20), mission(2, 1, 205),
                               mission(2, 1, 1005)};
    std::stable_sort(list.begin(), list.end(), TaskService::missionBefore);
    std::vector<int> ids;
    for (const Value& m : list) ids.push_back(m["missionDefineId"].asInt());
    EXPECT_EQ(ids, (std::vector<int>{1005, 205, 7, 20, 3}));
}

}  // namespace
}  // namespace dugout
