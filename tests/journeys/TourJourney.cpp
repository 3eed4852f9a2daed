// The tour's table proved: the veteran walks every route from his main face, a share of the table in each
// shard so that no shard runs long under the sanitizers, and each route must bring its screen on the
// player's way (see Tour.h). A route that does not fails on the step where it went astray, and the next
// route starts from a fresh client. DUGOUT_TOUR=id,id,... walks only the routes to those screens, all in
// the first shard, to try a route while it is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>

#include "Tour.h"

namespace dugout {
namespace {

constexpr int kTourShards = 35;

class TourJourney : public TourPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(TourJourney, EveryRouteOfTheTourLeadsToItsScreen) {
    pace = 3;
    noon();
    enterVeteran();
    auto table = routes();
    if (const char* only = std::getenv("DUGOUT_TOUR"); only && *only) {
        if (GetParam() != 0) GTEST_SKIP() << "DUGOUT_TOUR walks its routes in the first shard";
        std::set<int> ids;
        std::stringstream list(only);
        for (std::string id; std::getline(list, id, ',');) ids.insert(std::atoi(id.c_str()));
        std::erase_if(table, [&](const Route& r) { return !ids.count(r.screen); });
    }
    int walked = 0;
    const std::size_t step = std::getenv("DUGOUT_TOUR") && *std::getenv("DUGOUT_TOUR") ? 1 : kTourShards;
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < table.size(); i += step) {
        ++walked;
        if (!walk(table[i])) {
            backToOwnEdition();
            reopen();
            enterVeteran();
        }
    }
    std::printf("tour: %d routes walked in shard %d of %d\n", walked, GetParam(), kTourShards);
}

INSTANTIATE_TEST_SUITE_P(Shards, TourJourney, ::testing::Range(0, kTourShards));

// A route meets whatever the play before it left: the routes below are walked after the state a random
// player leaves (the map on another tab, the world boss's cool-down running, the benches full, the career
// moved on past a stage), and still reach their screens.
class TourAfterPlay : public TourPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(TourAfterPlay, ARouteTakesThePlayersWayFromTheStateLeftBehind) {
    pace = 3;
    noon();
    enterVeteran();
    using Steps = std::vector<Step>;
    struct Case {
        int screen;
        std::string left;
        Steps before;
        std::function<void()> arrange;
        // Whether what the play left stands over the route's own arrangement rather than under it.
        bool overTheRoutes = false;
        // Whether the route is walked in the soak's small window, where a swipe moves a list by another
        // share of its tiles.
        bool inTheSoaksWindow = false;
    };
    const Steps otherTab = {press("competitions"),
                            waitFor(UIType::SUPER_FIGHT_VIEW),
                            pause(1),
                            press("mode702"),
                            waitFor(UIType::NEW_WORD_CIRCUIT),
                            pause(0.8),
                            press("map_tab2"),
                            pause(1),
                            press("career_main"),
                            waitFor(UIType::MAIN_FACE),
                            pause(1)};
    const auto coolingDown = [this] {
        editVeteran(R"({"boss": {"chances": 5, "cdUntil": )" + std::to_string(sandbox().clock() + 60000) + "}}");
    };
    // The stamina the play spent, come back since as the hours passed: the client counts it back, and so
    // must the server that takes it for a sweep.
    const Steps staminaBack = {meanwhile("the stamina spent ten periods ago", [this] {
        const std::int64_t period = 6 * 60000;
        editVeteran(R"({"stat": {"power": 0, "nextRecoverPowertime": )" +
                    std::to_string(sandbox().clock() - 10 * period) + "}}");
        const Value state = json::parse(sandbox().state()).value;
        sandbox().push("TeamService.userTeamStatUpdated", json::write(state["clubs"][veteranClub()]["stat"]),
                       "veteran");
        advance(0.5);
    })};
    const Steps weakened = {pushed("TeamService.userTeamUpdated", [this] {
        return R"({"maxCap": )" + std::to_string(std::max(1, gm().playerManager->team->maxCap / 2)) + "}";
    })};
    const auto dropTheFirstRival = [this] {
        const Value state = json::parse(sandbox().state()).value;
        const Value& friends = state["clubs"][veteranClub()]["friends"];
        std::string kept;
        for (std::size_t i = 0; i < friends.size(); ++i)
            if (friends[i]["friendId"].asInt() != rivalClub(1))
                kept += (kept.empty() ? "" : ", ") + json::write(friends[i]);
        editVeteran(R"({"friends": [)" + kept + "]}");
    };
    // The stage after the one a route sweeps won since, with a star: the frontier beyond it, on which the
    // fourth league's list opens centred, two tiles from the stage to sweep.
    const auto nextStageWon = [this] {
        const Value state = json::parse(sandbox().state()).value;
        Value circuits = state["clubs"][veteranClub()]["circuits"];
        for (std::size_t i = 0; i < circuits.size(); ++i) {
            if (circuits[i]["circuitId"].asInt() != 59) continue;
            Value next = circuits[i];
            next.set("circuitId", 60);
            next.set("star", 1);
            next.set("allStarTimes", 0);
            for (const char* key : {"npcTeamId", "npcLeagueOrder"})
                if (next[key].isNumber()) next.set(key, next[key].asInt() + 1);
            circuits.push(next);
            break;
        }
        editVeteran(R"({"stat": {"circuitSchedule": 61}, "circuits": )" + json::write(circuits) + "}");
    };
    // The coach in use fed to the top of his level: his page offers his level-up in place of experience.
    const auto coachFedFull = [this] { editVeteran(R"({"coaches": null, "coach": {"exp": 900}})"); };
    const std::vector<Case> cases = {
        {UIType::ASSIST_ADDFRIEND_VIEW, "the map left on its second tab", otherTab, {}},
        {UIType::OPEN_NEWCIRCUIT_VIEW, "the map left on its second tab", otherTab, {}},
        {UIType::PK_BOSS_WIPE_OUT, "the boss's cool-down running", {}, coolingDown},
        {UIType::SINGLE_NEW_PLAYER_INFOS_VIEW,
         "both benches full",
         {},
         [this] { editVeteran(R"({"team": {"babyMaxCount": 0, "substituteCount": 0}})"); }},
        {UIType::PK_WIPE_OUT, "the stamina spent and come back since", staminaBack, {}},
        {UIType::PK_WIPE_OUT, "the next stage won since, the frontier beyond it", {}, nextStageWon, false, true},
        {UIType::COACHADDEXP_VIEW, "the coach in use fed to the top of his level", {}, coachFedFull},
        // The union left on its page: the union button leads to the list.
        {UIType::UNION_CREAT,
         "the union left",
         {press("union"), waitFor(UIType::UNION_INFO), pause(1), press("union.leave"), answerBox(), pause(2)},
         {}},
        // A friend taken off the list, and the club weaker than when the game last looked at its strength.
        {UIType::CAP_RANK_CHANGE_VIEW, "a friend gone and the club weakened", weakened, dropTheFirstRival},
        // A question of the guessing game asked and left unanswered (the server asks it again at no cost).
        {UIType::GESS_PIC_WARM_TIPS,
         "a question left unanswered",
         {},
         [this] {
             editVeteran(
                 R"({"teamAnswer": {"exam": {"id": 1, "rightAnswerLength": 2, "imageId": 23, "right": "贝,利", )"
                 R"("answer": "慕,维,万,贝,里,西,伊,法,蒙,萨,索,小,利,尼,斐,东,比,雷,瓦,尔"}}})");
         }},
        // League 1's last stage won already, with two stars: the frontier is in the next league, and league 1's
        // list opens at its start, far from the stage.
        {UIType::SHARE_FIVE_CIRCUIT_CHENG_BA,
         "league 1 won to its end, its last stage with two stars",
         {},
         [this] { editVeteran(allButTheLastStars(2)); },
         true},
    };
    const Case& c = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.left);
    if (c.inTheSoaksWindow) {
        restartAt(kSmallWidth, kSmallHeight);
        noon();
        enterVeteran();
    }
    auto table = routes();
    auto route = std::find_if(table.begin(), table.end(), [&](const Route& r) { return r.screen == c.screen; });
    ASSERT_NE(route, table.end());
    Route after = *route;
    after.steps.insert(after.steps.begin(), c.before.begin(), c.before.end());
    // What the play left comes first, the route's own arrangement after it; the client sees the club's
    // state as the player logs in again.
    if (c.arrange) {
        after.arrange = [left = c.arrange, own = route->arrange, over = c.overTheRoutes] {
            if (!over) left();
            if (own) own();
            if (over) left();
        };
        after.readAtLogin = true;
    }
    EXPECT_TRUE(walk(after));
}

