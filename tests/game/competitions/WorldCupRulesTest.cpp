// The world cup's rules: the names of stages, matches, difficulties and levels by stage code and count,
// the stage prizes, the opponent's difficulty lowered while few titles are won with the team, the champion
// test, the team pictures, the required players; the title prizes' texts; the match start's stake and
// strength; the group ranking; the bracket's slot order; the draw's row and its scroll times.
#include <gtest/gtest.h>

#include "WorldCupFixture.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/gameConfigData/PlayerCofObj.h"
#include "game/gameConfigData/WCTeamCofObj.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/worldCup/WCAward.h"
#include "game/modules/view/worldCup/WCPlayAnimation.h"
#include "game/modules/view/worldCup/WCSroceboardPanel.h"
#include "game/modules/view/worldCup/WCStartPK.h"
#include "game/modules/view/worldCup/WCTreePanel.h"

namespace dugout {
namespace {

// Expected texts are fetched by id from the same loaded language table, so these tests pin which
// id is chosen and not its wording.
std::string words(std::int64_t id) {
    return LanguageBag::getWords(id);
}

class WorldCupRules : public ::testing::Test {
protected:
    void SetUp() override { test::loadWorldCupData(); }
    // loadWorldCupData makes a manager only where none is set, so without this drop the next test
    // would inherit this one's curData. The title counts are set through the class and not the
    // instance, so they are cleared separately.
    void TearDown() override { test::dropWorldCupManagers(); }
    // Valid only between SetUp and TearDown, as the pointer behind it is reset there.
    WorldCupManager& manager() { return *GameManager::getInstance().worldCupManager; }
};

TEST_F(WorldCupRules, StagesAreNamedByTheirCode) {
    // The semi-final and final names are the world cup's own ids (see WorldCupManager.cpp).
    const struct {
        int cj;
        // Asks for the name one stage on: code 1 with next gives 103621, which code 2 gives
        // without it, and 6 with next gives 50000316, as 7 does without.
        bool next;
        std::int64_t id;  // 0: no name
    } cases[] = {{1, false, 50000312},  {1, true, 103621},    {2, false, 103621},    {3, true, 50000313},
                 {6, false, 50000315},  {6, true, 50000316},  {7, false, 50000316},  {7, true, 0},
                 {10, false, 50000313}, {10, true, 50000314}, {11, false, 50000315}, {11, true, 50000316},
                 {8, true, 0},          {9, false, 0},        {0, false, 50000312},  {40, false, 50000326}};
    for (const auto& c : cases) {
        auto name = WorldCupManager::getRanks(c.cj, c.next);
        if (c.id == 0) {
            EXPECT_FALSE(name) << c.cj << " " << c.next;
        } else {
            // Stops the test here when the name is absent, because the next check dereferences it.
            ASSERT_TRUE(name) << c.cj << " " << c.next;
            EXPECT_EQ(*name, words(c.id)) << c.cj << " " << c.next;
            // If the table lacked an id, both sides of the comparison above could be empty and
            // still agree; this check rules that out.
            EXPECT_FALSE(name->empty());
        }
    }
}

// The run's header names the stage; on the paths of the two last matches it names the match to come, so
// that a run about to play the final does not read "4强".
TEST_F(WorldCupRules, TheHeaderNamesTheLastTwoMatchesByTheMatchToCome) {
    // Codes 10 and 11 are where this differs from getRanks, which gives them 50000313 and
    // 50000315. The ids expected here are the ones getPkCounts gives the seventh match on those
    // two paths.
    const std::pair<int, std::int64_t> cases[] = {{1, 50000312}, {4, 50000313},  {6, 50000315},
                                                  {7, 50000316}, {10, 50000319}, {11, 50000326}};
    for (auto [cj, id] : cases) EXPECT_EQ(WorldCupManager::headerStage(cj).value_or(""), words(id)) << cj;
}

TEST_F(WorldCupRules, StagePrizesFollowTheStageReached) {
    const struct {
        int cj;
        bool next;
        // The row moves up by one with next and stops at 6: code 1 goes from row 1 to 2, code 10
        // from 4 to 5, while 11 stays at 6. In these rows fp is 50000 times the row, each player
        // serves two neighbouring rows, and count is 1 on odd rows and 2 on even ones. Code 0
        // falls back to row 1.
        int row, fp, player, count;
    } cases[] = {{1, false, 1, 50000, 1001, 1},   {1, true, 2, 100000, 1001, 2},   {6, true, 6, 300000, 1003, 2},
                 {7, false, 6, 300000, 1003, 2},  {11, false, 6, 300000, 1003, 2}, {11, true, 6, 300000, 1003, 2},
                 {10, false, 4, 200000, 1002, 2}, {10, true, 5, 250000, 1003, 1},  {0, false, 1, 50000, 1001, 1},
                 {3, false, 3, 150000, 1002, 1}};
    for (const auto& c : cases) {
        const auto row = WorldCupManager::getAward(c.cj, c.next);
        EXPECT_EQ(row.row, c.row) << c.cj << " " << c.next;
        EXPECT_EQ(row.fp, c.fp);
        EXPECT_EQ(row.playerId, c.player);
        EXPECT_EQ(row.count, c.count);
    }
}

TEST_F(WorldCupRules, MatchesAreNamedByTheirCountAndThePath) {
    const struct {
        // The path decides at count 7: cj 10 gives 50000319, while 11 and 5 give 50000326. Counts
        // outside the run still get a name: 0 reads like the group matches and 9 gives 50000319.
        int count, cj;
        std::int64_t id;
    } cases[] = {{1, 1, 50000324},  {3, 1, 50000324},  {4, 4, 50000317}, {5, 5, 50000318}, {6, 6, 50000325},
                 {7, 10, 50000319}, {7, 11, 50000326}, {7, 5, 50000326}, {9, 1, 50000319}, {0, 1, 50000324}};
    for (const auto& c : cases) EXPECT_EQ(WorldCupManager::getPkCounts(c.count, c.cj), words(c.id)) << c.count;
}

TEST_F(WorldCupRules, DifficultiesAndLevelsAreNamedInTheirOrder) {
    // The ids do not rise with the difficulty: 3 takes 50000323 and 4 takes 50000322. Values out
    // of range take the nearest end, so 0 reads as 1 and 9 as 4.
    const std::pair<int, std::int64_t> difficulties[] = {{1, 50000320}, {2, 50000321}, {3, 50000323},
                                                         {4, 50000322}, {0, 50000320}, {9, 50000322}};
    for (const auto& [dif, id] : difficulties) EXPECT_EQ(WorldCupManager::getDifficultyStr(dif), words(id)) << dif;
    EXPECT_EQ(WorldCupManager::getLevelName(0), words(60000004));
    EXPECT_EQ(WorldCupManager::getLevelName(2), words(60000006));
    // Levels count from 0 and, unlike difficulties, are not pulled back into range: an index past
    // either end gives an empty name.
    EXPECT_EQ(WorldCupManager::getLevelName(3), "");
    EXPECT_EQ(WorldCupManager::getLevelName(-1), "");
}

TEST_F(WorldCupRules, AnOpponentShowsEasierWhileFewTitlesAreWonWithTheTeam) {
    // The id in curData selects whose titles count in getCurDifficulty, so it has to be set before
    // the checks.
    manager().curData = test::json(R"({"id": 355})");
    const struct {
        int titles;
        // Entry d - 1 is what difficulty d shows as. No titles take off two and one title takes
        // off one, never going below 1: with none, 4 shows as 2 and 3, 2 and 1 all show as 1. From
        // two titles on nothing is taken off.
        int table[4];
    } cases[] = {{0, {1, 1, 1, 2}}, {1, {1, 1, 2, 3}}, {2, {1, 2, 3, 4}}, {5, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        // Team 341's nine titles are a decoy: if titles were summed over teams, the first case
        // would show 4 as 4 and not as 2.
        WorldCupManager::setTeamWinNum({{355, c.titles}, {341, 9}});
        for (int d = 1; d <= 4; ++d) EXPECT_EQ(manager().getCurDifficulty(d), c.table[d - 1]) << c.titles << " " << d;
    }
    // Another team's titles do not count.
    WorldCupManager::setTeamWinNum({{341, 2}});
    EXPECT_EQ(manager().getCurDifficulty(4), 2);
}

TEST_F(WorldCupRules, TheCupIsWonAtTheLastStage) {
    const struct {
        int cj;
        // Code 7 is a won cup by itself, while 6 and 11 need next, the win that follows. Code 10
        // does not lead to the title even with next, since is34 marks it as the other last match.
        bool next, champion;
    } cases[] = {{7, false, true},  {6, true, true},   {11, true, true}, {11, false, false},
                 {6, false, false}, {10, true, false}, {5, true, false}};
    for (const auto& c : cases) EXPECT_EQ(WorldCupManager::isChampion(c.cj, c.next), c.champion) << c.cj << c.next;
    EXPECT_TRUE(WorldCupManager::is34(10));
    EXPECT_FALSE(WorldCupManager::is34(11));
}

TEST_F(WorldCupRules, TeamPicturesAreNamedByKind) {
    // Kinds 0 and 2 give the wc_ names, the latter with a suffix, and kinds 1 and 3 share the t_
    // name. A kind outside 0 to 3 gives no name at all, not an empty one.
    EXPECT_EQ(WorldCupManager::getSourcePath(382, 0), "wc_382");
    EXPECT_EQ(WorldCupManager::getSourcePath(382, 2), "wc_382_2");
    EXPECT_EQ(WorldCupManager::getSourcePath(3552, 1), "t_3552");
    EXPECT_EQ(WorldCupManager::getSourcePath(9031, 3), "t_9031");
    EXPECT_FALSE(WorldCupManager::getSourcePath(5, 4));
    EXPECT_FALSE(WorldCupManager::getSourcePath(5, -1));
}

TEST_F(WorldCupRules, RequiredPlayersAreNamedAndLookedForOnThePitch) {
    const auto* catalogue = &PlayerCofObj::dataHash;
    // The unknown id sits in the middle on purpose: it uses up the second of the two places, so
    // 1003 is cut off and does not move up.
    const auto names = WorldCupManager::getPlayerName(catalogue, {"1001", "99999", "1003"});
    ASSERT_EQ(names.size(), 2u) << "at most two";
    EXPECT_EQ(names[0], PlayerCofObj::get(1001)->name);
    EXPECT_EQ(names[1], "") << "an id outside the catalogue keeps its place, empty";

    auto card = [](int playerId) {
        auto c = std::make_shared<DataModules::TeamPlayer>();
        c->playerId = playerId;
        return c;
    };
    // One required player on the pitch is enough: 1192 is there and 1290 is not.
    EXPECT_TRUE(WorldCupManager::myTeamPlayerOnPitch({card(7), card(1192)}, {"1290", "1192"}));
    EXPECT_FALSE(WorldCupManager::myTeamPlayerOnPitch({card(7), card(8)}, {"1290", "1192"}));
    EXPECT_FALSE(WorldCupManager::myTeamPlayerOnPitch({}, {"1290", "1192"}));
    // The card has playerId 0 because an empty id read as the number zero would match it.
    EXPECT_FALSE(WorldCupManager::myTeamPlayerOnPitch({card(0)}, {""})) << "an empty id names nobody";
}

TEST_F(WorldCupRules, TitlePrizesReadAsOneLine) {
    WCTeamInfo team;
    team.name = "巴西";
    // Title n reads entry n - 1: the third is a player's id, the fourth a player's id with a
    // number of fragments. Titles past the fourth keep using the fourth entry, as title 7 shows
    // below.
    team.award = {"131", "109", "1003", "[1234,10]"};
    EXPECT_EQ(WCAward::getChampionAward2(team, 0), "");
    EXPECT_EQ(WCAward::getChampionAward2(team, 1), words(50000109) + "巴西" + words(50000110));
    EXPECT_EQ(WCAward::getChampionAward2(team, 2), words(50000109) + "巴西" + words(50000111));
    const auto& star = *PlayerCofObj::get(1003);
    EXPECT_EQ(WCAward::getChampionAward2(team, 3),
              LanguageBag::getQualityStr(star.quality) + TeamPlayerEnum::POSITION_TXT_ARR[star.position] + star.name);
    // The fourth title and every later one are fragments, and say so.
    const std::string fragments = PlayerCofObj::get(1234)->name + "碎片x10";
    EXPECT_EQ(WCAward::getChampionAward2(team, 4), fragments);
    EXPECT_EQ(WCAward::getChampionAward2(team, 7), fragments);

    // Ids that the tables do not hold must give empty texts, not a failed lookup.
    team.award = {"999", "109", "99999", "[99999,10]"};
    EXPECT_EQ(WCAward::getChampionAward2(team, 3), "") << "a player outside the catalogue";
    EXPECT_EQ(WCAward::getChampionAward2(team, 4), "");
    auto logo = WCAward::getChampionAward(team, 1);
    ASSERT_TRUE(logo);
    EXPECT_EQ(WCAward::getLogoId(999), 0);
    // An unknown player still yields a prize object, with its picture and lines blank, whereas
    // title 0 yields none. Callers therefore have to tell "no prize" from "blank prize".
    auto card = WCAward::getChampionAward(team, 3);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->picture.empty() && card->line1.empty() && card->line2.empty());
    EXPECT_FALSE(WCAward::getChampionAward(team, 0));
    // 0.8671875 is 111/128, which a double holds exactly, so plain equality works here.
    EXPECT_EQ(WCAward::getChampionAward(team, 2)->scale, 0.8671875);
}

TEST_F(WorldCupRules, TheStakeNamesThisStagesPrizeAndTheNext) {
    auto& players = PlayerCofObj::dataHash;
    // Builds one part of the line from the stage's name, the coins, and the count and name of the
    // prize player; the four spaces before each part are added by the checks.
    const auto stake = [](std::int64_t stage, int coins, int count, int player) {
        return LanguageBag::getWords(50000256, {Value(words(stage)), Value(coins)}) + "+" + std::to_string(count) +
               words(50000344) + PlayerCofObj::get(player)->name;
    };
    // Code 10 stands on prize row 4, 200000 with two of 1002, and a win leads to row 5, 250000
    // with one of 1003.
    EXPECT_EQ(WCStartPK::stakeLine(10, 355, 0),
              "    " + stake(50000313, 200000, 2, 1002) + "    " + stake(50000314, 250000, 1, 1003));
    // With a win bringing the cup, the next part is the title prize of the next title with the team.
    auto brazil = WCTeamCofObj::getTeamByTeamId(355);
    for (int cj : {6, 11}) {
        // The third argument of stakeLine below is the titles already won, 1, so the prize at
        // stake is that of title 2.
        const std::string title = WCAward::getChampionAward2(*brazil, 2);
        EXPECT_EQ(WCStartPK::stakeLine(cj, 355, 1),
                  "    " + stake(50000315, 300000, 2, 1003) + "    " +
                      LanguageBag::getWords(50000257, {Value(words(50000316)), Value(title)}))
            << cj;
    }
    // A team without a row has no title prize: the next part goes.
    EXPECT_EQ(WCStartPK::stakeLine(11, 1, 0), "    " + stake(50000315, 300000, 2, 1003));
    (void)players;
}

TEST_F(WorldCupRules, TheStrengthFallsUnderARestrainingLineup) {
    const double r = Lineup::getRestrainValue(1, 5, 2, 3);
    EXPECT_DOUBLE_EQ(r, 0.115);
    // The restraint is a share taken off: 10000 * (1 - 0.115) = 8850. The bonus in the next check
    // is written beside the strength and not added to it.
    EXPECT_EQ(WCStartPK::fightText(10000, r, 0), "8850");
    EXPECT_EQ(WCStartPK::fightText(10000, r, 2000), "8850  +2000");
    EXPECT_LE(Lineup::getRestrainValue(1, 5, 2, 26), 0) << "21 grades above restrains nothing";
    // A restraint of zero or less leaves the strength as it is; it must not raise it.
    EXPECT_EQ(WCStartPK::fightText(10000, Lineup::getRestrainValue(1, 5, 2, 26), 0), "10000");
    // The bonus is a fifth of zl, 12345 / 5 = 2469, and is given only once gw is set.
    EXPECT_EQ(WorldCupManager::cheerBonus(test::json(R"({"gw": 1, "zl": 12345})")), 2469);
    EXPECT_EQ(WorldCupManager::cheerBonus(test::json(R"({"gw": 0, "zl": 12345})")), 0);
}

// The difference jsq is worked out from jq and sq, so a row cannot contradict itself: row(3, 1, 1,
// 3) gets -2.
Value row(int teamId, int score, int jq, int sq) {
    return test::json(("{\"group\": 1, \"npc\": " + std::to_string(teamId) + ", \"score\": " + std::to_string(score) +
                       ", \"jq\": " + std::to_string(jq) + ", \"sq\": " + std::to_string(sq) +
                       ", \"jsq\": " + std::to_string(jq - sq) + "}")
                          .c_str());
}

std::vector<int> teamsOf(const std::vector<Value>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r["npc"].asInt());
    return out;
}

// The order of full ties is fixed too: 21 arrives before 22 but ends after it. A stable sort would
// keep 21 first and fail the first check.
TEST_F(WorldCupRules, AGroupRanksByPointsThenDifferenceThenGoals) {
    // C, B1, B2, A as they arrive; B1 and B2 equal in everything: the exchanges leave A, B2, B1, C.
    EXPECT_EQ(teamsOf(WCSroceboardPanel::rank({row(3, 1, 1, 3), row(21, 4, 3, 2), row(22, 4, 3, 2), row(1, 9, 6, 0)})),
              (std::vector<int>{1, 22, 21, 3}));
    // The differences are 0, 2 and 2, so team 1 comes last, and teams 2 and 3 are parted by their
    // goals, 4 against 5.
    EXPECT_EQ(teamsOf(WCSroceboardPanel::rank({row(1, 4, 3, 3), row(2, 4, 4, 2), row(3, 4, 5, 3)})),
              (std::vector<int>{3, 2, 1}))
        << "equal points: difference, then goals";
    // These entries carry no jsq; byGroup fills it in, 5 - 7 = -2 for group 2, and the result is
    // looked up by group number, not by position.
    auto groups = WCSroceboardPanel::byGroup(test::json(R"([{"group": 2, "jq": 5, "sq": 7}, {"group": 1, "jq": 1}])"));
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[2][0]["jsq"].asInt(), -2);
    // The second group's table starts 262 lower than the first; within a table the first row is at
    // 55 and rows are 48 apart.
    EXPECT_EQ(WCSroceboardPanel::rowY(2, 0), 262 + 55);
    EXPECT_EQ(WCSroceboardPanel::rowY(1, 3), 55 + 3 * 48);
}

