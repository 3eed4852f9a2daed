/*
 * Plays the match manager through its server exchange without a server: the fixture records
 * requests, opened view ids and toasts, and a test hands each reply back by calling the recorded
 * request's ok or error. That puts the order of events in the test's hands: start or set up a
 * match, answer what was asked, then look at the status, the opened views and whether pkMain is
 * gone. The builders below make the stages and the nested replies. Where a test needs a different
 * answer from the surrounding game, it puts a lambda into the manager's routes or into PKLinks.
 */
#include "game/modules/view/pk/PKManager.h"

#include "game/gameConfigData/LanguageBag.h"
#include "pk/MatchFixture.h"

namespace dugout {
namespace {

using test::MatchTest;

// Sets just three fields, and the rest keep Circuit's defaults. The mode decides which start
// request goes out; type and id come back as the league to return to, so type 3 with id 12 is
// expected as {3, 12}.
Circuit stage(int id, int mode, int type) {
    Circuit c;
    c.circuitId = id;
    c.circuitMode = mode;
    c.circuitType = type;
    return c;
}

// Successes and refusals share this envelope: the key "code" with 5 gives {"rsp": {"code": 5}},
// which a test passes to error instead of ok.
Value replyWith(const char* key, Value value) {
    Value rsp = Value::object();
    rsp.set(key, std::move(value));
    Value reply = Value::object();
    reply.set("rsp", rsp);
    return reply;
}

// A negative fp leaves dropReward out altogether, while 0 sends a reward of nothing; the friend
// match test uses both. The away id is fixed at 200, the id that test treats as a friend.
Value resultReply(int home, int away, int fp = -1) {
    Value homeTeam = Value::object();
    homeTeam.set("score", Value(home));
    if (fp >= 0) {
        Value drop = Value::object();
        drop.set("fp", Value(fp));
        homeTeam.set("dropReward", drop);
    }
    Value awayTeam = Value::object();
    awayTeam.set("score", Value(away));
    awayTeam.set("teamId", Value(200));
    Value result = Value::object();
    result.set("homeTeam", homeTeam);
    result.set("awayTeam", awayTeam);
    return replyWith("result", result);
}

TEST_F(MatchTest, ACareerStageStartsThenFetchesTheMatchAndOpensThePrologue) {
    manager->pkCircuit(stage(7, Circuit::GAME_CIRCUIT_MODE_NORMAL, 2));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, "PKService.startCircuit");
    EXPECT_EQ(requests[0].params["circuitId"].asInt(), 7);
    // An empty reply is enough here: the match data is not in it but in the answer to the second
    // request, pkMain.
    requests[0].ok(Value::object());
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].id, "PKService.pkMain");
    requests[1].ok(replyWith("pkMain", test::matchJson()));
    EXPECT_EQ(Core::status, GameStatus::GAME);
    ASSERT_TRUE(manager->pkMain);
    EXPECT_EQ(manager->pkMain->homeClub.clubId, 100);
    EXPECT_EQ(opened, std::vector<int>{109});
    EXPECT_EQ(manager->jumpRound, 850);  // no "round": kept
    const std::pair<int, const char*> modes[] = {
        {1, "PKService.startCircuitFB"}, {2, "PKService.startAllStarFB"}, {3, "PKService.startEuropeMatch"}};
    // Each start goes unanswered, so the newest request is the one to look at.
    for (auto [mode, id] : modes) {
        manager->pkCircuit(stage(8, mode, 1));
        EXPECT_EQ(requests.back().id, id);
    }
    // Mode 4 has no start request, so the count must stay as it was; looking at the last request
    // would only show the one for mode 3.
    size_t before = requests.size();
    manager->pkCircuit(stage(8, 4, 1));
    EXPECT_EQ(requests.size(), before);
}

