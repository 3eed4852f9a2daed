// The quizzes on real matches, kept in the state's "matchGuess" and made on first use around the sandbox
// clock: the seven-match lottery (three quiz games, one open, one closed, one settled, each closing at its
// headline kick-off and settled two hours later with the scores it was made with), the winners quiz of
// eight national teams, and the single-match quiz, whose match ends in a draw. A club's sheets, bets and
// claims live in its own "matchGuess". Stakes and prizes go out as pushes before the reply; the pools go
// to every logged-in club.
#include <algorithm>
#include <string_view>
#include <utility>

#include "Clubs.h"
#include "Rewards.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// Milliseconds, the unit in which the quiz times below are added to the world's clock.
constexpr std::int64_t kHour = 3600 * 1000, kDay = 24 * kHour;
constexpr int kBadRequest = 1000005, kWrongState = 1000010, kShortOfCoupons = 400004;
constexpr long long kTicket = 188;
// The numbers do not follow time: a lottery game goes from 1 (open) to 3 (closed) to 2 (settled).
// They are sent to the client as they stand.
constexpr int kOpen = 1, kSettled = 2, kClosed = 3;

// A settled lottery sheet's prize points by stake (2, 9, 45): five, six or seven right, or the seventh alone.
// The award table the client shows tells the same figures.
long long sheetPoints(int right, bool seventh, long long stake) {
    // The unit scales the prize to the stake: 45 counts 30, 9 counts 5 and anything else 1. Six
    // right on a stake of 9 gives 60 * 5 = 300 points.
    const long long unit = stake == 45 ? 30 : stake == 9 ? 5 : 1;
    if (right >= 7) return 200 * unit;
    if (right == 6) return 60 * unit;
    if (right == 5) return 20 * unit;
    // Reached with four or fewer right, so the seventh match pays just as a consolation and is not
    // added to the larger prizes. A result of 0 is what getGuessAward takes for a lost sheet.
    return seventh ? 10 * unit : 0;
}

// Scans the table from the top and takes the first row with the id. An id without a row still gets
// a readable name made from the number, so building a quiz does not fail on it.
std::string nameOf(const World& world, const char* table, const char* idColumn, const char* nameColumn, long long id) {
    for (const auto& row : world.tables().rows(table))
        if (row.number(idColumn, 0) == id) return row.text(nameColumn, 1);
    return "球队" + std::to_string(id);
}
// The club's name is read from the first player row that carries its team id, so a club without
// players in the table falls back to the numbered name.
std::string clubName(const World& world, long long id) {
    for (const auto& row : world.tables().rows("t_player"))
        if (row.number("teamid", 33) == id) return row.text("teamName", 2);
    return "球队" + std::to_string(id);
}
std::string nationName(const World& world, long long id) {
    return nameOf(world, "t_world_cup_team_config", "teamId", "name", id);
}

// Makes the stored form of a match, final score included, so whatever sends it to a client before
// settlement has to hide the score. The national flag chooses the table for the names, and the
// names are fixed at this moment.
json match(const World& world, bool national, long long home, long long away, int homeGoals, int awayGoals,
           const char* competition) {
    return {{"categoryType", national ? 1 : 0},
            {"categoryName", competition},
            {"homeId", home},
            {"awayId", away},
            {"homeName", national ? nationName(world, home) : clubName(world, home)},
            {"awayName", national ? nationName(world, away) : clubName(world, away)},
            {"homeResult", homeGoals},
            {"awayResult", awayGoals}};
}

// The competitions the lottery's matches are drawn from, by the game type that labels them.
int competitionType(std::string_view competition) {
    // The labels are compared exactly. The three headlines in lotteryGames give 10, 2 and 3; a
    // label that is not listed gives 0, so a new competition needs its line here.
    static const std::pair<std::string_view, int> kTypes[] = {{"英超", 1},   {"联赛杯", 2},   {"西甲", 3},
                                                              {"洲际杯", 4}, {"国家联赛", 5}, {"国际友谊赛", 10}};
    for (const auto& [name, type] : kTypes)
        if (name == competition) return type;
    return 0;
}

