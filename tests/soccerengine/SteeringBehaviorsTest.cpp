/*
 * Puts players and the ball at chosen points on a seeded pitch, runs one steering behavior for one
 * step and checks what it leaves behind in velocities, positions, states, scores and the pitch's
 * event. The fixture owns the game, and its raw pointers lead into that game, so they live only as
 * long as it does. A typical test places the players first, then sets the ball and any target or
 * receiver, and runs the behavior last. Where a result is random, the test repeats the run and
 * checks a range or a count instead of one value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "MatchFixture.h"

namespace soccerengine {
namespace {

using SB = SteeringBehaviors;

// A world with every starter far away; a test brings in only the players it needs.
class SteeringTest : public ::testing::Test {
protected:
    // Gives every test an even default match. A test that needs other teams calls build() again,
    // which replaces the game, so players fetched before that call must not be used after it.
    void SetUp() override { build(test::makeInfo()); }
    void build(domain::PKGameInitInfo info, std::uint64_t seed = 7) {
        game = test::makeGame(std::move(info), seed);
        pitch = game->getPitch();
        home = pitch->getHomeTeam();
        away = pitch->getAwayTeam();
        ball = pitch->getBall();
        test::clearAround(*pitch);
    }
    // Moves the starter with this order and returns him. A second call with the same team and
    // order moves the same player again and does not add another.
    SoccerPlayer* at(SoccerTeam* team, int order, Vector3D pos) {
        SoccerPlayer* p = team->getPlayerByOrder(order);
        p->firstPos(pos);
        return p;
    }
    // Goes through the player's own update, so the velocity set by the behavior is also turned
    // into a move. A target or receiver must be set before this call.
    void run(SoccerPlayer* p, int code) {
        p->getSteeringBehaviors().setCurrentBehavior(code);
        p->updateSteeringBehaviors();
    }

    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
    SoccerTeam* home = nullptr;
    SoccerTeam* away = nullptr;
    SoccerBall* ball = nullptr;
};

TEST_F(SteeringTest, RunToPointStopsWithinSixAndTheKeeperBlocksWithinTwo) {
    SoccerPlayer* p = at(home, 6, {300, 300});
    p->getSteeringBehaviors().setTarget({306, 300});
    run(p, SB::BEHAVIOR_RUN_TO_POINT);
    // The distance is exactly 6, so the stop rule is a strict "less than 6". The 5.99 below is the
    // first case that stands still.
    EXPECT_NEAR(p->getPos().x, 300 + p->getAbility().getPkRunOffBallSpeed(), 1e-12) << "exactly 6 away still runs";

    p->firstPos({300, 300});
    p->getSteeringBehaviors().setTarget({305.99, 300});
    run(p, SB::BEHAVIOR_RUN_TO_POINT);
    EXPECT_TRUE(p->getVelocity().isZero());
    EXPECT_EQ(p->getPos().x, 300);

    ball->firstPos({300, 280});
    SoccerPlayer* keeper = at(home, 1, {107, 280});  // 3 short of the block point (110, 280)
    run(keeper, SB::BEHAVIOR_BLOCK_POSITION);
    EXPECT_GT(keeper->getPos().x, 107);
    // Now 1 short of the block point, inside the keeper's limit of 2, where the 3 above was
    // outside it.
    keeper->firstPos({109, 280});
    run(keeper, SB::BEHAVIOR_BLOCK_POSITION);
    EXPECT_TRUE(keeper->getVelocity().isZero());
}

TEST_F(SteeringTest, PosesAndUnknownCodesLeaveTheVelocityAsItWas) {
    SoccerPlayer* p = at(home, 6, {300, 300});
    // 36 and -1 take the path of codes without a behavior. The velocity starts non-zero on all
    // three axes, because a zero start would hide a behavior that clears it.
    for (int code : {SB::BEHAVIOR_THROW_IN, SB::BEHAVIOR_SAVE_SUCCEEDED, SB::BEHAVIOR_SHOOTOUT_SAVE_FAILED, 36, -1}) {
        p->setVelocity({0.5, -0.25, 0.125});
        p->getSteeringBehaviors().setCurrentBehavior(code);
        // Updates the behaviors directly and not through run(), so the player's own move step
        // cannot affect the velocity being checked.
        p->getSteeringBehaviors().update();
        EXPECT_EQ(p->getVelocity().x, 0.5) << code;
        EXPECT_EQ(p->getVelocity().y, -0.25) << code;
        EXPECT_EQ(p->getVelocity().z, 0.125) << code;
    }
    p->setVelocity({0.5, -0.25, 0.125});
    // Falling stops the movement over the ground but keeps the height component, unlike the poses
    // above, which keep all three.
    run(p, SB::BEHAVIOR_FALL_DOWN);
    EXPECT_TRUE(p->getVelocity().isXYZero());
    EXPECT_EQ(p->getVelocity().z, 0.125);
}

TEST_F(SteeringTest, WalkingSpeedIsDrawnAfreshFromPointSixToOnePointFour) {
    SoccerPlayer* p = at(home, 6, {300, 300});
    std::set<int> tenths;
    for (int i = 0; i < 400; ++i) {
        // Starting again from 300 keeps the target 100 away. Without it, 400 walks of about 1 each
        // would reach the target and the player would stop.
        p->firstPos({300, 300});
        p->getSteeringBehaviors().setTarget({400, 300});
        run(p, SB::BEHAVIOR_WALK);
        double speed = p->getVelocity().length();
        tenths.insert(static_cast<int>(std::lround(speed * 10)));
        // Proves that the speed is a whole number of tenths. Rounding alone would hide a speed
        // such as 0.97, which would be stored as 10.
        EXPECT_NEAR(speed * 10, std::round(speed * 10), 1e-9);
    }
    // Comparing the whole set checks both ends of the range and that no tenth between them is left
    // out.
    EXPECT_EQ(tenths, (std::set<int>{6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST_F(SteeringTest, MovementUsesTheBoostOnlyWhenThePlayerMoves) {
    SoccerPlayer* p = at(home, 6, {300, 300});
    p->setleftAccelerateRound(2);
    run(p, SB::BEHAVIOR_STOP);
    EXPECT_EQ(p->getLeftAccelerateRound(), 2) << "standing still keeps the boost";
    EXPECT_EQ(p->getOldPosition().x, 300);

    p->getSteeringBehaviors().setTarget({400, 300});
    run(p, SB::BEHAVIOR_SPRINT_TO_POINT);
    // One boosted step covers 6, from 300 to 306. The old position keeps the point before the
    // move, and one of the two boost rounds is used up.
    EXPECT_DOUBLE_EQ(p->getPos().x, 306);
    EXPECT_EQ(p->getOldPosition().x, 300);
    EXPECT_EQ(p->getLeftAccelerateRound(), 1);

    // A facing-only velocity still counts as a move.
    p->getSteeringBehaviors().setCurrentBehavior(SB::BEHAVIOR_SHOOT);
    p->updateSteeringBehaviors();
    EXPECT_EQ(p->getLeftAccelerateRound(), 0);
    EXPECT_GT(p->getPos().x, 306);
}

TEST_F(SteeringTest, AskingForTheFacingChangesNothingInTheMatch) {
    SoccerPlayer* p = at(home, 6, {300, 300});
    ball->firstPos({300, 200});
    p->setVelocity({0, 0, 0});
    // A standing player faces the ball. The ball has the smaller y here, so "up" means toward
    // smaller y.
    EXPECT_EQ(p->getDirection(), Vector3D::DIRECTION_UP);
    EXPECT_TRUE(p->getVelocity().isZero());
    p->setVelocity({3, 3, 0});
    // A moving player faces along his velocity, whatever the ball's position.
    EXPECT_EQ(p->getDirection(), Vector3D::DIRECTION_DOWN_RIGHT);
    EXPECT_EQ(p->getVelocity().x, 3);
    ball->firstPos({300, 300});
    p->setVelocity({0, 0, 0});
    // Ball and player share one spot and he stands still, so nothing gives a direction; for this
    // home player the answer is then left.
    EXPECT_EQ(p->getDirection(), Vector3D::DIRECTION_LEFT);
}

TEST_F(SteeringTest, MarkLapsesAfterTwentySteps) {
    SoccerPlayer* p = at(away, 9, {300, 300});
    pitch->setUpdateNum(50);
    // The mark takes the pitch's current update number, so the number has to be set first. Set at
    // 50, it still holds at 70, which is 20 steps on, and lapses at 71.
    p->setChased(true);
    pitch->setUpdateNum(70);
    p->update();
    EXPECT_TRUE(p->isChased());
    pitch->setUpdateNum(71);
    p->update();
    EXPECT_FALSE(p->isChased());
}

TEST_F(SteeringTest, DribblePushesTheBallTwentyAheadAndRePlansOnlyAfterTwelveSteps) {
    SoccerPlayer* p = at(home, 9, {400, 280});
    ball->firstPos({403, 280});
    p->setVelocity({1, 0, 0});
    pitch->setUpdateNum(100);
    run(p, SB::BEHAVIOR_DRIBBLE);
    EXPECT_EQ(p->getVelocity().x, 1) << "the dribbler's own velocity is untouched";
    // A ground ball of speed v stops after v * v / 0.4, so the square root of 8 carries it 8 / 0.4
    // = 20.
    EXPECT_NEAR(ball->getVelocity().length(), std::sqrt(8.0), 1e-9);
    EXPECT_EQ(ball->getVelocity().z, 0);
    EXPECT_EQ(ball->getLastTouchBallPlayer(), p);
    Vector3D plan = p->getSteeringBehaviors().getTimer().getTarget();
    EXPECT_EQ(p->getSteeringBehaviors().getTimer().getLastDCDUpdateNum(), 100);

    // 112 is exactly 12 steps after the plan made at 100, so the plan is kept. At 113 the gap is
    // 13, and a new plan is stamped.
    pitch->setUpdateNum(112);
    run(p, SB::BEHAVIOR_DRIBBLE);
    EXPECT_EQ(p->getSteeringBehaviors().getTimer().getLastDCDUpdateNum(), 100);
    EXPECT_EQ(p->getSteeringBehaviors().getTimer().getTarget().y, plan.y);
    pitch->setUpdateNum(113);
    run(p, SB::BEHAVIOR_DRIBBLE);
    EXPECT_EQ(p->getSteeringBehaviors().getTimer().getLastDCDUpdateNum(), 113);
}

TEST_F(SteeringTest, KickOffChainPassesOnByOrder) {
    ball->firstPos({380, 280});
    SoccerPlayer* nine = at(home, 9, {380, 280});
    at(home, 3, {200, 200});
    // The flag separates the two links of the chain: order 9's pass to order 3 clears it, while
    // order 10's pass further down leaves it set.
    pitch->setKickOffStep(true);
    run(nine, SB::BEHAVIOR_KICKOFF_PASSES);
    EXPECT_FALSE(pitch->isKickOffStep());
    EXPECT_EQ(home->getPlayerByOrder(3)->getCurrentState(), pitch->fpStates.catchBall);
    EXPECT_NEAR(ball->getVelocity().length(), 6.5, 1e-9);
    EXPECT_NEAR(ball->getVelocity().z, 0.1, 1e-12);

    SoccerPlayer* ten = at(home, 10, {380, 280});
    at(home, 7, {300, 200});
    at(home, 8, {300, 360});
    ball->firstPos({380, 280});
    pitch->setKickOffStep(true);
    run(ten, SB::BEHAVIOR_KICKOFF_PASSES);
    EXPECT_TRUE(pitch->isKickOffStep());
    // The choice between 7 and 8 is random, so the test reads it from the ball: 7 stands at y 200,
    // above the ball's 280, and a negative y velocity means that he was chosen.
    SoccerPlayer* receiver = ball->getVelocity().y < 0 ? home->getPlayerByOrder(7) : home->getPlayerByOrder(8);
    EXPECT_EQ(receiver->getCurrentState(), pitch->fpStates.catchBall);

    SoccerPlayer* eleven = at(home, 11, {390, 300});
    ball->firstPos({380, 280});
    // Stops the ball from the pass before, so the speed checked below belongs to the kick-off
    // alone.
    ball->trap();
    run(ten, SB::BEHAVIOR_KICK_OFF);
    EXPECT_NEAR(ball->getVelocity().length(), 5.5, 1e-9);
    EXPECT_EQ(eleven->getCurrentState(), pitch->fpStates.catchBall);
}

TEST_F(SteeringTest, PassWithoutACandidateLeavesTheBallButMarksTheSender) {
    SoccerPlayer* p = at(home, 6, {300, 280});
    ball->firstPos({302, 280});
    pitch->getEvent().reset(5);
    run(p, SB::BEHAVIOR_PASS);
    EXPECT_TRUE(ball->getVelocity().isZero());
    // The event names a sender although no ball was played, so a sender alone does not prove that
    // a pass was made.
    EXPECT_EQ(pitch->getEvent().getSender(), p->getPlayerId());
    EXPECT_EQ(pitch->getEvent().getSenderOrder(), 6);
    EXPECT_EQ(pitch->getEvent().getSendTeamId(), 1);
}

TEST_F(SteeringTest, APassToTheOwnKeeperIsLoftedAndHeRunsOnToTheBall) {
    SoccerPlayer* keeper = at(home, 1, {110, 280});
    SoccerPlayer* p = at(home, 3, {250, 280});
    ball->firstPos({252, 280});
    // Fixes the receiver in advance. It holds for one update only, as the last check shows, so it
    // must be set again before another pass.
    p->getSteeringBehaviors().setReceiverPlayer(keeper);
    run(p, SB::BEHAVIOR_PASS);
    EXPECT_EQ(ball->getVelocity().z, 5);
    EXPECT_EQ(ball->getLastReceivePlayer(), keeper);
    EXPECT_EQ(keeper->getCurrentState(), pitch->fpStates.catchBall);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_LONGPASS);
    EXPECT_EQ(pitch->getEvent().getReceiver(), keeper->getPlayerId());
    EXPECT_EQ(p->getPlayerScore().passCount, 1);
    EXPECT_EQ(p->getSteeringBehaviors().getReceiverPlayer(), nullptr) << "cleared after the update";
}

TEST_F(SteeringTest, ShortPassAimsAtTheReceiverWithALeadOfThirtyToFifty) {
    SoccerPlayer* p = at(home, 6, {300, 280});
    SoccerPlayer* mate = at(home, 7, {380, 280});
    ball->firstPos({300, 280});
    // The lead is random, hence the repeats. With the mate 80 away the ball must stop after 110 to
    // 130, which means a speed between the roots of 44 and 52, about 6.6 to 7.2.
    for (int i = 0; i < 20; ++i) {
        ball->trap();
        run(p, SB::BEHAVIOR_SHORT_PASS);
        const Vector3D& v = ball->getVelocity();
        EXPECT_EQ(v.y, 0);
        double d = v.x * v.x / 0.4;  // the distance at which a ground ball of this speed stops
        EXPECT_GE(d, 80 + 30 - 1e-9);
        EXPECT_LE(d, 80 + 50 + 1e-9);
        EXPECT_EQ(ball->getLastReceivePlayer(), mate);
    }
}

TEST_F(SteeringTest, ShortPassWithNoCandidateGoesToTheNearestTeamMate) {
    SoccerPlayer* p = at(home, 6, {300, 150});
    // He is 150 away, so the normal search finds nobody and the fallback has to pick him. He
    // stands to the left, which is why the ball's x velocity must be negative.
    SoccerPlayer* nearest = at(home, 7, {150, 150});  // beyond the short pass's 120
    ball->firstPos({300, 150});
    run(p, SB::BEHAVIOR_SHORT_PASS);
    EXPECT_EQ(ball->getLastReceivePlayer(), nearest);
    EXPECT_LT(ball->getVelocity().x, 0);
}

TEST_F(SteeringTest, ThrowInGoesToTheSecondNearestOrElseTheNearestTeamMate) {
    SoccerPlayer* thrower = at(home, 4, {300, 100});
    SoccerPlayer* mate = at(home, 5, {300, 150});
    ball->firstPos({300, 100});
    // With rank 0 on every home player nobody counts as second nearest, which forces the fallback
    // to the nearest, order 5 straight below the thrower.
    for (SoccerPlayer* pl : home->getPlayers()) pl->setDistanceToBallRank(0);
    run(thrower, SB::BEHAVIOR_THROW_IN_DONE);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_FOULBALL);
    EXPECT_EQ(pitch->getEvent().getReceiverTeamId(), 1);
    // The throw itself lifts the ball to 40, since it was placed on the ground.
    EXPECT_EQ(ball->getPos().z, 40);
    EXPECT_NEAR(ball->getVelocity().x, 0, 1e-12) << "thrown toward the nearest team-mate";
    EXPECT_GT(ball->getVelocity().y, 0);
    EXPECT_EQ(thrower->getPlayerScore().foulBallCount, 1);
    EXPECT_EQ(mate->getPos().x, 300);
}

TEST_F(SteeringTest, ClearanceLandsInTheOpponentsHalfOfEitherSide) {
    SoccerPlayer* left = at(home, 3, {150, 280});
    SoccerPlayer* right = at(away, 3, {600, 280});
    for (int i = 0; i < 50; ++i) {
        // The ball is put back and stopped before each clearance, so the direction seen is that of
        // the new kick. The home side clears toward larger x, the away side toward smaller x.
        ball->firstPos({150, 280});
        ball->trap();
        run(left, SB::BEHAVIOR_CLEARANCE_DONE);
        EXPECT_GT(ball->getVelocity().x, 0);
        EXPECT_EQ(ball->getVelocity().z, 5);
        ball->firstPos({600, 280});
        ball->trap();
        run(right, SB::BEHAVIOR_CLEARANCE_DONE);
        EXPECT_LT(ball->getVelocity().x, 0);
    }
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_CLEARANCEKICK);
}

TEST_F(SteeringTest, CornerKickCurvesAndRisesFiveToSeven) {
    SoccerPlayer* taker = at(home, 7, {660, 100});
    ball->firstPos({660, 100});
    run(taker, SB::BEHAVIOR_CORNER_KICK);
    EXPECT_TRUE(ball->isArcBall());
    // The curve may bend to either side, so only its size is fixed.
    EXPECT_EQ(std::abs(ball->getArcRadianX()), 1);
    EXPECT_EQ(ball->getArcRadianY(), 0);
    EXPECT_GE(ball->getVelocity().z, 5);
    EXPECT_LE(ball->getVelocity().z, 7);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_KICKCORNER);
}

TEST_F(SteeringTest, KeeperDeflectsOnlyOnceTheOpponentsHaveTwoGoals) {
    SoccerPlayer* keeper = at(away, 1, {650, 280});
    // Sends a fresh shot at speed 8 and returns whether the keeper changed its x velocity. The
    // save event is raised and names him even when the ball flies on unchanged.
    auto shotAt = [&] {
        ball->firstPos({648, 280, 2});
        ball->setVelocity({8, 0, 0});
        run(keeper, SB::BEHAVIOR_SAVE);
        EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_SAVE);
        EXPECT_EQ(pitch->getEvent().getSender(), keeper->getPlayerId());
        return ball->getVelocity().x != 8;
    };
    home->addScore();
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(shotAt()) << "one goal down: no deflection";
    home->addScore();
    int deflected = 0;
    for (int i = 0; i < 20; ++i) {
        if (!shotAt()) continue;
        ++deflected;
        double s = ball->getVelocity().length();
        // 4 to 4.8 is 0.5 to 0.6 of the 8 the shot came in with.
        EXPECT_GE(s, 4 - 1e-9);
        EXPECT_LE(s, 4.8 + 1e-9);
        EXPECT_EQ(ball->getLastTouchBallPlayer(), keeper);
    }
    EXPECT_EQ(deflected, 20) << "no shot window: every attempt deflects";

    ball->setOperateShootRound(30);
    ball->setOperateShootLevel(3);
    int failed = 0;
    for (int i = 0; i < 400; ++i) {
        // The window is set again for each shot, so all 400 run under the same conditions.
        ball->setOperateShootRound(30);
        ball->setOperateShootLevel(3);
        failed += !shotAt();
    }
    // At one half, 200 failures are expected with a standard deviation of 10, so the bounds of 140
    // and 260 lie six deviations away.
    EXPECT_GT(failed, 140);
    EXPECT_LT(failed, 260) << "a level-3 window beats the deflection half the time";
}

// Where the line from the ball through an aim crosses the goal line at x.
double crossing(const Vector3D& ball, const Vector3D& aim, double x) {
    // Extends the line in proportion to x: from (0, 0) through (2, 1) it crosses x = 4 at 4 / 2 *
    // 1 = 2. The aim must not have the ball's own x, or this divides by zero.
    return ball.y + (x - ball.x) / (aim.x - ball.x) * (aim.y - ball.y);
}

TEST_F(SteeringTest, TheHandicappedSideAimsOutsideThePosts) {
    // Replaces the even match from SetUp, so it has to come before any player is fetched.
    build(test::makeInfo(300000, 100000));
    SoccerPlayer* strong = at(home, 9, {560, 280});
    SoccerPlayer* weak = at(away, 9, {200, 280});
    for (int i = 0; i < 200; ++i) {
        ball->firstPos({560, 280});
        Vector3D aim = strong->getShootTarget(11, 0);
        EXPECT_GE(aim.y, 261) << "the stronger side's error is cancelled";
        EXPECT_LE(aim.y, 299);
        ball->firstPos({200, 280});
        double y = weak->getShootTarget(0, 0).y;
        EXPECT_TRUE(y <= 256 || y >= 304) << y;
        ball->firstPos({162, 280});
        // The test makes no assumption about the x of a spot-kick aim, so the line is carried on
        // to the goal line at 100 before it is compared with the posts.
        double spot = crossing(ball->getPos(), weak->getSpotKickTarget(), 100);
        EXPECT_TRUE(spot < 261 || spot > 299) << spot;
        ball->firstPos({598, 277});
        double against = crossing(ball->getPos(), strong->getSpotKickTarget(), 660);
        EXPECT_GE(against, 262 - 1e-9) << "a penalty against a handicapped side is between the posts";
        EXPECT_LE(against, 298 + 1e-9);
    }
}

TEST_F(SteeringTest, PlayerQueriesAtTheirBoundaries) {
    SoccerPlayer* p = at(home, 6, {300, 280});
    at(home, 7, {340, 280});
    at(home, 8, {600, 280});
    // Order 7 is exactly 40 away and order 8 exactly 300, so one call tests both limits.
    PlayerList between = p->getPlayerByDistance(40, 300);
    ASSERT_EQ(between.size(), 1u) << "exactly min away is out, exactly max away is in";
    EXPECT_EQ(between[0]->getOrder(), 8);
    EXPECT_EQ(p->getYPosition(), 100) << "the middle counts as the top";
    at(away, 2, {310, 280});
    // The opponent is exactly 10 away, so this limit is inclusive.
    EXPECT_TRUE(p->hasOppositePlayer(10));
    EXPECT_EQ(p->hasOppositePlayerNum(10), 1);

    // Offside position: only x counts, and the keeper does not.
    SoccerPlayer* striker = at(home, 10, {600, 100});
    at(away, 1, {650, 280});
    EXPECT_TRUE(striker->isShortHilted());
    // One unit nearer the goal line is enough to play the striker onside, even 300 away in y.
    // Moved back level at 600, the same defender no longer does.
    at(away, 3, {601, 400});
    EXPECT_FALSE(striker->isShortHilted());
    at(away, 3, {600, 400});
    EXPECT_TRUE(striker->isShortHilted());

    EXPECT_TRUE(p->inLongShotArea({470, 0}));
    EXPECT_FALSE(p->inLongShotArea({560, 0}));
    // The away side attacks the other way, so its area lies at the mirrored end, at small x.
    EXPECT_TRUE(away->getPlayerByOrder(5)->inLongShotArea({310, 0}));
    EXPECT_TRUE(p->inPassCenterArea({640, 110}));
    EXPECT_FALSE(p->inPassCenterArea({640, 280}));

    Quadrangle lane = SoccerPlayer::calQuadrangle({300, 280}, {400, 280}, 15);
    // The first point is 5 off the lane's axis and inside, the second 10 off and outside, so the
    // 15 is not the reach to each side.
    EXPECT_TRUE(lane.inside({350, 285}));
    EXPECT_FALSE(lane.inside({350, 290}));
}

}  // namespace
}  // namespace soccerengine
