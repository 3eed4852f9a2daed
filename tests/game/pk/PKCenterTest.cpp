#include "game/modules/view/pk/PKCenter.h"

#include <array>
#include <map>

#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/fighting/eventClew/PKOverClew.h"
#include "pk/MatchFixture.h"
#include "platform/anim/Juggler.h"

namespace dugout {
namespace {

using test::MatchTest;

TEST_F(MatchTest, APlayedMatchReportsEachScoreOnceAndAsksForTheResult) {
    int steps = 0;
    int lastEvent = 0;
    std::vector<int> statuses;
    std::vector<std::pair<bool, bool>> goals;  // (left goal, as expected from scorer and half)
    listen(PKCenter::UPDATE_STEP, [&](const EventPayload& p) {
        ++steps;
        lastEvent = payloadAs<std::shared_ptr<PKSoccerVideoFrame>>(p)->eventId;
    });
    listen(PKCenter::UPDATE_PKVIEW_STATUS, [&](const EventPayload& p) { statuses.push_back(payloadAs<int>(p)); });
    listen(PKCenter::FOOTBALL_INDOOR, [&](const EventPayload& p) {
        const auto& f = *manager->pkCenter->pkSoccerData;
        bool home = f.senderTeamId == 100;
        bool second = f.round > 1000;
        goals.emplace_back(payloadAs<bool>(p), home ? second : !second);
    });
    // Each goal shows its scorer's card.
    std::vector<std::string> scorerCards;
    PKLinks::get().playCardEffect = [&](const std::string& file, double, std::shared_ptr<DataModules::TeamPlayer> card,
                                        std::function<void()> onEnd) {
        EXPECT_EQ(file, "scoreeff");
        scorerCards.push_back(card ? card->storedName : "");
        Juggler::main().delayCall(Callback<>::unowned(std::move(onEnd)), 0);
    };
    load();
    ASSERT_TRUE(manager->pkCenter->startPK);
    EXPECT_EQ(manager->pkCenter->sprites().size(), 23u);
    playToEnd();

    ASSERT_FALSE(manager->pkCenter->startPK);
    auto* pitch = manager->pkCenter->soccePitch;
    ASSERT_NE(pitch, nullptr);
    int home = pitch->getHomeTeam()->getScore().goal;
    int away = pitch->getAwayTeam()->getScore().goal;
    EXPECT_GT(home + away, 0) << "the fixture should see goals";
    // One report per change, each a new score, the last the final one.
    int reportedHome = 0, reportedAway = 0, reports = 0;
    for (const auto& r : requests) {
        if (r.id != "PKService.goal") continue;
        ++reports;
        int h = r.params["homeScore"].asInt(), a = r.params["awayScore"].asInt();
        EXPECT_TRUE(h != reportedHome || a != reportedAway);
        EXPECT_TRUE(r.params["homePlayerId"].asInt() == 0 || r.params["awayPlayerId"].asInt() == 0);
        reportedHome = h;
        reportedAway = a;
    }
    EXPECT_GT(reports, 0);
    EXPECT_EQ(reportedHome, home);
    EXPECT_EQ(reportedAway, away);
    EXPECT_EQ(count("PKService.finishPK"), 1);
    EXPECT_EQ(count("PKService.quickFinished"), 0);
    // The game-over step ends the match without a step event of its own.
    EXPECT_NE(lastEvent, 20);
    EXPECT_GT(steps, 1900);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), PKCenter::PKVIEW_STATUS_OVER);
    for (auto [left, expected] : goals) EXPECT_EQ(left, expected);
    EXPECT_EQ(scorerCards.size(), static_cast<std::size_t>(home + away));
    for (const auto& name : scorerCards) EXPECT_FALSE(name.empty()) << "a goal without its scorer's card";
}

