/*
 * Checks what one round does across the whole match: when the clock may pass half and full time,
 * who acts in which order, and how entities change state. Probe states take the place of the real
 * ones, so that a round leaves a record instead of moving play. The round number, the referee's
 * canStop() and the ball's position together decide whether the clock goes on, so each step sets
 * these before calling update().
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "soccerengine/main/Referee.h"
#include "soccerengine/state/AbstractState.h"

namespace soccerengine {
namespace {

// A state that notes who ran it and the round it saw.
struct Probe : AbstractState {
    std::vector<AbstractEntity*> ran;
    std::vector<int> rounds;
    void execute(StateContext& sctx) override {
        ran.push_back(sctx.getEntity());
        // The round is noted only for the pitch; referee, teams and players leave just their place
        // in the order.
        if (auto* pitch = dynamic_cast<SoccerPitch*>(sctx.getEntity())) rounds.push_back(pitch->getRound());
    }
};

TEST(SoccerPitchRound, HoldsTheClockAtHalfAndFullTimeUntilPlayIsOpenInTheMiddle) {
    auto game = test::makeGame();
    SoccerPitch* pitch = game->getPitch();
    Probe probe;
    // With the probe in place the pitch is not in open play, so the clock must be held wherever
    // the ball is.
    pitch->setCurrentState(&probe);
    pitch->setRound(1000);
    for (int i = 0; i < 3; ++i) {
        game->update();
        EXPECT_EQ(pitch->getRound(), 1000);
        EXPECT_EQ(pitch->getEvent().getRound(), 1000);
    }
    // While held, the round is taken back to 999 before the states run and stands at 1000 again
    // after the update.
    EXPECT_EQ(probe.rounds, (std::vector<int>{999, 999, 999})) << "the states see the round before";

    // Open play, but the ball on the edge of the middle band: still held.
    pitch->setCurrentState(pitch->pitchStates.running);
    pitch->getBall()->placeAtPosition({300, 280});
    pitch->getReferee()->setCurrentState(&probe);
    // Referee, teams and players get probes too and steering is switched off, so nobody moves the
    // ball or ends open play during the update.
    for (SoccerTeam* t : {pitch->getHomeTeam(), pitch->getAwayTeam()}) t->setCurrentState(&probe);
    for (SoccerTeam* t : {pitch->getHomeTeam(), pitch->getAwayTeam()})
        for (SoccerPlayer* p : t->getPlayers())
            p->setCurrentState(&probe), p->getSteeringBehaviors().setCurrentBehavior(0);
    EXPECT_FALSE(pitch->getReferee()->canStop());
    game->update();
    EXPECT_EQ(pitch->getRound(), 1000);

    // The middle band leaves out its edges: 300 and 460 hold the clock, 301 and 459 release it.
    pitch->getBall()->placeAtPosition({301, 280});
    EXPECT_TRUE(pitch->getReferee()->canStop());
    game->update();
    EXPECT_EQ(pitch->getRound(), 1001);
    EXPECT_TRUE(pitch->isSecondHalf());
    EXPECT_FALSE(pitch->getHomeTeam()->isDefendLeftArea());
    EXPECT_TRUE(pitch->getAwayTeam()->isDefendLeftArea());
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_SECOND_HALF);
    EXPECT_EQ(pitch->getEvent().getSendTeamId() + pitch->getEvent().getSenderOrder(), 0);
    EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.kickOff);
    EXPECT_EQ(pitch->getReferee()->getCurrentState(), pitch->refereeStates.refereeJudge);

    // Full time: the same hold, then the final whistle, then nothing.
    pitch->setCurrentState(pitch->pitchStates.running);
    pitch->getReferee()->setCurrentState(&probe);
    pitch->getBall()->placeAtPosition({460, 280});
    pitch->setRound(2000);
    game->update();
    EXPECT_EQ(pitch->getRound(), 2000);
    EXPECT_EQ(pitch->getState(), SoccerPitch::STATE_INIT);
    pitch->getBall()->placeAtPosition({459, 280});
    ASSERT_EQ(game->update(), pitch);
    EXPECT_EQ(pitch->getState(), SoccerPitch::STATE_END);
    EXPECT_EQ(pitch->getEvent().getEventId(), SoccerEvent::EVENT_GAME_OVER);
    EXPECT_EQ(pitch->getEvent().getSender(), 0);
    // Once the end state is set, further calls return null and leave the round at 2000.
    EXPECT_EQ(game->update(), nullptr);
    EXPECT_EQ(pitch->getRound(), 2000);
}

TEST(SoccerPitchRound, ALevelMatchThatNeedsAWinnerGoesToTheShootOut) {
    // The same setup runs twice, once at 0-0 and once at 0-1, so the score alone decides between
    // shoot-out and final whistle.
    for (bool level : {true, false}) {
        auto game = test::makeGame();
        SoccerPitch* pitch = game->getPitch();
        Probe probe;
        pitch->setType(2);
        if (!level) pitch->getAwayTeam()->addScore();
        pitch->setCurrentState(pitch->pitchStates.running);
        pitch->getReferee()->setCurrentState(&probe);
        pitch->getBall()->placeAtPosition({380, 280});
        pitch->setRound(2000);
        game->update();
        if (level) {
            EXPECT_EQ(pitch->getCurrentState(), pitch->pitchStates.penaltyShoot);
            EXPECT_EQ(pitch->getReferee()->getCurrentState(), pitch->refereeStates.refereePenaltyShoot);
            // The shoot-out begins without moving the clock past 2000.
            EXPECT_EQ(pitch->getRound(), 2000);
            EXPECT_EQ(pitch->getState(), SoccerPitch::STATE_INIT);
        } else {
            EXPECT_EQ(pitch->getState(), SoccerPitch::STATE_END) << "a decided match ends at the whistle";
        }
    }
}

TEST(SoccerPitchRound, SidesTakeTurnsToActFirstAndTheBallWaitsOnAFoul) {
    auto game = test::makeGame();
    SoccerPitch* pitch = game->getPitch();
    SoccerTeam* home = pitch->getHomeTeam();
    SoccerTeam* away = pitch->getAwayTeam();
    Probe probe;
    pitch->setCurrentState(&probe);
    pitch->getReferee()->setCurrentState(&probe);
    home->setCurrentState(&probe);
    away->setCurrentState(&probe);
    pitch->setRound(10);
    // The update raises the number first, so it plays as 10. The next one is 11, odd, and the away
    // side goes first.
    pitch->setUpdateNum(9);  // this round is number 10: even, home first
    game->update();
    // The players keep their own states and so leave no entry: only referee, pitch and both teams
    // are recorded.
    ASSERT_EQ(probe.ran.size(), 4u);
    EXPECT_EQ(probe.ran[0], pitch->getReferee());
    EXPECT_EQ(probe.ran[1], pitch);
    EXPECT_EQ(probe.ran[2], home);
    EXPECT_EQ(probe.ran[3], away);
    probe.ran.clear();
    game->update();
    EXPECT_EQ(probe.ran[2], away);
    EXPECT_EQ(probe.ran[3], home);
    EXPECT_EQ(pitch->getRound(), 12);

    SoccerBall* ball = pitch->getBall();
    ball->placeAtPosition({380, 280});
    ball->setVelocity({3, 0, 0});
    pitch->setLastFoulPlayer(home->getPlayerByOrder(5));
    game->update();
    EXPECT_EQ(ball->getPos().x, 380) << "a pending foul holds the ball";
    pitch->setLastFoulPlayer(nullptr);
    // No new speed is set here: the ball kept its velocity during the foul and rolls on once the
    // foul is cleared.
    game->update();
    EXPECT_GT(ball->getPos().x, 380);
}

TEST(AbstractEntity, ChangeStateExitsThenEntersEvenTheSameState) {
    struct Logger : AbstractState {
        std::vector<std::string>* log;
        std::string name;
        Logger(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        void enter(StateContext&) override { log->push_back("enter " + name); }
        void exit(StateContext&) override { log->push_back("exit " + name); }
        void execute(StateContext&) override { log->push_back("execute " + name); }
    };
    std::vector<std::string> log;
    Logger a(&log, "a"), b(&log, "b");
    AbstractEntity e;
    // An entity without a state must survive an update; the log stays empty.
    e.update();
    e.changeState(&a);
    EXPECT_EQ(e.getPreviousState(), nullptr);
    // Changing to the current state is not skipped: it exits and enters again, and the state
    // becomes its own predecessor.
    e.changeState(&a);
    EXPECT_EQ(e.getPreviousState(), &a);
    e.changeState(&b);
    e.update();
    // Setting the state directly calls neither exit nor enter, so the log must end with the
    // execution of b.
    e.setCurrentState(&a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter a", "exit a", "enter b", "execute b"}));
    EXPECT_EQ(e.getStateContext().getEntity(), &e);
}

}  // namespace
}  // namespace soccerengine
