// The rules of the lineup screens that need no drawing: the combination filters and their texts, the page
// dots, the morale gain and the salary lock of a drop.
#include <gtest/gtest.h>

#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/PlayerGropData.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/lineup/AddMoraleView.h"
#include "game/modules/view/lineup/CurLineUpPlayer.h"
#include "game/modules/view/lineup/combination/LineGrropPanle.h"

namespace dugout {
namespace {

GropPtr grop(int id, const std::string& name, std::vector<int> players, int type) {
    auto g = std::make_shared<PlayerGropData>();
    g->id = id;
    g->name = name;
    g->players = std::move(players);
    g->needPlayerCount = static_cast<int>(g->players.size());
    g->type = type;
    return g;
}

std::vector<int> ids(const std::vector<GropPtr>& list) {
    std::vector<int> out;
    for (const auto& g : list) out.push_back(g->id);
    return out;
}

TEST(LineupRules, CombinationFiltersWorkOnTheWholeTable) {
    const std::vector<GropPtr> table = {grop(1, "铁血后防", {1, 2}, 1), grop(2, "巅峰·“甲”", {3}, 5),
                                        grop(3, "巅峰双子", {4, 5}, 6), grop(4, "传奇·“乙”", {6}, 7),
                                        grop(5, "传奇之师", {7}, 2),    grop(6, "奇兵", {8, 9}, 9)};
    struct Case {
        int kind, effect;
        std::vector<int> kept;
    };
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 6}},
        {1, 0, {1, 3, 6}},  // several members
        {2, 0, {2}},        // one member with the peak word; never the pair that shares it
        {3, 0, {4, 5}},
        {0, 1, {2}},
        {0, 2, {3}},
        {0, 3, {4}},
        {0, 4, {1, 5, 6}},  // every type but the three of a formation in use, unknown ones too
        {2, 4, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(LineGrropPanle::filter(table, c.kind, c.effect)), c.kept) << c.kind << "/" << c.effect;
}

TEST(LineupRules, TheDetailBlockTrimsTheFirstQuotesAndBreaksAtTheFirstComma) {
    EXPECT_EQ(LineGrropPanle::plainName("巅峰·“甲”"), "巅峰·甲");
    EXPECT_EQ(LineGrropPanle::plainName("“一”“二”"), "一“二”");
    EXPECT_EQ(LineGrropPanle::effectLines("甲，乙，丙"), "甲\n乙，丙");
    EXPECT_EQ(LineGrropPanle::effectLines("无逗号"), "无逗号");
}

TEST(LineupRules, PageDotsCrowdTogetherUpToFiftyApart) {
    EXPECT_EQ(LineGrropSelecter::dotStep(1, 28, 568), 0);
    EXPECT_EQ(LineGrropSelecter::dotStep(5, 28, 568), 50);
    // Many pages squeeze into the width: (2 * 568 - 20 - 60 * 28) / 59 + 28.
    EXPECT_NEAR(LineGrropSelecter::dotStep(60, 28, 568), (1136.0 - 20 - 1680) / 59 + 28, 1e-9);
}

TEST(LineupRules, MoraleGainIsTakenFromTheStrengthWithoutTheBoost) {
    struct Case {
        int cap, teamBoost, lineup, coachBoost, before, gain;
    };
    // The coach gives 5 % to attack, 10 % to organise and 2 % to defence.
    const Case cases[] = {
        {2100, 0, 1, 10, 2100, 200}, {2300, 10, 1, 10, 2100, 200},  // the team's boost is taken out first
        {2200, 0, 2, 10, 2200, 200},                                // organise: 2200 / 110 = 20
        {2040, 0, 3, 5, 2040, 100},                                 // defence: 2040 / 102 = 20
        {0, 0, 1, 10, 0, 0},
    };
    coach::Coach coach;
    coach.attack = 50;
    coach.organize = 100;
    coach.defend = 20;
    for (const auto& c : cases) {
        DataModules::Team team;
        team.cap = c.cap;
        team.boostRate = c.teamBoost;
        team.currLineup = c.lineup;
        coach.boostRate = c.coachBoost;
        const auto v = AddMoraleView::values(team, coach);
        EXPECT_EQ(v.before, c.before) << c.cap << " in " << c.lineup;
        EXPECT_EQ(v.gain, c.gain) << c.cap << " in " << c.lineup;
    }
}

TEST(LineupRules, ADropIsLockedOnlyWhenTheSwapBreaksTheCap) {
    // Formation salary 100 without the dragged card, cap 110.
    EXPECT_LE(CurLineUpPlayer::overCap(100, 20, 30, 110), 0);  // swapping 20 for 30 fits
    EXPECT_EQ(CurLineUpPlayer::overCap(100, 10, 30, 110), 10);
    EXPECT_LE(CurLineUpPlayer::overCap(100, 30, 30, 110), 0);  // a card over its own place never locks it
}

}  // namespace
}  // namespace dugout
