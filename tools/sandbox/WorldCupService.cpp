// The world-cup challenge: a whole tournament per club. An entry (free once a day, or bought up to five
// times a day) draws the 32 national teams into eight groups, the club playing one of them; each of its
// matches plays the rest of that round too, group tables and bracket filling in; the club goes on while it
// finishes in its group's top two and wins its knockouts, and the run ends out, out of time (12 hours after
// the entry, unless bought) or with the cup. The prize is paid when the client collects it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Clubs.h"
#include "Services.h"
#include "World.h"
#include "WorldCup.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr int kNoRun = 1901001, kRunOn = 1901002, kNoAttempt = 1901003, kNoCoupons = 400004, kCheered = 1901004,
              kNotOver = 1901005, kNoSuchTeam = 1901006, kNoMatchDue = 1901007;
constexpr long long kWindowMs = 12LL * 3600 * 1000, kLastSecondsMs = 5000;
constexpr long long kDayMs = 24LL * 3600 * 1000;
constexpr int kCheerCoupons = 50, kFreeAttempts = 1, kBoughtAttempts = 5;
constexpr int kChina = 382, kStandIn = 358;
constexpr long long kPassedWorldCup = 4;  // the club's property bit of a cup won
// Fixture states as the calendar shows them.
constexpr int kWon = 0, kLost = 2, kDue = 3, kDrawn = 4;
// Stage codes: 1 to 3 the group matches, 4 to 6 the knockouts up to the semi-final, 7 the cup, 10 on the way
// to the third-place match, 11 on the way to the final.
constexpr int kChampion = 7, kThirdPlacePath = 10, kFinalPath = 11;
// Timetable ids of the knockout days after the 48 group fixtures.
constexpr int kLastSixteenDay = 48, kQuarterDay = 56, kSemiDay = 60, kThirdPlaceDay = 63, kFinalDay = 64;
// The stage prizes by row: coins and a catalogue player with a count.
struct StagePrize {
    int fp, playerId, count;
};
constexpr StagePrize kStagePrizes[] = {{50000, 1001, 1},  {100000, 1001, 2}, {150000, 1002, 1},
                                       {200000, 1002, 2}, {250000, 1003, 1}, {300000, 1003, 2}};

struct Team {
    long long id = 0;
    std::string name;
    int difficulty = 1, group = 0, buyMoney = 0, lineupType = 1;
    long long award1 = 0, award2 = 0;  // rows of the logo table
    std::string award3, award4;
};

std::vector<Team> teams(const World& world) {
    std::vector<Team> out;
    for (const auto& row : world.tables().rows("t_world_cup_team_config")) {
        Team t;
        t.id = row.number("teamId", 3);
        t.name = row.text("name", 1);
        t.difficulty = static_cast<int>(row.number("difficulty", 8));
        t.group = static_cast<int>(row.number("group", 11));
        t.buyMoney = static_cast<int>(row.number("buyMoney", 10));
        t.award1 = row.number("award1", 4);
        t.award2 = row.number("award2", 5);
        t.award3 = row.text("award3", 6);
        t.award4 = row.text("award4", 7);
        out.push_back(std::move(t));
    }
    for (const auto& row : world.tables().rows("t_lineup"))
        for (auto& t : out)
            if (t.id == row.number("teamId", 0)) t.lineupType = static_cast<int>(row.number("type", 1));
    return out;
}

const Team* teamOf(const std::vector<Team>& all, long long id) {
    for (const auto& t : all)
        if (t.id == id) return &t;
    return nullptr;
}

json& cupOf(Call& call) {
    auto& cup = call.club()["worldCup"];
    if (!cup.is_object()) cup = json::object();
    if (!cup["titles"].is_object()) cup["titles"] = json::object();
    if (!cup.contains("run")) cup["run"] = nullptr;
    return cup;
}

int titlesWith(const json& cup, long long teamId) {
    int n = cup["titles"].value(std::to_string(teamId), 0);
    // A title won on this run counts once it has been collected.
    const auto& run = cup["run"];
    if (run.is_object() && run.value("cj", 0) == kChampion && run.value("teamId", 0LL) == teamId) --n;
    return std::max(0, n);
}

int totalTitles(const json& cup) {
    int n = 0;
    for (const auto& [id, count] : cup["titles"].items()) n += titlesWith(cup, std::stoll(id));
    return n;
}