// Builds the three games from fixed pairings and scores, with kick-offs counted from the given
// moment. guessState calls it when no lottery is stored, so the results stay the same afterwards.
json lotteryGames(const World& world, std::int64_t now) {
    struct Pair {
        bool national;
        long long home, away;
        int hg, ag;
        const char* competition;
    };
    // Seven matches a game is a rule the other methods lean on: a sheet has seven picks and
    // getGuessAward walks seven matches. The last one is the headline, whose teams stand for the
    // game in the list.
    const Pair sets[3][7] = {{{false, 501, 502, 2, 1, "英超"},
                              {false, 503, 504, 0, 0, "英超"},
                              {false, 505, 506, 1, 3, "洲际杯"},
                              {false, 507, 508, 2, 2, "洲际杯"},
                              {false, 509, 510, 3, 0, "联赛杯"},
                              {true, 355, 341, 2, 0, "国际友谊赛"},
                              {true, 354, 352, 1, 1, "国际友谊赛"}},
                             {{false, 511, 512, 1, 0, "英超"},
                              {false, 513, 514, 2, 2, "英超"},
                              {false, 515, 516, 0, 1, "洲际杯"},
                              {false, 517, 518, 3, 1, "洲际杯"},
                              {false, 519, 520, 0, 0, "联赛杯"},
                              {false, 501, 503, 1, 2, "联赛杯"},
                              {false, 502, 504, 2, 1, "联赛杯"}},
                             {{false, 518, 505, 2, 0, "英超"},
                              {false, 506, 507, 1, 1, "英超"},
                              {false, 508, 509, 0, 2, "洲际杯"},
                              {false, 510, 511, 3, 3, "洲际杯"},
                              {true, 350, 347, 1, 0, "国际友谊赛"},
                              {true, 344, 351, 0, 2, "国际友谊赛"},
                              {false, 519, 512, 2, 1, "西甲"}}};
    // At creation the first game is open for two days and three hours, the second kicked off an
    // hour ago and stays closed for one more hour, and the third is long settled. These times are
    // stored, so the states move on with the clock.
    const std::int64_t kickOff[3] = {now + 2 * kDay + 3 * kHour, now - kHour, now - 3 * kDay};
    json games = json::array();
    for (int g = 0; g < 3; ++g) {
        json matches = json::array();
        for (const Pair& p : sets[g])
            matches.push_back(match(world, p.national, p.home, p.away, p.hg, p.ag, p.competition));
        // A game is labelled by the competition of its headline, the last of its matches.
        games.push_back({{"gameId", 7001 + g},
                         {"gameTime", kickOff[g]},
                         {"gameType", competitionType(sets[g][6].competition)},
                         {"matches", matches}});
    }
    return games;
}

