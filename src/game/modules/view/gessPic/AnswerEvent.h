// The bus events between the candidate board, the answer sheet and its slots, and the candidate they carry.
#pragma once

#include <string>

namespace dugout {

struct AnswerEvent {
    // A candidate tapped on the board; payload: a WordPick.
    static constexpr const char* SELECT_WORD = "SELECT_WORD";
    // The candidate went into a slot, so the board hides it; payload: the same WordPick.
    static constexpr const char* SELECT_WORD_SUCCEED = "SELECT_WORD_SUCCEED";
    // A slot gave its character back; payload: a WordPick whose id still names the candidate.
    static constexpr const char* RETURN_WORD = "RETURN_WORD";
    // The server judged the answer wrong; no payload.
    static constexpr const char* ANSWER_ERROE = "ANSWER_ERROE";
};

// A candidate of the board: its index 0-19 (-1 for none) and its character ("" for none).
struct WordPick {
    int id = -1;
    std::string txt;
};

}  // namespace dugout
