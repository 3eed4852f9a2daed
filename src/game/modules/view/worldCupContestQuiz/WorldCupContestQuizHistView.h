// The winners quiz's bet history over the quiz screen: the club's bets, unclaimed first, each with its
// three places, its stake and, once the game is settled, its claim button or claimed mark.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/data/Value.h"

namespace dugout {

class ScrollSprint;
class TextField;

class WorldCupContestQuizHistView : public BaseView {
public:
    static constexpr double kRowPitch = 60;
    static constexpr const char* EMPTY = "暂无竞猜记录，快去竞猜吧！";
    WorldCupContestQuizHistView();
    void open() override;
    void close() override;
    ScrollSprint& rows() { return *scroll_; }
    // What each row's last cell shows, in row order: "pending", "claim" or "claimed".
    const std::vector<std::string>& cells() const { return cells_; }

protected:
    void initView() override;

private:
    void onList(const EventPayload& payload);
    void unlisten();
    std::shared_ptr<ScrollSprint> scroll_;
    // Said in place of the rows when the club has staked nothing.
    std::shared_ptr<TextField> empty_;
    std::vector<std::string> cells_;
    bool listening_ = false;
};

}  // namespace dugout
