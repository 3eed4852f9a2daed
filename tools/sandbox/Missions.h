// The club's missions as the server keeps them: the missions that open as the club grows, their progress,
// and the claim of a finished one. Other answers report progress through here.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;

// The daily mission that counts league matches played.
constexpr long long kLeagueMatchesProperty = 32;
// The daily mission that counts card draws.
constexpr long long kRecruitProperty = 35;
// The daily mission that counts cards sent to train on the training field.
constexpr long long kDailyTrainingProperty = 31;
// The daily missions that count arena challenges, friendly matches and loudspeaker lines.
constexpr long long kArenaMatchesProperty = 33;
constexpr long long kFriendlyMatchesProperty = 34;
constexpr long long kLoudspeakerProperty = 37;
// The daily mission that counts the day's sign-in.
constexpr long long kSignInProperty = 30;
// The mission that asks for eleven players in the lineup in use.
constexpr long long kElevenFieldedProperty = 20;
// The main missions that ask for the eleven to be changed once, and for one card to be trained.
constexpr long long kLineupProperty = 60;
constexpr long long kTrainProperty = 61;

class Missions {
public:
    // Opens every mission the club now qualifies for: its level reached and the mission before it claimed.
    // The new ones are pushed unless `quiet`.
    static void refresh(Call& call, bool quiet);
    // Adds progress to the club's running missions of that property; a mission that reaches its goal is
    // finished and pushed.
    static void advance(Call& call, long long property, long long count = 1);
    // Whether the lineup in use holds eleven cards.
    static bool elevenFielded(const nlohmann::json& club);
    // The missions that a level reached opens, pushed, when the club stands above `gradeBefore`; every gain
    // of experience ends here, so that a level-up from a match or a gift shows its missions at once.
    static void levelled(Call& call, long long gradeBefore);
    // A career stage was won: the main missions count the furthest stage passed (stage ids count from 1).
    static void stagePassed(Call& call, long long stage);
};

}  // namespace sandbox
