// The competitions' answers under TeamService: the ladder's fight log, rankings, points shop, award and
// refill; the world boss's cool-down reset and extra chances; and the players' market-value ranking.
#include <algorithm>
#include <map>
#include <string>

#include "Clubs.h"
#include "Competitions.h"
#include "Equipment.h"
#include "Services.h"
#include "Tables.h"
#include "TimedActivities.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The ladder's refusals: points (积分不足) or coupons short, no such good, the award already claimed, the
// challenges already full (当前状态无法进行该操作).
constexpr int kShortOfPoints = 1500006, kShortOfCoupons = 400004, kNoSuchGood = 1500011, kNoAward = 2400003,
              kFull = 1000010;

void pay(Call& call, const char* currency, long long amount) {
    auto& team = call.club()["team"];
    if (team.value(currency, 0LL) < amount)
        throw ServiceError{std::string(currency) == "fk" ? kShortOfCoupons : kShortOfPoints, "not enough"};
    team[currency] = team.value(currency, 0LL) - amount;
    call.push("TeamService.userTeamUpdated", team);
}

// The fight log: three challenges made against the club by clubs of its ladder, two of them won by the
// challenger (who stands above it now) and one lost by a club below it; each under the name, id and server
// that its row of the ladder shows.
const Services::Answer getBattleNetTeamLogs("TeamService.getBattleNetTeamLogs", [](Call& call) {
    const std::int64_t now = call.world.now();
    const json own = Competitions::ownServer(call);
    const long long mine = call.club().value("ladderRank", 5210LL);
    struct Row {
        long long rank;
        bool win;
        long long ago;
    };
    const Row rows[] = {{mine - 2, true, 35}, {mine + 7, false, 190}, {mine - 4, true, 620}};
    json list = json::array();
    int id = 1;
    for (const auto& r : rows) {
        if (r.rank < 1) continue;
        const json other = Competitions::ladderClubAt(call, r.rank);
        const json server = Competitions::serverOf(call, other.value("teamId", 0LL));
        const auto& team = call.club()["team"];
        list.push_back({{"id", id++},
                        {"teamId", team.value("teamId", 0)},
                        {"serverId", own["id"]},
                        {"teamName", team.value("teamName", "")},
                        {"win", r.win},
                        {"oppTeamId", other.value("teamId", 0LL)},
                        {"oppServerId", server["id"]},
                        {"oppTeamName", other.value("teamName", "")},
                        {"oppServerName", server["name"]},
                        {"createTime", now - r.ago * 60 * 1000}});
    }
    return json{{"result", std::move(list)}};
});

// The all-server ranking: the top twelve of both servers.
const Services::Answer getBattleNetRank("TeamService.getBattleNetRank", [](Call& call) {
    const json own = Competitions::ownServer(call), other = Competitions::otherServer(call);
    json list = json::array();
    for (int i = 0; i < Clubs::kFieldSize; ++i) {
        const auto& t = Clubs::fieldClub(call.world, i);
        list.push_back(Competitions::ladderTeam(t.value("teamId", 0LL), i % 2 ? other : own, t.value("teamName", ""),
                                                i + 1, t.value("cap", 0LL), t.value("logoId", 1)));
    }
    return json{{"result", std::move(list)}};
});

