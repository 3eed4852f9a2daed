// The guess-the-player quiz's day: the four counters that the server keeps (free questions and answers
// allowed, and how many of each are used), what a question reply asks the screen to do, and the opening
// of the right-answer dialog. The server picks the questions and judges the answers; the client only
// compares the counters with the day's 3 free questions and 10 answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

struct Player;

// One question as the board and the sheet show it: the footballer, his portrait and the candidates.
struct GessPicQuestion {
    int id = 0;  // the catalogue player, and the exam id sent back with the answer
    int imageId = 0;
    int rightAnswerLength = 0;
    std::vector<std::string> candidates;
};

class GessPicManger : public BaseManager {
public:
    static constexpr const char* CONTINE_GUESS = "CONTINE_GUESS";
    static constexpr int FREE_QUESTIONS = 3;
    static constexpr int DAY_ANSWERS = 10;
    static constexpr int PAID_QUESTION_COUPONS = 10;
    static constexpr int BOARD_SIZE = 20;
    static constexpr int MAX_SLOTS = 10;

    int freeCount = 0;
    int useFreeCount = 0;
    int answerCount = 0;
    int useAnswerCount = 0;

    // What a question reply leads to once the counters are in.
    enum class Next { Ask, DayDone, FreeUsedUp, CountersOnly };

    // Copies the four counters of a `teamAnswer` object.
    void setCounters(const Value& teamAnswer);
    // The counter lines: free questions left over 3, answers left over 10.
    std::string freeLine() const;
    std::string answersLine() const;

    // The question of a reply's `examQuestion`, or none: a missing or null question, or one whose answer
    // length lies outside the sheet's 1 to 10 slots, is no question. The board keeps at most 20 candidates.
    static bool readQuestion(const Value& examQuestion, GessPicQuestion& out);
    // What a question reply whose counters are already stored leads to.
    Next afterQuestionReply(bool hasQuestion) const;
    // The catalogue player a question names, or null.
    const Player* catalogue(int playerId) const;

    // The characters joined by "," with no blanks: the answer text.
    static std::string answerText(const std::vector<std::string>& characters);

    // Stores the counters of a right answer's `result.teamAnswer` and opens the right-answer dialog.
    void openGuessCorrectlyView(const Value& reply);
};

}  // namespace dugout