// Returns a reference to the stored quizzes, first making whichever of the three is missing. Each
// part is checked by itself, so a state that already holds one keeps it along with its pool. The
// world is marked changed just when something was made.
json& guessState(Call& call) {
    auto& state = call.world.state();
    auto& mg = state["matchGuess"];
    if (!mg.is_object()) mg = json::object();
    const std::int64_t now = call.world.now();
    if (!mg.contains("lottery")) {
        mg["lottery"] = lotteryGames(call.world, now);
        call.world.changed();
    }
    if (!mg.contains("winners")) {
        const long long teams[8] = {355, 354, 352, 350, 347, 344, 351, 356};
        // Ids and names are joined with commas in the same order, so the third name belongs to the
        // third id. addGuessWorldCupInfo searches the id text to check a stake.
        std::string ids, names;
        for (int i = 0; i < 8; ++i) {
            ids += (i ? "," : "") + std::to_string(teams[i]);
            names += (i ? "," : "") + nationName(call.world, teams[i]);
        }
        // The result lists first, second and third place in that order, and a bet is compared with
        // it place by place. Staking ends a day before settlement.
        mg["winners"] = {{"gameId", 8001},
                         {"eightTeamIds", ids},
                         {"eightTeamNames", names},
                         {"guessEndTime", now + 5 * kDay},
                         {"settleTime", now + 6 * kDay},
                         {"result", {355, 352, 354}},
                         {"total", 1234}};
        call.world.changed();
    }
    if (!mg.contains("single")) {
        const std::int64_t start = now + kDay;
        // The pick list starts with eight ready entries so that it is not empty before a club
        // bets. Results use the codes of outcome: 3 home win, 1 draw, 0 away win.
        json picks = json::array();
        const char* clubs[] = {"海港之星", "北境狼队",   "晨光竞技", "赤焰联",
                               "蓝湾水手", "雷霆十一人", "青松体育", "金狮会"};
        const int results[] = {3, 1, 0, 3, 3, 1, 0, 3};
        for (int i = 0; i < 8; ++i) picks.push_back({{"teamName", clubs[i]}, {"result", results[i]}});
        // The final score sits in the same object as the public fields, so showCurrentGuessMatch
        // has to take it out before replying. At 1:1 the winning pick is 1.
        mg["single"] = {{"gameId", 9001},
                        {"gameType", 1},
                        {"homeId", 519},
                        {"awayId", 508},
                        {"homeName", clubName(call.world, 519)},
                        {"awayName", clubName(call.world, 508)},
                        {"gameStartTime", start},
                        // Stakes are taken until kick-off, the time the board and its countdown name.
                        {"guessEndTime", start},
                        {"homeScore", 1},
                        {"awayScore", 1},
                        {"total", 860},
                        {"picks", picks}};
        call.world.changed();
    }
    return mg;
}

// The club's own side of the quizzes, returned by reference and made on first use. Sheets are
// keyed by the game id as text, which allows one per game; the two bet lists can hold several bets
// on the same game.
json& clubGuesses(Call& call) {
    auto& mine = call.club()["matchGuess"];
    if (!mine.is_object())
        mine = {{"sheets", json::object()}, {"winnersBets", json::array()}, {"singleBets", json::array()}};
    return mine;
}

// A lottery game closes at its kick-off and is settled two hours later.
int lotteryState(const json& game, std::int64_t now) {
    // The limits belong to the later state: exactly at kick-off the game is closed, and exactly
    // two hours later it is settled.
    const std::int64_t at = game.value("gameTime", 0LL);
    return now < at ? kOpen : now < at + 2 * kHour ? kClosed : kSettled;
}

// Ids are compared as text because the same string is the key of the club's sheets. The reference
// points into the stored state, so callers that send a match must mask a copy.
json& lotteryGame(Call& call, const std::string& gameId) {
    for (auto& g : guessState(call)["lottery"])
        if (std::to_string(g.value("gameId", 0LL)) == gameId) return g;
    throw ServiceError{kBadRequest, "no such quiz game"};
}

// Gives 3 for a home win, 1 for a draw and 0 for an away win, the codes used in sheets and bets:
// 2:1 gives 3 and 0:0 gives 1.
int outcome(long long home, long long away) {
    return home > away ? 3 : home == away ? 1 : 0;
}

// Reads both balances from the stored club, so it has to be called after they are changed.
void pushTeam(Call& call) {
    const auto& team = call.club()["team"];
    call.push("PushService.updateInfo", {{"teamUpdateInfo", {{"fp", team["fp"]}, {"fk", team["fk"]}}}});
}

// Throws before touching the balance. Both callers check the stake first and store the bet
// afterwards, so a club that cannot pay is left with no bet, and a stake below 1 does not get this
// far.
void charge(Call& call, long long coupons) {
    auto& team = call.club()["team"];
    if (team.value("fk", 0LL) < coupons) throw ServiceError{kShortOfCoupons, "not enough coupons"};
    team["fk"] = team.value("fk", 0LL) - coupons;
    call.world.changed();
    pushTeam(call);
}

// Sends the new total rather than the points gained, so the stat must be written first.
void pushGuessPoints(Call& call) {
    call.push("PushService.updateInfo",
              {{"teamStatUpdateInfo", {{"guessPoints", call.club()["stat"].value("guessPoints", 0LL)}}}});
}

