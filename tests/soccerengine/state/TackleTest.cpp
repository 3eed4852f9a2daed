// The tackle on an opponent who holds the ball: it wins the ball or, without the press's boost, is a foul
// with its booking, its stopped ball and its fallen player.
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

// Stages the same tackle again and again on one match. Bookings and player scores are not reset
// between attempts, so they add up over a test's loop, and the tests compare counts before and
// after each attempt.
class Tackle : public ::testing::Test {
protected:
    void SetUp() override {
        MatchSetup setup;
        setup.seed = 21;
        game = makeGame(setup);
        pitch = game->getPitch();
        // The home side is asked for because the tackler is then picked from the away side; the
        // two must be opponents.
        ASSERT_TRUE(playUntil(*game, 3000, [&](SoccerPitch& p) {
            return openPlay(p, p.getHomeTeam()) && p.getRound() > 30 && p.getRound() < 900;
        }));
        holder = pitch->getControllingPlayer();
        tackler = pitch->getAwayTeam()->getPlayerByOrder(7);
    }

    // The holder stands 5 from the ball and the tackler on it, nearest of his side; the tackle is executed.
    void tackle(bool boosted) {
        // Each call rebuilds the whole scene, since the attempt before may have left the holder
        // fallen, the tackler stopped or the ball in the tackler's possession.
        SoccerBall& ball = *pitch->getBall();
        Vector3D spot(380, 280, 0);
        ball.placeAtPosition(spot);
        holder->setPos(Vector3D(385, 280, 0));
        tackler->setPos(spot);
        tackler->setDistanceToBallRank(1);
        tackler->setleftAccelerateRound(boosted ? 50 : 0);
        pitch->setControllingPlayer(holder);
        // A foul left from an earlier attempt would make a later won tackle look like a foul to
        // the checks in both tests.
        pitch->setLastFoulPlayer(nullptr);
        pitch->setLastFouledPlayer(nullptr);
        // Clears the previous event, so the one read afterwards belongs to this attempt.
        pitch->getEvent().reset(pitch->getRound());
        tackler->changeState(pitch->fpStates.intercept);
        // Only the tackler is updated, not the game, so the tests see the foul, the event and the
        // player states before a match round can act on them.
        tackler->update();
    }

    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
    SoccerPlayer* holder = nullptr;
    SoccerPlayer* tackler = nullptr;
};

TEST_F(Tackle, WithoutBoostAFailedTackleIsAFoul) {
    int fouls = 0, wins = 0, bookings = 0;
    for (int i = 0; i < 60; ++i) {
        // A copy, so the tackle cannot change it; the difference from the score afterwards shows
        // which way the attempt went.
        const domain::PlayerScore before = tackler->getPlayerScore();
        tackle(false);
        const domain::PlayerScore& after = tackler->getPlayerScore();
        const SoccerEvent& e = pitch->getEvent();
        if (after.interceptCount > before.interceptCount) {
            ++wins;
            EXPECT_EQ(pitch->getControllingPlayer(), tackler);
            EXPECT_EQ(pitch->getLastFoulPlayer(), nullptr);
            continue;
        }
        ++fouls;
        EXPECT_EQ(after.foulCount, before.foulCount + 1);
        EXPECT_EQ(pitch->getLastFoulPlayer(), tackler);
        EXPECT_EQ(pitch->getLastFouledPlayer(), holder);
        EXPECT_EQ(holder->getCurrentState(), pitch->fpStates.fallDown);
        EXPECT_EQ(tackler->getCurrentState(), pitch->fpStates.stop);
        EXPECT_EQ(tackler->getSteeringBehaviors().getCurrentBehavior(), SteeringBehaviors::BEHAVIOR_TACKLE);
        EXPECT_TRUE(pitch->getBall()->getVelocity().isXYZero());
        // The restart spot is where the ball was placed for the tackle, x 380, not where the
        // holder stood, x 385.
        EXPECT_EQ(pitch->getPlaceKickPos().x, 380);
        EXPECT_EQ(e.getSender(), tackler->getPlayerId());
        // A booking takes the place of the plain foul event and names no receiver. It can come on
        // any failed attempt, but just once in the loop.
        if (e.getEventId() == SoccerEvent::EVENT_YELLOW_CARD) {
            ++bookings;
            EXPECT_EQ(before.yellowCard, 0) << "a player is booked once at most";
            EXPECT_EQ(e.getReceiver(), 0);
        } else {
            EXPECT_EQ(e.getEventId(), SoccerEvent::EVENT_FOUL);
            EXPECT_EQ(e.getReceiver(), holder->getPlayerId());
        }
    }
    EXPECT_EQ(fouls + wins, 60);
    // At 5 to 7 in 100, 60 attempts give about 3 or 4 wins; the bound tolerates up to 14.
    EXPECT_GT(fouls, 45) << "an unboosted tackle succeeds 5 to 7 times in 100";
    EXPECT_EQ(bookings, 1);
    EXPECT_EQ(tackler->getPlayerScore().yellowCard, 1);
}

TEST_F(Tackle, ABoostedTacklerWinsTheBallOftenAndNeverFouls) {
    int wins = 0;
    for (int i = 0; i < 60; ++i) {
        int before = tackler->getPlayerScore().interceptCount;
        tackle(true);
        EXPECT_EQ(pitch->getLastFoulPlayer(), nullptr);
        if (tackler->getPlayerScore().interceptCount > before) {
            ++wins;
        } else {
            EXPECT_EQ(tackler->getCurrentState(), pitch->fpStates.stop);
            // Read straight after the tackler's own update, before further rounds could change the
            // count.
            EXPECT_EQ(tackler->getStopRound(), 1);
        }
    }
    // Passes for 21 to 49 wins in 60, a wide band around a chance that is neither rare nor
    // certain.
    EXPECT_GT(wins, 20);
    EXPECT_LT(wins, 50);
    EXPECT_EQ(tackler->getPlayerScore().foulCount, 0);
}

}  // namespace
}  // namespace soccerengine::test