// The free and bought attempts start again every day.
void newDay(Call& call) {
    auto& club = call.club();
    auto& stat = club["stat"];
    const long long day = call.world.now() / kDayMs;
    const bool seen = club.contains("worldCupDay");
    if (seen && club.value("worldCupDay", -1LL) == day) return;
    club["worldCupDay"] = day;
    call.world.changed();
    // The day of a club's first visit keeps the attempts it has.
    if (!seen) return;
    if (stat.value("worldCupPkNum", 0) == 0 && stat.value("worldCupPkFkNum", 0) == 0) return;
    stat["worldCupPkNum"] = 0;
    stat["worldCupPkFkNum"] = 0;
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
}

bool runOver(const World& world, const json& run) {
    if (!run.is_object()) return false;
    if (run.value("over", false) || run.value("cj", 0) == kChampion) return true;
    // The client calls a free run over in its last five seconds.
    return !run.value("bought", false) && world.now() - run.value("startedAt", 0LL) > kWindowMs - kLastSecondsMs;
}

// The goals of a computer team against another, by their difficulties.
int goalsOf(World& world, int mine, int theirs) {
    const int chance = std::clamp(35 + (mine - theirs) * 10, 10, 70);
    int goals = 0;
    for (int i = 0; i < 5; ++i)
        if (world.random(0, 99) < chance) ++goals;
    return goals;
}

json tableRow(long long clubId, long long npc, int group) {
    return {{"group", group}, {"teamId", clubId}, {"npc", npc}, {"changci", 0}, {"win", 0},
            {"ping", 0},      {"loss", 0},        {"jq", 0},    {"sq", 0},      {"score", 0}};
}

void record(json& table, long long npc, int scored, int conceded) {
    for (auto& row : table) {
        if (row.value("npc", 0LL) != npc) continue;
        row["changci"] = row.value("changci", 0) + 1;
        row["jq"] = row.value("jq", 0) + scored;
        row["sq"] = row.value("sq", 0) + conceded;
        const char* result = scored > conceded ? "win" : scored == conceded ? "ping" : "loss";
        row[result] = row.value(result, 0) + 1;
        row["score"] = row.value("score", 0) + (scored > conceded ? 3 : scored == conceded ? 1 : 0);
    }
}

// A group's rows by rank: points, goal difference, goals scored.
std::vector<json> ranked(const json& table, int group) {
    std::vector<json> rows;
    for (const auto& row : table)
        if (row.value("group", 0) == group) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const json& a, const json& b) {
        const int pa = a.value("score", 0), pb = b.value("score", 0);
        if (pa != pb) return pa > pb;
        const int da = a.value("jq", 0) - a.value("sq", 0), db = b.value("jq", 0) - b.value("sq", 0);
        if (da != db) return da > db;
        return a.value("jq", 0) > b.value("jq", 0);
    });
    return rows;
}

// The winner's place in the next round of a bracket place's match: the last sixteen's matches feed the
// quarter-finals crosswise, so that each half of the bracket keeps its own teams.
int nextRank(int rank) {
    const int match = (rank + 1) / 2;
    static const std::map<int, int> next = {{1, 17}, {3, 18}, {2, 19},  {4, 20},  {5, 21},  {7, 22},  {6, 23},
                                            {8, 24}, {9, 25}, {11, 26}, {10, 27}, {12, 28}, {13, 29}, {14, 30}};
    auto it = next.find(match);
    return it == next.end() ? 0 : it->second;
}

json* entryAt(json& tree, int rank) {
    for (auto& e : tree)
        if (e.value("rank", 0) == rank) return &e;
    return nullptr;
}

long long nationOf(const json& entry, long long clubId, long long mine) {
    return entry.value("pkTeamId", 0LL) == clubId ? mine : entry.value("pkTeamId", 0LL);
}

struct Run {
    Call& call;
    json& run;
    std::vector<Team> all;
    long long clubId;

    int difficultyOf(long long nation) const {
        const auto* t = teamOf(all, nation);
        return t ? t->difficulty : 2;
    }