// ---- the seven-match lottery ----

const Services::Answer showGuessMatchList("MatchGuessService.showGuessMatchList", [](Call& call) {
    const std::int64_t now = call.world.now();
    json list = json::array();
    for (const auto& g : guessState(call)["lottery"]) {
        // The state is worked out from the clock on each request instead of being stored. It also
        // decides the scores below, which read 0 until the game is settled.
        const int state = lotteryState(g, now);
        const auto& headline = g["matches"].back();
        list.push_back({{"gameId", g["gameId"]},
                        {"gameTime", g["gameTime"]},
                        {"gameType", g["gameType"]},
                        {"homeId", headline["homeId"]},
                        {"awayId", headline["awayId"]},
                        {"homeName", headline["homeName"]},
                        {"awayName", headline["awayName"]},
                        {"state", state},
                        {"homeScore", state == kSettled ? headline["homeResult"] : json(0)},
                        {"awayScore", state == kSettled ? headline["awayResult"] : json(0)}});
    }
    return json{{"list", list}};
});

const Services::Answer showGuessOptions("MatchGuessService.showGuessOptions", [](Call& call) {
    const std::string gameId = call.required("gameId");
    const auto& game = lotteryGame(call, gameId);
    const bool settled = lotteryState(game, call.world.now()) == kSettled;
    json oplist = json::array();
    // Each match is taken by value on purpose: zeroing the scores through a reference would wipe
    // the stored results that getGuessAward needs later.
    for (auto m : game["matches"]) {
        // The scores are the server's secret until the game is settled.
        if (!settled) m["homeResult"] = m["awayResult"] = 0;
        oplist.push_back(m);
    }
    const auto& sheets = clubGuesses(call)["sheets"];
    // Stays null when the club has no sheet for this game, which sets that case apart from a sheet
    // that is still unclaimed, with awardState 0.
    json myguess = nullptr;
    if (sheets.contains(gameId))
        myguess = {{"guesData", sheets[gameId]["guesData"]}, {"awardState", sheets[gameId].value("awardState", 0)}};
    return json{{"oplist", oplist}, {"myguess", myguess}};
});

const Services::Answer addMyGuess("MatchGuessService.addMyGuess", [](Call& call) {
    const std::string gameId = call.required("gameId");
    const auto& game = lotteryGame(call, gameId);
    if (lotteryState(game, call.world.now()) != kOpen) throw ServiceError{kWrongState, "the quiz is closed"};
    const long long stake = call.number("propNum");
    const std::string sheet = call.text("guesData");
    // A whole sheet is seven picks and six commas, 13 characters, such as "3,1,0,3,3,1,0": a pick
    // at the even positions and a comma at the odd ones.
    bool whole = sheet.size() == 13;
    for (std::size_t i = 0; whole && i < sheet.size(); ++i)
        whole = i % 2 ? sheet[i] == ',' : (sheet[i] == '3' || sheet[i] == '1' || sheet[i] == '0');
    // These three stakes are the ones sheetPoints tells apart; another value would be paid as a
    // stake of 2.
    if ((stake != 2 && stake != 9 && stake != 45) || !whole) throw ServiceError{kBadRequest, "a bad sheet"};
    auto& mine = clubGuesses(call);
    // A club gets one sheet per game and cannot replace it. The check comes before the tickets are
    // taken, so a second try costs nothing.
    if (mine["sheets"].contains(gameId)) throw ServiceError{kWrongState, "a sheet was submitted"};
    auto& props = call.club()["props"];
    // A stack is recognised by propId, or by id where it has no propId.
    auto it = std::find_if(props.begin(), props.end(),
                           [](const json& p) { return p.value("propId", p.value("id", 0LL)) == kTicket; });
    if (it == props.end() || it->value("count", 0LL) < stake) throw ServiceError{kBadRequest, "not enough tickets"};
    (*it)["count"] = it->value("count", 0LL) - stake;
    // Everything that can be refused has been checked by now, so the tickets and the sheet change
    // together. The stake is kept because the prize depends on it.
    mine["sheets"][gameId] = {{"guesData", sheet}, {"propNum", stake}, {"awardState", 0}};
    call.world.changed();
    // The count sent is what is left of the stack, not the number spent.
    call.push("PushService.updateInfo", {{"userProps", json::array({{{"propId", kTicket},
                                                                     {"teamId", call.club()["team"]["teamId"]},
                                                                     {"count", (*it)["count"]},
                                                                     {"updateType", 3}}})}});
    return json{{"result", 0}};
});

