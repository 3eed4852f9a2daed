// The right-answer dialog over the guess-the-player quiz, also shown when the day's answers are used up:
// the day's counters, and the ways on (another question, sharing, or back to the activity centre).
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class ButtonL;

class GuessCorrectlyView : public BaseView {
public:
    static constexpr double kW = 660, kH = 500;
    GuessCorrectlyView();

    ButtonL* continueButton() { return continue_.get(); }

protected:
    void initView() override;

private:
    void onContinue();
    std::shared_ptr<ButtonL> continue_;
};

}  // namespace dugout
