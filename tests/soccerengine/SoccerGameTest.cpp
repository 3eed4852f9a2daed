/*
 * Plays matches and sets up single situations to check how a match is accepted, built, advanced
 * and ended. The tests build a SoccerGame, reach its pitch, teams and ball through it, and either
 * call update() for rounds or place players by hand and call one method. Pitch, teams and ball
 * share state, so the order of placing players, giving possession and calling matters. One test
 * plays whole seeded matches and depends on equal seeds giving equal play.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MatchFixture.h"
#include "soccerengine/main/Referee.h"

namespace soccerengine {
namespace {

using test::makeGame;
using test::makeInfo;
using test::makeSide;

TEST(SoccerGame, RefusesASideWithoutOrdersOneToElevenOnceEach) {
    struct Case {
        const char* what;
        // Lambdas convert to this plain pointer only without captures, so a spoiler can work on
        // nothing but the input it is given.
        void (*spoil)(domain::PKGameInitInfo&);
        const char* message;
    } cases[] = {
        {"missing keeper", [](auto& i) { i.homeTeamInfo.playerList[0].order = 0; }, "home side: nobody has order 1"},
        {"order twice", [](auto& i) { i.awayTeamInfo.playerList[4].order = 4; }, "away side: order 4 is given twice"},
        {"order beyond eleven", [](auto& i) { i.awayTeamInfo.playerList[10].order = 12; }, "beyond 11"},
        {"empty side", [](auto& i) { i.homeTeamInfo.playerList.clear(); }, "home side: nobody has order 1"},
        {"negative strength", [](auto& i) { i.awayTeamInfo.team.cap = -5; }, "away side: strength -5 is negative"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid input, so the one spoiled value alone explains the
        // refusal. Giving index 4 the order 4 also leaves order 5 empty, yet the duplicate is what
        // gets reported.
        auto info = makeInfo();
        c.spoil(info);
        EXPECT_NE(SoccerGame::checkInput(info).find(c.message), std::string::npos) << c.what;
        EXPECT_THROW(SoccerGame(info, Random(1)), InvalidMatchInput) << c.what;
    }
    // An empty message is the sign that the input is accepted.
    EXPECT_EQ(SoccerGame::checkInput(makeInfo()), "");
}

TEST(SoccerGame, LineupTypeChoosesTheFormation) {
    struct Case {
        int type, formation;
    } cases[] = {{1, 1}, {2, 2}, {3, 7}, {0, 3}, {4, 3}, {-2, 3}};
    // Types 1, 2 and 3 lead to formations 1, 2 and 7, and the other tested values, 0 and -2 among
    // them, fall back to 3. The lineup still reports the type it was given, not the fallback.
    for (const Case& c : cases) {
        auto lineup = SoccerGame::getPKLineup(c.type, makeSide(1, 1, c.type).playerList);
        EXPECT_EQ(lineup.getLineupModel(), c.formation) << c.type;
        EXPECT_EQ(lineup.getLineupType(), c.type);
        EXPECT_EQ(lineup.getPlayers().length(), 11);
        // The map's key is the player id, not the order: side 1 starts at 100, so 104 is the
        // starter with order 4.
        EXPECT_EQ(lineup.getPlayers().getValue(104)->getOrder(), 4);
    }
}

TEST(SoccerGame, FirstRoundIsTheKickOffAndNothingMoves) {
    auto game = makeGame();
    SoccerPitch* pitch = game->getPitch();
    EXPECT_EQ(pitch->getRound(), 0);
    SoccerPlayer* p = pitch->getHomeTeam()->getPlayerByOrder(6);
    Vector3D before = p->getPos();
    ASSERT_EQ(game->update(), pitch);
    EXPECT_EQ(pitch->getRound(), 1);
    const SoccerEvent& e = pitch->getEvent();
    EXPECT_EQ(e.getEventId(), SoccerEvent::EVENT_KICK_OFF);
    // The event carries the round in which it arose, 0, although the pitch already stands at 1
    // when update() returns.
    EXPECT_EQ(e.getRound(), 0);
    EXPECT_EQ(e.getSendTeamId() + e.getSender() + e.getReceiverTeamId() + e.getNum1(), 0);
    EXPECT_EQ(p->getPos().x, before.x);
    EXPECT_EQ(p->getPos().y, before.y);
    EXPECT_EQ(pitch->getBall()->getPos().x, 380);
}

TEST(SoccerGame, AfterTheFinalWhistleUpdateReturnsNull) {
    auto game = makeGame();
    SoccerPitch* pitch = game->getPitch();
    pitch->setState(SoccerPitch::STATE_END);
    // Any round would do here, as the end state alone stops the match; the round must stay as it
    // is because a finished match no longer advances.
    pitch->setRound(2000);
    EXPECT_EQ(game->update(), nullptr);
    EXPECT_EQ(pitch->getRound(), 2000);
}

TEST(SoccerGame, SidesWithTheSameClubIdStillFaceEachOther) {
    auto info = makeInfo();
    // Only the club id is made equal. A lookup of the opponent by id could then return a side
    // itself, so both teams and their players must be linked by side.
    info.awayTeamInfo.team.teamId = info.homeTeamInfo.team.teamId;
    auto game = makeGame(info);
    SoccerPitch* pitch = game->getPitch();
    SoccerTeam* home = pitch->getHomeTeam();
    SoccerTeam* away = pitch->getAwayTeam();
    EXPECT_EQ(home->getOppTeam(), away);
    EXPECT_EQ(away->getOppTeam(), home);
    EXPECT_EQ(away->getPlayers()[0]->getOppTeam(), home);
    EXPECT_EQ(away->getPlayers()[0]->getOpponentsPlayers().front()->getTeam(), home);
}

// The facade's match type: a seeded league match that ends level ends at full time, and the same match
// created as a knockout goes from that level score to a shoot-out that ends with a winner.
TEST(SoccerGame, AKnockoutLevelAtFullTimeGoesToAShootOutALeagueMatchDoesNot) {
    struct Outcome {
        int home = 0, away = 0, round = 0, kicks = 0, scored = 0, missed = 0;
        bool over = false;
    };
    auto playOut = [](std::uint64_t seed, int type) {
        SoccerGame game(makeInfo(), Random(seed), {}, type);
        Outcome o;
        // The bound keeps a match that never ends from hanging the test; over then stays false and
        // the assertion reports it.
        for (int i = 0; i < 30000; ++i) {
            SoccerPitch* pitch = game.update();
            if (!pitch) {
                o.over = true;
                break;
            }
            // A pitch shows one event per round, so counting after each update() misses a kick or
            // goal whose round announces something else.
            switch (pitch->getEvent().getEventId()) {
                case SoccerEvent::EVENT_PLAYER_PENALTY_SHOOT: ++o.kicks; break;
                case SoccerEvent::EVENT_PLAYER_PENALTY_SCORE: ++o.scored; break;
                case SoccerEvent::EVENT_PLAYER_PENALTY_NO_SCORE: ++o.missed; break;
                default: break;
            }
            // Read after every round because the last call returns null and gives no pitch to ask;
            // the outcome thus keeps the final values, shoot-out goals included.
            o.home = pitch->getHomeTeam()->getScore().goal;
            o.away = pitch->getAwayTeam()->getScore().goal;
            o.round = pitch->getRound();
        }
        return o;
    };
    int drawn = 0;
    // Level results depend on the seed, so up to 40 seeds are tried until two draws are found. The
    // count is checked after the loop, since otherwise a run without a draw would pass without
    // testing a shoot-out.
    for (std::uint64_t seed = 1; seed <= 40 && drawn < 2; ++seed) {
        Outcome league = playOut(seed, SoccerPitch::TYPE_LEAGUE);
        ASSERT_TRUE(league.over);
        if (league.home != league.away) continue;
        ++drawn;
        EXPECT_EQ(league.round, 2000) << "seed " << seed;
        EXPECT_EQ(league.kicks, 0) << "seed " << seed;

        // The same seed repeats the league match up to full time, so its score can serve as the
        // level score from which the shoot-out starts.
        Outcome cup = playOut(seed, SoccerPitch::TYPE_KNOCKOUT);
        ASSERT_TRUE(cup.over) << "seed " << seed;
        EXPECT_GT(cup.round, 2000) << "seed " << seed;
        EXPECT_NE(cup.home, cup.away) << "the shoot-out has a winner, seed " << seed;
        // With five kicks a side, three goals to none after three each is the earliest decision,
        // which takes six kicks.
        EXPECT_GE(cup.kicks, 6) << "seed " << seed;
        // Every goal over the level score is a shoot-out goal announced as such, but for a deciding one, whose
        // round announces the end of the match instead.
        const int shootOutGoals = cup.home + cup.away - league.home - league.away;
        // For example, 1-1 that ends 5-4 holds 9 - 2 = 7 shoot-out goals, of which 6 or 7 must
        // have been announced.
        EXPECT_GE(shootOutGoals - cup.scored, 0) << "seed " << seed;
        EXPECT_LE(shootOutGoals - cup.scored, 1) << "seed " << seed;
        EXPECT_GE(cup.scored + cup.missed, cup.kicks - 1) << "only the deciding kick may go unannounced";
    }
    EXPECT_EQ(drawn, 2) << "no seed gave a level league match";
    // An unknown match type is refused in the same way as a faulty side.
    EXPECT_THROW(SoccerGame(makeInfo(), Random(1), {}, 3), InvalidMatchInput);
}

TEST(SoccerPitch, BuildsTheGeometryAndTheGrid) {
    auto game = makeGame();
    SoccerPitch* pitch = game->getPitch();
    EXPECT_EQ(pitch->getLeftPenaltyMark().x, 162);
    EXPECT_EQ(pitch->getLeftPenaltyMark().y, 280);
    EXPECT_EQ(pitch->getRightPenaltyMark().x, 598);
    EXPECT_EQ(pitch->getRightPenaltyMark().y, 277);
    EXPECT_EQ(pitch->getLeftGoal().getLeftPos().y, 261);
    EXPECT_EQ(pitch->getRightGoal().getCenter().x, 660);
    EXPECT_EQ(pitch->getRightBigPenaltyArea().top(), 174.5);

    // Region ids run against the coordinates: the corner with the smallest x and y has 179, the
    // opposite one 0.
    EXPECT_EQ(pitch->getRegionFromPos({101, 101})->getId(), 179);
    EXPECT_EQ(pitch->getRegionFromPos({659, 459})->getId(), 0);
    // Points on the outer lines x = 100 and y = 460 belong to no region, so callers must expect
    // null there.
    EXPECT_EQ(pitch->getRegionFromPos({100, 200}), nullptr);
    EXPECT_EQ(pitch->getRegionFromPos({400, 460}), nullptr);
    for (int id = 0; id < SoccerPitch::REGION_COUNT; ++id) {
        const Region& r = pitch->getRegionFromIndex(id);
        EXPECT_EQ(r.getId(), id);
        // Looking up each region's centre must give back its own id, which ties the index order to
        // the position formula for the whole grid.
        EXPECT_EQ(pitch->getRegionFromPos(r.center())->getId(), id);
    }
    // An unknown id yields the away side from getTeam() but null from getExistedTeam(); only the
    // latter can tell whether a team is in the match.
    EXPECT_EQ(pitch->getTeam(999), pitch->getAwayTeam());
    EXPECT_EQ(pitch->getExistedTeam(999), nullptr);
    EXPECT_EQ(pitch->getExistedTeam(1), pitch->getHomeTeam());
}

TEST(SoccerPitch, NextIntStaysInRangeAndTheSameSeedRepeats) {
    SoccerPitch a(Random(42)), b(Random(42));
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        int v = a.nextInt(7);
        ASSERT_EQ(v, b.nextInt(7));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
        // Notes whether 6 ever came up; without it a generator that stops short of the highest
        // value would pass the range checks.
        sawTop |= v == 6;
    }
    EXPECT_TRUE(sawTop);
}

TEST(SoccerPitch, OperateOpensTheShotWindowAndThePressBoostsNearbyPlayers) {
    auto game = makeGame();
    SoccerPitch* pitch = game->getPitch();
    SoccerTeam* home = pitch->getHomeTeam();
    SoccerTeam* away = pitch->getAwayTeam();
    SoccerBall* ball = pitch->getBall();
    test::clearAround(*pitch);
    SoccerPlayer* holder = home->getPlayerByOrder(9);
    holder->firstPos({380, 280});

    // The refused calls come first because a window, once open, would hide whether a later call
    // was turned down.
    pitch->operate(1, SoccerGame::OPERATE_TYPE_SHOOT, 2);
    EXPECT_EQ(ball->getOperateShootRound(), 0) << "nobody has the ball";
    pitch->setControllingPlayer(holder);
    pitch->operate(1, SoccerGame::OPERATE_TYPE_SHOOT, 0);
    EXPECT_EQ(ball->getOperateShootRound(), 0) << "level 0";
    pitch->operate(2, SoccerGame::OPERATE_TYPE_SHOOT, 3);
    EXPECT_EQ(ball->getOperateShootRound(), 0) << "the opponent has the ball";
    pitch->operate(1, SoccerGame::OPERATE_TYPE_SHOOT, 2);
    EXPECT_EQ(ball->getOperateShootRound(), 60);
    EXPECT_EQ(ball->getOperateShootLevel(), 2);

    pitch->operate(1, SoccerGame::OPERATE_TYPE_TACKLE, 0);
    EXPECT_EQ(home->getLeftAccelerateRound(), 0) << "the side with the ball cannot press";

    // The two players stand 100 and 100.01 from the ball at the centre spot: the limit itself
    // still counts as near, a hair more does not.
    SoccerPlayer* rim = away->getPlayerByOrder(5);
    SoccerPlayer* beyond = away->getPlayerByOrder(6);
    rim->firstPos({480, 280});
    beyond->firstPos({480.01, 280});
    pitch->operate(2, SoccerGame::OPERATE_TYPE_TACKLE, 0);
    EXPECT_EQ(rim->getLeftAccelerateRound(), 100);
    EXPECT_EQ(beyond->getLeftAccelerateRound(), 0);
    EXPECT_EQ(away->getLeftAccelerateRound(), 100);
    // One team update uses up one of the 100 boosted rounds.
    away->update();
    EXPECT_EQ(away->getLeftAccelerateRound(), 99);

    test::clearAround(*pitch);
    pitch->setControllingPlayer(nullptr);
    home->bi();
    EXPECT_EQ(home->getLeftAccelerateRound(), 0) << "nobody near the ball: no boost";
}

TEST(SoccerTeam, BuildsTheRosterAndLinesUpForTheHalf) {
    auto info = makeInfo();
    // Seven bench players with order 0 and two with negative orders go in, so the three lists
    // checked below show that the order alone sorts players into starters, bench and off the
    // pitch.
    info.homeTeamInfo = makeSide(1, 100000, 1, 7, 2);
    auto game = makeGame(info);
    SoccerPitch* pitch = game->getPitch();
    SoccerTeam* home = pitch->getHomeTeam();
    EXPECT_EQ(home->getPlayers().size(), 11u);
    EXPECT_EQ(home->getAlternatePlayers().size(), 7u);
    EXPECT_EQ(home->getOffFieldPlayers().size(), 2u);
    EXPECT_EQ(home->getPlayers()[0]->getId(), "H-101");
    EXPECT_EQ(pitch->getAwayTeam()->getPlayers()[0]->getId(), "A-201");
    EXPECT_EQ(home->getId(), "home");
    // The facade's kick-off has already walked everyone to his place; line the side up for the half again.
    home->firstHalf();
    // At the start of a half every starter stands at the same spot, halfway along the line y =
    // 460, and the keeper's state differs from the others'. His first place in play is held
    // separately as the initial position.
    for (SoccerPlayer* p : home->getPlayers()) {
        EXPECT_EQ(p->getPos().x, 380);
        EXPECT_EQ(p->getPos().y, 460);
        EXPECT_TRUE(p->getVelocity().isZero());
        EXPECT_EQ(p->getCurrentState(), p->isGoalKepper() ? pitch->gkStates.gkReturnHome : pitch->fpStates.wait);
    }
    for (SoccerPlayer* p : home->getAlternatePlayers()) EXPECT_EQ(p->getCurrentState(), pitch->fpStates.wait);
    EXPECT_TRUE(home->isDefendLeftArea());
    EXPECT_EQ(home->getGoal(), &pitch->getLeftGoal());
    EXPECT_EQ(home->getPlayerByOrder(10)->getInitPos().x, 381) << "the side at the left end kicks off";
    EXPECT_EQ(home->getScore().clubId, 1);
    EXPECT_EQ(home->getScore().clubName, "Club 1");

    // Moves one player away first, so that finding him back at y 460 proves that secondHalf()
    // lines the side up again.
    home->getPlayerByOrder(4)->firstPos({100, 100});
    home->secondHalf();
    EXPECT_FALSE(home->isDefendLeftArea());
    EXPECT_EQ(home->getOpponentsGoal(), &pitch->getLeftGoal());
    EXPECT_EQ(home->getPlayerByOrder(4)->getPos().y, 460);
    EXPECT_EQ(home->getPlayerByOrder(10)->getInitPos().x, 425) << "init table at the right end";
    EXPECT_EQ(home->getPlayerByOrder(2)->getDefaultPos().x, 567);
}

TEST(SoccerTeam, RanksOutfieldPlayersByDistanceToTheBall) {
    auto game = makeGame();
    SoccerPitch* pitch = game->getPitch();
    SoccerTeam* home = pitch->getHomeTeam();
    test::clearAround(*pitch);
    // From this point the three players are 30, 10 and 20 away, which gives ranks 3, 1 and 2. The
    // keeper stands right on the ball and must still be left out, with rank 0 and no number as his
    // distance.
    pitch->getBall()->firstPos({300, 300});
    home->getPlayerByOrder(2)->firstPos({330, 300});
    home->getPlayerByOrder(3)->firstPos({310, 300});
    home->getPlayerByOrder(4)->firstPos({320, 300});
    home->getGoalKeeper()->firstPos({300, 300});
    home->calPlayerDistanceToBall();
    EXPECT_EQ(home->getPlayerByOrder(2)->getDistanceToBallRank(), 3);
    EXPECT_EQ(home->getPlayerByOrder(3)->getDistanceToBallRank(), 1);
    EXPECT_EQ(home->getPlayerByOrder(4)->getDistanceToBallRank(), 2);
    EXPECT_EQ(home->getGoalKeeper()->getDistanceToBallRank(), 0) << "the keeper is never ranked";
    EXPECT_TRUE(std::isnan(home->getGoalKeeper()->getDistanceToBall()));
    EXPECT_TRUE(home->getPlayerByOrder(3)->isClosestTeamMemberToBall());
    // The seven outfield players left far away are all equally distant, yet the highest rank is
    // 10: ties here still get separate numbers, unlike in the goal-distance rank below.
    int highest = 0;
    for (SoccerPlayer* p : home->getPlayers()) highest = std::max(highest, p->getDistanceToBallRank());
    EXPECT_EQ(highest, 10);

    // The goal-distance rank shares equal places and skips the next number.
    PlayerList list;
    const double xs[] = {610, 640, 610, 580};  // 50, 20, 50, 80 from the right goal centre
    for (int i = 0; i < 4; ++i) {
        SoccerPlayer* p = home->getPlayerByOrder(5 + i);
        p->firstPos({xs[i], 280});
        // Clears the old rank so that the values read afterwards come from this call.
        p->setDistanceToOppGoalRank(0);
        list.push_back(p);
    }
    // Distances 50, 20, 50 and 80 give 2, 1, 2 and 4: both players at 50 have one player ahead of
    // them, the last has three.
    home->calDistanceToOppGoalRank(list);
    int ranks[4];
    for (int i = 0; i < 4; ++i) ranks[i] = list[i]->getDistanceToOppGoalRank();
    EXPECT_EQ(ranks[0], 2);
    EXPECT_EQ(ranks[1], 1);
    EXPECT_EQ(ranks[2], 2);
    EXPECT_EQ(ranks[3], 4);
}

TEST(SoccerTeam, ZonesDependOnTheEndDefended) {
    auto game = makeGame();
    SoccerTeam* left = game->getPitch()->getHomeTeam();
    SoccerTeam* right = game->getPitch()->getAwayTeam();
    struct Case {
        Vector3D p;
        // Holding the query as a member pointer lets one table ask both sides about the same
        // point.
        bool (SoccerTeam::*query)(const Vector3D&) const;
        bool forLeft, forRight;
    } cases[] = {
        {{380, 280}, &SoccerTeam::isInMyHalf, true, true},
        {{380, 280}, &SoccerTeam::isInOppHalf, false, false},
        {{381, 280}, &SoccerTeam::isInOppHalf, true, false},
        {{150, 280}, &SoccerTeam::isInMyBigPenaltyArea, true, false},
        {{200, 280}, &SoccerTeam::isInMyBigPenaltyArea, false, false},
        {{600, 280}, &SoccerTeam::isInOppBigPenaltyArea, true, false},
        {{270, 280}, &SoccerTeam::isInFreeKickArea, true, false},
        {{490, 280}, &SoccerTeam::isInFreeKickArea, false, false},
        {{510, 280}, &SoccerTeam::isInFreeKickArea, false, true},
        {{600, 300}, &SoccerTeam::isInPassControlArea, true, false},
        {{540, 300}, &SoccerTeam::isInPassControlArea, false, false},
        {{150, 300}, &SoccerTeam::isInPassControlArea, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((left->*c.query)(c.p), c.forLeft) << c.p.toString();
        EXPECT_EQ((right->*c.query)(c.p), c.forRight) << c.p.toString();
    }
}

TEST(SoccerTeam, TheWeakerSideLetsTheBallUntilTheStrongerLeadsByMoreThanTheMargin) {
    struct Case {
        int strong, weak, margin;
    } cases[] = {{100, 100, 0}, {210, 100, 4}, {150, 100, 3}, {130, 100, 2}, {110, 100, 1}, {109, 100, 0}};
    for (const Case& c : cases) {
        // Each case needs its own match because goals add up.
        auto game = makeGame(makeInfo(c.strong, c.weak));
        SoccerTeam* strong = game->getPitch()->getHomeTeam();
        SoccerTeam* weak = game->getPitch()->getAwayTeam();
        EXPECT_FALSE(strong->needLetTheBall());
        EXPECT_EQ(weak->needLetTheBall(), c.margin > 0) << c.strong << "/" << c.weak << " at 0-0";
        // For 150 against 100 the margin is 3: the weaker side still holds back at 3-0 and stops
        // at 4-0. With margin 0 this loop does nothing and the weaker side never holds back.
        for (int i = 0; i < c.margin; ++i) strong->addScore();
        EXPECT_EQ(weak->needLetTheBall(), c.margin > 0) << "a lead of exactly the margin";
        strong->addScore();
        EXPECT_FALSE(weak->needLetTheBall()) << "a lead beyond the margin frees the weaker side";
    }
    // Two sides of strength 0 have no usable ratio, so neither counts as stronger.
    auto zero = makeGame(makeInfo(0, 0));
    EXPECT_FALSE(zero->getPitch()->getHomeTeam()->isStrongNew(1));
    EXPECT_FALSE(zero->getPitch()->getAwayTeam()->isStrongNew(1));
    // Against strength 0 any positive strength passes even a threshold of 1000.
    auto oneZero = makeGame(makeInfo(5, 0));
    EXPECT_TRUE(oneZero->getPitch()->getHomeTeam()->isStrongNew(1000));
    EXPECT_TRUE(oneZero->getPitch()->getAwayTeam()->needLetTheBall());
}

}  // namespace
}  // namespace soccerengine
