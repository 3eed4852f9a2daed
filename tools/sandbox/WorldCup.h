// The world-cup challenge as the sandbox runs it, a whole tournament per club: the draw of 32 national teams
// into eight groups, the three group matches, the knockout bracket against computer teams, the stage
// reached, the cheer, the bought entries, and the prizes collected at the end. PKService starts the run's
// next match here and reports its score back.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace sandbox {

class Call;

namespace WorldCup {

inline constexpr int kGameType = 13;

// The opponent of the club's due fixture: its national team id, name, line-up type and its strength as a
// share of the club's own, by its difficulty. Refused without a due fixture.
struct Opponent {
    long long teamId = 0;
    std::string name;
    int lineupType = 1;
    double strength = 1;
    // Past the group stage a match may not end level: the engine decides a draw by a shoot-out.
    bool knockout = false;
};
Opponent nextOpponent(Call& call);

// After the score of the run's match is final. A knockout that ended level is decided by the shoot-out the
// client's engine played, or that a skip drew (`homeShootOut`, `awayShootOut`); without one it is drawn here.
void matchFinished(Call& call, long long homeGoals, long long awayGoals, long long homeShootOut = 0,
                   long long awayShootOut = 0);

}  // namespace WorldCup
}  // namespace sandbox