TEST_F(WorldCupRules, TheBracketPutsTheRanksInSlotOrder) {
    Value info = Value::array();
    // Ranks arrive from last to first, so the expected order cannot come from leaving the input as
    // it is.
    for (int r = 30; r >= 1; --r) info.push(test::json(("{\"rank\": " + std::to_string(r) + "}").c_str()));
    const auto order = WCTreePanel::bracketOrder(info);
    // Pairs alternate between the halves: ranks 1, 2, 5, 6 and so on fill slots 1 to 8, and 3, 4,
    // 7, 8 and so on fill 9 to 16. Slots 17 to 24 swap the middle pairs in the same way, and from
    // 25 on the slot equals the rank.
    const int expected[] = {1,  2,  5,  6,  9,  10, 13, 14, 3,  4,  7,  8,  11, 12, 15,
                            16, 17, 18, 21, 22, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30};
    ASSERT_EQ(order.size(), 30u);
    for (int s = 0; s < 30; ++s) EXPECT_EQ(order[static_cast<std::size_t>(s)]["rank"].asInt(), expected[s]) << s + 1;
    // Fewer than 28 entries are padded with empty ones, which sort last.
    const auto sixteen = WCTreePanel::bracketOrder(test::json(R"([{"rank": 2}, {"rank": 1}])"));
    ASSERT_EQ(sixteen.size(), 28u);
    EXPECT_EQ(sixteen[0]["rank"].asInt(), 1);
    EXPECT_TRUE(sixteen[2].empty());
    // Slots count from 1. Slot 4 has three slots above it and one finished pair, so y is 162 + 117
    // + 17 = 296. Slot 16 is the eighth of its half: seven slots, three pairs and one group of
    // four above it, the last adding 8, which gives 494.
    const auto p = WCTreePanel::place(4);
    EXPECT_EQ(p.y, 162 + 39 * 3 + 17 * 1);
    EXPECT_EQ(WCTreePanel::place(16).y, 162 + 39 * 7 + 17 * 3 + 8 * 1);
}