const Services::Answer getGuessAward("MatchGuessService.getGuessAward", [](Call& call) {
    const std::string gameId = call.required("gameId");
    const auto& game = lotteryGame(call, gameId);
    auto& sheets = clubGuesses(call)["sheets"];
    // The order matters: contains is asked before the sheet is indexed, since indexing a missing
    // key would create an empty sheet in the club's state.
    if (lotteryState(game, call.world.now()) != kSettled || !sheets.contains(gameId) ||
        sheets[gameId].value("awardState", 0) != 0)
        throw ServiceError{kWrongState, "nothing to claim"};
    auto& sheet = sheets[gameId];
    const std::string picks = sheet.value("guesData", std::string());
    int right = 0;
    bool seventh = false;
    for (int i = 0; i < 7; ++i) {
        const auto& m = game["matches"][static_cast<std::size_t>(i)];
        // Pick i stands at character 2 * i, so the third is at 4. The digit is turned into a
        // number and compared with the match's outcome, and a text that is too short counts as a
        // miss.
        const bool hit = picks.size() > static_cast<std::size_t>(2 * i) &&
                         picks[static_cast<std::size_t>(2 * i)] - '0' ==
                             outcome(m.value("homeResult", 0LL), m.value("awayResult", 0LL));
        right += hit;
        if (i == 6) seventh = hit;
    }
    // The third game's scores give the sheet "3,1,0,1,3,0,3". All seven right on a stake of 45 is
    // 200 * 30 = 6000 points.
    const long long points = sheetPoints(right, seventh, sheet.value("propNum", 2LL));
    // A lost sheet is refused rather than marked, so its awardState stays 0 and a later claim ends
    // here again.
    if (points == 0) throw ServiceError{kWrongState, "the sheet has not won"};
    auto& stat = call.club()["stat"];
    stat["guessPoints"] = stat.value("guessPoints", 0LL) + points;
    // This mark is what makes a second claim fail the check above.
    sheet["awardState"] = 1;
    call.world.changed();
    pushGuessPoints(call);
    return json{{"result", 0}};
});