TEST_F(MatchTest, EveryKindOfMatchLeadsBackToItsOwnScreen) {
    // Pairs of game type and the view id that quitPK should open for it.
    const std::pair<int, int> routes[] = {{3, 129}, {7, 144}, {13, 1026}, {14, 1041}, {16, 3003}, {17, 6004}, {9, 100}};
    for (auto [type, view] : routes) {
        // The whole list is compared below, so a view left from the previous type would fail the
        // check.
        opened.clear();
        manager->pkMain = PKMain::getData(test::matchJson(type));
        manager->quitPK();
        EXPECT_EQ(opened, std::vector<int>{view}) << type;
        EXPECT_FALSE(manager->pkMain);
    }
    // Game type 5 ends the session where it is.
    opened.clear();
    manager->pkMain = PKMain::getData(test::matchJson(5));
    manager->quitPK();
    EXPECT_TRUE(opened.empty());
    // A career match goes back to its league; after a sweep too.
    std::vector<std::pair<int, int>> leagues;
    manager->routes.inCircuitByType = [&](int type, int id) { leagues.emplace_back(type, id); };
    manager->pkMain = PKMain::getData(test::matchJson(1));
    manager->curCircuit = stage(12, Circuit::GAME_CIRCUIT_MODE_NORMAL, 3);
    manager->quitPK();
    // pkMain is not set again before this second quit, so the league has to come from curCircuit
    // alone, as it does after a sweep.
    manager->curCircuit = stage(13, Circuit::GAME_CIRCUIT_MODE_NORMAL, 3);
    manager->quitPK();
    EXPECT_EQ(leagues, (std::vector<std::pair<int, int>>{{3, 12}, {3, 13}}));
    // A club that levelled up goes to the main face whatever it played.
    opened.clear();
    // Type 3 led to view 129 above; with this route answering true the same type must end at 100.
    manager->routes.teamLevelledUp = [] { return true; };
    manager->pkMain = PKMain::getData(test::matchJson(3));
    manager->quitPK();
    EXPECT_EQ(opened, std::vector<int>{100});
}

// While a result shows, props and equipment gained do not fly in; once the match is left they do again,
// whether or not the result offered a card flip (whose closing lets them go too).
TEST_F(MatchTest, LeavingAResultLetsGainedPropsFlyInAgain) {
    std::vector<int> modes;
    // Records each fly mode in order: 1 holds gained items back, 0 lets them go.
    PKLinks::get().setFlyType = [&](int type) { modes.push_back(type); };
    for (int type : {3, 18, 4}) {
        SCOPED_TRACE(type);
        modes.clear();
        manager->pkMain = PKMain::getData(test::matchJson(type));
        manager->showResult();
        EXPECT_EQ(modes, std::vector<int>{1}) << "held while the result shows";
        ASSERT_EQ(requests.back().id, "PKService.finishPK");
        requests.back().ok(resultReply(2, 0, 100));
        manager->quitPK();
        // Only the last mode matters, since a 0 may already have come before the quit.
        ASSERT_FALSE(modes.empty());
        EXPECT_EQ(modes.back(), 0) << "let go once the match is left";
    }
    // The recorder refers to the local vector, and PKLinks outlives this test, so an empty handler
    // takes its place before the vector goes.
    PKLinks::get().setFlyType = [](int) {};
}