    // Plays the computer teams' other fixtures of group round `round`.
    void playGroupRound(int round) {
        for (auto& [group, fixtures] : run["groupFixtures"].items()) {
            for (int k = 0; k < 2; ++k) {
                const auto i = static_cast<std::size_t>(2 * round + k);
                if (i >= fixtures.size()) continue;
                const long long a = fixtures[i][0], b = fixtures[i][1];
                if (a == run.value("teamId", 0LL) || b == run.value("teamId", 0LL)) continue;
                const int ga = goalsOf(call.world, difficultyOf(a), difficultyOf(b));
                const int gb = goalsOf(call.world, difficultyOf(b), difficultyOf(a));
                record(run["table"], a, ga, gb);
                record(run["table"], b, gb, ga);
            }
        }
    }

    // The player's group fixtures in date order: [timetable id, opponent].
    std::vector<std::pair<int, long long>> myFixtures() const {
        std::vector<std::pair<int, long long>> out;
        const long long me = run.value("teamId", 0LL);
        for (const auto& f : run["groupFixtures"][std::to_string(run.value("group", 0))]) {
            if (f[0] == me) out.emplace_back(f[2].get<int>(), f[1].get<long long>());
            if (f[1] == me) out.emplace_back(f[2].get<int>(), f[0].get<long long>());
        }
        return out;
    }

    void due(int fixtureId, long long npc) {
        run["info"].push_back({{"id", fixtureId}, {"npc", npc}, {"state", kDue}, {"score", ""}});
    }

    // The knockout round that holds this rank: its places and the timetable day of its first match.
    static std::pair<int, int> roundOf(int rank) {
        if (rank <= 16) return {1, 16};
        if (rank <= 24) return {17, 24};
        if (rank <= 28) return {25, 28};
        return {29, 30};
    }

    static int dayOf(int rank) {
        const int match = (rank + 1) / 2;
        if (rank <= 16) return kLastSixteenDay + match;
        if (rank <= 24) return kQuarterDay + match - 8;
        if (rank <= 28) return kSemiDay + match - 12;
        return kFinalDay;
    }

    // Plays the round's other matches and moves every winner on.
    void finishRound(int first, int last) {
        auto& tree = run["tree"];
        const long long me = run.value("teamId", 0LL);
        json losers = json::array();
        for (int r = first; r < last; r += 2) {
            json* a = entryAt(tree, r);
            json* b = entryAt(tree, r + 1);
            if (!a || !b) continue;
            if (!a->value("played", false)) {
                const long long na = nationOf(*a, clubId, me), nb = nationOf(*b, clubId, me);
                int ga = 0, gb = 0;
                do {
                    ga = goalsOf(call.world, difficultyOf(na), difficultyOf(nb));
                    gb = goalsOf(call.world, difficultyOf(nb), difficultyOf(na));
                } while (ga == gb);
                (*a)["score"] = ga;
                (*b)["score"] = gb;
                (*a)["played"] = (*b)["played"] = true;
                (*a)["won"] = ga > gb;
                (*b)["won"] = gb > ga;
            }
            json winner = a->value("won", false) ? *a : *b;
            json loser = a->value("won", false) ? *b : *a;
            losers.push_back(loser);
            const int to = nextRank(r);
            if (to > 0)
                tree.push_back({{"rank", to},
                                {"pkTeamId", winner["pkTeamId"]},
                                {"teamId", winner["teamId"]},
                                {"score", 0},
                                {"played", false}});
        }
        if (first == 25) run["semiLosers"] = losers;
    }
};

Run runOf(Call& call) {
    auto& cup = cupOf(call);
    if (!cup["run"].is_object()) throw ServiceError{kNoRun, "no world cup is running"};
    return Run{call, cup["run"], teams(call.world), call.club()["team"].value("teamId", 0LL)};
}

// The draw: every national team but one in its group; the team that a first title unlocks stands in for
// the one it replaces, unless the player leads that one.
json drawGroups(const std::vector<Team>& all, int titles, long long mine) {
    long long out = titles > 0 ? kStandIn : kChina;
    if (out == mine) out = out == kChina ? kStandIn : kChina;
    json groups = json::object();
    for (const auto& t : all)
        if (t.id != out) groups[std::to_string(t.group)].push_back(t.id);
    return groups;
}

const Services::Answer open("WorldCupService.open", [](Call& call) {
    newDay(call);
    auto& cup = cupOf(call);
    json winNum = json::object();
    for (const auto& [id, count] : cup["titles"].items()) winNum[id] = titlesWith(cup, std::stoll(id));
    return json{
        {"result", {{"totalWinNum", totalTitles(cup)}, {"winNum", winNum}, {"type", cup["run"].is_object() ? 1 : 0}}}};
});

