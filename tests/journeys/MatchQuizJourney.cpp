// The quizzes on real matches played against the sandbox from the activity centre: a seven-match sheet
// filled, left and found again, staked with tickets bought on the way, locked, settled and claimed, with
// the award table and the prize-point exchange; the winners quiz's three places picked, staked, pooled
// and claimed once settled; and the single-match quiz's draw staked, pooled, settled and claimed, its
// close telling the server the player left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../game/DialogRims.h"
#include "Journey.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/Activity/ActivityView.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/footballLotteryQuiz/FootballGuessinfoView.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizList.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizPromtInfoView.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizView.h"
#include "game/modules/view/quizOverseasEdition/QuizBettingguessInfoView.h"
#include "game/modules/view/quizOverseasEdition/QuizOurQuizListView.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionView.h"
#include "game/modules/view/store/StoreBuyView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizHistView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizView.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupNationalSelectionView.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/NumberBarL.h"
#include "game/uiComponent/Scale3ButtonL.h"
#include "game/uiComponent/TextfieldWithAnimation.h"
#include "game/uiComponent/pageSprint/PageSprint.h"
#include "platform/data/Json.h"
#include "platform/text/TextField.h"

namespace dugout {
namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;

class MatchQuizJourney : public Journey {
protected:
    bool alertShows(const std::string& text) {
        bool shown =
            advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus() && shows(text); }, 10);
        advance(0.5);
        return shown && settle();
    }
    bool toastShows(const std::string& text) {
        return advanceUntil([&] { return shows(text); }, 10);
    }
    // From the main face through the activity centre to the page of a button id.
    void openFromCentre(int buttonId, int viewId) {
        tap("activities");
        ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER)) << whatHappened();
        advance(0.8);
        auto* centre = view<ActivityView>(UIType::ACTIVITY_CENTER);
        int page = 0;
        for (std::size_t i = 0; i < centre->shownPages().size(); ++i)
            if (centre->shownPages()[i].entry->buttonId == buttonId) page = static_cast<int>(i) + 1;
        ASSERT_GT(page, 0) << "the centre has a page for button " << buttonId;
        tap("activityIcon" + std::to_string(page));
        advance(0.5);
        tap("activityPage" + std::to_string(buttonId));
        ASSERT_TRUE(opened(viewId)) << whatHappened();
        advance(0.5);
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
    void tapButton(DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        tapOn(*o);
        advance(0.3);
    }
};

// ---- the seven-match lottery ----

class LotteryJourney : public MatchQuizJourney {
protected:
    FootballGuessinfoView* sheet() { return view<FootballGuessinfoView>(UIType::FOOTBALL_GUESS_INFORMATION); }
    // Opens a quiz game of the list by its row's state button.
    void openGame(int row) {
        auto* list = view<FootballLotteryQuizView>(UIType::FOOTBALL_LOTTERY_QUIZ);
        ASSERT_TRUE(advanceUntil([&] { return list->list().rows().size() == 3; }, 10)) << whatHappened();
        advance(0.3);
        tapButton(list->list().rows()[static_cast<std::size_t>(row)]->stateButton());
        ASSERT_TRUE(opened(UIType::FOOTBALL_GUESS_INFORMATION)) << whatHappened();
        ASSERT_TRUE(advanceUntil([&] { return sheet()->list().options().size() == 7; }, 10)) << whatHappened();
        advance(0.5);
    }
    // Picks a code on match n (1-7) by its marker and its page's button.
    void pickOn(int match, const char* button) {
        tapButton(sheet()->marker(match - 1));
        advance(0.3);
        auto* page = sheet()->list().pager()->itemOfPage(match);
        ASSERT_NE(page, nullptr);
        DisplayObject* b = nullptr;
        for (int i = 0; i < page->numChildren(); ++i)
            if (page->childAt(i)->name() == button) b = page->childAt(i).get();
        tapButton(b);
    }
    ButtonL* pageButton(int match, const char* button) {
        auto* page = sheet()->list().pager()->itemOfPage(match);
        if (!page) return nullptr;
        for (int i = 0; i < page->numChildren(); ++i)
            if (page->childAt(i)->name() == button) return dynamic_cast<ButtonL*>(page->childAt(i).get());
        return nullptr;
    }
};

