// The guess-the-player quiz, the live-match quiz and the score slot machine played against the sandbox:
// a wrong name blinks and a right one is praised, the free questions give way to a paid one; a question of
// the match's current window answered, chances bought, the ranking shown; the slot machine reached from the
// game guide, a gold ball bought when there is none, a pull drawing a score that stops the reels and tops
// the club's entries.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Journey.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/activityworldcup/WorldCupAnswerView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/gessPic/AnswerItem.h"
#include "game/modules/view/gessPic/AnswerSheet.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/modules/view/gessPic/GessPicView.h"
#include "game/modules/view/gessPic/SelectWordSheet.h"
#include "game/modules/view/slot/BetInfoGroup.h"
#include "game/modules/view/slot/BetInfoListItem.h"
#include "game/modules/view/slot/Slot.h"
#include "game/modules/view/slot/SlotHistoryInfoView.h"
#include "game/modules/view/slot/SlotMachinePanel.h"
#include "game/modules/view/slot/SlotMachineView.h"
#include "game/modules/view/slot/SlotMainInfoView.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/slot/SlotTrigger.h"
#include "game/modules/view/store/StoreBuyView.h"
#include "game/modules/view/wordCircuit/newview/TeamInfoFace.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/ThreeTfs.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/data/Json.h"
#include "platform/display/Touch.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;

class MiniGameJourney : public Journey {
protected:
    // The sandbox clock at noon of its day, standing still; the day's number.
    std::int64_t noon() {
        const std::int64_t t = sandbox().clock() / kDay * kDay + 12 * 3600 * 1000;
        sandbox().setClock(t);
        return t;
    }
    Value club() {
        Value state = json::parse(sandbox().state()).value;
        return state["clubs"][veteranClub()];
    }
    // Opens the activity centre's page of a button id and taps it.
    void openPage(int buttonId) {
        tap("activities");
        ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
        advance(0.8);
        auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
        int page = 0;
        for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
            if (centre->shownPages()[i].entry->buttonId == buttonId) page = static_cast<int>(i) + 1;
        ASSERT_GT(page, 0);
        tap("activityIcon" + std::to_string(page));
        advance(0.5);
        tap("activityPage" + std::to_string(buttonId));
    }
    // A drag of the lever's knob straight down by `distance` stage pixels, and its release.
    void pullLever(SlotMachineView& machine, double distance) {
        auto r = machine.lever().knob().bounds(&app().stage());
        const double x = r.x + r.width / 2, y = r.y + r.height / 2;
        app().injectTouch(TouchPhase::Began, x, y);
        advance(kFrame);
        for (int i = 1; i <= 10; ++i) {
            app().injectTouch(TouchPhase::Moved, x, y + distance * i / 10);
            advance(kFrame);
        }
        app().injectTouch(TouchPhase::Ended, x, y + distance);
        advance(kFrame);
    }
    // Taps on the fly-in of gains until it comes down.
    void dismissFlyIn() {
        auto& fly = *gm().flyManager;
        for (int i = 0; i < 8 && fly.flying(); ++i) {
            advance(1);
            tapAt(568, 320);
        }
        EXPECT_TRUE(advanceUntil([&] { return !fly.isUp(); }, 5)) << "the fly-in stays up";
    }
    bool alertShows(const std::string& text) {
        bool shown =
            advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
        advance(0.5);
        return shown && settle();
    }
};

// Taps the board's candidates of these characters, in order.
void spell(Journey& j, GessPicView& quiz, const std::vector<std::string>& letters,
           const std::function<void(DisplayObject&)>& tapOn) {
    for (const auto& c : letters) {
        for (int i = 0; i < SelectWordSheet::kCandidates; ++i) {
            auto& word = quiz.board().candidate(i);
            if (word.visible() && word.text() == c) {
                tapOn(word);
                break;
            }
        }
    }
    (void)j;
}

