// Hands the session load and the main face what they ask of the daily-reward managers: where the gift
// packages, the online gift and the server's activities go, and the face's online gift, claimable-package
// count and sign-in days.
#pragma once

namespace dugout {

class RewardSeams {
public:
    // Run once the reward managers exist.
    static void install();
};

}  // namespace dugout