TEST_F(LotteryJourney, ASheetIsKeptUnsentStakedWithBoughtTicketsLockedAndClaimedOnceSettled) {
    enterVeteran();
    const int tickets = gm().itemManager->getUserPropNum(FootballLotteryQuizManager::TICKET_PROP);
    openFromCentre(3, UIType::FOOTBALL_LOTTERY_QUIZ);
    picture("1030");

    // The award table over the list: the table of prizes and an OK that closes it.
    tap("lotteryQuiz.awards");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    advance(0.5);
    EXPECT_EQ(view<FootballLotteryQuizPromtInfoView>(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO)->shownPanel(), 1);
    EXPECT_TRUE(shows("奖励说明"));
    picture("1038-awards");
    tap("lotteryPromt.ok");
    ASSERT_TRUE(closed(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));

    // Two picks on the open game, the sheet left and found again; another game does not show them.
    openGame(0);
    pickOn(1, "away");
    pickOn(2, "draw");
    EXPECT_EQ(sheet()->markerText(0)->text(), "0");
    EXPECT_EQ(sheet()->markerText(1)->text(), "1");
    tap("lotterySheet.back");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ));
    openGame(1);
    EXPECT_EQ(sheet()->markerText(0)->text(), "");
    EXPECT_TRUE(shows("竞猜已截止，等待开奖")) << "the closed game";
    EXPECT_FALSE(pageButton(1, "home")->enabled());
    tap("lotterySheet.back");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ));
    openGame(0);
    EXPECT_EQ(sheet()->_curArr[0], 0);
    EXPECT_EQ(sheet()->_curArr[1], 1);
    EXPECT_EQ(sheet()->markerText(1)->text(), "1");

    // Submitting with open matches shows the first one; then all seven, of which three are right: the
    // second (a draw), the fifth (a home win) and the seventh (a draw).
    tap("lotterySheet.submit");
    ASSERT_TRUE(alertShows("还有比赛没有选择结果"));
    tapOn(Alert::instance()->okButton());
    advance(0.5);
    EXPECT_EQ(sheet()->list().pager()->currentPage(), 3);
    pickOn(3, "home");
    pickOn(4, "away");
    pickOn(5, "home");
    pickOn(6, "away");
    pickOn(7, "draw");
    // The picks stand inside the match page, above its rim.
    ASSERT_NE(sheet()->list().pager()->itemOfPage(7), nullptr);
    EXPECT_EQ(test::panelRimFaults(*sheet()->list().pager()->itemOfPage(7), "quiz.page", {"home", "draw", "away"}),
              std::vector<std::string>{});
    picture("1031");

    // Too few tickets for a stake of 2: the shop's dialog sells them, and nothing is sent meanwhile.
    tap("lotterySheet.submit");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    advance(0.5);
    picture("1038-stake");
    tap("lotteryPromt.stake2");
    ASSERT_LT(tickets, 2) << "the veteran starts without tickets";
    ASSERT_TRUE(alertShows("竞猜券不足"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(opened(UIType::STORE_BUY)) << whatHappened();
    EXPECT_FALSE(sandbox().sent("MatchGuessService.addMyGuess"));
    advance(1);
    auto* buy = view<StoreBuyView>(UIType::STORE_BUY);
    tapOn(buy->stepper().plusButton());
    advance(0.3);
    tap("storeBuy.buy");
    ASSERT_TRUE(advanceUntil([&] { return Alert::instance() && Alert::instance()->openStaus(); }, 5));
    advance(0.5);
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(advanceUntil([&] { return gm().itemManager->getUserPropNum(188) >= 2; }, 10)) << whatHappened();
    dismissFlyIn();
    tap("storeBuy.close");
    ASSERT_TRUE(closed(UIType::STORE_BUY));
    advance(1);

    // A submission the server refuses leaves the sheet unsubmitted, so leaving would keep it.
    sandbox().fail(test::Sandbox::Fault::Refuse, "MatchGuessService.addMyGuess", 1, 1000010);
    tap("lotterySheet.submit");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    advance(0.5);
    tap("lotteryPromt.stake2");
    ASSERT_TRUE(toastShows("当前状态无法进行该操作")) << whatHappened();
    EXPECT_FALSE(sheet()->isSub);
    ASSERT_NE(find("lotterySheet.submit"), nullptr);
    advance(2);

    tap("lotterySheet.submit");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    advance(0.5);
    tap("lotteryPromt.stake2");
    ASSERT_TRUE(toastShows("竞猜提交成功")) << whatHappened();
    auto sent = sandbox().received("MatchGuessService.addMyGuess");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].rps["propNum"], "2");
    EXPECT_EQ(sent[1].rps["guesData"], "0,1,3,0,3,0,1");
    ASSERT_TRUE(advanceUntil([&] { return sheet() && sheet()->isSub && !sheet()->list().options().empty(); }, 10));
    ASSERT_TRUE(advanceUntil([&] { return shows("已提交，等待开奖"); }, 10)) << whatHappened();
    advance(0.5);
    EXPECT_EQ(sheet()->control(), nullptr) << "the submit button is gone";
    EXPECT_FALSE(pageButton(1, "home")->enabled()) << "the picks are locked";
    picture("1031-submitted");

    // Three days on the game is settled: the seventh right (and the fifth) wins, and the claim is taken.
    sandbox().advanceClock(3 * kDay);
    tap("lotterySheet.back");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ));
    openGame(0);
    ASSERT_TRUE(advanceUntil([&] { return shows("恭喜中奖，快来领奖"); }, 10)) << whatHappened();
    EXPECT_EQ(sheet()->_count, 3) << "the draw of the second match, the fifth and the seventh";
    EXPECT_TRUE(sheet()->_specalAward);
    picture("1031-settled");
    const int points = gm().playerManager->teamStat->guessPoints;
    tap("lotterySheet.claim");
    ASSERT_TRUE(advanceUntil([&] { return shows("奖励已领取"); }, 10)) << whatHappened();
    EXPECT_EQ(sandbox().received("MatchGuessService.getGuessAward").size(), 1u);
    EXPECT_EQ(gm().playerManager->teamStat->guessPoints, points + 10);

    // The exchange turns prize points into fragments; the label shows the points the club now has.
    tap("lotterySheet.back");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ));
    advance(1);
    tap("lotteryQuiz.exchange");
    ASSERT_TRUE(opened(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    advance(0.5);
    auto* layer = view<FootballLotteryQuizPromtInfoView>(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO);
    EXPECT_EQ(layer->pointsText()->text(), "当前奖券: " + std::to_string(points + 10));
    picture("1038-exchange");
    tap("lotteryPromt.item2.exchange");
    ASSERT_TRUE(
        advanceUntil([&] { return layer->pointsText()->text() == "当前奖券: " + std::to_string(points - 110); }, 10))
        << whatHappened();
    EXPECT_EQ(sandbox().received("MatchGuessService.exchangePoint")[0].rps["id"], "3");
    dismissFlyIn();  // the ten fragments fly in
    tap("lotteryPromt.close");
    ASSERT_TRUE(closed(UIType::FOOTBALL_LOTTERY_QUIZ_PROMT_INFO));
    tap("lotteryQuiz.back");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER));
}