std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    while (from <= text.size()) {
        auto comma = text.find(',', from);
        if (comma == std::string::npos) comma = text.size();
        out.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

TEST_F(MiniGameJourney, ScreensOfTheGuessingGameBlinkAWrongNamePraiseARightOneAndOfferAPaidQuestion) {
    // The veteran's day as he finds it: three free questions, the first asked on opening, and ten answers.
    noon();
    enterVeteran();
    ASSERT_TRUE(advanceUntil([&] { return find("noticeBanner") == nullptr; }, 60)) << whatHappened();
    openPage(2);
    ASSERT_TRUE(opened(UIType::GESS_PIC)) << whatHappened();
    auto* quiz = view<GessPicView>(UIType::GESS_PIC);
    ASSERT_TRUE(advanceUntil([&] { return quiz->sheet().count() > 0; }, 10)) << whatHappened();
    advance(1);
    EXPECT_EQ(quiz->freeLine().field(1).text(), "2/3");
    EXPECT_EQ(quiz->answersLine().field(1).text(), "10/10");
    EXPECT_TRUE(shows("请根据头像、球队和国家猜出这名球员"));
    EXPECT_TRUE(quiz->emblem().visible() && quiz->flag().visible()) << "a catalogue footballer has his hints";

    auto right = split(club()["teamAnswer"]["exam"]["right"].asString());
    ASSERT_EQ(static_cast<int>(right.size()), quiz->sheet().count());
    // A wrong name: the right characters backwards, or the first one twice over when they read the same.
    std::vector<int> order;
    for (int i = 0; i < SelectWordSheet::kCandidates && static_cast<int>(order.size()) < quiz->sheet().count(); ++i)
        if (std::find(right.begin(), right.end(), quiz->board().candidate(i).text()) == right.end()) order.push_back(i);
    ASSERT_EQ(static_cast<int>(order.size()), quiz->sheet().count());
    for (int i : order) tapOn(quiz->board().candidate(i));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamAnswerService.validateAnswer"); }, 5));
    EXPECT_EQ(sandbox().received("TeamAnswerService.validateAnswer")[0].rps["answer"].size(),
              quiz->sheet().answer().size());
    ASSERT_TRUE(advanceUntil([&] { return quiz->sheet().slot(0).blinking(); }, 5)) << whatHappened();
    advance(2.2);
    EXPECT_EQ(quiz->sheet().slot(0).textColor(), AnswerItem::kRed) << "the blink ends red";
    // A wrong name uses neither a question nor an answer of the day.
    EXPECT_EQ(quiz->freeLine().field(1).text(), "2/3");
    EXPECT_EQ(quiz->answersLine().field(1).text(), "10/10");
    picture("1010-wrong");
    // Every character back, then the right name.
    for (int i = 0; i < quiz->sheet().count(); ++i) tapOn(quiz->sheet().slot(i).button());
    EXPECT_EQ(quiz->sheet().slot(0).textColor(), AnswerItem::kWhite);
    const std::int64_t coins = gm().playerManager->team->fp;
    spell(*this, *quiz, right, [&](DisplayObject& o) { tapOn(o); });
    ASSERT_TRUE(opened(UIType::GESS_PIC_GESS_CORRECTLY)) << whatHappened();
    advance(0.6);
    EXPECT_TRUE(shows("果然是足球达人！"));
    EXPECT_EQ(gm().gessPicManager->useAnswerCount, 1);
    // The praise is pictured once its coins have landed in the top bar.
    dismissFlyIn();
    ASSERT_TRUE(
        advanceUntil([&] { return TeamInfoFace::getInstance()->fpText().value() == gm().playerManager->team->fp; }, 5));
    EXPECT_GT(gm().playerManager->team->fp, coins) << "a right name pays";
    advance(0.5);
    EXPECT_TRUE(gm().viewManager->isOpenView(UIType::GESS_PIC_GESS_CORRECTLY));
    picture("1012");

    // The day's other two free questions, each answered right; continue then offers a question for coupons.
    for (int question = 2; question <= 3; ++question) {
        tap("guessCorrectly.continue");
        ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::GESS_PIC_GESS_CORRECTLY); }, 5));
        ASSERT_TRUE(advanceUntil(
            [&] {
                return quiz->sheet().count() > 0 &&
                       quiz->freeLine().field(1).text() == std::to_string(3 - question) + "/3";
            },
            10))
            << question << " " << whatHappened();
        advance(1);
        right = split(club()["teamAnswer"]["exam"]["right"].asString());
        ASSERT_EQ(static_cast<int>(right.size()), quiz->sheet().count());
        spell(*this, *quiz, right, [&](DisplayObject& o) { tapOn(o); });
        ASSERT_TRUE(opened(UIType::GESS_PIC_GESS_CORRECTLY)) << question << " " << whatHappened();
        advance(0.6);
        dismissFlyIn();
    }
    EXPECT_EQ(gm().gessPicManager->useAnswerCount, 3);
    // Their coins have landed in the top bar before the offer is pictured.
    ASSERT_TRUE(
        advanceUntil([&] { return TeamInfoFace::getInstance()->fpText().value() == gm().playerManager->team->fp; }, 5));
    tap("guessCorrectly.continue");
    ASSERT_TRUE(opened(UIType::GESS_PIC_WARM_TIPS)) << whatHappened();
    advance(0.6);
    EXPECT_TRUE(shows("免费次数已用完"));
    picture("1013");
    const int coupons = gm().playerManager->team->fk;
    sandbox().clearReceived();
    tap("gessWarmTips.continue");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("TeamAnswerService.randExamQuestion"); }, 5));
    EXPECT_EQ(sandbox().received("TeamAnswerService.randExamQuestion")[0].rps["useFk"], "true");
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->team->fk == coupons - 10; }, 5)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::GESS_PIC_WARM_TIPS));
    advance(0.5);
    tap("gessPic.back");
    EXPECT_TRUE(opened(UIType::ACTIVITY_CENTER)) << "the quiz returns to the activity centre";
}