const Services::Answer xiangxi("WorldCupService.xiangxi", [](Call& call) {
    return json{{"max", titlesWith(cupOf(call), call.number("teamId"))}};
});

const Services::Answer add("WorldCupService.add", [](Call& call) {
    newDay(call);
    auto& club = call.club();
    auto& cup = cupOf(call);
    if (cup["run"].is_object()) throw ServiceError{kRunOn, "a world cup is running"};
    const auto all = teams(call.world);
    const long long teamId = call.number("teamId");
    const Team* team = teamOf(all, teamId);
    if (!team) throw ServiceError{kNoSuchTeam, "no such national team"};
    auto& stat = club["stat"];
    auto& own = club["team"];
    const bool bought = call.number("type") == 1;
    if (bought) {
        if (stat.value("worldCupPkFkNum", 0) >= kBoughtAttempts) throw ServiceError{kNoAttempt, "no attempt left"};
        if (own.value("fk", 0LL) < team->buyMoney) throw ServiceError{kNoCoupons, "not enough coupons"};
        own["fk"] = own.value("fk", 0LL) - team->buyMoney;
        stat["worldCupPkFkNum"] = stat.value("worldCupPkFkNum", 0) + 1;
        call.push("TeamService.userTeamUpdated", own);
    } else {
        if (stat.value("worldCupPkNum", 0) >= kFreeAttempts) throw ServiceError{kNoAttempt, "no attempt left"};
        stat["worldCupPkNum"] = stat.value("worldCupPkNum", 0) + 1;
    }
    call.push("TeamService.userTeamStatUpdated", stat);

    const long long clubId = own.value("teamId", 0LL);
    const json groups = drawGroups(all, totalTitles(cup), teamId);
    json table = json::array();
    json groupFixtures = json::object();
    int myGroup = 0;
    for (const auto& [g, ids] : groups.items()) {
        for (const auto& id : ids) {
            const long long nation = id.get<long long>();
            table.push_back(tableRow(clubId, nation == teamId ? clubId : nation, std::stoi(g)));
            if (nation == teamId) myGroup = std::stoi(g);
        }
        // The group's fixtures from the timetable, the unlocked team taking those of the one it replaces.
        json fixtures = json::array();
        for (const auto& row : call.world.tables().rows("t_world_cup_time_table")) {
            long long a = row.number("team1", 3), b = row.number("team2", 4);
            const bool china = std::find(ids.begin(), ids.end(), json(kChina)) != ids.end();
            if (china && a == kStandIn) a = kChina;
            if (china && b == kStandIn) b = kChina;
            const bool inGroup = std::find(ids.begin(), ids.end(), json(a)) != ids.end() &&
                                 std::find(ids.begin(), ids.end(), json(b)) != ids.end();
            if (inGroup) fixtures.push_back({a, b, row.number("id", 0)});
        }
        groupFixtures[g] = fixtures;
    }
    // The player's own row carries his club in both places.
    cup["run"] = {
        {"teamId", teamId}, {"startedAt", call.world.now()}, {"bought", bought},      {"gw", 0},
        {"cj", 1},          {"zl", own.value("cap", 0LL)},   {"group", myGroup},      {"groupFixtures", groupFixtures},
        {"table", table},   {"oldTable", nullptr},           {"tree", json::array()}, {"info", json::array()},
        {"over", false}};
    Run run = runOf(call);
    const auto mine = run.myFixtures();
    if (!mine.empty()) run.due(mine[0].first, mine[0].second);
    call.world.changed();
    return json::object();
});

const Services::Answer pkInfo("WorldCupService.pkInfo", [](Call& call) {
    Run run = runOf(call);
    const auto& r = run.run;
    return json{{"id", r["teamId"]},
                {"cj", r["cj"]},
                {"time", call.world.now() - r.value("startedAt", 0LL)},
                {"gw", r["gw"]},
                {"type", r.value("bought", false) ? 1 : 2},
                {"zl", r["zl"]},
                {"info", r["info"]}};
});

