// The rules of the match quizzes without a display: judging a settled lottery sheet and choosing the
// sheet's control, reading sheets, keeping unsent ones, the winners quiz's places, countdown and stake
// limit, and the labels the quiz screens share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/utils/DateUtil.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

using Lottery = FootballLotteryQuizManager;
using Control = Lottery::Control;

// The count takes in all seven places, the seventh included, and specalAward tells of the seventh
// alone. Either five right or that flag wins, so 4 with the seventh wins and 4 without it does
// not.
TEST(LotterySheet, FiveRightOrTheSeventhRightWins) {
    // 3 is a home win, 1 a draw and 0 an away win. An unpicked place is -1 and so equals none of
    // them.
    const std::vector<int> results = {3, 1, 0, 3, 1, 0, 3};
    struct Case {
        std::vector<int> submitted;
        int count;
        bool seventh, wins;
    };
    const Case cases[] = {
        {{3, 1, 0, 3, 1, 1, 1}, 5, false, true},   // five right
        {{3, 1, 0, 3, 0, 1, 3}, 5, true, true},    // four right and the seventh
        {{3, 1, 0, 0, 0, 1, 3}, 4, true, true},    // three right and the seventh: the seventh alone wins
        {{3, 1, 0, 3, 1, 0, 1}, 6, false, true},   // six right, the seventh wrong
        {{3, 1, 0, 3, 0, 1, 1}, 4, false, false},  // four right, the seventh wrong
        {{}, 0, false, false},                     // no submitted sheet: unsent picks never count
        {{-1, -1, -1, -1, -1, -1, 3}, 1, true, true},
        {{3, 1, 0}, 3, false, false},  // a short sheet is read as far as it goes
    };
    for (const Case& c : cases) {
        // Picks are compared place by place. For {3, 1, 0, 0, 0, 1, 3} the first three and the
        // last agree, which gives a count of 4 with the seventh right.
        const auto t = Lottery::tally(c.submitted, results);
        EXPECT_EQ(t.count, c.count) << Lottery::joinPicks(c.submitted);
        EXPECT_EQ(t.specalAward, c.seventh) << Lottery::joinPicks(c.submitted);
        EXPECT_EQ(t.wins(), c.wins) << Lottery::joinPicks(c.submitted);
    }
    // Fewer than seven results (a reply of six matches) reads nothing beyond them.
    const auto shortResults = Lottery::tally({3, 1, 0, 3, 1, 0, 3}, {3, 1, 0, 3, 1, 0});
    // All six known results match, which wins by count, yet the seventh pick has nothing to be
    // compared with and must not count as right.
    EXPECT_EQ(shortResults.count, 6);
    EXPECT_FALSE(shortResults.specalAward);
    // Index 2 has a result but no pick, so the shorter of the two lists sets how far a comparison
    // may go.
    EXPECT_FALSE(Lottery::isRightPick({3, 1}, {3, 1, 0}, 2));
}