TEST_F(MatchTest, AGoalCelebrationEndsWithTheMatchScreenAndTheMatchPlaysOnWithoutIt) {
    for (bool underTheCard : {false, true}) {
        SCOPED_TRACE(underTheCard ? "closed under the scorer card" : "closed before the scorer card");
        requests.clear();
        bool screenOpen = true;
        PKLinks::get().isOpenView = [&](int id) { return screenOpen && id == 108; };
        int cards = 0;
        std::function<void()> cardEnd;
        PKLinks::get().playCardEffect = [&](const std::string&, double, std::shared_ptr<DataModules::TeamPlayer>,
                                            std::function<void()> onEnd) {
            ++cards;
            cardEnd = std::move(onEnd);  // the card stays up until the test lets it go
        };
        load();
        auto& center = *manager->pkCenter;
        runUntil([&] { return center.celebrating() && (!underTheCard || cards > 0); });
        ASSERT_TRUE(center.celebrating());
        ASSERT_TRUE(center.paused());
        const int shown = cards;

        // The live match screen closes, as its own close tells the driver.
        screenOpen = false;
        center.screenClosed();
        EXPECT_FALSE(center.celebrating());
        EXPECT_FALSE(center.paused()) << "play resumes at once";
        if (cardEnd) cardEnd();  // a card that ends after its screen has gone changes nothing
        EXPECT_FALSE(center.paused());

        // Later goals celebrate nothing on a screen that is not there, and the match reaches its end.
        playToEnd();
        EXPECT_FALSE(center.startPK);
        EXPECT_EQ(cards, shown);
        EXPECT_EQ(count("PKService.finishPK"), 1);
        manager->destroy();
    }
}

TEST_F(MatchTest, ASkipAsksForTheRoundsStillToPlay) {
    load();
    runUntil([&] { return manager->pkCenter->pkSoccerData && manager->pkCenter->pkSoccerData->round >= 1200; });
    ASSERT_EQ(manager->pkCenter->pkSoccerData->round, 1200);
    manager->pkCenter->overPk(true);
    const auto* quick = last("PKService.quickFinished");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->params["lastRound"].asInt(), 800);
    // A skip confirmed after the match has ended asks for nothing more.
    manager->pkCenter->overPk(true);
    EXPECT_EQ(count("PKService.quickFinished"), 1);
}

TEST_F(MatchTest, TheLastSecondsAreCountedAtEitherSpeed) {
    manager->pkCenter->changSpeed();
    ASSERT_EQ(manager->pkCenter->pk_step_time, 10);
    ASSERT_EQ(manager->pkCenter->secondRoundValue(), 100);
    std::map<int, bool> shown;
    listen(PKCenter::UPDATE_STEP, [&](const EventPayload& p) {
        int round = payloadAs<std::shared_ptr<PKSoccerVideoFrame>>(p)->round;
        if (round >= 498 && round <= 501) shown[round] = manager->pkCenter->halfCountDown() != nullptr;
    });
    load();
    runUntil([&] { return manager->pkCenter->pkSoccerData && manager->pkCenter->pkSoccerData->round >= 999; });
    EXPECT_EQ(shown, (std::map<int, bool>{{498, false}, {499, false}, {500, true}, {501, true}}));
    int cues = 0;
    for (const auto& s : sounds) cues += s.rfind("game_end_time", 0) == 0;
    EXPECT_GE(cues, 1);
    manager->pkCenter->changSpeed();
    EXPECT_EQ(manager->pkCenter->pk_step_time, 40);
}

TEST_F(MatchTest, APressNeedsTheOpponentOnTheBallAndAShotNeedsAHomeHolder) {
    load();
    runUntil([&] {
        auto f = manager->pkCenter->pkSoccerData;
        return f && f->homeControlPlayerOrder > 0 && !manager->pkCenter->paused();
    });
    ASSERT_GT(manager->pkCenter->pkSoccerData->homeControlPlayerOrder, 0);
    manager->pkCenter->stopOrPlay(true);
    manager->pkCenter->operate(1);  // the home side has the ball: nothing
    EXPECT_TRUE(manager->pkCenter->paused());
    manager->pkCenter->stopOrPlay(false);
    runUntil([&] {
        auto f = manager->pkCenter->pkSoccerData;
        return f && f->awayControlPlayerOrder > 0 && !manager->pkCenter->paused();
    });
    ASSERT_GT(manager->pkCenter->pkSoccerData->awayControlPlayerOrder, 0);
    manager->pkCenter->stopOrPlay(true);
    manager->pkCenter->operate(2, 3);  // no home holder: ignored, play stays paused
    EXPECT_TRUE(manager->pkCenter->paused());
    manager->pkCenter->operate(1);  // accepted: play resumes
    EXPECT_FALSE(manager->pkCenter->paused());
}