// ---- the winners quiz ----

TEST_F(MatchQuizJourney, TheWinnersQuizTakesThreePlacesAStakeAndAClaimOnceSettled) {
    enterVeteran();
    openFromCentre(6, UIType::WORLD_CUP_CONTEST_QUIZ);
    auto* quiz = view<WorldCupContestQuizView>(UIType::WORLD_CUP_CONTEST_QUIZ);
    ASSERT_TRUE(advanceUntil([&] { return quiz->countdownText().text() != "00:00:00"; }, 10)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return quiz->poolText().shownValue() == 12340; }, 10)) << "the pool × 10";
    {
        // From the first frame the club's coupons end before the description button.
        const auto description = quiz->childByName("description");
        ASSERT_TRUE(description);
        EXPECT_LE(quiz->costText().x() + quiz->costText().textBounds().right(), description->bounds(quiz).x);
    }

    // Before any stake the history says that there is none.
    tap("winnersQuiz.history");
    ASSERT_TRUE(opened(UIType::WORLD_CUP_CONTEST_QUIZ__HIST));
    ASSERT_TRUE(advanceUntil([&] { return shows(WorldCupContestQuizHistView::EMPTY); }, 10)) << whatHappened();
    picture("1037-empty");
    tap("winnersHistory.close");
    ASSERT_TRUE(closed(UIType::WORLD_CUP_CONTEST_QUIZ__HIST));

    // A stake without places names the first empty one.
    tap("winnersQuiz.stake");
    EXPECT_TRUE(toastShows("请先选择冠军球队"));
    EXPECT_FALSE(sandbox().sent("MatchGuessService.addGuessWorldCupInfo"));
    advance(2);

    auto place = [&](int p, const std::string& team) {
        tap("winnersQuiz.place" + std::to_string(p) + ".choose");
        ASSERT_TRUE(opened(UIType::WORLD_CUP_NATIONAL_SELECT));
        advance(0.5);
        if (!team.empty()) tap("teamPicker." + team);
        tap("teamPicker.ok");
        ASSERT_TRUE(closed(UIType::WORLD_CUP_NATIONAL_SELECT));
        advance(0.3);
    };
    place(1, "team0");
    EXPECT_EQ(quiz->slot(1).nameText().text(), "巴西");
    // The team placed first is marked in the picker and cannot be chosen again.
    tap("winnersQuiz.place2.choose");
    ASSERT_TRUE(opened(UIType::WORLD_CUP_NATIONAL_SELECT));
    advance(0.5);
    auto* picker = view<WorldCupNationalSelectionView>(UIType::WORLD_CUP_NATIONAL_SELECT);
    EXPECT_FALSE(picker->team(0)->enabled());
    picture("1036");
    tap("teamPicker.team2");
    tap("teamPicker.ok");
    ASSERT_TRUE(closed(UIType::WORLD_CUP_NATIONAL_SELECT));
    advance(0.3);
    tap("winnersQuiz.stake");
    EXPECT_TRUE(toastShows("请先选择季军球队"));
    advance(2);
    place(3, "team1");

    const int coupons = gm().playerManager->team->fk;
    tap("winnersQuiz.stake");
    ASSERT_TRUE(toastShows("购买成功")) << whatHappened();
    auto sent = sandbox().received("MatchGuessService.addGuessWorldCupInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps["num"], "1");
    EXPECT_EQ(sent[0].rps["firstId"], "355");
    EXPECT_EQ(sent[0].rps["secondId"], "352");
    EXPECT_EQ(sent[0].rps["thirdId"], "354");
    ASSERT_TRUE(advanceUntil([&] { return quiz->poolText().value() == 12350; }, 10)) << "the pool push";
    EXPECT_EQ(gm().playerManager->team->fk, coupons - 10);
    EXPECT_EQ(quiz->costText().text(), "10/" + std::to_string(coupons - 10));
    {
        // However many coupons the club holds, their figure ends before the description button.
        auto& cost = quiz->costText();
        const std::string held = cost.text();
        cost.setText("10/89088");
        const Rectangle drawn = cost.textBounds();
        const auto description = quiz->childByName("description");
        ASSERT_TRUE(description);
        EXPECT_LE(cost.x() + drawn.right(), description->bounds(quiz).x);
        cost.setText(held);
    }
    advance(2);
    picture("1035");

    // The history while the game runs: pending.
    tap("winnersQuiz.history");
    ASSERT_TRUE(opened(UIType::WORLD_CUP_CONTEST_QUIZ__HIST));
    auto* hist = view<WorldCupContestQuizHistView>(UIType::WORLD_CUP_CONTEST_QUIZ__HIST);
    ASSERT_TRUE(advanceUntil([&] { return hist->cells().size() == 1; }, 10)) << whatHappened();
    EXPECT_EQ(hist->cells()[0], "pending");
    EXPECT_FALSE(shows(WorldCupContestQuizHistView::EMPTY));
    tap("winnersHistory.close");
    ASSERT_TRUE(closed(UIType::WORLD_CUP_CONTEST_QUIZ__HIST));

    // Past the end of staking the countdown stops at zero and a stake is refused before sending.
    sandbox().advanceClock(7 * kDay);
    tap("winnersQuiz.close");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER));
    EXPECT_EQ(gm().worldCupContestQuizManager->_Fir, -1) << "closing empties the places";
    advance(0.5);
    tap("back");
    ASSERT_TRUE(opened(UIType::MAIN_FACE));
    advance(1);
    openFromCentre(6, UIType::WORLD_CUP_CONTEST_QUIZ);
    quiz = view<WorldCupContestQuizView>(UIType::WORLD_CUP_CONTEST_QUIZ);
    ASSERT_TRUE(advanceUntil([&] { return gm().worldCupContestQuizManager->_gam["state"].asInt() == 2; }, 10));
    advance(0.5);
    EXPECT_EQ(quiz->countdownText().text(), "00:00:00");
    tap("winnersQuiz.stake");
    EXPECT_TRUE(toastShows("竞猜已截止，无法投注"));
    advance(2);

    // Settled: the bet of the three right places is claimed and shows as claimed.
    tap("winnersQuiz.history");
    ASSERT_TRUE(opened(UIType::WORLD_CUP_CONTEST_QUIZ__HIST));
    hist = view<WorldCupContestQuizHistView>(UIType::WORLD_CUP_CONTEST_QUIZ__HIST);
    ASSERT_TRUE(advanceUntil([&] { return hist->cells().size() == 1 && hist->cells()[0] == "claim"; }, 10));
    advance(0.5);
    picture("1037");
    tap("winnersHistory.bet0.claim");
    ASSERT_TRUE(toastShows("恭喜获得奖励：200点券")) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return hist->cells().size() == 1 && hist->cells()[0] == "claimed"; }, 10));
    EXPECT_EQ(sandbox().received("MatchGuessService.getGuessWorldCupAward")[0].rps["gameId"], "8001");
}