TEST_F(MiniGameJourney, ScreensOfTheLiveQuizAskTheQuestionOfTheWindowAndSellChances) {
    const std::int64_t now = noon();
    sandbox().editState(R"({"worldCupAnswer": {"match": {"id": 7, "homeId": 519, "awayId": 515, "startTime": )" +
                        std::to_string(now - 12 * 60000) + R"(, "status": 1}}})");
    enterVeteran();
    openPage(7);
    ASSERT_TRUE(opened(UIType::WORLDCUP_ANSWER_VIEW)) << whatHappened();
    auto* live = view<WorldCupAnswerView>(UIType::WORLDCUP_ANSWER_VIEW);
    ASSERT_TRUE(advanceUntil([&] { return live->answerID == 2; }, 10)) << "twelve minutes in: the third question";
    ASSERT_TRUE(advanceUntil([&] { return live->rankRow(10).visible(); }, 10)) << whatHappened();
    advance(1.5);
    EXPECT_TRUE(live->questionText().visible());
    EXPECT_EQ(live->questionText().text(), live->questions()[2].content);
    // Some 180 seconds are left of the window, less the time the login took.
    const std::string left = live->countdownLine().text();
    const auto digits = left.find_first_of("0123456789");
    const int seconds = digits == std::string::npos ? 0 : std::atoi(left.c_str() + digits);
    EXPECT_TRUE(seconds > 100 && seconds <= 180) << left;
    // The header clock counts down the same window, as minutes and seconds.
    const std::string clock = live->clock().text();
    ASSERT_EQ(clock.size(), 5u) << clock;
    const int onClock = std::atoi(clock.c_str()) * 60 + std::atoi(clock.c_str() + 3);
    EXPECT_LE(std::abs(onClock - seconds), 1) << clock << " beside " << left;
    EXPECT_TRUE(shows("答题机会：6/6"));
    EXPECT_TRUE(shows("10+")) << "the club's own row";
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(live->rankRow(i).visible()) << i;
    picture("1053");

    tap("worldCupAnswer.yes");
    ASSERT_TRUE(advanceUntil([&] { return live->answerTimes == 5; }, 5)) << whatHappened();
    auto answers = sandbox().received("WorldCupQuestionService.answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].rps["questionId"], std::to_string(live->questions()[2].questionId));
    EXPECT_EQ(answers[0].rps["answer"], "true");
    EXPECT_FALSE(live->yesButton().enabled());
    EXPECT_FALSE(live->noButton().enabled());

    // Three more chances for 20 coupons.
    tap("worldCupAnswer.addChances");
    ASSERT_TRUE(alertShows("答题机会不足，是否增加答题机会？"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return live->answerTimes == 8; }, 5)) << whatHappened();
    EXPECT_EQ(sandbox().received("WorldCupQuestionService.addAnswerTimes")[0].rps["type"], "2");
    EXPECT_TRUE(shows("答题机会：8/6"));
    tap("worldCupAnswer.back");
    EXPECT_TRUE(opened(UIType::ACTIVITY_CENTER));
}