// The own server's ranking, best first: the clubs of the caller's server among the field at their ladder ranks
// (as the all-server ranking gives them), the clubs of its own page of the ladder, and the club itself, each
// at the rank its ladder row shows.
const Services::Answer getBattleNetLocalRank("TeamService.getBattleNetLocalRank", [](Call& call) {
    auto& club = call.club();
    const long long mine = club.value("ladderRank", 5210LL);
    const json own = Competitions::ownServer(call);
    std::map<long long, json> byRank;
    for (int i = 0; i < Clubs::kFieldSize; i += 2) {
        const auto& t = Clubs::fieldClub(call.world, i);
        byRank[i + 1] = Competitions::ladderTeam(t.value("teamId", 0LL), own, t.value("teamName", ""), i + 1,
                                                 t.value("cap", 0LL), t.value("logoId", 1));
    }
    for (long long at = std::max<long long>(Clubs::kFieldSize + 1, mine - 4); at < mine; ++at) {
        const json other = Competitions::ladderClubAt(call, at);
        byRank[at] = Competitions::ladderTeam(other.value("teamId", 0LL), own, other.value("teamName", ""), at,
                                              other.value("cap", 0LL), other.value("logoId", 1));
    }
    const auto& team = club["team"];
    byRank[mine] = Competitions::ladderTeam(team.value("teamId", 0LL), own, team.value("teamName", ""), mine,
                                            team.value("cap", 0LL), team.value("logoId", 1));
    json list = json::array();
    for (auto& [rank, row] : byRank) list.push_back(std::move(row));
    return json{{"result", std::move(list)}};
});

// The points shop as a played club finds it: a full line of fragments of catalogue players and a full line
// of equipment from the equipment table, four kinds at two grades.
constexpr int kGoodsPerLine = 7;
json goods(World& world) {
    json list = json::array();
    const auto catalogue = Clubs::catalogue(world);
    int id = 1;
    for (std::size_t i = 0; i < catalogue.size() && i < kGoodsPerLine; ++i) {
        const auto& p = catalogue[catalogue.size() - 1 - i];
        list.push_back({{"id", id++},
                        {"type", 1},
                        {"playerId", p["playerId"]},
                        {"playerName", p["name"]},
                        {"point", 300 + 100 * static_cast<int>(i)},
                        {"fk", 30 + 10 * static_cast<int>(i)}});
    }
    int shown = 0;
    for (int grade : {4, 5}) {
        for (int type = 1; type <= 4 && shown < kGoodsPerLine; ++type) {
            for (const auto& row : world.tables().rows("t_equipment")) {
                if (row.number("type", 4) != type || row.number("grade", 3) != grade ||
                    row.number("exclusivePlayerId", 24) != 0)
                    continue;
                list.push_back({{"id", id++},
                                {"type", 2},
                                {"equipmentId", row.number("equipmentId", 0)},
                                {"equipmentName", row.text("name", 1)},
                                {"equipmentType", type},
                                {"quality", grade},
                                {"grade", 1},
                                {"point", 800 + 200 * shown},
                                {"fk", 80 + 20 * shown}});
                ++shown;
                break;
            }
        }
    }
    return list;
}
const Services::Answer getBattleNetMarkets("TeamService.getBattleNetMarkets", [](Call& call) {
    return json{{"result", goods(call.world)}};
});

// A purchase with ladder points (type 1) or coupons (type 2): a fragment joins the club's fragments and a piece
// of equipment its storage, both pushed before the reply.
const Services::Answer exchangeBattleNetGoods("TeamService.exchangeBattleNetGoods", [](Call& call) {
    const auto all = goods(call.world);
    const auto id = call.number("id");
    const auto it = std::find_if(all.begin(), all.end(), [&](const json& g) { return g.value("id", 0) == id; });
    if (it == all.end()) throw ServiceError{kNoSuchGood, "no such good"};
    if (call.number("type") == 1)
        pay(call, "battleNetPoint", it->value("point", 0));
    else
        pay(call, "fk", it->value("fk", 0));
    auto& club = call.club();
    json update = json::object();
    if (it->value("type", 0) == 1) {
        TimedActivities::grant(call, {{"playerChipList", {{{"id", (*it)["playerId"]}, {"count", 1}}}}}, update);
    } else {
        constexpr int kInStorage = 0;
        auto& pieces = club["equipments"];
        if (!pieces.is_array()) pieces = json::array();
        auto piece = Equipment::piece(call.world, club["team"].value("teamId", 0LL), it->value("equipmentId", 0LL),
                                      it->value("quality", 1), kInStorage);
        pieces.push_back(piece);
        piece["updateType"] = 1;
        update["equipments"].push_back(piece);
    }
    call.world.changed();
    call.push("PushService.updateInfo", update);
    return json::object();
});

