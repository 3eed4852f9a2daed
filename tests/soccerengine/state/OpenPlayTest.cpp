// Open play and the kick-off: who kicks off, the user's shot window and press, and the keeper's catch.
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

TEST(KickOff, TheFirstTouchPlaysTheBallToOrderElevenAndTheConcedingSideRestarts) {
    MatchSetup setup;
    setup.seed = 3;
    auto game = makeGame(setup);
    SoccerPitch& pitch = *game->getPitch();
    ASSERT_NE(game->update(), nullptr);  // round 0: only the kick-off event
    ASSERT_NE(game->update(), nullptr);  // everyone stands on his spot, so the referee calls it ready at once
    SoccerPlayer* taker = pitch.getHomeTeam()->getPlayerByOrder(10);
    EXPECT_EQ(pitch.getPlaceKickPlayer(), taker);
    EXPECT_EQ(pitch.getPlaceKickState(), SoccerPitch::PLACE_KICK_STATE_FINISHED);
    EXPECT_EQ(pitch.getControllingPlayer(), taker);
    EXPECT_EQ(pitch.getHomeTeam()->getPlayerByOrder(11)->getCurrentState(), pitch.fpStates.catchBall);
    EXPECT_GT(pitch.getBall()->getVelocity().length(), 0);

    int goals = 0;
    SoccerTeam* conceded = nullptr;
    play(*game, 8000, [&](SoccerPitch& p) {
        int e = p.getEvent().getEventId();
        if (e == SoccerEvent::EVENT_SCORE || e == SoccerEvent::EVENT_FREE_KICK_SCORE ||
            e == SoccerEvent::EVENT_PENALTY_SCORE || e == SoccerEvent::EVENT_OG_SCORE) {
            conceded = p.getBall()->isLastHomeGoal() ? p.getAwayTeam() : p.getHomeTeam();
        }
        if (conceded && p.getCurrentState() == p.pitchStates.kickOff) {
            ++goals;
            ASSERT_NE(p.getPlaceKickPlayer(), nullptr);
            EXPECT_EQ(p.getPlaceKickPlayer()->getTeam(), conceded);
            conceded = nullptr;
        }
    });
    EXPECT_GT(goals, 0);
}

class UserInput : public ::testing::Test {
protected:
    void SetUp() override {
        MatchSetup setup;
        setup.seed = 11;
        game = makeGame(setup);
        pitch = game->getPitch();
        home = pitch->getHomeTeam();
        away = pitch->getAwayTeam();
        ASSERT_TRUE(playUntil(*game, 3000, [&](SoccerPitch& p) { return openPlay(p, home) && p.getRound() > 30; }));
    }
    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
    SoccerTeam* home = nullptr;
    SoccerTeam* away = nullptr;
};

TEST_F(UserInput, AShotLevelOpensTheWindowOnlyForTheSideOnTheBall) {
    pitch->operate(away->getTeamId(), SoccerGame::OPERATE_TYPE_SHOOT, 3);
    EXPECT_EQ(pitch->getBall()->getOperateShootRound(), 0);
    pitch->operate(home->getTeamId(), SoccerGame::OPERATE_TYPE_SHOOT, 2);
    EXPECT_EQ(pitch->getBall()->getOperateShootRound(), 60);
    EXPECT_EQ(pitch->getBall()->getOperateShootLevel(), 2);
}

TEST_F(UserInput, ThePressBoostsTheDefendersNearTheBall) {
    pitch->operate(home->getTeamId(), SoccerGame::OPERATE_TYPE_TACKLE, 0);  // the side on the ball cannot press
    EXPECT_EQ(home->getLeftAccelerateRound(), 0);
    ASSERT_TRUE(playUntil(*game, 3000, [&](SoccerPitch& p) {
        if (!openPlay(p, home)) return false;
        for (SoccerPlayer* a : away->getPlayers()) {
            if (Vector3D::vec2DDistance(a->getPos(), p.getBall()->getPos()) < 80) return true;
        }
        return false;
    }));
    pitch->operate(away->getTeamId(), SoccerGame::OPERATE_TYPE_TACKLE, 0);
    const Vector3D ball = pitch->getBall()->getPos();
    int boosted = 0;
    for (SoccerPlayer* p : away->getPlayers()) {
        bool near = Vector3D::vec2DDistance(p->getPos(), ball) <= 100;
        EXPECT_EQ(p->getLeftAccelerateRound() > 0, near) << "order " << p->getOrder();
        boosted += near;
    }
    ASSERT_GT(boosted, 0);
    EXPECT_EQ(away->getLeftAccelerateRound(), 100);
    // While the press lasts the home carrier may not pass by the ordinary rules, and boosted tacklers never
    // foul: over its hundred rounds no foul is given against the pressing side.
    for (int i = 0; i < 60; ++i) {
        SoccerPitch* p = game->update();
        ASSERT_NE(p, nullptr);
        SoccerPlayer* fouler = p->getLastFoulPlayer();
        if (fouler && fouler->getLeftAccelerateRound() > 0) ADD_FAILURE() << "a boosted tackler fouled";
    }
}

// A pass or a loose ball that reaches the keeper in his box is picked up: play stops for his side's restart,
// and after 60 rounds he releases it and play resumes.
TEST(Keeper, ACatchIsHeldAndReleased) {
    int catches = 0;
    for (std::uint64_t seed = 1; seed <= 6 && catches < 3; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        auto game = makeGame(setup);
        SoccerPitch& pitch = *game->getPitch();
        while (playUntil(*game, 8000, [](SoccerPitch& p) { return p.getCurrentState() == p.pitchStates.gkControl; })) {
            SoccerTeam* holding = pitch.getHomeTeam()->getCurrentState() == pitch.teamStates.gkControlAttacking
                                      ? pitch.getHomeTeam()
                                      : pitch.getAwayTeam();
            SoccerPlayer* keeper = holding->getGoalKeeper();
            ASSERT_EQ(keeper->getCurrentState(), pitch.gkStates.gkBallControl);
            EXPECT_EQ(pitch.getControllingPlayer(), nullptr);
            int rounds = 0;
            ASSERT_TRUE(playUntil(*game, 200, [&](SoccerPitch& p) {
                ++rounds;
                return p.getCurrentState() == p.pitchStates.running;
            }));
            // Held for 60 rounds, then a pass (open play two rounds later) or a clearance four rounds after that.
            EXPECT_GE(rounds, 61);
            EXPECT_LE(rounds, 70);
            ++catches;
        }
    }
    EXPECT_GT(catches, 0);
}

}  // namespace
}  // namespace soccerengine::test
