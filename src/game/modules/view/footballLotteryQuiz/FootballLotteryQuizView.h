// The lottery quiz's entry screen: the list of quiz games, each with its headline match and its state,
// with the award table, the rules and the prize-point exchange a tap away.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class ButtonL;
class FootballLotteryQuizList;
class ImageL;
class TextField;

class FootballLotteryQuizView : public BaseView {
public:
    FootballLotteryQuizView();
    FootballLotteryQuizList& list() { return *list_; }
    // Opens the pop-up layer over the screen on one of its panels.
    static void openPromt(int payload);

protected:
    void initView() override;

private:
    std::shared_ptr<FootballLotteryQuizList> list_;
};

// One quiz game of the list: its kick-off, competition, the headline match and the state button.
class FootballLotteryQuizItemUI : public Sprite {
public:
    static constexpr double kWidth = 920, kHeight = 164;
    static std::shared_ptr<FootballLotteryQuizItemUI> create(const Value& entry);
    void showQuizDate(const Value& entry);
    const Value& entry() const { return entry_; }
    ButtonL* stateButton() const { return state_.get(); }

private:
    void onState(const Value&);
    Value entry_;
    std::shared_ptr<ButtonL> state_;
};

}  // namespace dugout
