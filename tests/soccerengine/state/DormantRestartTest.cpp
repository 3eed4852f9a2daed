// The restarts that a league match never reaches: offside, which no rule awards, and the shoot-out of a
// level match of another type. Both must work when entered.
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "soccerengine/main/state/referee/RefereePenaltyShoot.h"

namespace soccerengine::test {
namespace {

TEST(Offside, NoRuleAwardsItInPlay) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        auto game = makeGame(setup);
        play(*game, 8000, [](SoccerPitch& pitch) {
            // A failed ASSERT leaves only this lambda, so play() keeps stepping and may report the
            // same failure again in later rounds.
            ASSERT_NE(pitch.getCurrentState(), pitch.pitchStates.offSide);
            ASSERT_NE(pitch.getEvent().getEventId(), SoccerEvent::EVENT_OFFSIDE);
        });
    }
}

TEST(Offside, WhenEnteredTheOtherSidePassesFromTheSpotAndPlayResumes) {
    MatchSetup setup;
    setup.seed = 9;
    auto game = makeGame(setup);
    SoccerPitch& pitch = *game->getPitch();
    // Starts from real open play past round 50, so the restart is entered with both sides spread
    // out and a player on the ball.
    ASSERT_TRUE(playUntil(*game, 2000, [](SoccerPitch& p) { return openPlay(p) && p.getRound() > 50; }));
    // The home side's receiver was offside: the away side takes the kick.
    pitch.getBall()->setLastReceivePlayer(pitch.getHomeTeam()->getPlayerByOrder(10));
    const Vector3D spot(450, 300, 0);
    // The spot and the last receiver must be set before the state change, because entering the
    // state already chooses the taker and places the ball.
    pitch.setPlaceKickPos(spot);
    pitch.changeState(pitch.pitchStates.offSide);
    // The referee has a state machine of his own, so switching the pitch does not switch him.
    pitch.getReferee()->changeState(pitch.refereeStates.refereeJudge);

    // No update has run since the change, so the taker and his state come from entering offside
    // itself.
    SoccerPlayer* taker = pitch.getPlaceKickPlayer();
    ASSERT_NE(taker, nullptr);
    EXPECT_EQ(taker, pitch.getAwayTeam()->getPlayerByClosedTarget(spot));
    EXPECT_EQ(taker->getCurrentState(), pitch.fpOffSideStates.offSideKick);
    EXPECT_EQ(pitch.getBall()->getPos().x, spot.x);

    int rounds = 0, passRound = -1;
    ASSERT_TRUE(playUntil(*game, 1000, [&](SoccerPitch& p) {
        ++rounds;
        // passRound stays at -1 until the first short pass, so the round is stored once and the
        // place kick state is checked only at that moment.
        if (passRound < 0 &&
            taker->getSteeringBehaviors().getCurrentBehavior() == SteeringBehaviors::BEHAVIOR_SHORT_PASS) {
            passRound = rounds;
            EXPECT_EQ(p.getPlaceKickState(), SoccerPitch::PLACE_KICK_STATE_FINISHED);
        }
        EXPECT_NE(p.getEvent().getEventId(), SoccerEvent::EVENT_OFFSIDE);
        return p.getCurrentState() == p.pitchStates.running;
    }));
    // Also fails when no pass was seen, because passRound is then still -1.
    EXPECT_GE(passRound, 20) << "the taker waits at least twenty rounds at the spot";
    EXPECT_GT(Vector3D::vec2DDistance(pitch.getBall()->getPos(), spot), 5) << "the pass was played";
}

