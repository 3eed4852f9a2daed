/*
 * Turns the quiz replies into counters, a question and the next step for the screen. The counters
 * are plain shared state: they have to be stored from a reply before the lines are drawn or the
 * next step is asked, since both read them as they stand.
 */
#include "game/modules/view/gessPic/GessPicManger.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Player.h"

namespace dugout {

void GessPicManger::setCounters(const Value& teamAnswer) {
    freeCount = teamAnswer["freeCount"].asInt();
    useFreeCount = teamAnswer["useFreeCount"].asInt();
    answerCount = teamAnswer["answerCount"].asInt();
    useAnswerCount = teamAnswer["useAnswerCount"].asInt();
}

std::string GessPicManger::freeLine() const {
    // Widened to 64 bits so the subtraction cannot overflow. With 3 allowed and 1 used the line
    // reads "2/3".
    return std::to_string(std::int64_t{freeCount} - useFreeCount) + "/" + std::to_string(FREE_QUESTIONS);
}

std::string GessPicManger::answersLine() const {
    return std::to_string(std::int64_t{answerCount} - useAnswerCount) + "/" + std::to_string(DAY_ANSWERS);
}

bool GessPicManger::readQuestion(const Value& examQuestion, GessPicQuestion& out) {
    if (!examQuestion.isObject()) return false;
    const int length = examQuestion["rightAnswerLength"].asInt();
    // Refused before out is touched, so the caller's previous question survives a bad reply.
    if (length < 1 || length > MAX_SLOTS) return false;
    out = {};
    out.id = examQuestion["id"].asInt();
    out.imageId = examQuestion["imageId"].asInt();
    out.rightAnswerLength = length;
    const std::string all = examQuestion["answer"].asString();
    std::size_t from = 0;
    // The text "A,B" yields A and B; from then becomes 4, past the size of 3, and the loop ends.
    // The <= keeps an empty piece after a trailing comma, and an empty text gives one empty
    // candidate. Pieces beyond the twentieth are dropped.
    while (from <= all.size() && static_cast<int>(out.candidates.size()) < BOARD_SIZE) {
        std::size_t comma = all.find(',', from);
        if (comma == std::string::npos) comma = all.size();
        out.candidates.push_back(all.substr(from, comma - from));
        from = comma + 1;
    }
    return true;
}

// The order decides: a question is asked whatever the counters say, and with 10 answers and 3 free
// questions used the result is DayDone, not FreeUsedUp.
GessPicManger::Next GessPicManger::afterQuestionReply(bool hasQuestion) const {
    if (hasQuestion) return Next::Ask;
    if (useAnswerCount == DAY_ANSWERS) return Next::DayDone;
    if (useFreeCount == FREE_QUESTIONS) return Next::FreeUsedUp;
    return Next::CountersOnly;
}

const Player* GessPicManger::catalogue(int playerId) const {
    if (!gm.playerManager || !gm.playerManager->playerBaseData) return nullptr;
    auto it = gm.playerManager->playerBaseData->find(playerId);
    // The pointer is borrowed from the player table, which keeps ownership.
    return it == gm.playerManager->playerBaseData->end() ? nullptr : it->second.get();
}

std::string GessPicManger::answerText(const std::vector<std::string>& characters) {
    std::string text;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (i) text += ",";
        text += characters[i];
    }
    return text;
}

void GessPicManger::openGuessCorrectlyView(const Value& reply) {
    // Stored before the dialog opens, so the counters already include this answer when it is
    // built.
    setCounters(reply["rsp"]["result"]["teamAnswer"]);
    if (gm.viewManager) gm.viewManager->openView(UIType::GESS_PIC_GESS_CORRECTLY, false);
}

}  // namespace dugout
