// Restarts in seeded play, and the ways a restart can go wrong: a foul left pending across it, a corner
// handed to the wrong side, a free kick without its wall.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

struct Restart {
    const char* name;
    AbstractState* PitchStates::*state;
    int kickEvent;  // raised when the restart is taken; 0 for a quick free kick's plain pass
};

const Restart kRestarts[] = {
    {"throw-in", &PitchStates::foulBall, SoccerEvent::EVENT_FOULBALL},
    {"corner", &PitchStates::cornerBall, SoccerEvent::EVENT_KICKCORNER},
    {"goal kick", &PitchStates::goalKick, SoccerEvent::EVENT_CLEARANCEKICK},
    {"free kick", &PitchStates::freeKick, SoccerEvent::EVENT_FREEKICK},
    {"quick free kick", &PitchStates::quickFreeKick, 0},
    {"penalty", &PitchStates::penaltyKick, SoccerEvent::EVENT_SPOTKICK},
    {"keeper's possession", &PitchStates::gkControl, 0},
};

struct Seen {
    int entered = 0, kicked = 0, resumed = 0;
};

// Every kind of restart happens in seeded play, is taken with its event, and hands back to open play.
TEST(SetPieces, EachRestartOccursIsTakenAndReturnsToOpenPlay) {
    std::map<std::string, Seen> seen;
    int walls = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        MatchSetup setup;
        setup.seed = seed;
        auto game = makeGame(setup);
        const Restart* current = nullptr;
        const Restart* lastGoalKick = nullptr;  // its clearance comes a few rounds into open play
        int since = 0, sinceGoalKick = 0;
        bool kicked = false, wallChecked = false;
        play(*game, 8000, [&](SoccerPitch& pitch) {
            AbstractState* state = pitch.getCurrentState();
            int event = pitch.getEvent().getEventId();
            if (current && state == pitch.pitchStates.running) {
                Seen& s = seen[current->name];
                s.resumed++;
                if (current->state == &PitchStates::goalKick) {
                    lastGoalKick = current;
                    sinceGoalKick = 0;
                }
                s.kicked += current->kickEvent == 0 || (kicked && current->state != &PitchStates::goalKick);
                current = nullptr;
            }
            if (lastGoalKick && ++sinceGoalKick <= 8 && event == SoccerEvent::EVENT_CLEARANCEKICK) {
                seen[lastGoalKick->name].kicked++;
                lastGoalKick = nullptr;
            }
            ++since;
            for (const Restart& r : kRestarts) {
                if (!current && state == pitch.pitchStates.*(r.state)) {
                    current = &r;
                    seen[r.name].entered++;
                    since = 0;
                    kicked = false;
                    wallChecked = false;
                }
            }
            if (!current) return;
            ASSERT_LT(since, 400) << current->name << " never resumed, seed " << seed;
            if (current->kickEvent && event == current->kickEvent) kicked = true;
            if (current->state == &PitchStates::freeKick && !wallChecked) {
                int inWall = 0;
                for (SoccerPlayer* p : starters(pitch)) {
                    inWall += p->getCurrentState() == pitch.fpFreeKickStates.freeKickDefendWall;
                }
                if (inWall > 0) {
                    EXPECT_EQ(inWall, 4);
                    wallChecked = true;
                    ++walls;
                }
            }
        });
    }
    for (const Restart& r : kRestarts) {
        const Seen& s = seen[r.name];
        EXPECT_GT(s.entered, 0) << r.name;
        EXPECT_EQ(s.resumed, s.entered) << r.name;
        EXPECT_EQ(s.kicked, s.resumed) << r.name << " taken without its event";
    }
    EXPECT_EQ(walls, seen["free kick"].entered);
}

// A match stepped to open play, on which a test then sets up a situation.
class OpenPlay : public ::testing::Test {
protected:
    void SetUp() override {
        MatchSetup setup;
        setup.seed = 5;
        game = makeGame(setup);
        pitch = game->getPitch();
        ASSERT_TRUE(playUntil(*game, 2000, [](SoccerPitch& p) { return openPlay(p) && p.getRound() > 50; }));
        homePlayer = pitch->getHomeTeam()->getPlayerByOrder(6);
        awayPlayer = pitch->getAwayTeam()->getPlayerByOrder(6);
    }