const Services::Answer exchangePoint("MatchGuessService.exchangePoint", [](Call& call) {
    const long long id = call.number("id");
    json item;
    // The exchange list is JSON held as text inside the activity's entry. Parsing does not throw
    // here: a text that is not valid gives no object and ends in the error below. If entries share
    // an id, the last one is used.
    for (const auto& a : call.world.state().value("activityConfigs", json::array()))
        if (a.value("openActivity", 0) == 103)
            for (const auto& e : json::parse(a.value("activityConfig", std::string("[]")), nullptr, false))
                if (e.is_object() && e.value("id", 0LL) == id) item = e;
    if (!item.is_object()) throw ServiceError{kBadRequest, "no such exchange"};
    auto& club = call.club();
    auto& stat = club["stat"];
    const long long need = item.value("needPoints", 0LL);
    if (stat.value("guessPoints", 0LL) < need) throw ServiceError{kWrongState, "not enough points"};
    // At least one is given, even where para is zero or negative.
    const long long goods = item.value("goodsId", 0LL), count = std::max(1LL, item.value("para", 1LL));
    json payload = json::object();
    // Type 2 delivers player cards. The catalogue is searched before a card is made, so an unknown
    // player is refused with points and club untouched.
    if (item.value("type", 0) == 2) {
        json row;
        for (const auto& p : Clubs::catalogue(call.world))
            if (p.value("playerId", 0LL) == goods) row = p;
        if (!row.is_object()) throw ServiceError{kBadRequest, "no such player"};
        json cards = json::array();
        for (long long i = 0; i < count; ++i) {
            auto card = Clubs::card(call.world, call.session.teamId, row, 1);
            // The card is stored before updateType is set, so that mark goes out with the push and
            // does not end up in the club's data.
            club["players"].push_back(card);
            card["updateType"] = 1;
            cards.push_back(card);
        }
        payload["teamPlayers"] = cards;
    } else if (item.value("type", 0) == 9) {
        // Type 9 adds to the club's chip stacks, held one per player.
        auto& stacks = club["chips"];
        if (!stacks.is_array()) stacks = json::array();
        auto it = std::find_if(stacks.begin(), stacks.end(),
                               [&](const json& s) { return s.value("playerId", 0LL) == goods; });
        json entry;
        // A first stack is sent with updateType 1, an existing one with 3 and its new total: 5
        // held and 3 bought sends 8. The entry is a copy, which keeps the mark out of the stored
        // stack.
        if (it == stacks.end()) {
            stacks.push_back({{"teamId", call.session.teamId}, {"playerId", goods}, {"count", count}});
            entry = stacks.back();
            entry["updateType"] = 1;
        } else {
            (*it)["count"] = it->value("count", 0LL) + count;
            entry = *it;
            entry["updateType"] = 3;
        }
        payload["playerChips"] = json::array({entry});
    }
    // The points are taken after the goods are in place, because the player lookup can still
    // throw. Goods and the new balance then travel in the same push.
    stat["guessPoints"] = stat.value("guessPoints", 0LL) - need;
    payload["teamStatUpdateInfo"] = {{"guessPoints", stat["guessPoints"]}};
    call.world.changed();
    call.push("PushService.updateInfo", payload);
    return json{{"result", 0}};
});

// ---- the winners quiz ----

int winnersState(const json& game, std::int64_t now) {
    // State 1 lasts until settlement, so it also covers the day after staking has ended; the
    // client can tell that from guessEndTime.
    return now < game.value("settleTime", 0LL) ? 1 : 2;
}

const Services::Answer showGuessWorldCupInfo("MatchGuessService.showGuessWorldCupInfo", [](Call& call) {
    const auto& w = guessState(call)["winners"];
    // The fields are picked by name so that the stored result does not reach the client.
    json gam = {{"gameId", w["gameId"]},
                {"eightTeamIds", w["eightTeamIds"]},
                {"eightTeamNames", w["eightTeamNames"]},
                {"state", winnersState(w, call.world.now())},
                {"guessEndTime", w["guessEndTime"]}};
    return json{{"gam", gam}, {"total", w["total"]}};
});

const Services::Answer addGuessWorldCupInfo("MatchGuessService.addGuessWorldCupInfo", [](Call& call) {
    auto& w = guessState(call)["winners"];
    if (call.text("gameId") != std::to_string(w.value("gameId", 0LL))) throw ServiceError{kBadRequest, "no such game"};
    if (call.world.now() >= w.value("guessEndTime", 0LL)) throw ServiceError{kWrongState, "staking has closed"};
    const long long num = call.number("num");
    const long long first = call.number("firstId"), second = call.number("secondId"), third = call.number("thirdId");
    // Commas on both ends let an id be found as a whole: ",355," is in the text, while ",35," is
    // not, although 35 is part of 355.
    const std::string ids = "," + w.value("eightTeamIds", std::string()) + ",";
    auto inGame = [&](long long id) { return ids.find("," + std::to_string(id) + ",") != std::string::npos; };
    if (num < 1 || !inGame(first) || !inGame(second) || !inGame(third) || first == second || first == third ||
        second == third)
        throw ServiceError{kBadRequest, "a bad stake"};
    // A unit costs 10 coupons. The charge follows the checks and precedes the bet, so a refusal
    // leaves no trace in the list or the pool.
    charge(call, num * 10);
    auto& bets = clubGuesses(call)["winnersBets"];
    // Ids run from 80001 within the club's own list, one above the highest there. They are unique
    // per club, not across clubs, which is enough because claims search the same list.
    long long id = 80001;
    for (const auto& b : bets) id = std::max(id, b.value("id", 0LL) + 1);
    bets.push_back({{"id", id},
                    {"firstId", first},
                    {"secondId", second},
                    {"thirdId", third},
                    {"firstName", nationName(call.world, first)},
                    {"secondName", nationName(call.world, second)},
                    {"thirdName", nationName(call.world, third)},
                    {"num", num},
                    {"awardState", 0}});
    // The pool counts units, not coupons: a stake of 3 costs 30 coupons and raises the total by 3.
    w["total"] = w.value("total", 0LL) + num;
    call.world.changed();
    call.broadcast("MatchGuessService.worldCupPoolChange", w["total"]);
    return json{{"result", 0}};
});