TEST_F(MiniGameJourney, ScreensOfTheSlotMachineFromTheGuideBuyAGoldBallAndDrawTheScoreOnTop) {
    noon();
    enterVeteran();
    ASSERT_EQ(gm().itemManager->getUserPropNum(SlotManager::PROP_GODBALL), 0);
    tap("gameGuide");
    ASSERT_TRUE(opened(UIType::GAME_GUID_VIEW));
    advance(0.5);
    DisplayObject* tabs = find("gameGuid.tabs");
    ASSERT_TRUE(tabs);
    const Point fifth = tabs->localToGlobal({120, 86 * 4 + 35});
    tapAt(fifth.x, fifth.y);
    ASSERT_TRUE(advanceUntil([&] { return find("gameGuid.list.entry53.go") != nullptr; }, 5));
    tap("gameGuid.list.entry53.go");
    ASSERT_TRUE(opened(UIType::SLOT_MAIN_INFO)) << whatHappened();
    EXPECT_TRUE(sandbox().sent("QuizTeamService.queryQuizGameSchduleInfo"));
    advance(1.5);
    auto* main = view<SlotMainInfoView>(UIType::SLOT_MAIN_INFO);
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::SLOT_RESULT)) << "no game settled yet";
    EXPECT_TRUE(main->log().row(5).nameText().visible()) << "six rows of the log";
    EXPECT_EQ(main->pool().value(), gm().slotManager->teamLogInfo["totalPool"].asInt());
    EXPECT_TRUE(shows("距开赛：08:00:00") || shows("距开赛：07:59:")) << main->countdown().text();
    picture("1000");

    tap("slotMain.game.bet");
    ASSERT_TRUE(opened(UIType::SLOT_MACHINE)) << whatHappened();
    advance(0.8);
    auto* machine = view<SlotMachineView>(UIType::SLOT_MACHINE);
    ASSERT_EQ(machine->rows().size(), 10u);
    // The veteran's draws on the game on show, as the sandbox holds them, fill the first rows; the first
    // place left says how to fill it, and the others stay empty.
    const Value veteran = club();
    const auto& held = veteran["slot"]["entries"].elements();
    ASSERT_EQ(held.size(), 4u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        ASSERT_TRUE(machine->rows()[i]->filled()) << "row " << i;
        EXPECT_EQ(machine->rows()[i]->scoreText().text(),
                  held[i]["homeScore"].asString() + ":" + held[i]["awayScore"].asString());
        EXPECT_EQ(machine->rows()[i]->countText().text(), held[i]["num"].asString());
    }
    EXPECT_FALSE(machine->rows()[4]->filled());
    EXPECT_EQ(machine->rows()[4]->hintText(), "拉下摇杆，摇出更多比分");
    EXPECT_TRUE(shows("拉下摇杆，摇出更多比分"));
    for (std::size_t i = 5; i < 10; ++i) EXPECT_TRUE(machine->rows()[i]->hintText().empty()) << "row " << i;
    auto pull = [&](double distance) { pullLever(*machine, distance); };
    // Short of the mark: nothing.
    pull(200);
    advance(1);
    EXPECT_FALSE(Alert::instance() && Alert::instance()->openStaus());
    // No gold ball: the box, whose OK opens the shop's dialog on prop 152.
    pull(280);
    ASSERT_TRUE(alertShows("金球不足，是否前往购买？"));
    EXPECT_FALSE(sandbox().sent("QuizTeamService.bet"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(opened(UIType::STORE_BUY)) << whatHappened();
    advance(0.5);
    tap("storeBuy.buy");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    advance(0.5);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return gm().itemManager->getUserPropNum(SlotManager::PROP_GODBALL) == 1; }, 10))
        << whatHappened();
    dismissFlyIn();
    tap("storeBuy.close");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::STORE_BUY); }, 5));
    advance(1);
    EXPECT_EQ(machine->goldBalls().text(), "金球：1");

    pull(280);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("QuizTeamService.bet"); }, 5)) << whatHappened();
    EXPECT_EQ(machine->panel().turning(), 2);
    // A second pull while the reels turn sends nothing more.
    advance(0.2);
    pull(280);
    ASSERT_TRUE(advanceUntil([&] { return machine->panel().turning() == 0; }, 8)) << whatHappened();
    EXPECT_EQ(sandbox().received("QuizTeamService.bet").size(), 1u);
    const Value& drawn = (*gm().slotManager->getMyBetInfoList())[std::size_t{0}];
    EXPECT_EQ(machine->panel().reel(0).shownDigit(), drawn["homeScore"].asInt());
    EXPECT_EQ(machine->panel().reel(1).shownDigit(), drawn["awayScore"].asInt());
    advance(0.5);
    ASSERT_TRUE(machine->rows()[0]->filled());
    EXPECT_EQ(machine->rows()[0]->scoreText().text(),
              drawn["homeScore"].asString() + ":" + drawn["awayScore"].asString());
    EXPECT_EQ(machine->goldBalls().text(), "金球：0");
    picture("1001");

    // The close reads the game again and shows the main screen.
    tap("slotMachine.close");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::SLOT_MACHINE); }, 10));
    ASSERT_TRUE(opened(UIType::SLOT_MAIN_INFO));
    advance(1);
    main = view<SlotMainInfoView>(UIType::SLOT_MAIN_INFO);
    EXPECT_EQ(main->log().row(0).scoreText().text(),
              drawn["homeScore"].asString() + ":" + drawn["awayScore"].asString())
        << "the club's draw leads the log";
    // His own record lists his draws on the games settled before this one, each won or not, as the server keeps
    // them: the day before's exact score drawn twice and one miss.
    tap("slotMain.myHistory");
    ASSERT_TRUE(opened(UIType::SLOT_RESULTINFO)) << whatHappened();
    auto* mine = view<SlotHistoryInfoView>(UIType::SLOT_RESULTINFO);
    const auto history = club()["slot"]["history"].elements();
    ASSERT_EQ(history.size(), 2u);
    ASSERT_TRUE(advanceUntil([&] { return mine->rows().size() == history.size(); }, 5)) << whatHappened();
    for (std::size_t i = 0; i < history.size(); ++i)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(mine->rows()[i]->column(column), SlotHistoryInfoView::myRow(history[i])[column])
                << "row " << i << ", column " << column;
    EXPECT_TRUE(shows("已中奖"));
    EXPECT_TRUE(shows("未中奖"));
    advance(0.5);
    picture("104-mine");
    tap("slotHistory.close");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::SLOT_RESULTINFO); }, 3));
    advance(0.5);
    // Entered from the game guide, it closes back to the game guide.
    tap("slotMain.close");
    EXPECT_TRUE(opened(UIType::GAME_GUID_VIEW)) << whatHappened();
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::ACTIVITY_CENTER));
}