INSTANTIATE_TEST_SUITE_P(States, TourAfterPlay, ::testing::Range(0, 11));

// A top card gained in the play is offered for sharing among the pop-ups once the main face is built again,
// as a route's way home builds it: the start's answers close the offer with its close button, as a player
// does, and the main face is on show.
class TourStart : public TourPlayer {};

TEST_F(TourStart, ATopCardsShareOfferAfterPlayIsClosedAsThePlayerClosesIt) {
    pace = 3;
    noon();
    enterVeteran();
    auto& cards = gm().playerManager->teamPlayerList;
    auto top =
        std::find_if(cards.begin(), cards.end(), [](const auto& c) { return c->quality() >= Player::QUALITY_JX; });
    ASSERT_NE(top, cards.end()) << "the veteran holds a top card";
    const Value state = json::parse(sandbox().state()).value;
    const Value& players = state["clubs"][veteranClub()]["players"];
    Value gained;
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i]["id"].asInt() == (*top)->id) gained = players[i];
    ASSERT_TRUE(gained.isObject());
    gained.set("id", 990002);
    gained.set("updateType", 1);
    sandbox().push("PushService.updateInfo", R"({"teamPlayers": [)" + json::write(gained) + "]}", "veteran");
    ASSERT_TRUE(advanceUntil([&] { return gm().playerManager->getTeamPlayerById(990002) != nullptr; }, 10));
    // Out to the career map and home again: the main face, built anew, brings the offer.
    for (const Step& step :
         {press("competitions"), waitFor(UIType::SUPER_FIGHT_VIEW), pause(1), press("mode702"),
          waitFor(UIType::NEW_WORD_CIRCUIT), pause(0.8), press("career_main"), waitFor(UIType::MAIN_FACE)})
        ASSERT_TRUE(step.run()) << step.what;
    const auto seen = answerStartPopups();
    EXPECT_NE(std::find(seen.begin(), seen.end(), UIType::SHARE_NB_CARD), seen.end()) << "the offer came";
    EXPECT_FALSE(gm().viewManager->isOpenView(UIType::SHARE_NB_CARD));
    EXPECT_EQ(topScreen(), UIType::MAIN_FACE);
}