const Services::Answer guwu("WorldCupService.guwu", [](Call& call) {
    Run run = runOf(call);
    if (run.run.value("gw", 0) == 1) throw ServiceError{kCheered, "already cheered"};
    auto& own = call.club()["team"];
    if (own.value("fk", 0LL) < kCheerCoupons) throw ServiceError{kNoCoupons, "not enough coupons"};
    own["fk"] = own.value("fk", 0LL) - kCheerCoupons;
    run.run["gw"] = 1;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", own);
    return json{{"v", 0}};
});

json dueFixture(Run& run) {
    auto& info = run.run["info"];
    if (info.empty() || info.back().value("state", -1) != kDue || runOver(run.call.world, run.run))
        throw ServiceError{kNoMatchDue, "no match is due"};
    return info.back();
}

const Services::Answer zhunPk("WorldCupService.zhunPk", [](Call& call) {
    Run run = runOf(call);
    const json due = dueFixture(run);
    return json{{"teamId", due["npc"]}, {"id", due["id"]}, {"cj", run.run["cj"]}};
});

const Services::Answer scoreGroup("WorldCupService.scoreGroup", [](Call& call) {
    Run run = runOf(call);
    json reply = {{"info", run.run["table"]}};
    // The standings before the latest group match, for the rows to move from; shown once.
    if (!run.run["oldTable"].is_null()) {
        reply["oldInfo"] = run.run["oldTable"];
        run.run["oldTable"] = nullptr;
        call.world.changed();
    }
    return reply;
});

const Services::Answer treeMap("WorldCupService.treeMap", [](Call& call) {
    Run run = runOf(call);
    json info = json::array();
    for (const auto& e : run.run["tree"]) {
        json entry = {{"rank", e["rank"]}, {"pkTeamId", e["pkTeamId"]}, {"teamId", e["teamId"]}, {"score", e["score"]}};
        // The shoot-out goals of a level match, which decided it.
        if (e.contains("penalty")) entry["penalty"] = e["penalty"];
        info.push_back(std::move(entry));
    }
    return json{{"info", info}};
});

void giveCards(Call& call, int playerId, int count) {
    json row;
    for (const auto& p : Clubs::catalogue(call.world))
        if (p.value("playerId", 0) == playerId) row = p;
    if (row.is_null() || count <= 0) return;
    auto& club = call.club();
    json cards = json::array();
    for (int i = 0; i < count; ++i) {
        json card = Clubs::card(call.world, club["team"]["teamId"].get<std::int64_t>(), row, 1);
        card["currPosition"] = 0;
        club["players"].push_back(card);
        card["updateType"] = 1;
        cards.push_back(card);
    }
    call.push("PushService.updateInfo", {{"teamPlayers", cards}});
}

void giveFragments(Call& call, int playerId, int count) {
    auto& club = call.club();
    auto& chips = club["chips"];
    if (!chips.is_array()) chips = json::array();
    json stack;
    for (auto& s : chips)
        if (s.value("playerId", 0) == playerId) {
            s["count"] = s.value("count", 0) + count;
            stack = s;
            stack["updateType"] = 3;
        }
    if (stack.is_null()) {
        stack = {{"teamId", club["team"]["teamId"]}, {"playerId", playerId}, {"count", count}};
        chips.push_back(stack);
        stack["updateType"] = 1;
    }
    call.push("PushService.updateInfo", {{"playerChips", json::array({stack})}});
}

int stagePrizeRow(int cj) {
    int index = cj == kThirdPlacePath ? 3 : cj == kFinalPath ? 5 : cj - 1;
    return std::clamp(index, 0, 5);
}

