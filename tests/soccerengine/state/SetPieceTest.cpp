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

// Where each restart sends its players, by the numbers of its rules. Each case is played from several
// moments of the match, so that the random parts of the places are drawn afresh.
TEST_F(OpenPlay, EachRestartSendsItsPlayersToTheirPlaces) {
    struct Box {
        double left, top, right, bottom;
        bool holds(const Vector3D& v) const { return v.x >= left && v.x <= right && v.y >= top && v.y <= bottom; }
    };
    auto expectIn = [](const Box& box, const Vector3D& v, const char* who) {
        EXPECT_TRUE(box.holds(v)) << who << " sent to " << v.x << "," << v.y;
    };
    auto targetOf = [](SoccerPlayer* p) { return p->getSteeringBehaviors().getTarget(); };
    // In the first half the home side defends the left goal.
    struct ThrowIn {
        Vector3D ball;
        Box support;    // near a corner the band is cut to 110 and 650
        Vector3D spot;  // the thrower's spot, 10 off the touchline
    };
    const ThrowIn throwIns[] = {
        {{120, 470, 0}, {110, 400, 194, 440}, {120, 470, 0}},
        {{640, 95, 0}, {565, 125, 649, 165}, {640, 90, 0}},
    };
    for (int moment = 0; moment < 5; ++moment) {
        for (const ThrowIn& c : throwIns) {
            SetUp();
            play(*game, moment * 37);
            ballAt(c.ball, homePlayer);
            ASSERT_NE(game->update(), nullptr);
            ASSERT_EQ(pitch->getCurrentState(), pitch->pitchStates.foulBall);
            SoccerPlayer* thrower = pitch->getPlaceKickPlayer();
            ASSERT_EQ(thrower->getTeam(), pitch->getAwayTeam());
            EXPECT_EQ(targetOf(thrower).x, c.spot.x);
            EXPECT_EQ(targetOf(thrower).y, c.spot.y);
            int placed = 0;
            for (SoccerPlayer* p : starters(*pitch)) {
                AbstractState* s = p->getCurrentState();
                if (s != pitch->fpFoulBallStates.foulBallSupply && s != pitch->fpFoulBallStates.foulBallDefend)
                    continue;
                ++placed;
                expectIn(c.support, targetOf(p), "throw-in support");
            }
            EXPECT_EQ(placed, 3) << "two team-mates and one opponent come to the ball";
        }

        // A corner at the left goal for the away side, and one at the right goal for the home side.
        struct Corner {
            Vector3D ball;
            bool homeTouchedLast;
            Box taker, supply, defend;
        };
        const Corner corners[] = {
            {{95, 150, 0}, true, {80, 80, 119, 80}, {121, 181, 140, 380}, {140, 181, 159, 380}},
            {{665, 420, 0}, false, {640, 480, 679, 480}, {620, 181, 639, 380}, {620, 181, 639, 380}},
        };
        for (const Corner& c : corners) {
            SetUp();
            play(*game, moment * 37);
            ballAt(c.ball, c.homeTouchedLast ? homePlayer : awayPlayer);
            ASSERT_NE(game->update(), nullptr);
            ASSERT_EQ(pitch->getCurrentState(), pitch->pitchStates.cornerBall);
            ASSERT_TRUE(playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() == 0; }));
            SoccerPlayer* taker = pitch->getPlaceKickPlayer();
            ASSERT_EQ(taker->getOrder(), 11);
            expectIn(c.taker, targetOf(taker), "corner taker");
            for (SoccerPlayer* p : starters(*pitch)) {
                if (p->getCurrentState() == pitch->fpCornerBallStates.cornerBallSupply) {
                    expectIn(c.supply, targetOf(p), "corner supply");
                } else if (p->getCurrentState() == pitch->fpCornerBallStates.cornerBallDefend) {
                    expectIn(c.defend, targetOf(p), "corner defender");
                }
            }
        }

        // A free kick at (200, 200) for the away side: the team-mate beside the ball stands as far from the
        // ball as from the run-up spot, and the attacking midfielders go toward the centre line from the wall.
        SetUp();
        play(*game, moment * 37);
        pitch->setPlaceKickPos({200, 200, 0});
        ballAt({200, 200, 0}, awayPlayer, homePlayer);
        ASSERT_TRUE(playUntil(*game, 12, [](SoccerPitch& p) { return p.getStopRound() == 0; }));
        SoccerTeam& kicking = *pitch->getAwayTeam();
        Vector3D runUp = targetOf(kicking.getPlayerByOrder(11));
        EXPECT_EQ(runUp.x, 220);
        EXPECT_TRUE(runUp.y >= 180 && runUp.y <= 220) << runUp.y;
        Vector3D beside = targetOf(kicking.getPlayerByOrder(10));
        double d = Vector3D::vec2DDistance({200, 200}, runUp);
        EXPECT_NEAR(Vector3D::vec2DDistance(beside, {200, 200}), d, 1e-9);
        EXPECT_NEAR(Vector3D::vec2DDistance(beside, runUp), d, 1e-9);
        for (int order = 6; order <= 9; ++order) {
            Vector3D t = targetOf(kicking.getPlayerByOrder(order));
            EXPECT_NEAR(t.x, 164.861, 1e-3);
            EXPECT_TRUE(t.y >= 228.111 - 1e-3 && t.y <= 327.111 + 1e-3) << t.y;
        }
    }

    // A penalty against the home side at the left goal: the mark is (162, 280) and the line in front of it
    // x 192; the taker is the first forward, the other forward 45 further out.
    SetUp();
    pitch->setPlaceKickPos({150, 280, 0});
    ballAt({150, 280, 0}, awayPlayer, homePlayer);
    ASSERT_NE(game->update(), nullptr);
    ASSERT_EQ(pitch->getCurrentState(), pitch->pitchStates.penaltyKick);
    EXPECT_EQ(pitch->getPlaceKickPos().x, 162);
    EXPECT_EQ(pitch->getPlaceKickPos().y, 280);
    SoccerTeam& attacking = *pitch->getAwayTeam();
    SoccerTeam& defending = *pitch->getHomeTeam();
    SoccerPlayer* taker = pitch->getPlaceKickPlayer();
    ASSERT_EQ(taker, attacking.getPlayerByOrder(10));
    EXPECT_EQ(targetOf(taker).x, 182);
    EXPECT_TRUE(targetOf(taker).y >= 261 && targetOf(taker).y <= 300);
    EXPECT_EQ(targetOf(attacking.getPlayerByOrder(11)).x, 237);
    EXPECT_EQ(targetOf(attacking.getPlayerByOrder(11)).y, 280);
    const double midfield[] = {-96, -84, 48, 60};  // orders 6 to 9
    for (int k = 0; k < 4; ++k) {
        Vector3D t = targetOf(attacking.getPlayerByOrder(6 + k));
        EXPECT_EQ(t.x, 192);
        EXPECT_EQ(t.y, 280 + midfield[k]) << "midfielder " << k;
    }
    const double backs[] = {-80, -70, -60, -50, 60, 70, 80, 90};  // orders 2 to 9
    for (int j = 0; j < 8; ++j) {
        Vector3D t = targetOf(defending.getPlayerByOrder(2 + j));
        EXPECT_EQ(t.x, 192);
        EXPECT_EQ(t.y, 280 + backs[j]) << "defender " << j;
    }
    SoccerPlayer* keeper = defending.getGoalKeeper();
    EXPECT_EQ(keeper->getCurrentState(), pitch->gkStates.gkPenaltyStop);
    EXPECT_EQ(keeper->getPos().x, 100);
    EXPECT_EQ(keeper->getPos().y, 280);
}

}  // namespace
}  // namespace soccerengine::test