// The soak walks the tour in its small window (see RandomPlayer), where a stage pixel is four of the game's:
// a gesture that runs between points of the stage (a swipe along the hub's row or the coach's pages, a card
// dragged onto the field) must still run across what it swipes. The routes that swipe or drag are walked in
// that window, shared among a few shards.
constexpr int kGestureShards = 3;

class TourInTheSoaksWindow : public TourPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(TourInTheSoaksWindow, ARouteThatSwipesOrDragsLeadsToItsScreen) {
    pace = 3;
    restartAt(kSmallWidth, kSmallHeight);
    noon();
    enterVeteran();
    auto table = routes();
    std::erase_if(table, [](const Route& r) {
        return std::none_of(r.steps.begin(), r.steps.end(), [](const Step& s) {
            return s.what.rfind("swipe ", 0) == 0 || s.what.rfind("drag ", 0) == 0 ||
                   s.what.rfind("the skill bar", 0) == 0;
        });
    });
    ASSERT_GE(table.size(), std::size_t{kGestureShards});
    for (std::size_t i = static_cast<std::size_t>(GetParam()); i < table.size(); i += kGestureShards) {
        if (!walk(table[i])) {
            backToOwnEdition();
            reopen();
            enterVeteran();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, TourInTheSoaksWindow, ::testing::Range(0, kGestureShards));

}  // namespace
}  // namespace dugout
