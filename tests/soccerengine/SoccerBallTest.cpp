/*
 * Drives a ball through update() step by step and compares its position, height and velocity with
 * figures worked out by hand, then checks the shot window, contacts with post and bar, touch
 * records and the bend of a corner. A fixture builds a fresh match for each test and hands out its
 * pitch and ball. Within a test the trajectories share one ball, pitch and score, so the order of
 * the steps matters there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"

namespace soccerengine {
namespace {

using test::makeGame;

class SoccerBallTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = makeGame();
        pitch = game->getPitch();
        ball = pitch->getBall();
    }
    // Starts a new trajectory on the same ball. The contact count survives this, and the woodwork
    // test counts on it.
    void place(Vector3D pos, Vector3D v) {
        ball->firstPos(pos);
        ball->setVelocity(v);
    }

    // Keeps the match alive; pitch and ball are plain pointers obtained through it and own
    // nothing.
    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
    SoccerBall* ball = nullptr;
};

TEST_F(SoccerBallTest, RollsHopsAndSlowsByFrictionOnTheGroundAndInTheAir) {
    place({100, 100, 0}, {3, 0, 0});
    struct Step {
        double x, z, vx, vz;
    } steps[] = {{102.9, 0, 2.8, -0.4}, {105.6, 0, 2.6, 0.5}, {108.1, 0.3, 2.4, 0.1}, {110.45, 0.2, 2.3, -0.3}};
    // A step moves the ball by its speed less half the friction, then takes off the full friction:
    // 0.2 on the ground, 0.1 in the air. So x becomes 100 + 3 - 0.1 = 102.9 and vx 2.8. Gravity
    // takes 0.4 from vz; in the second step -0.8 is turned round to 0.8 * 0.625 = 0.5, which makes
    // the hop.
    for (const Step& s : steps) {
        ball->update();
        EXPECT_NEAR(ball->getPos().x, s.x, 1e-9);
        EXPECT_NEAR(ball->getPos().z, s.z, 1e-9);
        EXPECT_NEAR(ball->getVelocity().x, s.vx, 1e-9);
        EXPECT_NEAR(ball->getVelocity().z, s.vz, 1e-9);
    }
}

TEST_F(SoccerBallTest, LoftedBallRisesLandsAndBounces) {
    place({200, 280, 0}, {8, 0, 2.5});
    const double heights[] = {2.3, 4.2, 5.7, 6.8, 7.5, 7.8, 7.7, 7.2};
    for (double h : heights) {
        double before = ball->getVelocity().x;
        ball->update();
        EXPECT_NEAR(ball->getPos().z, h, 1e-9);
        // A speed of exactly 8 marks the first step, the one that starts on the ground and pays
        // the higher friction.
        EXPECT_NEAR(before - ball->getVelocity().x, before == 8 ? 0.2 : 0.1, 1e-9);
    }
    // The thirteenth step would go from 1.2 down to -1.3, so the height is cut to 0 and vz of -2.7
    // returns as 2.7 * 0.625 = 1.6875.
    for (int i = 0; i < 5; ++i) ball->update();
    EXPECT_EQ(ball->getPos().z, 0) << "lands in the 13th step";
    EXPECT_NEAR(ball->getVelocity().z, 1.6875, 1e-9);
}

TEST_F(SoccerBallTest, StillBallIsGroundedAndSlowBallStopsShort) {
    place({200, 200, 5}, {0, 0, 0});
    ball->update();
    EXPECT_EQ(ball->getPos().z, 0);
    EXPECT_EQ(ball->getPos().x, 200);

    // The speed is below one step's friction of 0.2, so the ball stops after 0.15 * 0.15 * 0.1 =
    // 0.00225 instead of rolling back.
    place({200, 200, 0}, {0.15, 0, 0});
    ball->update();
    EXPECT_NEAR(ball->getPos().x, 200.00225, 1e-12);
    EXPECT_EQ(ball->getVelocity().x, 0);
}

TEST_F(SoccerBallTest, ThrownBallFallsFourteenStepsAndBounces) {
    place({300, 100, 40}, {1, 1, 0});
    // Height after n steps is 40 - 0.2 * n * n: 0.8 after 14 and below zero after 15, where a fall
    // speed of 6 returns as 3.75.
    for (int i = 0; i < 14; ++i) {
        ball->update();
        ASSERT_GT(ball->getPos().z, 0) << "step " << i + 1;
    }
    ball->update();
    EXPECT_EQ(ball->getPos().z, 0);
    EXPECT_NEAR(ball->getVelocity().z, 3.75, 1e-9);
}

TEST_F(SoccerBallTest, ShotWindowLastsSixtyUpdatesAndATrapClosesIt) {
    place({300, 300, 0}, {0, 0, 0});
    ball->setOperateShootRound(60);
    ball->setOperateShootLevel(2);
    for (int i = 0; i < 59; ++i) ball->update();
    EXPECT_EQ(ball->getOperateShootLevel(), 2);
    ball->update();
    EXPECT_EQ(ball->getOperateShootLevel(), 0);

    ball->setOperateShootRound(60);
    ball->setOperateShootLevel(3);
    ball->setShooting(true);
    ball->setArcBall(true);
    ball->trap();
    EXPECT_EQ(ball->getOperateShootRound(), 0);
    EXPECT_EQ(ball->getOperateShootLevel(), 0);
    EXPECT_FALSE(ball->isShooting());
    EXPECT_FALSE(ball->isArcBall());
}

TEST_F(SoccerBallTest, WoodworkOnlyAfterTheFirstGoalAndNeverTwiceWithinTenSteps) {
    // Rolling at the near post of the right goal, just in front of the line.
    auto shotAtPost = [&] {
        place({652, 262, 2}, {4, 0, 0});
        ball->update();
        // A free step ends at 652 + 4 - 0.05 = 655.95 with speed 3.9, so an unchanged speed shows
        // that nothing was hit.
        return ball->getPos().x > 655 && ball->getVelocity().x == 3.9;
    };
    EXPECT_TRUE(shotAtPost()) << "at 0-0 the ball passes through the post";

    pitch->getHomeTeam()->addScore();
    pitch->setUpdateNum(100);
    place({652, 262, 2}, {4, 0, 0});
    ball->update();
    EXPECT_EQ(ball->getStudCount(), 1);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_KICK_GOAL_UPRIGHT);
    // The speed kept after a contact varies, so the test accepts a range, here 1.95 to 2.34.
    double s = ball->getVelocity().length();
    EXPECT_GE(s, 3.9 * 0.5 - 1e-9);
    EXPECT_LE(s, 3.9 * 0.6 + 1e-9);
    EXPECT_EQ(ball->getVelocity().z, 0);

    pitch->setUpdateNum(109);
    place({652, 262, 2}, {4, 0, 0});
    ball->update();
    EXPECT_EQ(ball->getStudCount(), 1) << "within 10 steps of the last contact";

    pitch->setUpdateNum(110);
    place({655, 280, 14}, {4, 0, 0});
    ball->update();
    EXPECT_EQ(ball->getStudCount(), 2);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_KICK_GOAL_BEAM);
}

TEST_F(SoccerBallTest, ShotBookkeepingAndPlacement) {
    SoccerPlayer* shooter = pitch->getHomeTeam()->getPlayerByOrder(10);
    SoccerPlayer* keeper = pitch->getAwayTeam()->getGoalKeeper();
    place({300, 280, 0}, {});
    ball->setKickType(SoccerBall::KICK_TYPE_FREE_KICK);
    ball->shoot(shooter, {5, 0.1, 1});  // crosses x = 660 at y 287.2: on target
    EXPECT_EQ(shooter->getPlayerScore().shootCount, 1);
    EXPECT_EQ(shooter->getPlayerScore().shootMidCount, 1);
    ball->save(keeper, {-2, 1, 1});
    EXPECT_EQ(ball->getLastShootPlayer(), shooter) << "a deflection keeps the shooter";
    EXPECT_EQ(ball->getKickType(), SoccerBall::KICK_TYPE_FREE_KICK);
    EXPECT_EQ(ball->getLastTouchBallPlayer(), keeper);

    ball->shoot(shooter, {5, 0.5, 1});  // y 316 at the line: wide
    EXPECT_EQ(shooter->getPlayerScore().shootMidCount, 1);

    // Unlike save(), an ordinary kick drops the shooter and replaces the free kick type.
    ball->kick(keeper, {1, 0, 0});
    EXPECT_EQ(ball->getLastShootPlayer(), nullptr);
    EXPECT_EQ(ball->getKickType(), SoccerBall::KICK_TYPE_KICK);

    // The ball's own position picks the net: 99 leads to x 90, 661 to x 670.
    place({99, 280, 3}, {-1, 0, 0});
    ball->goal();
    EXPECT_EQ(ball->getPos().x, 90);
    EXPECT_EQ(ball->getPos().y, 276);
    EXPECT_TRUE(ball->getVelocity().isZero());
    place({661, 280, 3}, {1, 0, 0});
    ball->goal();
    EXPECT_EQ(ball->getPos().x, 670);
    ball->penaltyGoal();
    EXPECT_EQ(ball->getPos().x, 162);
}

TEST_F(SoccerBallTest, IsShootMidFollowsTheLineOfTheVelocity) {
    place({300, 280, 0}, {5, 0.5, 0});
    EXPECT_FALSE(ball->isShootMid(true));
    place({300, 280, 0}, {0, 1, 0});
    // With no speed along x the path never meets a goal line, so there is no crossing point to
    // judge.
    EXPECT_FALSE(ball->isShootMid(true));
    place({300, 280, 0}, {-5, 0.1, 0});
    EXPECT_TRUE(ball->isShootMid(false));
}

TEST_F(SoccerBallTest, CornerCurveBendsTheFlightAndDecays) {
    place({650, 110, 0}, {-3, 2, 0});
    ball->setArcBall(true);
    ball->setArcBallVector({600, 150});
    ball->setArcRadianX(1);
    ball->update();  // before the curve point: half the offset
    // Friction acts along the flight, so x gets only its share, 3 / sqrt(13) * 0.1 = 0.083. With
    // the curve's 0.5 the ball ends at about 647.583.
    EXPECT_NEAR(ball->getPos().x, 650 - 3 + 3 / std::sqrt(13.0) * 0.1 + 0.5, 1e-9);
    EXPECT_NEAR(ball->getArcRadianX(), 0.98, 1e-12);
    EXPECT_NEAR(ball->getArcRadianY(), 0.02, 1e-12);
}

}  // namespace
}  // namespace soccerengine
