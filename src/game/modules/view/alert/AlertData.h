// The message a message box shows: its labels, text, reminder id and the two answers.
#pragma once

#include <string>

#include "platform/core/Callback.h"

namespace dugout {

struct AlertData {
    std::string okBtnLable;
    std::string cancelBtnLable;
    std::string content;
    int id = 0;
    bool isClose = true;
    Callback<> okHandler;
    Callback<> cancelHandler;

    // Empties the texts and the answers; the reminder id and isClose stay.
    void clear() {
        okBtnLable.clear();
        cancelBtnLable.clear();
        content.clear();
        okHandler.reset();
        cancelHandler.reset();
    }
};

}  // namespace dugout