const Services::Answer showGuessWorldCupHistory("MatchGuessService.showGuessWorldCupHistory", [](Call& call) {
    guessState(call);
    return json{{"list", clubGuesses(call)["winnersBets"]}};
});

const Services::Answer getGuessWorldCupAward("MatchGuessService.getGuessWorldCupAward", [](Call& call) {
    const auto& w = guessState(call)["winners"];
    // Bets cannot be claimed between the end of staking and settlement, even though the result is
    // already stored.
    if (winnersState(w, call.world.now()) != 2) throw ServiceError{kWrongState, "not settled"};
    auto& bets = clubGuesses(call)["winnersBets"];
    auto it =
        std::find_if(bets.begin(), bets.end(), [&](const json& b) { return b.value("id", 0LL) == call.number("id"); });
    // An unknown id and a bet already claimed get the same answer.
    if (it == bets.end() || it->value("awardState", 0) != 0) throw ServiceError{kWrongState, "nothing to claim"};
    const auto& result = w["result"];
    // The order counts: the right three teams in other places are treated like any other miss.
    const bool allRight =
        (*it)["firstId"] == result[0] && (*it)["secondId"] == result[1] && (*it)["thirdId"] == result[2];
    const long long num = it->value("num", 1LL);
    (*it)["awardState"] = 1;
    auto& team = call.club()["team"];
    // The type tells the client the outcome: the number 0 for a bet that missed, a text for one
    // that won. Three units won pay 600 coupons and reply "600点券"; three units missed pay 3000
    // coins. Either way the bet is marked as claimed.
    json reward = 0;
    if (allRight) {
        // Three places right: twenty times the coupons staked.
        team["fk"] = team.value("fk", 0LL) + num * 200;
        reward = std::to_string(num * 200) + "点券";
    } else {
        // Anything else pays the thousand coins a unit that the client names for a reward of 0.
        team["fp"] = team.value("fp", 0LL) + num * 1000;
    }
    call.world.changed();
    pushTeam(call);
    return json{{"reward", reward}};
});

// ---- the single-match quiz ----

bool singleSettled(const json& s, std::int64_t now) {
    // Follows the lottery's rule of two hours after kick-off, but the score is held in the quiz
    // itself.
    return now >= s.value("gameStartTime", 0LL) + 2 * kHour;
}

const Services::Answer showCurrentGuessMatch("MatchGuessService.showCurrentGuessMatch", [](Call& call) {
    const auto& s = guessState(call)["single"];
    // Works on a copy, since erasing from the stored quiz would lose the score and the pool. The
    // total and the picks are sent beside the match; the score is left out even after settlement,
    // and players learn the outcome from their history.
    json gam = s;
    gam.erase("picks");
    gam.erase("total");
    gam.erase("homeScore");
    gam.erase("awayScore");
    return json{{"gam", gam}, {"total", s["total"]}, {"list", s["picks"]}};
});

// Nothing is kept about who has the board open, so leaving it needs just an acknowledgement.
const Services::Answer leaveGuessMatch("MatchGuessService.leaveGuessMatch", [](Call&) { return json{{"result", 0}}; });