// Collects the prize of a finished run and ends it.
const Services::Answer getGift("WorldCupService.getGift", [](Call& call) {
    auto& cup = cupOf(call);
    Run run = runOf(call);
    if (!runOver(call.world, run.run)) throw ServiceError{kNotOver, "the world cup is still on"};
    const int cj = run.run.value("cj", 1);
    const long long teamId = run.run.value("teamId", 0LL);
    auto& own = call.club()["team"];
    if (cj == kChampion) {
        const int number = cup["titles"].value(std::to_string(teamId), 0);  // this title included
        const Team* team = teamOf(run.all, teamId);
        if (team && number == 3) giveCards(call, std::atoi(team->award3.c_str()), 1);
        if (team && number >= 4) {
            const auto award = json::parse(team->award4, nullptr, false);
            if (award.is_array() && award.size() == 2) giveFragments(call, award[0].get<int>(), award[1].get<int>());
        }
        // The logos of the first two titles join the club's choice of crests.
        if (team && (number == 1 || number == 2)) {
            auto& stat = call.club()["stat"];
            auto& logos = stat["logoIds"];
            if (!logos.is_array()) logos = json::array();
            const long long logo = number == 1 ? team->award1 : team->award2;
            if (std::find(logos.begin(), logos.end(), json(logo)) == logos.end()) logos.push_back(logo);
            call.push("TeamService.userTeamStatUpdated", stat);
        }
        // A cup won opens the gift centre's world-cup pack.
        if ((own.value("property", 0LL) & kPassedWorldCup) == 0) {
            own["property"] = own.value("property", 0LL) | kPassedWorldCup;
            call.push("TeamService.userTeamUpdated", own);
        }
    } else {
        const auto& prize = kStagePrizes[stagePrizeRow(cj)];
        own["fp"] = own.value("fp", 0LL) + prize.fp;
        giveCards(call, prize.playerId, prize.count);
        call.push("TeamService.userTeamUpdated", own);
    }
    cup["run"] = nullptr;
    call.world.changed();
    return json::object();
});

}  // namespace

WorldCup::Opponent WorldCup::nextOpponent(Call& call) {
    Run run = runOf(call);
    const json due = dueFixture(run);
    Opponent o;
    o.teamId = due.value("npc", 0LL);
    const Team* team = teamOf(run.all, o.teamId);
    if (team) {
        o.name = team->name;
        o.lineupType = team->lineupType;
    }
    // The opponent's real strength follows its difficulty, lowered while the club has won few titles with
    // its team, and weakened by a cheer.
    const int titles = titlesWith(cupOf(call), run.run.value("teamId", 0LL));
    const int shown = std::max(1, run.difficultyOf(o.teamId) - std::max(0, 2 - titles));
    static const double kFactor[] = {0.7, 0.85, 1.0, 1.15};
    o.strength = kFactor[std::clamp(shown, 1, 4) - 1];
    if (run.run.value("gw", 0) == 1) o.strength /= 1.2;
    o.knockout = run.run["info"].size() > 3;
    return o;
}

