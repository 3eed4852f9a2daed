// The score slot machine: one real match a day (the game), kicking off at 20:00 on the sandbox clock and
// settled two hours later with a score of its own. A draw takes one gold ball (prop 152, pushed) and draws
// a score of 0 to 9 a side; the club's entries on the game, its history of settled entries and the log of
// every club's latest draws are kept in the club's "slot" member.
#include <algorithm>
#include <ctime>

#include "Clubs.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

constexpr long long kGoldBall = 152;
constexpr int kShortOfProps = 1500009;
constexpr std::int64_t kDay = 24LL * 3600 * 1000, kHour = 3600LL * 1000;
constexpr std::int64_t kKickOff = 20 * kHour, kSettled = 2 * kHour;
constexpr long long kBasePool = 5000, kPoolPerEntry = 10, kRewardPerEntry = 300;

// The game of a day: by its id, the day number since 1970.
struct Game {
    long long id;
    std::int64_t kickOff;  // ms
};

Game gameAt(std::int64_t now) {
    long long day = now / kDay;
    // Settled games give way to the next day's.
    if (now >= day * kDay + kKickOff + kSettled) ++day;
    return {day, day * kDay + kKickOff};
}

// Two distinct clubs of the footballers' catalogue, by the game id.
std::pair<json, json> clubsOf(Call& call, long long gameId) {
    std::vector<std::pair<long long, std::string>> clubs;
    for (const auto& row : call.world.tables().rows("t_player")) {
        long long id = row.number("teamid", 33);
        std::string name = row.text("teamName", 2);
        if (id > 0 && std::none_of(clubs.begin(), clubs.end(), [&](const auto& c) { return c.first == id; }))
            clubs.emplace_back(id, name);
    }
    if (clubs.size() < 2) clubs = {{1, "北岸联"}, {2, "南港城"}};
    const std::size_t n = clubs.size();
    const std::size_t h = static_cast<std::size_t>(gameId * 7) % n,
                      a = (h + 1 + static_cast<std::size_t>(gameId) % (n - 1)) % n;
    return {json{{"id", clubs[h].first}, {"name", clubs[h].second}},
            json{{"id", clubs[a].first}, {"name", clubs[a].second}}};
}

// The final score of a settled game, fixed by its id.
std::pair<int, int> finalScore(long long gameId) {
    return {static_cast<int>(gameId * 31 % 4), static_cast<int>(gameId * 17 % 3)};
}

json schedule(Call& call, const Game& g) {
    auto [home, away] = clubsOf(call, g.id);
    return {{"id", g.id},
            {"homeTeamId", home["id"]},
            {"awayTeamId", away["id"]},
            {"homeTeamName", home["name"]},
            {"awayTeamName", away["name"]},
            {"quizStartTime", g.kickOff / 1000}};
}

// The club's slot record, with the entries of a game that has been settled since moved to its history
// and its last result written.
json& slotOf(Call& call) {
    auto& slot = call.club()["slot"];
    if (!slot.is_object()) slot = json::object();
    const bool firstLook = !slot.contains("entries");
    const Game current = gameAt(call.world.now());
    const long long held = slot.value("gameId", 0LL);
    if (held != 0 && held != current.id) {
        auto [homeScore, awayScore] = finalScore(held);
        long long won = 0;
        auto& history = slot["history"];
        if (!history.is_array()) history = json::array();
        for (const auto& e : slot.value("entries", json::array())) {
            const bool hit = e.value("homeScore", -1) == homeScore && e.value("awayScore", -1) == awayScore;
            if (hit) won += e.value("num", 0LL) * kRewardPerEntry;
            history.insert(history.begin(), json{{"homeScore", e["homeScore"]},
                                                 {"awayScore", e["awayScore"]},
                                                 {"num", e["num"]},
                                                 {"state", hit ? 1 : 0}});
        }
        json game = schedule(call, {held, held * kDay + kKickOff});
        slot["lastResult"] = {{"homeTeamId", game["homeTeamId"]},
                              {"awayTeamId", game["awayTeamId"]},
                              {"homeTeamName", game["homeTeamName"]},
                              {"awayTeamName", game["awayTeamName"]},
                              {"homeScore", homeScore},
                              {"awayScore", awayScore},
                              {"startTime", held * kDay + kKickOff},
                              {"winNum", won}};
        if (won > 0) {
            auto& team = call.club()["team"];
            team["fk"] = team.value("fk", 0LL) + won;
            call.push("PushService.updateInfo", {{"teamUpdateInfo", {{"fk", team["fk"]}}}});
        }
        slot["entries"] = json::array();
        slot["log"] = json::array();
        call.world.changed();
    }
    if (held != current.id) {
        slot["gameId"] = current.id;
        call.world.changed();
    }
    if (!slot["entries"].is_array()) slot["entries"] = json::array();
    // The veteran has played the machine before: his first look finds the draws of the game on show.
    if (firstLook && call.club()["team"].value("grade", 0) >= Clubs::kVeteranGrade) {
        slot["entries"] = json::array({json{{"homeScore", 2}, {"awayScore", 1}, {"num", 3}},
                                       json{{"homeScore", 1}, {"awayScore", 1}, {"num", 2}},
                                       json{{"homeScore", 0}, {"awayScore", 2}, {"num", 1}},
                                       json{{"homeScore", 3}, {"awayScore", 0}, {"num", 1}}});
        // And his draws on the day before's game, settled since: the exact score twice, and one miss.
        if (!slot["history"].is_array() || slot["history"].empty()) {
            const auto [home, away] = finalScore(current.id - 1);
            slot["history"] =
                json::array({json{{"homeScore", home}, {"awayScore", away}, {"num", 2}, {"state", 1}},
                             json{{"homeScore", home + 1}, {"awayScore", away}, {"num", 1}, {"state", 0}}});
        }
        call.world.changed();
    }
    if (!slot["log"].is_array()) {
        // Other clubs have drawn before this one looks.
        const char* names[] = {"北风竞技", "红磨坊", "海港之星", "黎明之光", "山城猎鹰", "银湾竞技", "烈阳城", "蓝鲸"};
        slot["log"] = json::array();
        for (int i = 0; i < 8; ++i)
            slot["log"].push_back({{"teamName", names[i]}, {"homeScore", (i * 3) % 4}, {"awayScore", (i * 5) % 3}});
    }
    return slot;
}