// A shoot-out: kicks by turns from the home side, takers in lineup order 11, 10, ..., each with its event,
// until one side cannot be caught.
TEST(ShootOut, ALevelMatchOfAnotherTypeIsDecidedFromTheSpot) {
    int shootOuts = 0;
    // Only a level match reaches a shoot-out, so seeds are tried until three of them have produced
    // one, or twenty have been played.
    for (std::uint64_t seed = 1; seed <= 20 && shootOuts < 3; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        auto game = makeGame(setup);
        SoccerPitch& pitch = *game->getPitch();
        // Must be set before the first update, so that the whole match is played as this type.
        pitch.setType(2);
        struct Kick {
            int team, order, kickNumber;
        };
        std::vector<Kick> kicks;
        int outcomes = 0, lastEvent = 0;
        int levelAt = -1;
        play(*game, 20000, [&](SoccerPitch& p) {
            const SoccerEvent& e = p.getEvent();
            // Stores the score on the first round of the shoot-out only; from then on levelAt also
            // marks that one took place.
            if (levelAt < 0 && p.getCurrentState() == p.pitchStates.penaltyShoot) {
                levelAt = p.getHomeTeam()->getScore().goal;
                EXPECT_EQ(levelAt, p.getAwayTeam()->getScore().goal);
                EXPECT_EQ(p.getRound(), 2000);
            }
            if (e.getEventId() == SoccerEvent::EVENT_PLAYER_PENALTY_SHOOT) {
                // In this event the sender order carries the number of the kick and not the
                // taker's order, which is therefore read from the place kick player.
                kicks.push_back({e.getSendTeamId(), p.getPlaceKickPlayer()->getOrder(), e.getSenderOrder()});
            }
            if (e.getEventId() == SoccerEvent::EVENT_PLAYER_PENALTY_SCORE ||
                e.getEventId() == SoccerEvent::EVENT_PLAYER_PENALTY_NO_SCORE) {
                ++outcomes;
            }
            lastEvent = e.getEventId();
        });
        EXPECT_EQ(pitch.getState(), SoccerPitch::STATE_END) << "seed " << seed;
        // Without a shoot-out the match must have had a winner in normal play.
        if (levelAt < 0) {
            EXPECT_NE(pitch.getHomeTeam()->getScore().goal, pitch.getAwayTeam()->getScore().goal);
            continue;
        }
        ++shootOuts;
        EXPECT_GT(pitch.getRound(), 2000);
        EXPECT_EQ(lastEvent, SoccerEvent::EVENT_GAME_OVER);
        EXPECT_NE(pitch.getHomeTeam()->getScore().goal, pitch.getAwayTeam()->getScore().goal);
        // The earliest decision comes after three complete pairs, at 3-0 with two kicks left,
        // which makes six kicks.
        ASSERT_GE(kicks.size(), 6u);
        for (std::size_t i = 0; i < kicks.size(); ++i) {
            int n = static_cast<int>(i / 2) + 1;
            EXPECT_EQ(kicks[i].team, i % 2 == 0 ? 1 : 2);
            EXPECT_EQ(kicks[i].kickNumber, n);
            // Both kicks of a pair share n. Kick 1 gives 10 % 11 + 1 = 11, kick 10 gives order 2,
            // kick 11 gives 11 % 11 + 1 = 1, and kick 12 starts again at 11.
            EXPECT_EQ(kicks[i].order, (11 - n % 11) % 11 + 1);
        }
        // Every kick but a deciding one is announced as scored or missed.
        EXPECT_GE(outcomes, static_cast<int>(kicks.size()) - 1);
    }
    // Keeps the test from passing without having checked a single shoot-out.
    EXPECT_GT(shootOuts, 0);
}

TEST(ShootOut, EndsOnceOneSideCannotBeCaught) {
    struct Case {
        int homeKicks, awayKicks, homeGoals, awayGoals;
        bool decided;
    };
    // Within the first five kicks, a lead must exceed what the other side can still score: at 4-1
    // after four each, away can reach only 2. After that, one goal decides, but only once both
    // sides have kicked equally often.
    const Case cases[] = {
        {3, 2, 3, 0, false},  // away could still draw level with its three kicks left
        {3, 3, 3, 0, true},  {1, 1, 1, 0, false}, {4, 4, 4, 1, true},  {5, 4, 4, 4, false},
        {5, 5, 4, 4, false}, {5, 5, 5, 4, true},  {6, 5, 5, 4, false},  // the pair is not complete
        {6, 6, 5, 5, false}, {6, 6, 5, 6, true},
    };
    for (const Case& c : cases) {
        auto game = makeGame({});
        SoccerPitch& pitch = *game->getPitch();
        // Called for its side effect: each call counts as one kick taken by that side, and the
        // returned player is not needed.
        for (int i = 0; i < c.homeKicks; ++i) pitch.getHomeTeam()->getPenaltyPlayer();
        for (int i = 0; i < c.awayKicks; ++i) pitch.getAwayTeam()->getPenaltyPlayer();
        pitch.getHomeTeam()->getScore().goal = c.homeGoals;
        pitch.getAwayTeam()->getScore().goal = c.awayGoals;
        EXPECT_EQ(states::RefereePenaltyShoot::checkGameOver(pitch), c.decided)
            << c.homeKicks << "-" << c.awayKicks << " kicks, " << c.homeGoals << "-" << c.awayGoals;
        // The check does more than answer: when the shoot-out is decided it also ends the match.
        EXPECT_EQ(pitch.getState() == SoccerPitch::STATE_END, c.decided);
    }
}

}  // namespace
}  // namespace soccerengine::test