TEST_F(WorldCupRules, TheDrawLeavesOutOneTeamAndScrollsWithinItsTimes) {
    // One second for each 1000 of offset, kept between 1.5 and 3: 2500 gives 2.5, 5000 is cut to
    // 3, and 1200 and the negative offset are raised to 1.5.
    const std::pair<double, double> times[] = {{1200, 1.5}, {2500, 2.5}, {5000, 3}, {-40, 1.5}};
    for (const auto& [offset, seconds] : times) EXPECT_DOUBLE_EQ(WCPlayAnimation::scrollSeconds(offset), seconds);
    EXPECT_EQ(WCPlayAnimation::logoX(3), 337);
    EXPECT_EQ(WCPlayAnimation::logoX(4), 480);
    EXPECT_EQ(WCPlayAnimation::logoX(9), 1072);
    WCPlayAnimation first(0, 355), later(1, 382);
    // The size shows that exactly one team is missing; the counts below show which one it is.
    EXPECT_EQ(first.teams().size(), WCTeamCofObj::datas.size() - 1);
    EXPECT_EQ(std::count(first.teams().begin(), first.teams().end(), 382), 0) << "no title yet: 382 stays out";
    EXPECT_EQ(std::count(later.teams().begin(), later.teams().end(), 358), 0) << "after a title 358 stays out";
    EXPECT_TRUE(later.hasMy());
    // The club's own team can be the one left out: with one title, 358 is not in the draw, so
    // hasMy is false.
    WCPlayAnimation without(1, 358);
    EXPECT_FALSE(without.hasMy());
}

}  // namespace
}  // namespace dugout
