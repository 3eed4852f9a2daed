// The guess-the-player quiz: the day's counters, a footballer's portrait with his club's emblem and his
// nation's flag as hints, the answer sheet and the board of 20 candidate characters. It asks the server for
// a question when it opens and whenever a dialog asks it to go on.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class AnswerSheet;
class ButtonL;
class ImageL;
class SelectWordSheet;
class TextField;
class ThreeTfs;

class GessPicView : public BaseView {
public:
    GessPicView();
    void close() override;

    // Empties the answer sheet and asks for a question, paid with coupons when `useFk`.
    void randExamQuestion(bool useFk);

    AnswerSheet& sheet() { return *sheet_; }
    SelectWordSheet& board() { return *board_; }
    ThreeTfs& freeLine() { return *free_; }
    ThreeTfs& answersLine() { return *answers_; }
    TextField& title() { return *title_; }
    ImageL& emblem() { return *emblem_; }
    ImageL& flag() { return *flag_; }
    ButtonL& helpButton() { return *help_; }

protected:
    void initView() override;

private:
    void onQuestion(const Value& reply);
    void onContinue(const std::any& useFk);

    std::shared_ptr<ThreeTfs> free_, answers_;
    std::shared_ptr<ImageL> portrait_, emblem_, flag_;
    std::shared_ptr<TextField> title_;
    std::shared_ptr<AnswerSheet> sheet_;
    std::shared_ptr<SelectWordSheet> board_;
    std::shared_ptr<ButtonL> help_;
};

}  // namespace dugout