TEST(LotterySheet, TheControlFollowsTheGameStateTheSheetAndTheClaim) {
    // A default tally has not won. Setting the count to 5 is enough to make the other a winner
    // without the seventh.
    Lottery::Tally none, won;
    won.count = 5;
    struct Case {
        int state, sheet;
        Lottery::Tally tally;
        int quizState;
        Control control;
        std::int64_t status;
    };
    // The game state comes first: a closed game shows Closed even over a winning sheet not yet
    // claimed. In a settled game the tally then decides between NoAward and an award, and
    // quizState 0 or 1 between Claim and Received. A state outside the known ones, such as 7,
    // gives None.
    const Case cases[] = {
        {Lottery::STATE_OPEN, Lottery::SHEET_NONE, none, -1, Control::Submit, 0},
        {Lottery::STATE_OPEN, Lottery::SHEET_SUBMITTED, none, 0, Control::Submitted, 50000295},
        {Lottery::STATE_SETTLED, Lottery::SHEET_SETTLED_WITHOUT, none, -1, Control::NoAward, 50000297},
        {Lottery::STATE_SETTLED, Lottery::SHEET_SUBMITTED, none, 0, Control::NoAward, 50000297},
        {Lottery::STATE_SETTLED, Lottery::SHEET_SUBMITTED, won, 0, Control::Claim, 50000299},
        {Lottery::STATE_SETTLED, Lottery::SHEET_SUBMITTED, won, 1, Control::Received, 50000296},
        {Lottery::STATE_CLOSED, Lottery::SHEET_NONE, none, -1, Control::Closed, 50000300},
        {Lottery::STATE_CLOSED, Lottery::SHEET_SUBMITTED, won, 0, Control::Closed, 50000300},
        {7, Lottery::SHEET_NONE, none, -1, Control::None, 0},
    };
    for (const Case& c : cases) {
        const auto control = Lottery::controlFor(c.state, c.sheet, c.tally, c.quizState);
        EXPECT_EQ(control, c.control) << "state " << c.state << " sheet " << c.sheet;
        // The text follows from the control alone; 0 means there is none, as for Submit and None.
        EXPECT_EQ(Lottery::statusText(control), c.status) << "state " << c.state << " sheet " << c.sheet;
    }
}

TEST(LotterySheet, SheetTextsAndResultsReadAsCodesAndNumbers) {
    EXPECT_EQ(Lottery::joinPicks({3, 1, 0, 3, 1, 0, 3}), "3,1,0,3,1,0,3");
    EXPECT_EQ(Lottery::splitPicks("3,1,0,3,1,0,3"), (std::vector<int>{3, 1, 0, 3, 1, 0, 3}));
    // Anything but 3, 1 or 0 becomes -1 in its own place, so a bad or missing entry does not shift
    // the picks after it.
    EXPECT_EQ(Lottery::splitPicks("3,x,,7"), (std::vector<int>{3, -1, -1, -1}));
    EXPECT_TRUE(Lottery::splitPicks("").empty());
    // A full sheet has exactly seven entries, all of them picked; six, eight or a single -1 fail.
    EXPECT_TRUE(Lottery::isFullSheet({3, 1, 0, 3, 1, 0, 3}));
    EXPECT_FALSE(Lottery::isFullSheet({3, 1, 0, 3, 1, 0}));
    EXPECT_FALSE(Lottery::isFullSheet({3, 1, 0, 3, 1, 0, 3, 1}));
    EXPECT_FALSE(Lottery::isFullSheet({3, 1, 0, -1, 1, 0, 3}));
    // The index counts from 0 and the first gap wins: places 2 and 4 are open here, and 2 is
    // returned. A result of -1 means nothing is left to pick.
    EXPECT_EQ(Lottery::firstUnpicked({3, 1, -1, 3, -1, 0, 3}), 2);
    EXPECT_EQ(Lottery::firstUnpicked({3, 1, 0, 3, 1, 0, 3}), -1);

    // Goals compare as numbers, also when they come as text: 10 beats 9.
    EXPECT_EQ(Lottery::CheckWinning(Value("10"), Value("9")), Lottery::PICK_HOME);
    // One side may be a number and the other text; they still compare equal as 2 and 2.
    EXPECT_EQ(Lottery::CheckWinning(Value(2), Value("2")), Lottery::PICK_DRAW);
    EXPECT_EQ(Lottery::CheckWinning(Value(0), Value(1)), Lottery::PICK_AWAY);
}

