/*
 * Holds the quiz state shared by the entry screen and the sheet, and the rules for reading,
 * checking and scoring picks. The rules take their input as arguments and touch no stored state,
 * so the screens can call them at any time. A submitted sheet goes from splitPicks through tally
 * to controlFor, and statusText then names the text for the chosen control. Unsent picks are kept
 * here per game and outlive the sheet until destroy clears them.
 */
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"

#include <algorithm>

#include "game/utils/DateUtil.h"

namespace dugout {

namespace {
constexpr TextId kWaiting{50000295};
constexpr TextId kReceived{50000296};
constexpr TextId kNoAward{50000297};
constexpr TextId kClaim{50000299};
constexpr TextId kClosed{50000300};

// PICK_NONE and any unknown number fail this test, so both count as unpicked wherever it is used.
bool isPickCode(int code) {
    return code == FootballLotteryQuizManager::PICK_HOME || code == FootballLotteryQuizManager::PICK_DRAW ||
           code == FootballLotteryQuizManager::PICK_AWAY;
}
}  // namespace

void FootballLotteryQuizManager::destroy() {
    _data = Value();
    _m.reset();
    Quizmyguess = SHEET_NONE;
    // Any value but 1 reads as not yet received in controlFor.
    QuizState = -1;
    myguessArr.clear();
    quizmyguessArr.clear();
}

// Clears the registration when it belongs to this view or has already expired. A different live
// sheet is left alone, so closing an old sheet late does not detach the new one.
void FootballLotteryQuizManager::forgetSheet(const FootballGuessinfoView* view) {
    auto held = _m.lock();
    if (!held || held.get() == view) _m.reset();
}

// Returns null when nothing is stored for the game. The pointer refers to an element of
// quizmyguessArr, so a later storeUnsent or destroy can invalidate it.
const std::vector<int>* FootballLotteryQuizManager::traversalQuizmyguessArr(const std::string& gameId) const {
    const std::vector<int>* found = nullptr;
    for (const auto& [id, picks] : quizmyguessArr)
        if (id == gameId) found = &picks;
    return found;
}

// Overwrites an existing entry, which keeps one entry per game id.
void FootballLotteryQuizManager::storeUnsent(const std::string& gameId, const std::vector<int>& picks) {
    for (auto& [id, stored] : quizmyguessArr) {
        if (id == gameId) {
            stored = picks;
            return;
        }
    }
    quizmyguessArr.emplace_back(gameId, picks);
}

std::string FootballLotteryQuizManager::joinPicks(const std::vector<int>& picks) {
    std::string text;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        if (i) text += ",";
        text += std::to_string(picks[i]);
    }
    return text;
}

// The reverse of joinPicks, tolerant of bad input. Each piece between commas keeps its place, and
// one that is empty, longer than one character or not a pick code becomes PICK_NONE, so later
// picks do not shift to another match. An empty text gives no places at all, and a trailing comma
// adds one open place.
std::vector<int> FootballLotteryQuizManager::splitPicks(const std::string& text) {
    std::vector<int> picks;
    if (text.empty()) return picks;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int code = PICK_NONE;
        if (piece.size() == 1 && isPickCode(piece[0] - '0')) code = piece[0] - '0';
        picks.push_back(code);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return picks;
}

bool FootballLotteryQuizManager::isFullSheet(const std::vector<int>& picks) {
    return picks.size() == kMatches && std::all_of(picks.begin(), picks.end(), isPickCode);
}

// Returns a place counted from 0, or -1 when there is no gap. An empty list also gives -1, so the
// length has to be checked separately.
int FootballLotteryQuizManager::firstUnpicked(const std::vector<int>& picks) {
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (!isPickCode(picks[i])) return static_cast<int>(i);
    return -1;
}

int FootballLotteryQuizManager::CheckWinning(const Value& home, const Value& away) {
    // Goals are compared as numbers, so 10 beats 9, which a comparison of texts would get wrong. A
    // 2:1 score gives PICK_HOME and 1:1 gives PICK_DRAW.
    const double h = home.asNumber(), a = away.asNumber();
    if (h > a) return PICK_HOME;
    if (h == a) return PICK_DRAW;
    return PICK_AWAY;
}

bool FootballLotteryQuizManager::isRightPick(const std::vector<int>& submitted, const std::vector<int>& results,
                                             std::size_t i) {
    // Only a submitted sheet counts, and only where both a pick and a result stand at that place.
    if (submitted.empty() || i >= submitted.size() || i >= results.size()) return false;
    return submitted[i] != PICK_NONE && submitted[i] == results[i];
}

FootballLotteryQuizManager::Tally FootballLotteryQuizManager::tally(const std::vector<int>& submitted,
                                                                    const std::vector<int>& results) {
    Tally t;
    for (std::size_t i = 0; i < results.size() && i < kMatches; ++i) {
        if (!isRightPick(submitted, results, i)) continue;
        ++t.count;
        // Only the seventh match, index 6, sets specalAward, and only when its pick is right.
        if (i == kMatches - 1) t.specalAward = true;
    }
    return t;
}

// The game's state decides first, and the sheet only matters within it. A settled game without a
// submitted sheet has an empty tally, and an award already received is told apart by quizState 1.
FootballLotteryQuizManager::Control FootballLotteryQuizManager::controlFor(int gameState, int quizmyguess,
                                                                           const Tally& tally, int quizState) {
    switch (gameState) {
        case STATE_OPEN: return quizmyguess == SHEET_NONE ? Control::Submit : Control::Submitted;
        case STATE_SETTLED:
            if (!tally.wins()) return Control::NoAward;
            return quizState == 1 ? Control::Received : Control::Claim;
        case STATE_CLOSED: return Control::Closed;
        default: return Control::None;
    }
}

std::int64_t FootballLotteryQuizManager::statusText(Control control) {
    switch (control) {
        case Control::Submitted: return kWaiting.id;
        case Control::NoAward: return kNoAward.id;
        case Control::Received: return kReceived.id;
        case Control::Claim: return kClaim.id;
        case Control::Closed: return kClosed.id;
        // Submit and None have no text; the caller takes 0 as a blank line.
        default: return 0;
    }
}

std::int64_t FootballLotteryQuizManager::gameTypeText(int gameType) {
    switch (gameType) {
        case 1: return 108019;
        case 2: return 50000269;
        case 3: return 108020;
        case 4: return 50000270;
        case 5: return 50000271;
        case 10: return 50000272;
        // An unlisted type gives 0, the same mark for no text that statusText uses.
        default: return 0;
    }
}

TextId FootballLotteryQuizManager::weekdayText(int weekday) {
    // The seven texts have consecutive ids, so weekday 3 gives 50000276. The clamp keeps a stray
    // value inside the block: 9 becomes 6 and gives 50000279.
    return TextId{50000273 + std::clamp(weekday, 0, 6)};
}

std::string FootballLotteryQuizManager::kickOffText(std::int64_t ms) {
    return DateUtil::transformDateToHM(ms);
}

}  // namespace dugout
