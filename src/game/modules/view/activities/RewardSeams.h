// Hands the screens built beside the daily rewards what they ask of them: the main face's online gift,
// claimable-package count and sign-in days.
#pragma once

namespace dugout {

class RewardSeams {
public:
    // Run once the reward managers exist.
    static void install();
};

}  // namespace dugout
