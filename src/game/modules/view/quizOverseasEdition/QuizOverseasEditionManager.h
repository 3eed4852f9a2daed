// The single-match quiz's requests and shared state: the current match with its pool and the latest picks
// of clubs, the pick chosen on the staking dialog, the club's bet history, and the texts the screens
// share (pick labels, competition labels, kick-off dates, the countdown).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

class DelayedCall;

class QuizOverseasEditionManager : public BaseManager {
public:
    static constexpr std::string_view SHOWQUIZGAMEDATA = "SHOWQUIZGAMEDATA";
    static constexpr std::string_view SHOWOURQUIZLISTDATA = "SHOWOURQUIZLISTDATA";
    static constexpr std::string_view MATCH_GUESS_POOL_CHANG = "MATCH_GUESS_POOL_CHANG";
    static constexpr int PICK_HOME = 3, PICK_DRAW = 1, PICK_AWAY = 0;

    // The current match of the last reply that had one.
    Value _gameData;
    // The picks list of that reply.
    Value _list;
    // The pick of the staking dialog: a home win whenever the dialog opens or closes.
    int _guessData = PICK_HOME;
    Value _histList;
    // The picks ticker's timer, so that only one runs.
    std::shared_ptr<DelayedCall> _setInter;

    void getTheCurrentQuizGame();
    void leavingTheCurrentPageQuiz();
    void getsTheSpecifiedUsersHistoryQuiz();
    void getCurrentAward(const Value& id);
    // Confirms a stake of num units on the pick, then checks the coupons and sends it.
    void sendBuyQuiz(int num, int pick);
    void stopTicker();
    bool holdsMatch() const { return _gameData.isObject(); }

    // The month, text 100500, the day, text 100501, two blanks, hh：mm, in local time.
    static std::string showDate(std::int64_t ms);
    // The pick label around a separator. `strict`: any other code has no label; else it reads as a home win.
    static std::string pickLabel(int code, const std::string& separator, bool strict = false);
    static std::int64_t gameTypeText(int gameType);
    // The stepper's top: the larger of 99 and a tenth of the coupons.
    static int stakeLimit(std::int64_t coupons);
    // Hours (two digits at least), minutes and seconds left; "00:00:00" once the deadline is reached.
    static std::string countdown(std::int64_t endMs, std::int64_t nowMs);

private:
    void onCurrent(const Value& reply);
    void onHistory(const Value& reply);
    void onAward(const Value& reply);
    void onStaked(const Value& reply);
};

}  // namespace dugout
