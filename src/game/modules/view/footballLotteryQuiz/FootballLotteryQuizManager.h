// The seven-match lottery quiz's rules and the state that outlives its screens: the game whose sheet is
// open, what the server says of the club's sheet, the sheets the player filled and left unsent, and the
// judging of a settled sheet against the real results.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/gameConfigData/TextId.h"
#include "platform/data/Value.h"

namespace dugout {

class FootballGuessinfoView;

class FootballLotteryQuizManager : public BaseManager {
public:
    // The pop-up layer's event: which panel to build.
    static constexpr std::string_view PROMT_INFO = "PROMTINFO";
    static constexpr int PROMT_AWARDS = 1, PROMT_RULES = 2, PROMT_EXCHANGE = 3;

    static constexpr int kMatches = 7;
    static constexpr int PICK_HOME = 3, PICK_DRAW = 1, PICK_AWAY = 0, PICK_NONE = -1;
    static constexpr int STATE_OPEN = 1, STATE_SETTLED = 2, STATE_CLOSED = 3;
    static constexpr int SHEET_NONE = -1, SHEET_SUBMITTED = 1, SHEET_SETTLED_WITHOUT = 2;
    static constexpr int TICKET_PROP = 188;
    static constexpr int kStakes[3] = {2, 9, 45};

    // The quiz-game entry whose sheet is open.
    Value _data;
    // The open sheet screen.
    std::weak_ptr<FootballGuessinfoView> _m;
    int Quizmyguess = SHEET_NONE;
    // The submitted sheet's award state: 1 once its prize was taken.
    int QuizState = -1;
    // The submitted picks of the open game.
    std::vector<int> myguessArr;
    // Sheets filled and left unsent, one per game id.
    std::vector<std::pair<std::string, std::vector<int>>> quizmyguessArr;

    // A logout forgets the unsent sheets and the open game: they were the last session's.
    void destroy() override;

    // The sheet screen's registration, dropped whenever that screen closes.
    void forgetSheet(const FootballGuessinfoView* view);

    // The unsent sheet of a game, or null.
    const std::vector<int>* traversalQuizmyguessArr(const std::string& gameId) const;
    // Keeps the picks as the game's unsent sheet, replacing an earlier one.
    void storeUnsent(const std::string& gameId, const std::vector<int>& picks);

    // Seven codes joined by "," without blanks.
    static std::string joinPicks(const std::vector<int>& picks);
    // The codes of a sheet text; an element that is no code reads as not picked.
    static std::vector<int> splitPicks(const std::string& text);
    // A whole sheet: seven picks, each a home win, a draw or an away win.
    static bool isFullSheet(const std::vector<int>& picks);
    // The first pick still open, or -1 when all are made.
    static int firstUnpicked(const std::vector<int>& picks);

    // The outcome of a settled match as a pick code, from the goals compared as numbers.
    static int CheckWinning(const Value& home, const Value& away);
    // Whether submitted pick i matches result i.
    static bool isRightPick(const std::vector<int>& submitted, const std::vector<int>& results, std::size_t i);

    struct Tally {
        int count = 0;             // right picks
        bool specalAward = false;  // the seventh is right
        // Five right, or the seventh right, wins.
        bool wins() const { return count >= 5 || specalAward; }
    };
    static Tally tally(const std::vector<int>& submitted, const std::vector<int>& results);

    // What the bottom-right control of the sheet shows.
    enum class Control { None, Submit, Submitted, NoAward, Received, Claim, Closed };
    static Control controlFor(int gameState, int quizmyguess, const Tally& tally, int quizState);
    // The status text beside it; 0 for none.
    static std::int64_t statusText(Control control);

    // The label of a competition kind; 0 for none.
    static std::int64_t gameTypeText(int gameType);
    // The two-piece weekday label of a day (0 Sunday).
    static TextId weekdayText(int weekday);
    // Two-digit hours, the full-width colon, two-digit minutes, in local time.
    static std::string kickOffText(std::int64_t ms);
};

}  // namespace dugout
