// Seeded matches across strength ratios: every match ends, nothing becomes NaN, and play never stands still
// for good. DUGOUT_SOAK=full plays 10,000 matches; otherwise a small sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

// Longer than any set piece holds the ball still (a keeper's possession or a goal kick is under 100).
constexpr int kFrozenRounds = 600;
// Generous room past full time for a clock held until open play returns to the middle band.
constexpr int kMaxUpdates = 6000;

// A NaN coordinate would also defeat the stillness count below: a distance to NaN never equals 0,
// so the count would keep resetting. This check has to catch it.
bool finite(const Vector3D& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// One tally per strength ratio. It only feeds the printed summary; no test condition reads it.
struct Tally {
    long matches = 0, goals = 0, shots = 0, corners = 0, fouls = 0;
    long strongerWins = 0, draws = 0, weakerWins = 0;
};

TEST(MatchSoak, SeededMatchesEndAndStayFinite) {
    const char* mode = std::getenv("DUGOUT_SOAK");
    // An unset variable or any value other than "full" gives the sample of 5 x 12 = 60 matches;
    // "full" gives 5 x 2000.
    const bool full = mode && std::strcmp(mode, "full") == 0;
    const double ratios[] = {1.0, 1.15, 1.4, 1.8, 2.5};
    const int perRatio = full ? 2000 : 12;
    const int formations[] = {1, 2, 3, 7};

    for (double ratio : ratios) {
        Tally t;
        for (int i = 0; i < perRatio; ++i) {
            MatchSetup setup;
            // The ratio part differs by at most 1500 between ratios, less than the step of 7919,
            // so no seed repeats within a run. For i = 2 and ratio 2.5 it is 15838 + 2500 = 18338.
            setup.seed = 7919u * static_cast<unsigned>(i) + static_cast<unsigned>(ratio * 1000);
            setup.homeCap = static_cast<int>(100000 * ratio);
            setup.awayCap = 100000;
            // Home cycles fastest, so 16 matches in a row cover every pairing; i = 6 gives home 3
            // and away 2. The sample stops at i = 11, so there the away side never gets formation
            // 7.
            setup.homeFormation = formations[i % 4];
            setup.awayFormation = formations[(i / 4) % 4];
            auto game = makeGame(setup);
            Vector3D last = game->getPitch()->getBall()->getPos();
            int still = 0, longestStill = 0;
            bool allFinite = true;
            int n = play(*game, kMaxUpdates, [&](SoccerPitch& pitch) {
                const Vector3D& ball = pitch.getBall()->getPos();
                // The flag stays false once cleared and is asserted after the match, because a
                // fatal assertion in here would leave only the lambda, not the test.
                allFinite = allFinite && finite(ball);
                for (SoccerPlayer* p : starters(pitch)) allFinite = allFinite && finite(p->getPos());
                // Only an unbroken run without movement counts; the slightest move starts again
                // from 0.
                still = Vector3D::vec2DDistance(ball, last) == 0 ? still + 1 : 0;
                longestStill = std::max(longestStill, still);
                last = ball;
            });
            SoccerPitch& pitch = *game->getPitch();
            // A failure here ends the whole test, so the remaining ratios are neither played nor
            // printed.
            ASSERT_EQ(pitch.getState(), SoccerPitch::STATE_END) << "seed " << setup.seed << " after " << n;
            ASSERT_TRUE(allFinite) << "seed " << setup.seed;
            ASSERT_LT(longestStill, kFrozenRounds) << "seed " << setup.seed;

            int gh = pitch.getHomeTeam()->getScore().goal, ga = pitch.getAwayTeam()->getScore().goal;
            t.matches++;
            t.goals += gh + ga;
            for (SoccerTeam* team : {pitch.getHomeTeam(), pitch.getAwayTeam()}) {
                t.corners += team->getScore().cornerBall;
                for (SoccerPlayer* p : team->getPlayers()) {
                    t.shots += p->getPlayerScore().shootCount;
                    t.fouls += p->getPlayerScore().foulCount;
                }
            }
            // No ratio is below 1, so the home side is always the "stronger" one, even at 1.0
            // where the caps are equal: 2-1 counts as a stronger win, 0-1 as a weaker one.
            if (gh == ga) {
                t.draws++;
            } else if ((gh > ga) == (ratio >= 1)) {
                t.strongerWins++;
            } else {
                t.weakerWins++;
            }
        }
        double m = static_cast<double>(t.matches);
        std::printf(
            "ratio %.2f: %ld matches, a match %.2f goals %.2f shots %.2f corners %.2f fouls; "
            "stronger wins %.1f%% draws %.1f%% weaker wins %.1f%%\n",
            ratio, t.matches, t.goals / m, t.shots / m, t.corners / m, t.fouls / m, 100 * t.strongerWins / m,
            100 * t.draws / m, 100 * t.weakerWins / m);
    }
}

}  // namespace
}  // namespace soccerengine::test
