// The half-time and full-time banner: the whistle, the title, both clubs with their logos and goals, and
// the list of scorers, which fades away after four seconds and then runs its end action.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/display/DisplayObjectContainer.h"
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

    struct Side {
        int goals = 0;
        std::string name;
        int logo = 0;
        std::vector<std::string> scorers;
    };
    PKOverClew(Side home, Side away, bool half);
    // Starts the timeline; the banner then ends by itself.
    void play();

    // Runs once, when the banner goes.
    Callback<> callBack;
    int homeGl() const { return home_.goals; }
    int awayGl() const { return away_.goals; }
    bool half() const { return half_; }

protected:
    void onDispose() override;

private:
    void showBoard();
    void fadeAway();
    Side home_;
    Side away_;
    bool half_;
    std::shared_ptr<Sprite> board_;
    std::vector<std::shared_ptr<DelayedCall>> timers_;
};

}  // namespace dugout