json teamLogInfo(const json& slot) {
    long long entries = 0;
    for (const auto& e : slot["entries"]) entries += e.value("num", 0LL);
    return {{"totalPool", kBasePool + kPoolPerEntry * (static_cast<long long>(slot["log"].size()) + entries)},
            {"quizTeamLogList", slot["log"]}};
}

const Services::Answer gameInfo("QuizTeamService.queryQuizGameSchduleInfo", [](Call& call) {
    auto& slot = slotOf(call);
    json info = {{"currentSchedule", schedule(call, gameAt(call.world.now()))}};
    if (slot.contains("lastResult")) info["quizLastResult"] = slot["lastResult"];
    return json{{"scheduleInfo", info}, {"teamLogInfo", teamLogInfo(slot)}};
});

const Services::Answer logInfo("QuizTeamService.queryQuizTeamLogInfo", [](Call& call) {
    return json{{"teamLogInfo", teamLogInfo(slotOf(call))}};
});

const Services::Answer myEntries("QuizTeamService.queryCurrQuizTeamList", [](Call& call) {
    auto& slot = slotOf(call);
    if (call.number("gameId") != slot.value("gameId", 0LL)) return json{{"quizTeamList", json::array()}};
    return json{{"quizTeamList", slot["entries"]}};
});

const Services::Answer bet("QuizTeamService.bet", [](Call& call) {
    auto& slot = slotOf(call);
    if (call.number("gameId") != slot.value("gameId", 0LL))
        throw ServiceError{ErrorCode::kBadParameter, "no such game"};
    auto& club = call.club();
    auto& props = club["props"];
    if (!props.is_array()) props = json::array();
    auto it = std::find_if(props.begin(), props.end(),
                           [](const json& p) { return p.value("propId", p.value("id", 0LL)) == kGoldBall; });
    if (it == props.end() || it->value("count", 0LL) < 1) throw ServiceError{kShortOfProps, "no gold ball"};
    const long long left = it->value("count", 0LL) - 1;
    json update = {
        {"propId", kGoldBall}, {"teamId", club["team"]["teamId"]}, {"count", left}, {"updateType", left > 0 ? 3 : 2}};
    if (left > 0)
        (*it)["count"] = left;
    else
        props.erase(it);
    // Low scores come up most often, as in real matches.
    auto side = [&call] {
        return static_cast<int>(call.world.random(0, 9) < 7 ? call.world.random(0, 3) : call.world.random(0, 9));
    };
    const int home = side(), away = side();
    auto& entries = slot["entries"];
    json entry = {{"homeScore", home}, {"awayScore", away}, {"num", 1}};
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        if (e->value("homeScore", -1) == home && e->value("awayScore", -1) == away) {
            entry["num"] = e->value("num", 0LL) + 1;
            entries.erase(e);
            break;
        }
    }
    entries.insert(entries.begin(), entry);
    slot["log"].insert(
        slot["log"].begin(),
        json{{"teamName", club["team"].value("teamName", "")}, {"homeScore", home}, {"awayScore", away}});
    call.world.changed();
    call.push("PushService.updateInfo", {{"userProps", json::array({update})}});
    return json{{"quizTeam", entry}};
});

const Services::Answer myHistory("QuizTeamService.queryHistoryQuizTeamList", [](Call& call) {
    return json{{"quizTeamList", slotOf(call).value("history", json::array())}};
});

const Services::Answer poolHistory("QuizTeamService.queryQuizHistoryPoolList", [](Call& call) {
    json list = json::array();
    const long long current = gameAt(call.world.now()).id;
    for (long long id = current - 1; id >= current - 6; --id) {
        json game = schedule(call, {id, id * kDay + kKickOff});
        auto [home, away] = finalScore(id);
        list.push_back({{"homeTeamName", game["homeTeamName"]},
                        {"homeScore", home},
                        {"awayScore", away},
                        {"awayTeamName", game["awayTeamName"]},
                        {"num", 3 + id % 9},
                        {"totalPool", kBasePool + 10 * (40 + id % 60)}});
    }
    return json{{"quizHistoryPoolList", list}};
});

}  // namespace
}  // namespace sandbox