void WorldCup::matchFinished(Call& call, long long homeGoals, long long awayGoals, long long homeShootOut,
                             long long awayShootOut) {
    // A run collected meanwhile has nothing left to record.
    if (!cupOf(call)["run"].is_object()) return;
    Run run = runOf(call);
    auto& r = run.run;
    auto& info = r["info"];
    if (info.empty() || info.back().value("state", -1) != kDue) return;
    auto& fixture = info.back();
    const int scored = static_cast<int>(homeGoals), conceded = static_cast<int>(awayGoals);
    const std::size_t played = info.size();
    bool won = scored > conceded;
    std::string score = std::to_string(scored) + ":" + std::to_string(conceded);
    fixture["state"] = scored > conceded ? kWon : scored == conceded ? kDrawn : kLost;

    if (played <= 3) {
        // A group match: the rest of the round is played and the table moves.
        r["oldTable"] = r["table"];
        record(r["table"], run.clubId, scored, conceded);
        record(r["table"], fixture.value("npc", 0LL), conceded, scored);
        run.playGroupRound(static_cast<int>(played) - 1);
        fixture["score"] = score;
        if (played < 3) {
            r["cj"] = static_cast<int>(played) + 1;
            const auto mine = run.myFixtures();
            if (played < mine.size()) run.due(mine[played].first, mine[played].second);
        } else {
            // The top two of every group meet crosswise in the last sixteen.
            std::map<int, std::vector<json>> standings;
            for (int g = 1; g <= 8; ++g) standings[g] = ranked(r["table"], g);
            const int mine = r.value("group", 0);
            const auto& myRows = standings[mine];
            const bool through = myRows.size() >= 2 && (myRows[0].value("npc", 0LL) == run.clubId ||
                                                        myRows[1].value("npc", 0LL) == run.clubId);
            static const int kPairs[8][2] = {{1, 2}, {2, 1}, {3, 4}, {4, 3}, {5, 6}, {6, 5}, {7, 8}, {8, 7}};
            json tree = json::array();
            for (int m = 0; m < 8; ++m) {
                const auto& firsts = standings[kPairs[m][0]];
                const auto& seconds = standings[kPairs[m][1]];
                if (firsts.size() < 2 || seconds.size() < 2) continue;
                for (int k = 0; k < 2; ++k) {
                    const json& row = k == 0 ? firsts[0] : seconds[1];
                    const long long npc = row.value("npc", 0LL);
                    tree.push_back({{"rank", 2 * m + 1 + k},
                                    {"pkTeamId", npc},
                                    {"teamId", npc == run.clubId ? run.clubId : 0},
                                    {"score", 0},
                                    {"played", false}});
                }
            }
            r["tree"] = tree;
            if (through) {
                r["cj"] = 4;
                for (const auto& e : r["tree"])
                    if (e.value("pkTeamId", 0LL) == run.clubId) {
                        const int rank = e.value("rank", 0);
                        const json* other = entryAt(r["tree"], rank % 2 ? rank + 1 : rank - 1);
                        run.due(Run::dayOf(rank), other ? other->value("pkTeamId", 0LL) : 0);
                    }
            } else {
                r["over"] = true;
            }
        }
        call.world.changed();
        return;
    }

    // A knockout: a draw goes to penalties, the ones the match played when it played them.
    int mine = 0, theirs = 0;
    if (scored == conceded) {
        mine = static_cast<int>(homeShootOut);
        theirs = static_cast<int>(awayShootOut);
        while (mine == theirs) {
            mine = static_cast<int>(call.world.random(2, 5));
            theirs = static_cast<int>(call.world.random(2, 5));
        }
        won = mine > theirs;
        score += " (" + std::to_string(mine) + ":" + std::to_string(theirs) + ")";
    }
    fixture["score"] = score;
    const int cj = r.value("cj", 4);
    if (cj == kThirdPlacePath) {
        // The third-place match ends the run, with the prize of the place it brings.
        r["cj"] = won ? 6 : 5;
        r["over"] = true;
        call.world.changed();
        return;
    }
    // The club's entry in the bracket: its place in the latest round.
    json* mineEntry = nullptr;
    for (auto& e : r["tree"])
        if (e.value("pkTeamId", 0LL) == run.clubId && (!mineEntry || e.value("rank", 0) > mineEntry->value("rank", 0)))
            mineEntry = &e;
    if (!mineEntry) return;
    const int rank = mineEntry->value("rank", 0);
    json* other = entryAt(r["tree"], rank % 2 ? rank + 1 : rank - 1);
    (*mineEntry)["score"] = scored;
    (*mineEntry)["played"] = true;
    (*mineEntry)["won"] = won;
    // A level match keeps its shoot-out beside the score, so that the bracket can show who went through.
    if (scored == conceded) (*mineEntry)["penalty"] = mine;
    if (other) {
        (*other)["score"] = conceded;
        (*other)["played"] = true;
        (*other)["won"] = !won;
        if (scored == conceded) (*other)["penalty"] = theirs;
    }
    const auto [first, last] = Run::roundOf(rank);
    if (rank >= 29) {
        r["cj"] = won ? kChampion : kFinalPath;
        r["over"] = !won;
        if (won) {
            auto& titles = cupOf(call)["titles"];
            const std::string key = std::to_string(r.value("teamId", 0LL));
            titles[key] = titles.value(key, 0) + 1;
        }
        call.world.changed();
        return;
    }
    run.finishRound(first, last);
    if (rank >= 25) {
        // The semi-final: on to the final, or to the third-place match against the other loser.
        if (won) {
            r["cj"] = kFinalPath;
            const json* rival = entryAt(r["tree"], nextRank(rank) == 29 ? 30 : 29);
            run.due(kFinalDay, rival ? rival->value("pkTeamId", 0LL) : 0);
        } else {
            r["cj"] = kThirdPlacePath;
            long long rival = 0;
            for (const auto& l : r["semiLosers"])
                if (l.value("pkTeamId", 0LL) != run.clubId) rival = l.value("pkTeamId", 0LL);
            run.due(kThirdPlaceDay, rival);
        }
    } else if (won) {
        r["cj"] = cj + 1;
        const int to = nextRank(rank);
        const json* rival = entryAt(r["tree"], to % 2 ? to + 1 : to - 1);
        run.due(Run::dayOf(to), rival ? rival->value("pkTeamId", 0LL) : 0);
    } else {
        r["over"] = true;
    }
    call.world.changed();
}

}  // namespace sandbox
