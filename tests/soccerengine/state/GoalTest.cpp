// A goal: which event it raises, who is credited with it and the assist, and whose goal list it joins.
#include <gtest/gtest.h>

#include "MatchFixture.h"

namespace soccerengine::test {
namespace {

TEST(Goal, TheEventTheScorerAndTheAssistFollowTheBallsRecord) {
    struct Case {
        const char* name;
        bool shot;
        int kickType;
        int passAge;        // rounds since the last pass
        bool passToScorer;  // the last pass was aimed at the scorer
        int event;
        bool assist;
    };
    const Case cases[] = {
        {"shot after a pass 59 rounds ago", true, SoccerBall::KICK_TYPE_NORMAL_SHOOT, 59, true,
         SoccerEvent::EVENT_SCORE, true},
        {"shot after a pass 60 rounds ago", true, SoccerBall::KICK_TYPE_NORMAL_SHOOT, 60, true,
         SoccerEvent::EVENT_SCORE, false},
        {"pass aimed at another", true, SoccerBall::KICK_TYPE_NORMAL_SHOOT, 10, false, SoccerEvent::EVENT_SCORE, false},
        {"free kick", true, SoccerBall::KICK_TYPE_FREE_KICK, 500, false, SoccerEvent::EVENT_FREE_KICK_SCORE, false},
        {"penalty", true, SoccerBall::KICK_TYPE_PENALTY_KICK, 500, false, SoccerEvent::EVENT_PENALTY_SCORE, false},
        {"no shot: the last touch of a defender", false, 0, 500, false, SoccerEvent::EVENT_OG_SCORE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchSetup setup;
        setup.seed = 13;
        auto game = makeGame(setup);
        SoccerPitch& pitch = *game->getPitch();
        ASSERT_TRUE(playUntil(*game, 3000,
                              [](SoccerPitch& p) { return openPlay(p) && p.getRound() > 600 && p.getRound() < 900; }));
        SoccerTeam& home = *pitch.getHomeTeam();  // defends the left goal in the first half
        SoccerTeam& away = *pitch.getAwayTeam();
        SoccerPlayer* striker = away.getPlayerByOrder(9);
        SoccerPlayer* passer = away.getPlayerByOrder(8);
        SoccerPlayer* defender = home.getPlayerByOrder(4);
        SoccerPlayer* scorer = c.shot ? striker : defender;
        const int homeGoals = home.getScore().goal, awayGoals = away.getScore().goal;
        const int scorerGoals = scorer->getPlayerScore().goalCount, assists = passer->getPlayerScore().setUpCount;
        const std::size_t homeList = home.goalInfoList.size();

        SoccerBall& ball = *pitch.getBall();
        ball.placeAtPosition(Vector3D(95, 280, 0));
        ball.setLastTouchBallPlayer(c.shot ? striker : defender);
        if (c.shot) {
            ball.setLastShootPlayer(striker);
            ball.setKickType(c.kickType);
        }
        ball.setLastPassPlayer(passer);
        ball.setLastReceivePlayer(c.passToScorer ? striker : away.getPlayerByOrder(10));
        ball.setLastPassRound(pitch.getRound() - c.passAge);
        ASSERT_NE(game->update(), nullptr);

        ASSERT_EQ(pitch.getCurrentState(), pitch.pitchStates.goal);
        const SoccerEvent& e = pitch.getEvent();
        EXPECT_EQ(e.getEventId(), c.event);
        EXPECT_EQ(e.getSender(), scorer->getPlayerId());
        EXPECT_EQ(e.getSendTeamId(), scorer->getClubId());
        EXPECT_EQ(e.getNum1(), scorerGoals + 1);
        EXPECT_EQ(scorer->getPlayerScore().goalCount, scorerGoals + 1);
        EXPECT_EQ(passer->getPlayerScore().setUpCount, assists + (c.assist ? 1 : 0));
        // The side that defends the goal concedes, whoever is credited; an own goal joins the scorer's own list.
        EXPECT_EQ(away.getScore().goal, awayGoals + 1);
        EXPECT_EQ(home.getScore().goal, homeGoals);
        EXPECT_EQ(home.goalInfoList.size(), homeList + (c.shot ? 0 : 1));
        EXPECT_FALSE(ball.isLastHomeGoal());
        // Ten rounds later the home side kicks off.
        ASSERT_TRUE(playUntil(*game, 12, [](SoccerPitch& p) { return p.getCurrentState() == p.pitchStates.kickOff; }));
        EXPECT_EQ(pitch.getPlaceKickPlayer(), home.getPlayerByOrder(10));
    }
}

}  // namespace
}  // namespace soccerengine::test