TEST_F(MiniGameJourney, ScreensOfASettledGameShowItsResultAndTheHistoryTabsTheirLists) {
    const std::int64_t now = noon();
    // The club drew on yesterday's game, which has been settled since, and holds three gold balls.
    const long long yesterday = now / kDay - 1;
    sandbox().editState(R"({"clubs": {")" + veteranClub() + R"(": {"slot": {"gameId": )" + std::to_string(yesterday) +
                        R"(, "entries": [{"homeScore": )" + std::to_string(yesterday * 31 % 4) + R"(, "awayScore": )" +
                        std::to_string(yesterday * 17 % 3) +
                        R"(, "num": 2}, {"homeScore": 5, "awayScore": 5, "num": 1}]}}}})");
    enterVeteran();
    gm().slotManager->getGameInfo();
    ASSERT_TRUE(opened(UIType::SLOT_MAIN_INFO)) << whatHappened();
    ASSERT_TRUE(opened(UIType::SLOT_RESULT, 3)) << "the settled game's result follows";
    advance(0.6);
    EXPECT_TRUE(find("slotResult.youWin") != nullptr);
    EXPECT_TRUE(shows("获得奖励：600"));
    picture("1003");
    dismissFlyIn();
    tap("slotResult.goToGess");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::SLOT_RESULT); }, 3));
    advance(0.5);
    tap("slotMain.myHistory");
    ASSERT_TRUE(opened(UIType::SLOT_RESULTINFO));
    ASSERT_TRUE(advanceUntil([&] { return shows("已中奖"); }, 5)) << whatHappened();
    EXPECT_TRUE(shows("未中奖"));
    advance(0.5);
    tap("slotHistory.poolTab");
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("QuizTeamService.queryQuizHistoryPoolList"); }, 5));
    advance(0.8);
    picture("104-pool");
    tap("slotHistory.close");
    advance(0.5);
    tap("slotMain.rules");
    ASSERT_TRUE(opened(UIType::SLOT_SPC_PANEL));
    advance(0.5);
    picture("1002");
    tap("slotSpec.ok");
    ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::SLOT_SPC_PANEL); }, 3));
    advance(0.5);

    // A draw the server refuses rests the reels, and the lever draws again: with three gold balls bought since, as
    // the club finds them when it comes back (its pictures above show the veteran's own count, none).
    EXPECT_EQ(gm().itemManager->getUserPropNum(SlotManager::PROP_GODBALL), 0);
    sandbox().editState(R"({"clubs": {")" + veteranClub() +
                        R"(": {"props": [{"id": 152, "propId": 152, "count": 3}]}}})");
    restart();
    enterVeteran();
    ASSERT_EQ(gm().itemManager->getUserPropNum(SlotManager::PROP_GODBALL), 3);
    gm().slotManager->getGameInfo();
    ASSERT_TRUE(opened(UIType::SLOT_MAIN_INFO)) << whatHappened();
    if (opened(UIType::SLOT_RESULT, 3)) {
        dismissFlyIn();
        tap("slotResult.goToGess");
        ASSERT_TRUE(advanceUntil([&] { return !gm().viewManager->isOpenView(UIType::SLOT_RESULT); }, 3));
    }
    advance(0.5);
    tap("slotMain.game.bet");
    ASSERT_TRUE(opened(UIType::SLOT_MACHINE)) << whatHappened();
    advance(0.8);
    auto* machine = view<SlotMachineView>(UIType::SLOT_MACHINE);
    sandbox().fail(test::Sandbox::Fault::Refuse, "QuizTeamService.bet", 1, 1500009);
    pullLever(*machine, 300);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("QuizTeamService.bet"); }, 5)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return machine->panel().turning() == 0; }, 5)) << whatHappened();
    EXPECT_FALSE(machine->panel().reel(0).spinning());
    EXPECT_EQ(machine->panel().reel(0).shownDigit(), 0) << "at rest";
    advance(1);
    pullLever(*machine, 300);
    ASSERT_TRUE(advanceUntil([&] { return sandbox().received("QuizTeamService.bet").size() == 2; }, 5));
    EXPECT_EQ(machine->panel().turning(), 2);
    ASSERT_TRUE(advanceUntil([&] { return machine->panel().turning() == 0; }, 8)) << whatHappened();
    EXPECT_TRUE(machine->rows()[0]->filled());
}

}  // namespace
}  // namespace dugout
