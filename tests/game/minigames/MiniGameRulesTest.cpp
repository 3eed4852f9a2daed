// The rules of the guess-the-player quiz, the live-match quiz and the score slot machine, without a display:
// what a question reply holds and leads to, the five-minute windows and the ranking's rows, and the merge of
// a drawn entry into the club's list.
#include <gtest/gtest.h>

#include "game/modules/view/activityworldcup/WorldCupAnswerView.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/modules/view/gessPic/GessPicWarmTipsView.h"
#include "game/modules/view/slot/SlotHistoryInfoView.h"
#include "game/modules/view/slot/SlotManager.h"
#include "platform/data/Json.h"

namespace dugout {
namespace {

// A malformed literal is recorded as a failure with its text, and the test goes on with whatever
// value came back. EXPECT is needed here because gtest's ASSERT macros return without a value and
// so can't be used in a function that returns one.
Value parse(const char* text) {
    auto r = json::parse(text);
    EXPECT_TRUE(r.ok()) << text;
    return r.value;
}

// The rows pin both ends of the answer length: 0 and 11 are refused, 3 and 10 are accepted. The
// last row sends 25 comma-separated candidates and expects 20 to be kept, and it is read although
// it carries no imageId.
TEST(GessPicRules, AQuestionReplyIsReadOnlyWhenItsAnswerFitsTheSheet) {
    struct Case {
        const char* question;
        bool asked;
        std::size_t candidates;
    } cases[] = {
        {R"(null)", false, 0},
        {R"({"id": 1001, "answer": "a,b,c", "rightAnswerLength": 0, "imageId": 1})", false, 0},
        {R"({"id": 1001, "answer": "a,b,c", "rightAnswerLength": 11, "imageId": 1})", false, 0},
        {R"({"id": 1001, "answer": "甲,乙,丙,丁", "rightAnswerLength": 3, "imageId": 1})", true, 4},
        {R"({"id": 1001, "answer": "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", "rightAnswerLength": 10})",
         true, 20},
    };
    for (const auto& c : cases) {
        GessPicQuestion q;
        EXPECT_EQ(GessPicManger::readQuestion(parse(c.question), q), c.asked) << c.question;
        // The candidate count is compared just for accepted questions, so the zeros in the refused
        // rows are fillers.
        if (c.asked) {
            EXPECT_EQ(q.candidates.size(), c.candidates) << c.question;
        }
    }
    GessPicQuestion q;
    // A failed read must stop the test here, because candidates[1] below would index a list that
    // may be empty.
    ASSERT_TRUE(GessPicManger::readQuestion(
        parse(R"({"id": 1203, "answer": "甲,乙,丙", "rightAnswerLength": 3, "imageId": 77})"), q));
    EXPECT_EQ(q.id, 1203);
    EXPECT_EQ(q.imageId, 77);
    EXPECT_EQ(q.candidates[1], "乙");
    // Joining uses the same comma that readQuestion splits on, with none after the last character.
    EXPECT_EQ(GessPicManger::answerText({"卢", "卡", "德"}), "卢,卡,德");
}

TEST(GessPicRules, TheCountersShowWhatIsLeftAndAReplyWithoutAQuestionLeadsOn) {
    GessPicManger quiz;
    // These totals, 3 free and 10 answers, stay in force for the whole table below, which changes
    // just the used counts. The lines show what is left over the total: 3 - 1 gives 2/3 and 10 - 4
    // gives 6/10.
    quiz.setCounters(parse(R"({"freeCount": 3, "useFreeCount": 1, "answerCount": 10, "useAnswerCount": 4})"));
    EXPECT_EQ(quiz.freeLine(), "2/3");
    EXPECT_EQ(quiz.answersLine(), "6/10");
    struct Case {
        int useFree, useAnswers;
        bool asked;
        GessPicManger::Next next;
    } cases[] = {
        {1, 4, true, GessPicManger::Next::Ask},         {3, 10, true, GessPicManger::Next::Ask},
        {3, 10, false, GessPicManger::Next::DayDone},   {2, 10, false, GessPicManger::Next::DayDone},
        {3, 7, false, GessPicManger::Next::FreeUsedUp}, {1, 4, false, GessPicManger::Next::CountersOnly},
    };
    // A question that arrived is asked even with both counters spent. Without one, spent answers
    // are judged before free goes: 2 of 3 free with 10 of 10 answers still ends the day, while 3
    // of 3 free with 7 answers means the free goes are used up.
    for (const auto& c : cases) {
        quiz.useFreeCount = c.useFree;
        quiz.useAnswerCount = c.useAnswers;
        EXPECT_EQ(quiz.afterQuestionReply(c.asked), c.next) << c.useFree << " " << c.useAnswers;
    }
    // Each placeholder is filled once, at its first occurrence, so the second {0} stays in the
    // text as it is.
    EXPECT_EQ(GessPicWarmTipsView::summary("用完{0}次，还可{1}次，剩余{2}次，{0}", 3, 6, 0),
              "用完3次，还可6次，剩余0次，{0}");
}

// Times are in milliseconds and windows last five minutes. The boundary is the first window end
// strictly after now, so exactly 5 minutes in gives 10 minutes, index 1 and a full 300 seconds. At
// 12 minutes the boundary is 15, so the index is 15 / 5 - 1 = 2 with 180 seconds left.
TEST(LiveQuizRules, TheQuestionOfAWindowFollowsTheKickOff) {
    const std::int64_t start = 1'800'000'000'000;
    constexpr std::int64_t m = 60000;
    struct Case {
        std::int64_t sinceStart;
        std::int64_t index;
        std::int64_t secondsLeft;
    } cases[] = {{0, 0, 300}, {1, 0, 299}, {12 * m, 2, 180}, {5 * m, 1, 300}, {89 * m + 59000, 17, 1}};
    for (const auto& c : cases) {
        const std::int64_t now = start + c.sinceStart;
        const std::int64_t boundary = WorldCupAnswerView::nextBoundary(now, start);
        EXPECT_EQ(WorldCupAnswerView::questionIndex(boundary, start), c.index) << c.sinceStart;
        // Integer division drops the part second: 1 ms after the start, 299999 ms remain and count
        // as 299.
        EXPECT_EQ((boundary - now) / 1000, c.secondsLeft) << c.sinceStart;
    }
}

// Builds a ranking of other clubs with ids from 901, where 42 stands for the player's club. The
// separate own row carries rank 0 and goes to the end, or before index ownAt when that is not
// negative.
std::vector<TeamWorldCupAnswer> ranks(int top, bool ownListedAs2, bool own, int ownAt = -1) {
    std::vector<TeamWorldCupAnswer> list;
    for (int i = 1; i <= top; ++i) {
        TeamWorldCupAnswer e;
        e.teamId = ownListedAs2 && i == 2 ? 42 : 900 + i;
        e.rank = i;
        e.teamName = "队" + std::to_string(i);
        list.push_back(e);
    }
    if (own) {
        TeamWorldCupAnswer e;
        e.teamId = 42;
        e.rank = 0;
        e.teamName = "本队";
        list.insert(ownAt < 0 ? list.end() : list.begin() + ownAt, e);
    }
    return list;
}

TEST(LiveQuizRules, TheRankingFillsTheTopRowsAndTheClubsOwnRow) {
    // Ten other clubs fill the top, and the own row with rank 0 is shown as 10+.
    auto full = WorldCupAnswerView::layRanks(ranks(10, false, true));
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(full.top[static_cast<std::size_t>(i)]) << i;
    ASSERT_TRUE(full.own);
    EXPECT_EQ(full.own->rank, "10+");
    EXPECT_EQ(full.own->teamName, "本队");
    EXPECT_EQ(full.top[9]->rank, "10");

    // Club 42 appears twice here, at rank 2 and in the trailing row with rank 0; the real place
    // wins.
    auto listed = WorldCupAnswerView::layRanks(ranks(10, true, true));
    EXPECT_EQ(listed.own->rank, "2") << "the club among the ten shows its place";

    auto three = WorldCupAnswerView::layRanks(ranks(3, false, false));
    EXPECT_TRUE(three.top[2]);
    EXPECT_FALSE(three.top[3]);
    EXPECT_FALSE(three.own);

    // The club's row inside a short ranking takes no top row; that place stays empty.
    auto inside = WorldCupAnswerView::layRanks(ranks(4, false, true, 2));
    // The list runs 1, 2, own, 3, 4. Top rows follow the list index rather than the rank, so index
    // 2 is empty and rank 3 sits at index 3.
    EXPECT_TRUE(inside.top[1]);
    EXPECT_FALSE(inside.top[2]);
    EXPECT_EQ(inside.top[3]->rank, "3");
    EXPECT_EQ(inside.own->rank, "10+");
}

// Flattens a list to text such as "2:1x2 ", so one comparison covers order, length and counts.
// Every entry leaves a trailing space, which the expected strings must include.
std::string scores(const Value& list) {
    std::string out;
    for (const auto& e : list.elements())
        out += e["homeScore"].asString() + ":" + e["awayScore"].asString() + "x" + e["num"].asString() + " ";
    return out;
}

TEST(SlotRules, ADrawnEntryGoesFirstInPlaceOfItsScore) {
    const Value list = parse(R"([{"homeScore": 1, "awayScore": 0, "num": 1}, {"homeScore": 2, "awayScore": 1, "num": 1},
                                 {"homeScore": 0, "awayScore": 0, "num": 3}])");
    // The new num replaces the old one and is not added to it: 2:1 had 1, the entry brings 2, and
    // the result is 2, not 3.
    EXPECT_EQ(scores(SlotManager::mergeEntry(list, parse(R"({"homeScore": 2, "awayScore": 1, "num": 2})"))),
              "2:1x2 1:0x1 0:0x3 ");
    // A score not yet listed removes nothing. The 2:1x1 seen here also shows that the merge above
    // left its input list unchanged.
    EXPECT_EQ(scores(SlotManager::mergeEntry(list, parse(R"({"homeScore": 3, "awayScore": 3, "num": 1})"))),
              "3:3x1 1:0x1 2:1x1 0:0x3 ");
    // A null list counts as empty, so a first entry needs no list prepared beforehand.
    EXPECT_EQ(scores(SlotManager::mergeEntry(Value(), parse(R"({"homeScore": 4, "awayScore": 2, "num": 1})"))),
              "4:2x1 ");
    SlotManager slot;
    // The list pointer is null until an entry or list has been stored, so callers must check it
    // before dereferencing.
    EXPECT_EQ(slot.getMyBetInfoList(), nullptr);
    slot.refleshBetInfo(parse(R"({"homeScore": 1, "awayScore": 1, "num": 1})"));
    ASSERT_NE(slot.getMyBetInfoList(), nullptr);
    EXPECT_EQ(scores(*slot.getMyBetInfoList()), "1:1x1 ");
}

TEST(SlotRules, TheGameReplySetsTheGameAndTheLastResultOnlyWhenSent) {
    SlotManager slot;
    // An empty scheduleInfo has no currentSchedule, so the reply is refused and the game id keeps
    // its initial 0.
    EXPECT_FALSE(slot.applyGameInfo(parse(R"({"scheduleInfo": {}, "teamLogInfo": {"totalPool": 9}})")))
        << "no game, nothing to open";
    EXPECT_EQ(slot.currentGameId, 0);
    ASSERT_TRUE(slot.applyGameInfo(parse(
        R"({"scheduleInfo": {"currentSchedule": {"id": 77, "quizStartTime": 1800000000}}, "teamLogInfo": {"totalPool": 120}})")));
    EXPECT_EQ(slot.currentGameId, 77);
    // A reply without quizLastResult is still accepted, and the result stays null instead of
    // becoming an empty object.
    EXPECT_TRUE(slot.quizLastResult.isNull());
    EXPECT_EQ(slot.teamLogInfo["totalPool"].asInt(), 120);
    ASSERT_TRUE(slot.applyGameInfo(parse(
        R"({"scheduleInfo": {"currentSchedule": {"id": 78}, "quizLastResult": {"winNum": 300}}, "teamLogInfo": {}})")));
    EXPECT_EQ(slot.quizLastResult["winNum"].asInt(), 300);
}

TEST(SlotRules, HistoryRowsWriteTheirColumns) {
    EXPECT_EQ(
        SlotHistoryInfoView::poolRow(parse(
            R"({"homeTeamName": "北岸", "homeScore": 2, "awayScore": 1, "awayTeamName": "南港", "num": 4, "totalPool": 800})")),
        (std::vector<std::string>{"北岸 2:1 南港", "4", "800"}));
    // Without team names the first column is the bare score, with no stray spaces around it.
    EXPECT_EQ(SlotHistoryInfoView::myRow(parse(R"({"homeScore": 0, "awayScore": 3, "num": 2, "state": 5})"))[0], "0:3");
}

}  // namespace
}  // namespace dugout