    // The ball at rest at a point, last touched by `toucher`, with a foul by `fouler` pending.
    void ballAt(const Vector3D& pos, SoccerPlayer* toucher, SoccerPlayer* fouler = nullptr) {
        SoccerBall& ball = *pitch->getBall();
        ball.placeAtPosition(pos);
        ball.setLastTouchBallPlayer(toucher);
        pitch->setLastFoulPlayer(fouler);
        pitch->setLastFouledPlayer(fouler ? toucher : nullptr);
    }

    std::unique_ptr<SoccerGame> game;
    SoccerPitch* pitch = nullptr;
    SoccerPlayer* homePlayer = nullptr;
    SoccerPlayer* awayPlayer = nullptr;
};

// A foul pending when the ball goes out or in would otherwise hold the ball still for good: the restart
// is awarded, the foul dropped, and play resumes with the ball moving again.
TEST_F(OpenPlay, ARestartClearsAFoulLeftPending) {
    struct Case {
        const char* name;
        Vector3D ball;
        bool homeTouchedLast;
        AbstractState* PitchStates::*awarded;
    };
    // In the first half the home side defends the left goal.
    const Case cases[] = {
        {"throw-in", {300, 470, 0}, true, &PitchStates::foulBall},
        {"corner", {95, 150, 0}, true, &PitchStates::cornerBall},
        {"goal kick", {95, 150, 0}, false, &PitchStates::goalKick},
        {"goal", {95, 280, 0}, false, &PitchStates::goal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SoccerPlayer* toucher = c.homeTouchedLast ? homePlayer : awayPlayer;
        SoccerPlayer* fouler = c.homeTouchedLast ? awayPlayer : homePlayer;
        ballAt(c.ball, toucher, fouler);
        ASSERT_NE(game->update(), nullptr);
        EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.*(c.awarded));
        EXPECT_EQ(pitch->getLastFoulPlayer(), nullptr);
        EXPECT_EQ(pitch->getLastFouledPlayer(), nullptr);
        Vector3D before = pitch->getBall()->getPos();
        EXPECT_TRUE(playUntil(*game, 500, [&](SoccerPitch& p) {
            return openPlay(p) && Vector3D::vec2DDistance(p.getBall()->getPos(), before) > 20;
        }));
    }
}

// The corner goes to the side that attacks that goal even when the last touch changes during the pause
// before the roles are given.
TEST_F(OpenPlay, TheCornerSidesAreFixedWhenItIsAwarded) {
    ballAt({95, 150, 0}, homePlayer);
    ASSERT_NE(game->update(), nullptr);
    ASSERT_EQ(pitch->getCurrentState(), pitch->pitchStates.cornerBall);
    pitch->getBall()->setLastTouchBallPlayer(awayPlayer);
    ASSERT_TRUE(playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() <= 0; }));
    EXPECT_EQ(pitch->getAwayTeam()->getCurrentState(), pitch->teamStates.cornerBallAttacking);
    EXPECT_EQ(pitch->getHomeTeam()->getCurrentState(), pitch->teamStates.cornerBallDefending);
    EXPECT_EQ(pitch->getAwayTeam()->getScore().cornerBall, 1);
    EXPECT_EQ(pitch->getPlaceKickPlayer(), pitch->getAwayTeam()->getPlayerByOrder(11));
    const Vector3D& spot = pitch->getPlaceKickPos();
    EXPECT_EQ(spot.x, 100);
    EXPECT_EQ(spot.y, 100);
}