TEST(LotterySheet, UnsentSheetsAreKeptPerGameUntilLogout) {
    Lottery m;
    m.storeUnsent("7001", {3, -1, -1, -1, -1, -1, -1});
    m.storeUnsent("7002", {1, 1, 1, 1, 1, 1, 1});
    // Storing a game again replaces its sheet, so two entries remain after three calls.
    m.storeUnsent("7001", {3, 1, -1, -1, -1, -1, -1});
    // The lookup returns a pointer, null for a game without a kept sheet, so it is checked before
    // the next line reads through it.
    ASSERT_NE(m.traversalQuizmyguessArr("7001"), nullptr);
    EXPECT_EQ(*m.traversalQuizmyguessArr("7001"), (std::vector<int>{3, 1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(m.quizmyguessArr.size(), 2u) << "one sheet a game";
    EXPECT_EQ(m.traversalQuizmyguessArr("7003"), nullptr);
    m.Quizmyguess = Lottery::SHEET_SUBMITTED;
    m.myguessArr = {3, 1, 0, 3, 1, 0, 3};
    // Logging out clears both the kept sheets and the state of the sheet on show, so neither
    // passes to the next session.
    m.destroy();
    EXPECT_TRUE(m.quizmyguessArr.empty());
    EXPECT_TRUE(m.myguessArr.empty());
    EXPECT_EQ(m.Quizmyguess, Lottery::SHEET_NONE);
}

TEST(LotteryRow, CompetitionLabelsAndKickOff) {
    // The types are not contiguous: 6 and 9 lie between labelled ones and still give 0, which
    // stands for no label.
    const std::pair<int, std::int64_t> labels[] = {{1, 108019},   {2, 50000269},  {3, 108020}, {4, 50000270},
                                                   {5, 50000271}, {10, 50000272}, {0, 0},      {6, 0},
                                                   {9, 0},        {11, 0},        {-1, 0}};
    for (const auto& [type, text] : labels) EXPECT_EQ(Lottery::gameTypeText(type), text) << type;
    // The time is built from local parts and read back as local time, so the expected text holds
    // in any time zone. Hours and minutes are padded to two digits.
    EXPECT_EQ(Lottery::kickOffText(DateUtil::localMillis(2026, 2, 3, 9, 5)), "09:05");
    // Days run from 0 to 6, and the two ends have text ids that are likewise six apart.
    EXPECT_EQ(Lottery::weekdayText(0).id, 50000273);
    EXPECT_EQ(Lottery::weekdayText(6).id, 50000279);
}

// Ids and names travel as comma-separated text, not as arrays. The default state 1 is a running
// game; 2 is a settled one.
Value game(const std::string& ids, const std::string& names, int state = 1) {
    return json::parse(R"({"gameId": 8001, "eightTeamIds": ")" + ids + R"(", "eightTeamNames": ")" + names +
                       R"(", "state": )" + std::to_string(state) + "}")
        .value;
}

TEST(WinnersQuiz, EightTeamsMakeAGameAndPlacesHoldOneTeamEach) {
    // A game counts only with eight ids and eight names. Places are then filled one at a time:
    // _winSelect names the place and choose puts a team index from 0 to 7 into it, with -1 for an
    // empty place.
    WorldCupContestQuizManager m;
    EXPECT_FALSE(m.holdsGame());
    m._gam = game("1,2,3,4,5,6,7", "a,b,c,d,e,f,g");  // seven teams: no game to stake on
    EXPECT_FALSE(m.holdsGame());
    // Seven ids are not handed out as a partial list; without a full game there are no teams.
    EXPECT_TRUE(m.teamIds().empty());
    m._gam = game("1,2,3,4,5,6,7,8", "a,b,c,d,e,f,g");  // names short of eight
    EXPECT_FALSE(m.holdsGame());
    m._gam = game("1,2,3,4,5,6,7,8", "a,b,c,d,e,f,g,h");
    ASSERT_TRUE(m.holdsGame());
    EXPECT_EQ(m.teamIds()[7], "8");

    m._winSelect = 1;
    // Team index 4 goes to the place selected just before, so the order of these two lines
    // matters.
    m.choose(4);
    m._winSelect = 3;
    m.choose(2);
    EXPECT_EQ(m.placeOf(4), 1);
    EXPECT_EQ(m.placeOf(2), 3);
    // placeOf answers 0 for a team without a place, while the places themselves use -1 for empty.
    EXPECT_EQ(m.placeOf(0), 0);
    m._winSelect = 1;
    m.choose(-1);  // OK without a tap empties the place
    EXPECT_EQ(m._Fir, -1);
    m.choose(8);  // no such team
    EXPECT_EQ(m._Fir, -1);
    m._winSelect = -1;
    m.choose(5);  // no place being filled changes nothing
    EXPECT_EQ(m._Fir, -1);
    EXPECT_EQ(m._Sec, -1);
    // The third place still holds team 2: emptying the first left it alone.
    EXPECT_EQ(m._Thi, 2);

    // A settled game offers claims on unclaimed bets; a running one, or none, offers none.
    EXPECT_FALSE(m.offersClaim(0));
    m._gam = game("1,2,3,4,5,6,7,8", "a,b,c,d,e,f,g,h", 2);
    // The argument is the bet's own state, 0 for unclaimed and 1 for claimed. A claim needs both a
    // settled game and an unclaimed bet.
    EXPECT_TRUE(m.offersClaim(0));
    EXPECT_FALSE(m.offersClaim(1));
    // This drops the game as well as the places, so the claim offered a moment ago is gone.
    m.destroy();
    EXPECT_FALSE(m.offersClaim(0));
    EXPECT_EQ(m._Thi, -1);
}

TEST(MatchQuizzes, CountdownsAndStakeLimits) {
    struct Case {
        std::int64_t leftMs;
        const char* shown;
    };
    // Part seconds are cut off: 3661999 ms is 3661 whole seconds, or 01:01:01. Hours do not roll
    // over into days and may take three digits, and a time already past shows zeros instead of a
    // negative value.
    const Case cases[] = {{3661 * 1000 + 999, "01:01:01"},
                          {100LL * 3600 * 1000, "100:00:00"},
                          {59 * 1000, "00:00:59"},
                          {0, "00:00:00"},
                          {-5000, "00:00:00"}};
    // Both functions take the present time as an argument, so a fixed value keeps the test
    // independent of the clock.
    const std::int64_t now = 1'800'000'000'000;
    for (const Case& c : cases) {
        EXPECT_EQ(WorldCupContestQuizManager::countdown(now + c.leftMs, now, false), c.shown) << c.leftMs;
        EXPECT_EQ(QuizOverseasEditionManager::countdown(now + c.leftMs, now), c.shown) << c.leftMs;
    }
    // A minute is still left here, but the flag for an ended game overrides it.
    EXPECT_EQ(WorldCupContestQuizManager::countdown(now + 60000, now, true), "00:00:00") << "an ended game";

    // The limit is a tenth of the coupons in whole numbers, but never under 99: 2500 gives 250,
    // 1009 gives 100, and 300 would give 30 and is raised to 99. Zero and negative balances get 99
    // too.
    const std::pair<std::int64_t, int> limits[] = {{300, 99}, {2000, 200}, {2500, 250}, {0, 99},
                                                   {-40, 99}, {995, 99},   {1009, 100}};
    for (const auto& [coupons, top] : limits) {
        EXPECT_EQ(WorldCupContestQuizManager::stakeLimit(coupons), top) << coupons;
        EXPECT_EQ(QuizOverseasEditionManager::stakeLimit(coupons), top) << coupons;
    }
}

TEST(SingleMatchQuiz, CompetitionLabels) {
    // Types 1 and 3 share their texts with the lottery rows, but 2, 4, 5 and 10 have ids of their
    // own, so the two tables cannot stand in for each other.
    const std::pair<int, std::int64_t> labels[] = {
        {1, 108019}, {2, 50000008}, {3, 108020}, {4, 50000009}, {5, 50000010}, {10, 50000011}, {0, 0}, {7, 0}, {12, 0}};
    for (const auto& [type, text] : labels) EXPECT_EQ(QuizOverseasEditionManager::gameTypeText(type), text) << type;
}

}  // namespace
}  // namespace dugout