const Services::Answer addGuessAbroadInfo("MatchGuessService.addGuessAbroadInfo", [](Call& call) {
    auto& s = guessState(call)["single"];
    if (call.text("gameId") != std::to_string(s.value("gameId", 0LL))) throw ServiceError{kBadRequest, "no such match"};
    if (call.world.now() >= s.value("guessEndTime", 0LL)) throw ServiceError{kWrongState, "staking has closed"};
    const long long num = call.number("num");
    const std::string result = call.text("result");
    // Limiting the text to "3", "1" or "0" here is what lets std::stoi below run without failing.
    if (num < 1 || (result != "3" && result != "1" && result != "0")) throw ServiceError{kBadRequest, "a bad stake"};
    charge(call, num * 10);
    auto& bets = clubGuesses(call)["singleBets"];
    long long id = 90001;
    for (const auto& b : bets) id = std::max(id, b.value("id", 0LL) + 1);
    bets.push_back({{"id", id}, {"result", std::stoi(result)}, {"num", num}, {"state", 0}});
    s["total"] = s.value("total", 0LL) + num;
    auto& picks = s["picks"];
    // Each bet adds one line at the front of the shared list, whatever its number of units, so one
    // club can appear several times.
    picks.insert(picks.begin(), json{{"teamName", call.club()["team"].value("name", std::string("我的球队"))},
                                     {"result", std::stoi(result)}});
    // Keeps the newest twelve. Starting from eight entries, the fifth bet makes thirteen and
    // pushes out the last one.
    if (picks.size() > 12) picks.erase(picks.end() - 1);
    call.world.changed();
    call.broadcast("MatchGuessService.matchGuessPoolChange", s["total"]);
    return json{{"result", 0}};
});

// Joins a stored bet with the match it was made on, for both the history and the claim. Until
// settlement gameResult is -1, which equals none of the picks 3, 1 and 0, so an early bet cannot
// look won.
json singleBetRow(const json& bet, const json& s, std::int64_t now) {
    json row = bet;
    row["gameResult"] = singleSettled(s, now) ? outcome(s.value("homeScore", 0LL), s.value("awayScore", 0LL)) : -1;
    for (const char* k : {"gameStartTime", "homeId", "awayId", "homeName", "awayName"}) row[k] = s[k];
    return row;
}

const Services::Answer showGuessAbroadHistory("MatchGuessService.showGuessAbroadHistory", [](Call& call) {
    const auto& s = guessState(call)["single"];
    json list = json::array();
    for (const auto& bet : clubGuesses(call)["singleBets"]) list.push_back(singleBetRow(bet, s, call.world.now()));
    return json{{"list", list}};
});

const Services::Answer getGuessAbroadAward("MatchGuessService.getGuessAbroadAward", [](Call& call) {
    const auto& s = guessState(call)["single"];
    auto& bets = clubGuesses(call)["singleBets"];
    // The search covers the caller's own bets, so an id from another club's list finds nothing
    // there or the caller's own bet of that number.
    auto it =
        std::find_if(bets.begin(), bets.end(), [&](const json& b) { return b.value("id", 0LL) == call.number("id"); });
    if (it == bets.end() || it->value("state", 0) != 0) throw ServiceError{kWrongState, "nothing to claim"};
    const json row = singleBetRow(*it, s, call.world.now());
    // This one comparison refuses both a lost bet and one whose match is not settled, because the
    // latter has -1 as its result. Neither is marked, so a bet that was claimed too early can be
    // claimed again later.
    if (row["gameResult"] != row["result"]) throw ServiceError{kWrongState, "the bet has not won"};
    // Pays three times the stake: 4 units cost 40 coupons and return 120.
    const long long coupons = it->value("num", 1LL) * 30;
    (*it)["state"] = 1;
    auto& team = call.club()["team"];
    team["fk"] = team.value("fk", 0LL) + coupons;
    call.world.changed();
    pushTeam(call);
    return json{{"reward", std::to_string(coupons) + "点券"}};
});

}  // namespace
}  // namespace sandbox