// ---- the single-match quiz ----

TEST_F(MatchQuizJourney, TheSingleMatchQuizTakesADrawPoolsItAndPaysItOnceTheMatchIsSettled) {
    enterVeteran();
    openFromCentre(5, UIType::QUIZ_OVERSEAS_EDITION);
    auto* quiz = view<QuizOverseasEditionView>(UIType::QUIZ_OVERSEAS_EDITION);
    ASSERT_TRUE(advanceUntil([&] { return quiz->stakeButton() != nullptr; }, 10)) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return quiz->poolText().shownValue() == 8600; }, 10)) << "the pool × 10";
    EXPECT_EQ(quiz->ticker().rows().size(), 8u);
    const double firstY = quiz->ticker().rows()[0]->y();
    advance(1);
    EXPECT_LT(quiz->ticker().rows()[0]->y(), firstY) << "more than five picks roll upwards";
    // As they circle, no row shows cut through its name at the window's top or bottom: a row fades as it
    // passes either edge and is gone before a third of it lies beyond, while the rows inside stay whole.
    for (int tick = 0; tick < 12; ++tick) {
        int whole = 0;
        for (const auto& row : quiz->ticker().rows()) {
            const double over = std::max(-row->y(), row->y() + QuizOurHistList::kRowHeight - QuizOurHistList::kHeight);
            if (over <= 0) {
                ++whole;
                EXPECT_DOUBLE_EQ(row->alpha(), 1) << "a whole row at y " << row->y();
            } else if (over >= QuizOurHistList::kRowHeight / 3) {
                EXPECT_LE(row->alpha(), 0.01) << "a row cut at y " << row->y();
            }
        }
        EXPECT_GE(whole, 5) << "tick " << tick;
        advance(0.25);
    }
    // The countdown reads the time to the kick-off that the board shows.
    {
        const Value state = json::parse(sandbox().state()).value;
        const auto kickOff = state["matchGuess"]["single"]["gameStartTime"].asInt64();
        const auto now = Core::getServerTime();
        const auto shown = quiz->countdownText().text();
        EXPECT_TRUE(shown == "距开赛：" + QuizOverseasEditionManager::countdown(kickOff, now) ||
                    shown == "距开赛：" + QuizOverseasEditionManager::countdown(kickOff, now - 1000))
            << shown;
    }
    picture("1032");

    // Before any stake the history says that there is none; a list that has rows does not.
    tap("matchQuiz.history");
    ASSERT_TRUE(opened(UIType::QUIZ_OUR_LIST_DATA));
    ASSERT_TRUE(advanceUntil([&] { return shows(QuizOurQuizListView::EMPTY); }, 10)) << whatHappened();
    picture("1033-empty");
    tap("matchQuizHistory.close");
    ASSERT_TRUE(closed(UIType::QUIZ_OUR_LIST_DATA));

    tap("matchQuiz.stake");
    ASSERT_TRUE(opened(UIType::QUIZ_OUR_GUESS_DATA));
    advance(0.8);
    auto* dialog = view<QuizBettingguessInfoView>(UIType::QUIZ_OUR_GUESS_DATA);
    // Draw chosen and cancelled keeps the home win; chosen and confirmed makes it the pick.
    tap("matchQuizStake.pickBar");
    advance(0.3);
    tap("matchQuizStake.pickOverlay.draw");
    tap("matchQuizStake.pickOverlay.cancel");
    EXPECT_EQ(gm().quizOverseasEditionManager->_guessData, 3);
    tap("matchQuizStake.pickBar");
    advance(0.3);
    EXPECT_EQ(dialog->highlighted(), 3);
    tap("matchQuizStake.pickOverlay.draw");
    picture("1034-picks");
    tap("matchQuizStake.pickOverlay.ok");
    EXPECT_EQ(gm().quizOverseasEditionManager->_guessData, 1);
    EXPECT_NE(dialog->pickText().text().find("平"), std::string::npos);
    tapOn(dialog->stepper().plusButton());
    advance(0.3);
    EXPECT_EQ(dialog->costText().text(), "20");
    picture("1034");
    tap("matchQuizStake.confirm");
    ASSERT_TRUE(alertShows("确定花费20点券投注2注：平VS平"));
    tapOn(Alert::instance()->okButton());
    ASSERT_TRUE(toastShows("购买成功")) << whatHappened();
    auto sent = sandbox().received("MatchGuessService.addGuessAbroadInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].rps["result"], "1");
    EXPECT_EQ(sent[0].rps["num"], "2");
    ASSERT_TRUE(advanceUntil([&] { return quiz->poolText().value() == 8620; }, 10)) << "the pool push";
    ASSERT_TRUE(advanceUntil([&] { return dialog->costText().text() == "10"; }, 5)) << "the club update resets it";
    tap("matchQuizStake.close");
    ASSERT_TRUE(closed(UIType::QUIZ_OUR_GUESS_DATA));
    EXPECT_EQ(gm().quizOverseasEditionManager->_guessData, 3);

    // The bet is pending until the match is settled two hours after kick-off; then it is claimed.
    tap("matchQuiz.history");
    ASSERT_TRUE(opened(UIType::QUIZ_OUR_LIST_DATA));
    auto* hist = view<QuizOurQuizListView>(UIType::QUIZ_OUR_LIST_DATA);
    ASSERT_TRUE(advanceUntil([&] { return hist->statuses().size() == 1; }, 10)) << whatHappened();
    EXPECT_EQ(hist->statuses()[0], "pending");
    EXPECT_FALSE(shows(QuizOurQuizListView::EMPTY));
    tap("matchQuizHistory.close");
    ASSERT_TRUE(closed(UIType::QUIZ_OUR_LIST_DATA));
    sandbox().advanceClock(2 * kDay);
    tap("matchQuiz.history");
    ASSERT_TRUE(opened(UIType::QUIZ_OUR_LIST_DATA));
    hist = view<QuizOurQuizListView>(UIType::QUIZ_OUR_LIST_DATA);
    ASSERT_TRUE(advanceUntil([&] { return hist->statuses().size() == 1 && hist->statuses()[0] == "claim"; }, 10));
    advance(0.5);
    picture("1033");
    const int coupons = gm().playerManager->team->fk;
    tap("matchQuizHistory.bet0.claim");
    ASSERT_TRUE(toastShows("恭喜获得奖励：60点券")) << whatHappened();
    ASSERT_TRUE(advanceUntil([&] { return hist->statuses().size() == 1 && hist->statuses()[0] == "claimed"; }, 10));
    EXPECT_EQ(gm().playerManager->team->fk, coupons + 60);
    tap("matchQuizHistory.close");
    ASSERT_TRUE(closed(UIType::QUIZ_OUR_LIST_DATA));

    tap("matchQuiz.close");
    ASSERT_TRUE(opened(UIType::ACTIVITY_CENTER));
    ASSERT_TRUE(advanceUntil([&] { return sandbox().sent("MatchGuessService.leaveGuessMatch"); }, 5));
}

}  // namespace
}  // namespace dugout
