// The half-time and full-time banner: the whistle, the title, both clubs with their logos and goals, and
// the list of scorers, which fades away after four seconds and then runs its end action.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "soccerengine/domain/GoalInfo.h"

namespace dugout {

class DelayedCall;

class PKOverClew : public Sprite {
public:
    // The scorer lines of one club: one per goal shown. Goals the engine did not record (the server's
    // score is final) are credited to one of `fillNames` at rounds spread over what is left of the match.
    static std::vector<std::string> scorerLines(int goalsShown,
                                                const std::vector<soccerengine::domain::GoalInfo>& goals,
                                                const std::vector<std::string>& fillNames,
                                                const std::function<double()>& random);

    // Home goals, away goals, the two clubs' names and logo numbers, and whether it is half time.
    PKOverClew(int homeG, int awayG, std::string leftTeam, std::string rightTeam, int leftTeamLogo, int rightTeamLogo,
               bool half);
    // The scorer lines of both clubs, shown once the score board has opened.
    void setScorers(std::vector<std::string> home, std::vector<std::string> away);
    // Starts the timeline; the banner then ends by itself.
    void play();

    // Runs once, when the banner goes.
    Callback<> callBack;
    int homeGl() const { return homeGl_; }
    int awayGl() const { return awayGl_; }
    bool half() const { return half_; }
    // The layer of scorer lines, once the score board has opened; empty before.
    const std::shared_ptr<Sprite>& scorerLayer() const { return lines_; }
    const std::shared_ptr<Sprite>& board() const { return board_; }
    // The clubs' names, crests and goals on the board; the panel under the scorer lines.
    const std::shared_ptr<Sprite>& clubs() const { return names_; }
    const std::shared_ptr<Image>& scorerPanel() const { return panel_; }

    // The scorer list's first row, just under the board; the lowest its rows may reach (the foot of the
    // stage, in the banner's own units); the pitch of its rows when there is room; the panel's margin.
    static constexpr double kScorerTop = 200, kScorerFloor = 410, kScorerPitch = 30, kScorerPad = 10;

protected:
    void onDispose() override;

private:
    void showBoard();
    void openScorers();
    void fadeAway();
    int homeGl_ = 0, awayGl_ = 0;
    std::string leftTeam, rightTeam;
    int leftTeamLogo = 0, rightTeamLogo = 0;
    bool half_;
    std::vector<std::string> homeScorers_, awayScorers_;
    std::shared_ptr<Sprite> board_;
    std::shared_ptr<Sprite> names_;
    std::shared_ptr<Image> panel_;
    std::shared_ptr<Sprite> lines_;
    double scorerPitch_ = kScorerPitch;
    std::vector<std::shared_ptr<DelayedCall>> timers_;
};

}  // namespace dugout
