/*
 * Sends the quiz's requests through the quiz service, keeps the replies and passes them to the
 * screens as events. A reply is stored before its event goes out, because a listener may read the
 * stored copy instead of the payload. Stakes take a longer path: a confirming alert, a check of
 * the coupons, then the request. The static helpers turn codes and times into texts without
 * touching the stored state.
 */
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/net/NetManager.h"
#include "game/utils/DateUtil.h"
#include "net/ServiceManager.h"
#include "platform/anim/Tween.h"
#include "services/QuizOverseasEditionService.h"

namespace dugout {

namespace {
constexpr TextId kNoMatch{50000285};
constexpr TextId kReward{50000284};
constexpr TextId kNoCount{50000465};
// Takes the cost first and the number of units second; sendBuyQuiz appends the pick label to the
// result.
constexpr TextId kConfirm{50000013};
constexpr TextId kConfirmOk{105702};
constexpr TextId kConfirmCancel{100355};
constexpr TextId kStaked{105701};
constexpr TextId kMonth{100500};
constexpr TextId kDay{100501};
constexpr TextId kWin{50000345};
constexpr TextId kDraw{50000346};
constexpr TextId kLoss{50000347};
}  // namespace

// Like the other requests here, this sends nothing and gives no notice while the service is null.
void QuizOverseasEditionManager::getTheCurrentQuizGame() {
    if (NetManager::quizOverseasEditionService)
        NetManager::quizOverseasEditionService->requestsShowCurrentGuessMatch(
            ServiceManager::Reply(this, &QuizOverseasEditionManager::onCurrent));
}

void QuizOverseasEditionManager::onCurrent(const Value& reply) {
    const Value& gam = reply["rsp"]["gam"];
    // Without a match the earlier _gameData and _list stay as they were and no event is raised;
    // closing the alert leads to the activity centre.
    if (!gam.isObject()) {
        Alert::show(LanguageBag::getWords(kNoMatch), Callback<>::bind(this, [this] {
                        if (gm.viewManager) gm.viewManager->openView(UIType::ACTIVITY_CENTER);
                    }));
        return;
    }
    // Both fields must be set before the event, since the quiz screen's handler reads _list from
    // here and not from its payload.
    _list = reply["rsp"]["list"];
    _gameData = gam;
    EventDrive::doEvent(SHOWQUIZGAMEDATA, EventPayload(reply));
}

void QuizOverseasEditionManager::leavingTheCurrentPageQuiz() {
    if (NetManager::quizOverseasEditionService) NetManager::quizOverseasEditionService->requestsLeaveGuessMatch();
}

void QuizOverseasEditionManager::getsTheSpecifiedUsersHistoryQuiz() {
    if (NetManager::quizOverseasEditionService)
        NetManager::quizOverseasEditionService->requestsShowGuessAbroadHistory(
            ServiceManager::Reply(this, &QuizOverseasEditionManager::onHistory));
}

void QuizOverseasEditionManager::onHistory(const Value& reply) {
    _histList = reply["rsp"]["list"];
    // The payload is the bare list, whereas SHOWQUIZGAMEDATA carries the whole reply.
    EventDrive::doEvent(SHOWOURQUIZLISTDATA, EventPayload(_histList));
}

void QuizOverseasEditionManager::getCurrentAward(const Value& id) {
    if (NetManager::quizOverseasEditionService)
        NetManager::quizOverseasEditionService->requestsGetGuessAbroadAward(
            ServiceManager::Reply(this, &QuizOverseasEditionManager::onAward), id);
}

void QuizOverseasEditionManager::onAward(const Value& reply) {
    UpClew::addClew(LanguageBag::getWords(kReward, {reply["rsp"]["reward"]}));
    // Asks for the history again, so that the claimed bet's new state reaches the list through
    // onHistory.
    getsTheSpecifiedUsersHistoryQuiz();
}

void QuizOverseasEditionManager::sendBuyQuiz(int num, int pick) {
    if (num <= 0) {
        UpClew::addClew(LanguageBag::getWords(kNoCount));
        return;
    }
    // A unit costs 10 coupons, so 5 units cost 50.
    const int cost = num * 10;
    // Taken now and captured by value: a reply that replaces _gameData while the alert is up must
    // not move the stake to another match.
    const Value gameId = _gameData["gameId"];
    Alert::show(LanguageBag::getWords(kConfirm, {Value(cost), Value(num)}) + pickLabel(pick, "VS"),
                Callback<>::bind(this,
                                 [this, cost, num, pick, gameId] {
                                     // Checked on confirmation, so it is the balance at that
                                     // moment that counts, not the one when the dialog opened.
                                     if (!gm.playerManager || !gm.playerManager->judgeFK(cost)) return;
                                     if (!NetManager::quizOverseasEditionService) return;
                                     NetManager::quizOverseasEditionService->requestsAddGuessAbroadInfo(
                                         ServiceManager::Reply(this, &QuizOverseasEditionManager::onStaked), gameId,
                                         Value(num), Value(std::to_string(pick)));
                                 }),
                LanguageBag::getWords(kConfirmOk), LanguageBag::getWords(kConfirmCancel));
}

void QuizOverseasEditionManager::onStaked(const Value&) {
    UpClew::addClew(LanguageBag::getWords(kStaked));
}

void QuizOverseasEditionManager::stopTicker() {
    if (_setInter) _setInter->dispose();
    _setInter.reset();
}

std::string QuizOverseasEditionManager::showDate(std::int64_t ms) {
    const std::tm t = DateUtil::localDate(ms);
    // tm_mon counts from 0, hence the 1 added; tm_mday already counts from 1.
    return std::to_string(t.tm_mon + 1) + LanguageBag::getWords(kMonth) + std::to_string(t.tm_mday) +
           LanguageBag::getWords(kDay) + "  " + DateUtil::transformDateToHM(ms);
}

// The word left of the separator is the home side's result, the right one the away side's.
// PICK_AWAY thus gives the loss text, the separator, then the win text, and a draw repeats one
// word.
std::string QuizOverseasEditionManager::pickLabel(int code, const std::string& separator, bool strict) {
    TextId left = kWin, right = kLoss;
    if (code == PICK_DRAW) {
        left = right = kDraw;
    } else if (code == PICK_AWAY) {
        left = kLoss;
        right = kWin;
    } else if (code != PICK_HOME && strict) {
        return {};
    }
    return LanguageBag::getWords(left) + separator + LanguageBag::getWords(right);
}

// Returns a text id, not a text; 0 stands for a type without a label, and callers must test for it
// before looking up words.
std::int64_t QuizOverseasEditionManager::gameTypeText(int gameType) {
    switch (gameType) {
        case 1: return 108019;
        case 2: return 50000008;
        case 3: return 108020;
        case 4: return 50000009;
        case 5: return 50000010;
        case 10: return 50000011;
        default: return 0;
    }
}

int QuizOverseasEditionManager::stakeLimit(std::int64_t coupons) {
    // 2500 coupons give 250; 500 give 50, which is raised to 99; a negative balance counts as 0.
    // The result can exceed what the club can pay, which is left to the check in sendBuyQuiz.
    return static_cast<int>(std::max<std::int64_t>(99, std::max<std::int64_t>(coupons, 0) / 10));
}

std::string QuizOverseasEditionManager::countdown(std::int64_t endMs, std::int64_t nowMs) {
    if (nowMs >= endMs) return "00:00:00";
    // Part seconds are dropped: 3725900 ms left is 3725 s, shown as 01:02:05. Hours don't roll
    // over into days, so 90000 s reads 25:00:00.
    const std::int64_t s = (endMs - nowMs) / 1000;
    return DateUtil::to2string(s / 3600) + ":" + DateUtil::to2string(s / 60 % 60) + ":" + DateUtil::to2string(s % 60);
}

}  // namespace dugout
