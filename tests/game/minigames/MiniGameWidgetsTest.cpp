// The mini-games' widgets on a headless stage: the answer sheet and the candidate board passing characters
// to and fro and blinking on a wrong answer; the slot machine's reels, which turn at least five times and
// stop on the drawn score; the lever, which draws only once pulled far enough; and the entry lists' rows.
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/ItemManager.h"
#include "game/modules/view/gessPic/AnswerEvent.h"
#include "game/modules/view/gessPic/AnswerItem.h"
#include "game/modules/view/gessPic/AnswerSheet.h"
#include "game/modules/view/gessPic/SelectWordSheet.h"
#include "game/modules/view/slot/BetInfoGroup.h"
#include "game/modules/view/slot/BetInfoListItem.h"
#include "game/modules/view/slot/Slot.h"
#include "game/modules/view/slot/SlotMainInfoView.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/slot/SlotTrigger.h"
#include "game/uiComponent/ButtonL.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"
#include "uiComponent/UiKitFixture.h"

namespace dugout {
namespace {

// UiKit::SetUp runs first, then the two atlases for the picture quiz and the slot machine's main
// screen are loaded on top of it.
class MiniGameWidgets : public test::UiKit {
protected:
    void SetUp() override {
        UiKit::SetUp();
        loadAtlas("gessPic");
        loadAtlas("slotMainInfo");
    }
    // Steps whole frames of 1/30 s until the given time is covered, so it rounds up: run(0.05)
    // makes two frames, about 0.067 s, and run(0.21) makes seven, about 0.233 s.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) app->step(1.0 / 30);
    }
};

// The quiz's two halves, made together. No test hands one to the other: a character crosses
// between them, or returns, only through the widgets' own signals, which is what the tests rely
// on.
struct Board {
    std::shared_ptr<AnswerSheet> sheet = AnswerSheet::create();
    std::shared_ptr<SelectWordSheet> board = SelectWordSheet::create();
};

TEST_F(MiniGameWidgets, CandidatesFillTheFirstEmptySlotAndComeBackWhenTakenOut) {
    Board b;
    game->addChild(b.sheet);
    game->addChild(b.board);
    std::vector<std::string> words;
    // Candidate i carries the letter 'a' + i, so indices 4, 1 and 7 spell e, b, h in the answers
    // expected below.
    for (int i = 0; i < 20; ++i) words.push_back(std::string(1, static_cast<char>('a' + i)));
    b.board->updateTxt(words);
    // Slots count from 0, so with three in use slot 3 is the first hidden one.
    b.sheet->setCount(3);
    EXPECT_FALSE(b.sheet->slot(3).visible());
    // Stands in for a tap: the button's handler receives the candidate's index as its argument.
    auto choose = [&](int i) { b.board->candidate(i).clickFun(Value(i)); };
    choose(4);
    choose(1);
    EXPECT_EQ(b.sheet->answer(), "") << "not every slot is filled";
    choose(7);
    EXPECT_EQ(b.sheet->answer(), "e,b,h");
    EXPECT_FALSE(b.board->candidate(1).visible()) << "a chosen candidate leaves the board";
    // Full: a further candidate stays on the board and changes nothing.
    choose(9);
    EXPECT_TRUE(b.board->candidate(9).visible());
    EXPECT_EQ(b.sheet->answer(), "e,b,h");
    // The middle one taken back comes back to the board, and the next choice fills the middle again.
    b.sheet->slot(1).button().clickFun(Value());
    EXPECT_TRUE(b.board->candidate(1).visible());
    EXPECT_EQ(b.sheet->answer(), "");
    choose(12);
    EXPECT_EQ(b.sheet->answer(), "e,m,h");
    b.sheet->clear();
    EXPECT_TRUE(b.sheet->slot(0).empty());
}

TEST_F(MiniGameWidgets, AWrongAnswerBlinksTheFilledSlotsNineTimesAndATakenCharacterEndsIt) {
    Board b;
    game->addChild(b.sheet);
    game->addChild(b.board);
    b.board->updateTxt({"甲", "乙", "丙", "丁"});
    // Three slots but only two characters chosen below, so slot 2 stays empty while the warning
    // runs.
    b.sheet->setCount(3);
    b.board->candidate(0).clickFun(Value(0));
    b.board->candidate(1).clickFun(Value(1));
    EventDrive::doEvent(AnswerEvent::ANSWER_ERROE);
    EXPECT_TRUE(b.sheet->slot(0).blinking());
    EXPECT_FALSE(b.sheet->slot(2).blinking()) << "an empty slot ignores the warning";
    // The samples fall just after the first and the second colour switch. Odd switches turn the
    // text red and even ones white, which is why a run of nine ends on red; the two seconds that
    // follow are long enough for the rest.
    run(0.21);
    EXPECT_EQ(b.sheet->slot(0).textColor(), AnswerItem::kRed);
    run(0.2);
    EXPECT_EQ(b.sheet->slot(0).textColor(), AnswerItem::kWhite);
    run(2);
    EXPECT_FALSE(b.sheet->slot(0).blinking());
    EXPECT_EQ(b.sheet->slot(0).textColor(), AnswerItem::kRed) << "the ninth switch leaves it red";
    EXPECT_EQ(b.sheet->slot(1).textColor(), AnswerItem::kRed);
    // The tap is on slot 1 while the check is on slot 0: the warning has to be cleared over the
    // whole sheet, not just where the character left.
    b.sheet->slot(1).button().clickFun(Value());
    EXPECT_EQ(b.sheet->slot(0).textColor(), AnswerItem::kWhite) << "any character taken back ends the warning";
}

TEST_F(MiniGameWidgets, AReelTurnsFiveTimesAtLeastAndStopsOnItsScore) {
    // replyAfter is the time in seconds from the start of the spin to the drawn score's arrival. A
    // quick reply must still wait for the five turns, leaving about 0.45 s before the two-second
    // stop, while a reply after 3 s has them behind it and needs 3 + 2 = 5 s. Score 12 shows 9,
    // the highest digit on a reel.
    struct Case {
        double replyAfter;
        int score;
        int shown;
        double earliestStop;
    } cases[] = {{0.05, 2, 2, 2.45}, {3, 1, 1, 5}, {0.05, 12, 9, 2.45}, {0.05, 0, 0, 2.45}};
    for (const auto& c : cases) {
        auto reel = Slot::create();
        game->addChild(reel);
        int stops = 0;
        // The handler refers to this pass's own counter, so it has to be removed before the pass
        // ends; otherwise the next reel's stop would write to a dead variable.
        auto h = EventHandler::unowned([&stops] { ++stops; });
        EventDrive::registerEvent(Slot::SLOT_STOP, h);
        reel->start();
        EXPECT_TRUE(reel->spinning());
        run(c.replyAfter);
        reel->stopTo(c.score);
        double t = c.replyAfter;
        // The ten-second limit turns a reel that never stops into a failed check instead of a test
        // that hangs.
        while (reel->spinning() && t < 10) {
            app->step(1.0 / 30);
            t += 1.0 / 30;
        }
        EXPECT_FALSE(reel->spinning()) << c.score;
        EXPECT_GE(t, c.earliestStop) << "five turns and a two-second stop, score " << c.score;
        EXPECT_EQ(reel->shownDigit(), c.shown) << c.score;
        EXPECT_EQ(stops, 1);
        EventDrive::removeEvent(Slot::SLOT_STOP, h);
        reel->removeFromParent(true);
    }
}

TEST_F(MiniGameWidgets, TheLeverDrawsOnlyWhenLetGoAtTheMarkOrBeyond) {
    // Moves are distances from the press at 300. 249 falls short and 250 is enough, and the last
    // position decides: {280, 100} passes the mark but is let go above it, so nothing is drawn. An
    // empty list is a press and release without a pull, and -40 is a push the wrong way.
    struct Case {
        std::vector<double> moves;
        int draws;
    } cases[] = {{{100, 249}, 0}, {{120, 250}, 1}, {{200, 300}, 1}, {{280, 100}, 0}, {{}, 0}, {{-40}, 0}};
    for (const auto& c : cases) {
        auto lever = SlotTrigger::create();
        game->addChild(lever);
        int draws = 0;
        auto h = EventHandler::unowned([&draws] { ++draws; });
        EventDrive::registerEvent(SlotManager::SLOT_TRIGGERED, h);
        lever->press(300);
        for (double d : c.moves) lever->move(300 + d);
        lever->release();
        EXPECT_EQ(draws, c.draws);
        // Springing back, it takes no new pull.
        if (!c.moves.empty() && c.moves.back() > 0) {
            EXPECT_TRUE(lever->springing());
            lever->press(300);
            // This pull of 300 would be enough for a draw from rest, so an unchanged count shows
            // that the press was refused while the lever was returning.
            lever->move(600);
            lever->release();
            EXPECT_EQ(draws, c.draws);
        }
        run(1.5);
        EXPECT_FALSE(lever->springing());
        EXPECT_FALSE(lever->armed()) << "disarmed on the way back";
        EventDrive::removeEvent(SlotManager::SLOT_TRIGGERED, h);
        lever->removeFromParent(true);
    }
}

TEST_F(MiniGameWidgets, TheLogShowsSixEntriesAndAnEntryOfNoneIsAnEmptyRow) {
    auto log = BetInfoGroup::create();
    game->addChild(log);
    auto entries = [](int n) {
        Value list = Value::array();
        for (int i = 0; i < n; ++i)
            list.push(Value::object({{"teamName", "队" + std::to_string(i)}, {"homeScore", i}, {"awayScore", 1}}));
        return list;
    };
    log->update(entries(3));
    EXPECT_TRUE(log->row(2).nameText().visible());
    EXPECT_FALSE(log->row(3).nameText().visible());
    // Eight entries for six rows: row 5 shows entry 5 as "5:1", so the list is shown from its
    // start and entries 6 and 7 are dropped.
    log->update(entries(8));
    EXPECT_TRUE(log->row(5).nameText().visible());
    EXPECT_EQ(log->row(5).scoreText().text(), "5:1");
    // The last argument decides whether the row is filled; the scores 2 and 1 alone do not make it
    // so.
    EXPECT_FALSE(BetInfoListItem::create(2, 1, 0)->filled());
    auto row = BetInfoListItem::create(2, 1, 3);
    EXPECT_TRUE(row->filled());
    EXPECT_EQ(row->scoreText().text(), "2:1");
}

TEST_F(MiniGameWidgets, TheMainScreenReadsThePoolAgainOnThe1801stFrameAtThirtyFrames) {
    auto& g = GameManager::getInstance();
    auto views = std::make_shared<ViewManager>();
    views->registerView(UIType::SLOT_MAIN_INFO, [] { return std::make_shared<SlotMainInfoView>(); });
    // GameManager is shared by the whole process, so the managers put into it here are taken out
    // again at the end of the test.
    g.viewManager = views;
    g.itemManager = std::make_shared<ItemManager>();
    g.slotManager = std::make_shared<SlotManager>();
    auto view = std::dynamic_pointer_cast<SlotMainInfoView>(views->openView(UIType::SLOT_MAIN_INFO));
    // The view becomes ready over several frames; 300 of them, ten seconds, is the most this waits
    // before the assertion below fails.
    for (int i = 0; i < 300 && !(view && view->isInit); ++i) app->step(1.0 / 30);
    ASSERT_TRUE(view && view->isInit);
    // Counted from 1800 down on each frame; the frame that finds 0 reads and starts again.
    const int start = view->refreshCounter();
    // 1800 frames at 30 a second make one minute between readings.
    EXPECT_EQ(start, 1800);
    int frames = 0;
    while (view->refreshCounter() > 0 && frames < 4000) {
        app->step(1.0 / 30);
        ++frames;
    }
    EXPECT_EQ(frames, 1800);
    // After 1800 steps the counter stands at 0 without having restarted; it takes one more frame
    // to find the 0 and set it back to 1800.
    app->step(1.0 / 30);
    EXPECT_EQ(view->refreshCounter(), 1800);
    // The views are destroyed while the item and slot managers are still in place.
    views->destroy();
    g.viewManager.reset();
    g.itemManager.reset();
    g.slotManager.reset();
}

}  // namespace
}  // namespace dugout