// The end line gives a corner against the side that defends it and a goal kick to it otherwise; a touchline
// a throw-in to the other side.
TEST_F(OpenPlay, TheBallOutOfPlayGoesToTheRightSide) {
    struct Case {
        Vector3D ball;
        bool homeTouchedLast;
        AbstractState* PitchStates::*awarded;
        bool homeRestarts;
    };
    const Case cases[] = {
        {{100, 150, 0}, true, &PitchStates::cornerBall, false},  // on the line is out of play
        {{90, 280, 20}, false, &PitchStates::goalKick, true},    // over the bar
        {{665, 300, 0}, true, &PitchStates::goalKick, false},   {{665, 420, 0}, false, &PitchStates::cornerBall, true},
        {{400, 100, 0}, true, &PitchStates::foulBall, false},   {{200, 460, 0}, false, &PitchStates::foulBall, true},
    };
    for (const Case& c : cases) {
        SetUp();
        ballAt(c.ball, c.homeTouchedLast ? homePlayer : awayPlayer);
        ASSERT_NE(game->update(), nullptr);
        EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.*(c.awarded)) << c.ball.x << "," << c.ball.y;
        if (c.awarded == &PitchStates::cornerBall) {
            playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() <= 0; });
        }
        SoccerTeam* restarting = c.homeRestarts ? pitch->getHomeTeam() : pitch->getAwayTeam();
        SoccerPlayer* taker = pitch->getPlaceKickPlayer();
        if (c.awarded == &PitchStates::goalKick) {
            EXPECT_EQ(restarting->getGoalKeeper()->getCurrentState(), pitch->gkStates.gkGoalKick);
        } else {
            ASSERT_NE(taker, nullptr);
            EXPECT_EQ(taker->getTeam(), restarting) << c.ball.x << "," << c.ball.y;
        }
    }
}

// A foul inside the fouler's own box is a penalty, inside his free-kick area a free kick, anywhere else a
// quick free kick; in each case the fouled side restarts.
TEST_F(OpenPlay, AFoulIsJudgedByWhereItHappened) {
    struct Case {
        Vector3D ball;
        AbstractState* PitchStates::*awarded;
    };
    // The home side, fouling, defends the left goal.
    const Case cases[] = {
        {{150, 280, 0}, &PitchStates::penaltyKick},   {{250, 200, 0}, &PitchStates::freeKick},
        {{200, 150, 0}, &PitchStates::freeKick},      {{300, 150, 0}, &PitchStates::quickFreeKick},
        {{550, 280, 0}, &PitchStates::quickFreeKick},
    };
    for (const Case& c : cases) {
        SetUp();
        pitch->setPlaceKickPos(c.ball);
        ballAt(c.ball, awayPlayer, homePlayer);
        ASSERT_NE(game->update(), nullptr);
        EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.*(c.awarded)) << c.ball.x << "," << c.ball.y;
        EXPECT_EQ(pitch->getLastFoulPlayer(), nullptr);
        if (c.awarded == &PitchStates::freeKick)
            playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() <= 0; });
        ASSERT_NE(pitch->getPlaceKickPlayer(), nullptr);
        EXPECT_EQ(pitch->getPlaceKickPlayer()->getTeam(), pitch->getAwayTeam());
        EXPECT_TRUE(playUntil(*game, 500, [](SoccerPitch& p) { return p.getCurrentState() == p.pitchStates.running; }));
    }
}

// The wall: four players 8 apart across the line from the ball to the goal, centred 45 from the ball.
TEST_F(OpenPlay, TheFreeKickWallStandsAcrossTheLineToGoal) {
    const Vector3D spot(200, 200, 0);
    pitch->setPlaceKickPos(spot);
    ballAt(spot, awayPlayer, homePlayer);
    ASSERT_TRUE(playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() == 0; }));
    std::vector<Vector3D> wall;
    for (SoccerPlayer* p : pitch->getHomeTeam()->getPlayers()) {
        if (p->getCurrentState() == pitch->fpFreeKickStates.freeKickDefendWall) {
            wall.push_back(p->getSteeringBehaviors().getTarget());
        }
    }
    ASSERT_EQ(wall.size(), 4u);
    const Vector3D expected[] = {{154.866, 215.617}, {159.863, 221.864}, {164.861, 228.111}, {169.858, 234.358}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(wall[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(wall[i].y, expected[i].y, 1e-3);
    }
    EXPECT_EQ(pitch->getPlaceKickPlayer(), pitch->getAwayTeam()->getPlayerByOrder(11));
}

}  // namespace
}  // namespace soccerengine::test