TEST_F(MatchTest, AWonFriendMatchSaysWhatItEarned) {
    std::vector<std::string> alerts;
    manager->routes.alert = [&](const std::string& text, const std::string&, const std::string&,
                                std::function<void()> next, std::function<void()>) {
        alerts.push_back(text);
        // Calls the continuation at once, as if the box had been confirmed, so the return to view
        // 610 can be checked straight after quitPK.
        next();
    };
    manager->pkMain = PKMain::getData(test::matchJson(4));
    manager->updatePKResult(resultReply(1, 1));
    manager->quitPK();
    EXPECT_TRUE(alerts.empty());  // a draw goes back without a message
    EXPECT_EQ(opened.back(), 610);
    manager->pkMain = PKMain::getData(test::matchJson(4));
    // A win with a reward of 0 gets the plain text 104501; the win with 300 further down gets
    // 104500 with the amount filled in.
    manager->updatePKResult(resultReply(2, 1, 0));
    manager->quitPK();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], LanguageBag::getWords(104501));
    EXPECT_EQ(opened.back(), 610);

    // Against a friend on the messaging service the offer to tell him comes instead. Its share has the
    // server tell that friend, and the friendly matches come back with the reply; its other button at once.
    manager->routes.isBrioFriend = [](int teamId) { return teamId == 200; };
    std::string offered;
    // The callbacks are kept rather than run, so the test can check the state between the button
    // press and the server's answer.
    std::function<void()> share, other, replied;
    manager->routes.shareAlert = [&](const std::string& text, std::function<void()> s, std::function<void()> o) {
        offered = text;
        share = std::move(s);
        other = std::move(o);
    };
    std::vector<int> told;
    manager->routes.shareBrio = [&](int friendId, std::function<void()> done) {
        told.push_back(friendId);
        replied = std::move(done);
    };
    manager->pkMain = PKMain::getData(test::matchJson(4));
    manager->updatePKResult(resultReply(2, 1, 300));
    manager->quitPK();
    EXPECT_EQ(alerts.size(), 1u) << "no plain message box";
    EXPECT_EQ(offered, LanguageBag::getWords(104500, {Value(300)}));
    ASSERT_TRUE(share && other);
    opened.clear();
    share();
    EXPECT_EQ(told, std::vector<int>{200});
    EXPECT_TRUE(opened.empty()) << "the box waits for the server";
    ASSERT_TRUE(replied);
    replied();
    EXPECT_EQ(opened, std::vector<int>{610});
    // Both buttons are tried on the same box, so this adds a second 610 to the one opened by the
    // reply.
    other();
    EXPECT_EQ(opened, (std::vector<int>{610, 610}));
}

TEST_F(MatchTest, ARefusedOrEmptyResultToastsAndGoesBack) {
    // Two ways to end without a result: an error reply with a code, and a successful reply whose
    // "rsp" has no "result". Both must drop the match and its driver and show exactly one toast.
    for (bool refused : {true, false}) {
        load();
        manager->pkCenter->overPk();
        const auto* finish = last("PKService.finishPK");
        ASSERT_NE(finish, nullptr);
        toasts.clear();
        opened.clear();
        if (refused) {
            finish->error(replyWith("code", Value(1000001)));
        } else {
            finish->ok(replyWith("other", Value(1)));
        }
        EXPECT_EQ(toasts.size(), 1u) << refused;
        EXPECT_EQ(opened, std::vector<int>{100}) << refused;  // a circuit match without its stage
        EXPECT_FALSE(manager->pkMain);
        EXPECT_FALSE(manager->pkCenter->soccerGame);
    }
}

TEST_F(MatchTest, ARefusedSkipLandsOnTheMainFaceWithTheDriverStopped) {
    load();
    // With true, overPk asks for quickFinished and sends the last round, 2000 here, instead of
    // finishPK.
    manager->pkCenter->overPk(true);
    const auto* quick = last("PKService.quickFinished");
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->params["lastRound"].asInt(), 2000);
    quick->error(replyWith("code", Value(5)));
    EXPECT_EQ(opened, std::vector<int>{100});
    EXPECT_FALSE(manager->pkCenter->soccerGame);
    EXPECT_EQ(Core::status, GameStatus::NORMAL);
}

TEST_F(MatchTest, TheAdviceFitsTheClub) {
    int grade = 3, coupons = 500;
    // These lambdas capture by reference, so assigning grade or coupons later changes what the
    // manager sees without setting the routes again.
    manager->routes.grade = [&] { return grade; };
    manager->routes.coupons = [&] { return coupons; };
    manager->routes.lineupGrade = [] { return 30; };
    EXPECT_EQ(manager->getUpCapBest(), 1);  // nothing fits
    grade = 4;
    coupons = 2000;
    // The fixed draws stand at the two ends of the range: 0.0 gives the advice 1 and 0.99 gives 2
    // for the same club.
    PKLinks::get().random = [] { return 0.0; };
    EXPECT_EQ(manager->getUpCapBest(), 1);
    PKLinks::get().random = [] { return 0.99; };
    EXPECT_EQ(manager->getUpCapBest(), 2);
    // The draw is still 0.99 here, so the last of the fitting advices is expected.
    grade = 23;
    coupons = 0;
    manager->routes.hasCoach = [] { return true; };
    EXPECT_EQ(manager->getUpCapBest(), 8);  // 2, 3, 5, 8: the last
}

}  // namespace
}  // namespace dugout