// The award of the last settlement: points for the all-server and the own-server place, paid once.
const Services::Answer getBattleNetAward("TeamService.getBattleNetAward", [](Call& call) {
    auto& club = call.club();
    const long long before = club.value("ladderBeforeRank", 0LL);
    if (before <= 0) throw ServiceError{kNoAward, "no award waits"};
    const int all = 120, local = 60;
    auto& team = club["team"];
    team["battleNetPoint"] = team.value("battleNetPoint", 0) + all + local;
    club["ladderBeforeRank"] = 0;
    call.world.changed();
    call.push("TeamService.userTeamUpdated", team);
    const long long rank = club.value("ladderRank", 5210LL);
    return json{{"result",
                 {{"teamId", team.value("teamId", 0)},
                  {"serverId", Competitions::ownServer(call)["id"]},
                  {"serverName", Competitions::ownServer(call)["name"]},
                  {"teamName", team.value("teamName", "")},
                  {"openId", ""},
                  {"rank", rank},
                  {"state", 0},
                  {"cap", team.value("cap", 0)},
                  {"logoId", team.value("logoId", 1)},
                  {"currLineup", team.value("currLineup", 1)},
                  {"beforeRank", before},
                  {"point", 0},
                  {"battleNetAllServerRankPoint", all},
                  {"battleNetServerRankPoint", local},
                  {"beforeRankInServer", 3}}}};
});

// The day's ladder challenges filled up, paid per missing challenge; the count goes out as statistics.
const Services::Answer fillBattleNetCount("TeamService.fillBattleNetCount", [](Call& call) {
    const auto settings = call.world.setting(2001);
    const int most = settings.value("max_times", 15), each = settings.value("fkPerTime", 20);
    auto& stat = call.club()["stat"];
    const int have = stat.value("battleNetChallengeCount", 0);
    if (have >= most) throw ServiceError{kFull, "already full"};
    pay(call, "fk", static_cast<long long>(most - have) * each);
    stat["battleNetChallengeCount"] = most;
    call.world.changed();
    call.push("TeamService.userTeamStatUpdated", stat);
    return json::object();
});

// The world boss: the cool-down cut short, or one more challenge, for coupons.
const Services::Answer resetBattleBossCDSeconds("TeamService.resetBattleBossCDSeconds", [](Call& call) {
    pay(call, "fk", Competitions::kBossResetCoupons);
    Competitions::bossOfClub(call)["cdUntil"] = 0;
    call.world.changed();
    return json::object();
});
const Services::Answer exchangeBattleBossChanceNum("TeamService.exchangeBattleBossChanceNum", [](Call& call) {
    const long long num = std::max<long long>(1, call.number("num"));
    pay(call, "fk", num * Competitions::kBossChanceCoupons);
    auto& mine = Competitions::bossOfClub(call);
    mine["chances"] = mine.value("chances", 5) + num;
    call.world.changed();
    return json::object();
});

// The players' market values by position, best first: the catalogue's dearest of each position, their
// value against the one before moving by the player's id.
const Services::Answer queryPlayerRank("TeamService.queryPlayerRank", [](Call& call) {
    auto catalogue = Clubs::catalogue(call.world);
    std::stable_sort(catalogue.begin(), catalogue.end(),
                     [](const json& a, const json& b) { return a.value("salary", 0) > b.value("salary", 0); });
    json groups = json::object();
    for (int position = 0; position < 4; ++position) groups[std::to_string(position)] = json::array();
    for (const auto& p : catalogue) {
        auto& group = groups[std::to_string(p.value("position", 0))];
        if (group.size() >= 9) continue;
        const int salary = p.value("salary", 0), id = p.value("playerId", 0);
        const int last = id % 3 == 0 ? salary : id % 3 == 1 ? salary - 40 - id % 50 : salary + 30 + id % 40;
        group.push_back({{"playerId", id}, {"salary", salary}, {"lastSalary", std::max(0, last)}});
    }
    return json{{"playerRank", std::move(groups)}};
});

}  // namespace
}  // namespace sandbox
