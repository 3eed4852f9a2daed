// Whole seeded matches: kick-off to the final whistle in every pairing of the played formations, the change
// of ends at half time, replay from a seed, and the crediting of shots, saves and goals.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

// Plays seeded matches through `makeGame` and `play`, and watches each one from a callback that is
// handed the pitch as the match goes on. The pairing test and the scoring test gather counts in
// locals captured by reference and check them once `play` returns. The replay test instead records
// a `Frame` per callback and compares whole recordings.
class FormationPairing : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(FormationPairing, PlaysToTheFinalWhistleWithAChangeOfEnds) {
    auto [homeFormation, awayFormation] = GetParam();
    MatchSetup setup;
    // Formation numbers stay below 10, so each pairing gets its own seed: home 3 against away 7
    // plays seed 137, and 7 against 3 plays 173.
    setup.seed = 100 + homeFormation * 10 + awayFormation;
    setup.homeFormation = homeFormation;
    setup.awayFormation = awayFormation;
    auto game = makeGame(setup);
    SoccerTeam& home = *game->getPitch()->getHomeTeam();
    SoccerTeam& away = *game->getPitch()->getAwayTeam();

    int secondHalves = 0, secondHalfRound = 0, lastEvent = 0, lastRound = 0;
    SoccerPlayer* secondHalfTaker = nullptr;
    play(*game, 8000, [&](SoccerPitch& pitch) {
        int event = pitch.getEvent().getEventId();
        if (event == SoccerEvent::EVENT_SECOND_HALF) {
            // Counted before the checks on the ends below, so the callback that reports the second
            // half already expects the sides swapped. An event seen in two callbacks would make
            // the count 2 and fail the test.
            ++secondHalves;
            secondHalfRound = pitch.getRound();
            secondHalfTaker = pitch.getPlaceKickPlayer();
        }
        // The home side defends the left goal until half time, the away side after it.
        EXPECT_EQ(home.isDefendLeftArea(), secondHalves == 0);
        EXPECT_EQ(away.isDefendLeftArea(), secondHalves > 0);
        lastEvent = event;
        lastRound = pitch.getRound();
    });

    EXPECT_EQ(secondHalves, 1);
    EXPECT_EQ(secondHalfRound, 1001);
    // Still null if the second half never came; the assertion stops the test before the pointer is
    // followed.
    ASSERT_NE(secondHalfTaker, nullptr);
    EXPECT_EQ(secondHalfTaker->getTeam(), &away) << "the away side kicks off the second half";
    EXPECT_EQ(secondHalfTaker->getOrder(), 10);
    EXPECT_EQ(lastEvent, SoccerEvent::EVENT_GAME_OVER);
    EXPECT_EQ(lastRound, 2000);
    EXPECT_EQ(game->update(), nullptr);
}

// Four by four gives 16 matches, with each formation also meeting itself and each unequal pair
// played both ways round.
INSTANTIATE_TEST_SUITE_P(Formations, FormationPairing,
                         ::testing::Combine(::testing::Values(1, 2, 3, 7), ::testing::Values(1, 2, 3, 7)));

struct Frame {
    double x, y;
    int event;
    int controller;
    // Compares the doubles exactly, with no tolerance, so the smallest drift in the ball's
    // position counts as a different match.
    bool operator==(const Frame&) const = default;
};

std::vector<Frame> trace(std::uint64_t seed) {
    MatchSetup setup;
    setup.seed = seed;
    auto game = makeGame(setup);
    std::vector<Frame> frames;
    play(*game, 8000, [&](SoccerPitch& pitch) {
        SoccerPlayer* c = pitch.getControllingPlayer();
        const Vector3D& ball = pitch.getBall()->getPos();
        // A controller of 0 records that no player has the ball under control.
        frames.push_back({ball.x, ball.y, pitch.getEvent().getEventId(), c ? c->getPlayerId() : 0});
    });
    return frames;
}

TEST(WholeMatch, TheSameSeedPlaysTheSameMatch) {
    std::vector<Frame> first = trace(42);
    EXPECT_EQ(first, trace(42));
    // Guards the check above: two empty recordings, or ones that ignored the seed, would be equal
    // too.
    EXPECT_NE(first, trace(43));
}

TEST(WholeMatch, ShotsAreSavedOrScoredAndCredited) {
    // Summed over all eight matches, so a single match without a goal or a save does not fail the
    // test.
    int goalEvents = 0, saveEvents = 0, goals = 0, credited = 0, listed = 0, saves = 0, shots = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        auto game = makeGame(setup);
        play(*game, 8000, [&](SoccerPitch& pitch) {
            const SoccerEvent& e = pitch.getEvent();
            switch (e.getEventId()) {
                case SoccerEvent::EVENT_SCORE:
                case SoccerEvent::EVENT_FREE_KICK_SCORE:
                case SoccerEvent::EVENT_PENALTY_SCORE:
                case SoccerEvent::EVENT_OG_SCORE:
                    ++goalEvents;
                    // The event names the scorer, whose count includes this goal.
                    for (SoccerPlayer* p : starters(pitch)) {
                        if (p->getPlayerId() == e.getSender()) {
                            EXPECT_EQ(p->getPlayerScore().goalCount, e.getNum1());
                        }
                    }
                    EXPECT_EQ(e.getReceiver(), 0);
                    break;
                case SoccerEvent::EVENT_SAVE: ++saveEvents; break;
                default: break;
            }
        });
        SoccerPitch& pitch = *game->getPitch();
        for (SoccerTeam* team : {pitch.getHomeTeam(), pitch.getAwayTeam()}) {
            goals += team->getScore().goal;
            listed += static_cast<int>(team->goalInfoList.size());
            // Read once the match has ended, since these are running totals; adding them up in the
            // callback would count a goal many times.
            for (SoccerPlayer* p : team->getPlayers()) {
                credited += p->getPlayerScore().goalCount;
                saves += p->getPlayerScore().successSaveCount;
                shots += p->getPlayerScore().shootCount;
            }
        }
    }
    // Without this, the three equalities below could pass as 0 = 0.
    EXPECT_GT(goals, 0);
    EXPECT_EQ(goalEvents, goals);
    EXPECT_EQ(credited, goals);
    EXPECT_EQ(listed, goals);
    EXPECT_GT(saveEvents, 0);
    EXPECT_GT(saves, 0);
    // Strictly more, so at least one counted shot was not matched by a save.
    EXPECT_GT(shots, saves);
}

}  // namespace
}  // namespace soccerengine::test