TEST_F(MatchTest, TheShotPhaseOpensThenTimesOutWithoutATap) {
    std::vector<int> energy;
    listen(PKCenter::UPDATE_ENERGY,
           [&](const EventPayload& p) { energy.push_back(payloadAs<std::array<int, 2>>(p)[0]); });
    load();
    runUntil([&] { return manager->pkCenter->shotPhase() != 0; });
    ASSERT_NE(manager->pkCenter->shotPhase(), 0);
    EXPECT_TRUE(manager->pkCenter->paused());
    energy.clear();
    // 1000 ms to the timing bar, 3500 ms more to the time-out.
    for (int i = 0; i < 50; ++i) Juggler::main().advanceTime(0.02);
    EXPECT_EQ(energy, std::vector<int>{2});
    for (int i = 0; i < 175; ++i) Juggler::main().advanceTime(0.02);
    EXPECT_EQ(manager->pkCenter->shotPhase(), 0);
    EXPECT_FALSE(manager->pkCenter->paused());
}

// A shot holds the match while it is taken: the level reaches the engine 2300 ms after the tap; a level-2 or
// level-3 shot then plays its duel, and play goes on when the duel ends; once the duel has been seen it is
// skipped and play goes on at once.
TEST_F(MatchTest, AStrongShotDuelsAfterItsPauseAndASeenDuelIsSkipped) {
    auto screen = std::make_shared<Sprite>();
    PKLinks::get().viewContainer = [screen](int) { return screen; };
    std::vector<std::function<void()>> duels;
    PKLinks::get().playEffect = [&](const std::string& file, double, const std::vector<std::string>&,
                                    const std::vector<PKLinks::EffectText>& texts, std::function<void()> onEnd) {
        EXPECT_EQ(file, "startshoot");
        EXPECT_EQ(texts.size(), 12u);
        // Both strengths as a card shows them, divided by 100: the fixture's footballers hold a share of
        // their club's, 3000 / 11 = 272 and 1500 / 11 = 136 in card units.
        if (texts.size() == 12u) {
            EXPECT_EQ(texts[5].text, "3");
            EXPECT_EQ(texts[11].text, "1");
        }
        duels.push_back(std::move(onEnd));
    };
    auto& center = *manager->pkCenter;
    auto seconds = [](double s) {
        for (double t = 0; t < s - 1e-9; t += 0.02) Juggler::main().advanceTime(0.02);
    };
    load();
    for (bool seen : {false, true}) {
        runUntil([&] { return center.shotPhase() != 0; });
        ASSERT_NE(center.shotPhase(), 0);
        seconds(1.0);  // the timing bar is open
        sounds.clear();
        center.operate(2, seen ? 2 : 3, seen);
        seconds(2.2);
        EXPECT_TRUE(duels.empty() || seen);
        EXPECT_TRUE(center.paused()) << "the match waits for the shot";
        seconds(0.2);
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), "shootSkill_sound"), sounds.end());
        if (seen) {
            EXPECT_EQ(duels.size(), 1u) << "no second duel";
            EXPECT_FALSE(center.paused());
        } else {
            ASSERT_EQ(duels.size(), 1u);
            EXPECT_TRUE(center.paused()) << "the duel holds the match";
            duels.front()();
            EXPECT_FALSE(center.paused());
        }
    }
}

TEST_F(MatchTest, ATeardownSilencesTheFullTimeBannerAndLateReplies) {
    load();
    playToEnd();
    const auto* finish = last("PKService.finishPK");
    ASSERT_NE(finish, nullptr);
    Value reply = Value::object();
    Value result = Value::object();
    Value homeTeam = Value::object();
    homeTeam.set("score", Value(2));
    result.set("homeTeam", homeTeam);
    result.set("awayTeam", Value::object());
    reply.set("rsp", Value::object());
    reply.member("rsp").set("result", result);
    finish->ok(reply);
    ASSERT_TRUE(manager->pkResult);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "pkwin"), sounds.end());
    ASSERT_NE(manager->pkCenter->overClew(), nullptr);
    EXPECT_EQ(manager->pkCenter->overClew()->homeGl(), 2);  // the server's score stands
    // The connection drops while the banner shows: the session ends and the result never opens.
    manager->destroy();
    for (int i = 0; i < 300; ++i) Juggler::main().advanceTime(0.02);
    EXPECT_EQ(std::find(opened.begin(), opened.end(), 110), opened.end());
    // A reply that arrives after the teardown is dropped.
    manager->pkResult.reset();
    finish->ok(reply);
    EXPECT_FALSE(manager->pkResult);
    EXPECT_EQ(Core::status, GameStatus::NORMAL);
    EXPECT_EQ(manager->pkCenter->reportedHome(), 0);
}

