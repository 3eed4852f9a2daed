// A question to customer service as the server keeps it: the form's four fields joined by "|" (date of
// the problem, name, number, question), its state and its answer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/data/Value.h"

namespace dugout {

struct WorkOrder {
    static constexpr int STATUS_ANSWERED = 1, STATUS_WAITING = 2;
    static constexpr int kShortQuestion = 10;

    // The description the form sends. A bar typed into the first three fields would shift the parts, so
    // it becomes a slash there; the question, last, may hold bars of its own.
    static std::string describe(std::string_view date, std::string_view name, std::string_view number,
                                std::string_view question);
    // Part 0, 1 or 2 of a description: empty when missing. Part 3, the question, is all after the third bar.
    static std::string part(std::string_view description, int index);
    // The question as the list shows it: its first ten characters and "..." when longer.
    static std::string shortQuestion(std::string_view question);
};

}  // namespace dugout
