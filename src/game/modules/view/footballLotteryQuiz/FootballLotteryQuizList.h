// The controller both lottery-quiz screens embed: on the entry screen it holds the scrolling list of quiz
// games, on the sheet screen the pager of the seven matches; it sends the quiz's requests and applies
// their replies to the screen it serves.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "platform/data/Value.h"

namespace dugout {

class FootballGuessinfoView;
class FootballLotteryQuizItemUI;
class PageSprint;
class PageBaseItem;
class ScrollSprint;

class FootballLotteryQuizList : public Sprite {
public:
    static constexpr double kRowPitch = 178;

    static std::shared_ptr<FootballLotteryQuizList> create();

    // The entry screen's list: a vertical scroll area of rows.
    void slideUpAndDown(double width, double height);
    // Asks for the quiz games and stacks a row for each.
    void show();
    const std::vector<std::shared_ptr<FootballLotteryQuizItemUI>>& rows() const { return rows_; }

    // The sheet screen's pager of match pages; the sheet becomes the manager's open screen.
    void slideFromLeftToFight(const std::shared_ptr<FootballGuessinfoView>& sheet, double width, double height);
    // Asks for the open game's matches and the club's sheet.
    void showGuessinfo();
    // Throws the pager away for a new empty one and loads the sheet again.
    void reload();
    void ClickSetPage(int page);
    void setPage(int page);
    PageSprint* pager() const { return pager_.get(); }
    const Value& options() const { return oplist_; }

    // Scans the picks, then offers the stake chooser.
    void SubmitQuizData();
    // Claims the settled sheet's prize.
    void contestAward();
    // Writes a pick code into the marker of a match; a code of -1 writes nothing.
    void showQuizText(int code, int index);

protected:
    void onDispose() override;

private:
    void onList(const Value& reply);
    void onGuessinfo(const Value& reply);
    void onPageChanged(PageBaseItem& page);
    void submit(int stake);
    void onSubmitted(const Value& reply);
    void onAwarded(const Value& reply);
    std::shared_ptr<FootballGuessinfoView> sheet() const;

    std::shared_ptr<ScrollSprint> scroll_;
    std::vector<std::shared_ptr<FootballLotteryQuizItemUI>> rows_;
    std::shared_ptr<PageSprint> pager_;
    std::weak_ptr<FootballGuessinfoView> sheet_;
    double pagerW_ = 0, pagerH_ = 0;
    Value oplist_;
    Value gameId_;
};

}  // namespace dugout
