// The keeper facing a shot in his box: his catch chance with the let-the-ball handicap of either side and the
// user's shot window, and the slow ball that is always held.
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

// The home side is three times as strong, so the away side plays under the let-the-ball handicap at 0-0.
class KeeperFacingAShot : public ::testing::Test {
protected:
    void SetUp() override {
        MatchSetup setup;
        setup.seed = 4;
        setup.homeCap = 300000;
        game = makeGame(setup);
        pitch = game->getPitch();
        ASSERT_TRUE(playUntil(*game, 3000, [](SoccerPitch& p) { return openPlay(p) && p.getRound() > 30; }));
    }

    // Counts the catches of `keeper` over many shots at `speed` with the given shot window level (0 closed).
    int catches(SoccerPlayer* keeper, double speed, int windowLevel, int shots) {
        int caught = 0;
        SoccerBall& ball = *pitch->getBall();
        for (int i = 0; i < shots; ++i) {
            pitch->changeState(pitch->pitchStates.running);
            Vector3D at = keeper->getTeam()->getGoal()->getCenter();
            at.x += keeper->isDefendLeftArea() ? 20 : -20;
            keeper->setPos(at);
            ball.placeAtPosition(Vector3D(at.x + 3, at.y, 0));
            ball.setLastShootPlayer(keeper->getOpponentsGoalKeeper());
            ball.setVelocity(Vector3D(keeper->isDefendLeftArea() ? -speed : speed, 0, 0));
            ball.setOperateShootRound(windowLevel ? 60 : 0);
            ball.setOperateShootLevel(windowLevel);
            keeper->changeState(pitch->gkStates.gkActivate);
            keeper->update();
            if (keeper->getCurrentState() == pitch->gkStates.gkBallControl) {
                ++caught;
                EXPECT_EQ(keeper->getSteeringBehaviors().getCurrentBehavior(),
                          speed > 3 ? SteeringBehaviors::BEHAVIOR_SAVE_SUCCEEDED : SteeringBehaviors::BEHAVIOR_STOP);
            } else {
                EXPECT_EQ(keeper->getCurrentState(), pitch->gkStates.gkStop);
                EXPECT_EQ(keeper->getSteeringBehaviors().getCurrentBehavior(), SteeringBehaviors::BEHAVIOR_SAVE);
            }
        }
        return caught;
    }

    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
};

TEST_F(KeeperFacingAShot, TheHandicapDecidesTheCatch) {
    SoccerPlayer* strongKeeper = pitch->getHomeTeam()->getGoalKeeper();
    SoccerPlayer* weakKeeper = pitch->getAwayTeam()->getGoalKeeper();
    ASSERT_TRUE(pitch->getAwayTeam()->needLetTheBall());
    EXPECT_EQ(catches(strongKeeper, 5, 0, 40), 40) << "the opponents let the ball: he holds every shot";
    int withWindow = catches(strongKeeper, 5, 3, 100);
    EXPECT_GT(withWindow, 45) << "a level-3 window lowers the chance to 65";
    EXPECT_LT(withWindow, 85);
    EXPECT_EQ(catches(weakKeeper, 5, 0, 40), 0) << "his side lets the ball while the other has not scored";
    EXPECT_EQ(catches(weakKeeper, 0.5, 0, 10), 10) << "a ball slower than 1 is always held";
    EXPECT_EQ(strongKeeper->getPlayerScore().successSaveCount, 40 + withWindow);
}

TEST_F(KeeperFacingAShot, ABallWithNoShooterIsPickedUpWithoutASave) {
    SoccerPlayer* keeper = pitch->getHomeTeam()->getGoalKeeper();
    SoccerBall& ball = *pitch->getBall();
    keeper->setPos(Vector3D(120, 280, 0));
    ball.placeAtPosition(Vector3D(123, 280, 0));
    keeper->changeState(pitch->gkStates.gkActivate);
    keeper->update();
    EXPECT_EQ(keeper->getCurrentState(), pitch->gkStates.gkBallControl);
    EXPECT_EQ(keeper->getPlayerScore().successSaveCount, 0);
    EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.gkControl);
    EXPECT_EQ(pitch->getHomeTeam()->getCurrentState(), pitch->teamStates.gkControlAttacking);
}

}  // namespace
}  // namespace soccerengine::test
