// The single-match quiz's bet history over the quiz screen: the club's bets with their match, pick and
// stake, marked won, lost or pending, and a claim button on a won bet not yet claimed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ScrollSprint;
class TextField;

class QuizOurQuizListView : public BaseView {
public:
    static constexpr double kRowPitch = 126;
    static constexpr const char* EMPTY = "暂无投注记录，快去竞猜吧！";
    QuizOurQuizListView();
    void open() override;
    void close() override;
    ScrollSprint& rows() { return *scroll_; }
    // What each row's status shows, in row order: "claim", "claimed", "pending" or "lost".
    const std::vector<std::string>& statuses() const { return statuses_; }

protected:
    void initView() override;

private:
    void onList(const EventPayload& payload);
    void unlisten();
    std::shared_ptr<ScrollSprint> scroll_;
    // Said in place of the rows when the club has staked nothing.
    std::shared_ptr<TextField> empty_;
    std::vector<std::string> statuses_;
    bool listening_ = false;
};

}  // namespace dugout