TEST(ScorerLines, RecordedGoalsFirstThenTheServersRestSpreadOverTheMatch) {
    using G = soccerengine::domain::GoalInfo;
    auto first = [] { return 0.0; };
    struct Case {
        int shown;
        std::vector<G> goals;
        std::vector<std::string> lines;
    } cases[] = {
        {3, {G(500, "甲")}, {"甲(22′)", "十号(56′)", "十号(90′)"}},
        {2, {}, {"十号(45′)", "十号(90′)"}},
        // More records than the shown score: no more lines, and nothing to spread.
        {1, {G(100, "甲"), G(300, "乙")}, {"甲(4′)"}},
        {0, {G(100, "甲")}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PKOverClew::scorerLines(c.shown, c.goals, {"十号", "十一号"}, first), c.lines) << c.shown;
    }
    auto lastPick = [] { return 0.99; };
    EXPECT_EQ(PKOverClew::scorerLines(1, {}, {"十号", "十一号"}, lastPick), std::vector<std::string>{"十一号(90′)"});
}

}  // namespace
}  // namespace dugout

namespace dugout {
namespace {

// A knockout level at full time plays its shoot-out on the pitch: the server hears the score of play as it
// stood with the shoot-out's own score beside it, the top bar shows both, and the shoot-out has a winner.
TEST_F(MatchTest, AKnockoutLevelAtFullTimeReportsItsShootOutBesideTheScoreOfPlay) {
    PKLinks::get().playCardEffect = [](const std::string&, double, std::shared_ptr<DataModules::TeamPlayer>,
                                       std::function<void()> onEnd) {
        Juggler::main().delayCall(Callback<>::unowned(std::move(onEnd)), 0);
    };
    const Value match = test::matchJson(PKMain::GAME_TYPE_WORLD_CUP, 3000, 3000, true);
    bool shotOut = false;
    for (std::uint64_t seed = 1; seed <= 30 && !shotOut; ++seed) {
        requests.clear();
        manager->pkCenter->matchSeed = [seed] { return seed; };
        load(match);
        ASSERT_TRUE(manager->pkCenter->startPK);
        playToEnd();
        ASSERT_FALSE(manager->pkCenter->startPK) << "seed " << seed;
        const PKCenter::ShootOut& s = manager->pkCenter->shootOut();
        auto* pitch = manager->pkCenter->soccePitch;
        const int home = pitch->getHomeTeam()->getScore().goal, away = pitch->getAwayTeam()->getScore().goal;
        if (!s.started) {
            EXPECT_NE(home, away) << "a knockout does not end level, seed " << seed;
            continue;
        }
        shotOut = true;
        EXPECT_EQ(s.levelHome, s.levelAway);
        EXPECT_EQ(s.home, home - s.levelHome);
        EXPECT_EQ(s.away, away - s.levelAway);
        EXPECT_NE(s.home, s.away) << "the shoot-out has a winner";
        const test::Request* report = last("PKService.goal");
        ASSERT_NE(report, nullptr);
        if (s.home + s.away > 0) {
            EXPECT_EQ(report->params["homeScore"].asInt(), s.levelHome);
            EXPECT_EQ(report->params["awayScore"].asInt(), s.levelAway);
            EXPECT_EQ(report->params["homePenalty"].asInt(), s.home);
            EXPECT_EQ(report->params["awayPenalty"].asInt(), s.away);
        }
        EXPECT_EQ(count("PKService.finishPK"), 1);
    }
    EXPECT_TRUE(shotOut) << "no seed gave a level knockout";
}

}  // namespace
}  // namespace dugout
