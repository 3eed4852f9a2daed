// Friendly matches: challenge the clubs of the friend list, see the score of each pair, buy protection
// from challenges, and read the log of the challenges others played, from which the player challenges
// back or befriends the challenger. The match itself runs in the match screens and comes back here.
#pragma once

#include <memory>
#include <string_view>

#include "game/core/BaseView.h"
#include "game/events/EventDrive.h"
#include "platform/display/Button.h"
#include "platform/text/TextField.h"

namespace dugout {

class FriendlyMatchList;
class FriendlyChallengeList;

class FriendlyMatchView : public BaseView {
public:
    // Raised by both lists with the number of log entries.
    static constexpr std::string_view CHALLENGE_COUNT_UPDATE = "CHALLENGE_COUNT_UPDATE";
    // Raised when a challenger was asked to be a friend; the friend search listens to it.
    static constexpr std::string_view TYPE_ADD_FRIEND = "TYPE_ADD_FRIEND";
    static constexpr int kDailyTotal = 10;
    static constexpr int kPerPage = 10;
    static constexpr int kRowStride = 94;
    static constexpr int kListHeight = 462;  // five rows

    // The left menu and the lists beside it, on the full stage at 22 and 272 with rows 840 wide. Where the
    // window cuts the stage's sides the menu moves in from the left edge, keeping its width, and the rows
    // narrow to the room left between it and the right edge.
    static double menuX();
    static double listX();
    static double rowWidth();

    FriendlyMatchView();
    void close() override;

    // Tab 1 the opponents, tab 2 the log; the selected tab again does nothing.
    void selectTab(int tab);
    int tab() const { return tab_; }
    std::shared_ptr<FriendlyMatchList> matchList;
    std::shared_ptr<FriendlyChallengeList> challengeList;
    const std::shared_ptr<Button>& tabButton(int tab) const { return tabs_[tab == 1 ? 0 : 1]; }
    std::string dailyText() const { return daily_->text(); }
    std::string logText() const { return log_->text(); }

    // What the rows ask for.
    static void lookTeam(int teamId);
    static void challenge(int teamId);
    static void befriend(int teamId);

protected:
    void initView() override;

private:
    void onCount(const EventPayload& payload);
    std::shared_ptr<Button> tabs_[2];
    std::shared_ptr<TextField> tabLabels_[2];
    std::shared_ptr<TextField> daily_, log_;
    int tab_ = 0;
};

}  // namespace dugout
