// The competitions' side of a finished match, and the world boss's state that every club shares.
#include "Competitions.h"

#include <algorithm>
#include <string>

#include "Clubs.h"
#include "Services.h"
#include "World.h"

namespace sandbox {
namespace {

using json = nlohmann::json;

// The world boss's refusals in its own wording: cooling down, no challenge left today, beaten.
constexpr int kCoolingDown = 2600002, kNoChance = 2600003, kBossBeaten = 2600001;
// World::now() counts in milliseconds, so this is one minute.
constexpr long long kCoolDownMs = 60 * 1000;
// A boss made with 100000 blood falls after 40 goals, scored by all clubs together.
constexpr int kBloodPerGoal = 2500;

// Spends one of the club's challenges whatever the score, then marks the rival, adds the points
// and moves the rank. A draw arrives here as `won` false and is marked -1 like a loss.
void arenaFinished(Call& call, const json& match, bool won) {
    auto& arena = Competitions::arenaOf(call);
    auto& stat = call.club()["stat"];
    stat["challengeTimes"] = std::max(0, stat.value("challengeTimes", 0) - 1);
    const long long rivalId = match["away"].value("teamId", 0LL);
    // A rival no longer in the list is passed over; the points, its run and the rank still change.
    for (auto& r : arena["rivals"])
        if (r.value("teamId", 0LL) == rivalId) r["result"] = won ? 1 : -1;
    arena["points"] = arena.value("points", 0) + Competitions::arenaPoints(call, won);
    // A win ends the rival's run of arena wins; a rival that beats the club goes one further.
    auto& runs = arena["runs"];
    // JSON object keys are text, so the runs are kept under the id's digits. `runs` must already
    // be an object: erase and value both throw on a null.
    const auto key = std::to_string(rivalId);
    if (won)
        runs.erase(key);
    else
        runs[key] = runs.value(key, 0) + 1;
    // A win climbs three places and stops at the top: 57 becomes 54, and 2 becomes 1. A loss
    // leaves the rank alone.
    if (won) arena["rank"] = std::max(1, arena.value("rank", 57) - 3);
}

// Takes one challenge off, then moves the club only when it beat someone placed higher. A match
// without an `index` reads as rank 0 and changes no places.
void ladderFinished(Call& call, const json& match, bool won) {
    auto& club = call.club();
    auto& stat = club["stat"];
    stat["battleNetChallengeCount"] = std::max(0, stat.value("battleNetChallengeCount", 0) - 1);
    const long long opponentRank = match["extra"].value("index", 0LL);
    const long long mine = club.value("ladderRank", 5210LL);
    if (!won || opponentRank <= 0 || opponentRank >= mine) return;
    // The two change places; every other club keeps its rank.
    json beaten = Competitions::ladderClubAt(call, opponentRank);
    // The beaten club was copied out first, because the erase below destroys the entry that
    // ladderClubAt refers to. With the club at 5210 beating 5200, entry "5200" goes, the loser is
    // stored under "5210" and the club takes 5200.
    auto& field = club["ladderField"];
    field.erase(std::to_string(opponentRank));
    field[std::to_string(mine)] = std::move(beaten);
    club["ladderRank"] = opponentRank;
}

// Gives a reference into the world's state, so a change through it is seen by every club. A
// missing boss is made here at full health.
json& bossOf(World& world) {
    auto& boss = world.state()["worldBoss"];
    if (!boss.is_object())
        boss = {{"blood", 100000}, {"maxBlood", 100000}, {"logs", json::array()}, {"goals", json::object()}};
    return boss;
}

}  // namespace

// `server` must hold `id` and `name`, as ownServer and otherServer return them. The state, lineup
// and earlier rank are the same fixed values in each row.
json Competitions::ladderTeam(long long teamId, const json& server, const std::string& name, long long rank,
                              long long cap, int logo, long long point) {
    return {{"teamId", teamId},
            {"serverId", server["id"]},
            {"serverName", server["name"]},
            {"teamName", name},
            {"openId", ""},
            {"rank", rank},
            {"state", 0},
            {"cap", cap},
            {"logoId", logo},
            {"currLineup", 1},
            {"beforeRank", 0},
            {"point", point}};
}

// Matches the message type the connection settled on from its first byte; a server without one
// counts as type 1. With no match the first server stands in, and with no servers both texts are
// empty, so callers find both keys.
json Competitions::ownServer(Call& call) {
    const auto& servers = call.world.state()["servers"];
    for (const auto& server : servers)
        if (server.value("messageType", 1) == call.session.messageType)
            return {{"id", server.value("id", "")}, {"name", server.value("name", "")}};
    if (!servers.empty()) return {{"id", servers[0].value("id", "")}, {"name", servers[0].value("name", "")}};
    return {{"id", ""}, {"name", ""}};
}

// Takes the first server with another id. When there is just one, the club's own is returned.
json Competitions::otherServer(Call& call) {
    const auto own = ownServer(call);
    for (const auto& server : call.world.state()["servers"])
        if (server.value("id", "") != own.value("id", ""))
            return {{"id", server.value("id", "")}, {"name", server.value("name", "")}};
    return own;
}

// The index starts at 0, so 1, 3, 5 are the field's ranks 2, 4, 6. A club outside the field falls
// through to the caller's server.
json Competitions::serverOf(Call& call, long long teamId) {
    for (int i = 1; i < Clubs::kFieldSize; i += 2)
        if (Clubs::fieldClub(call.world, i).value("teamId", 0LL) == teamId) return otherServer(call);
    return ownServer(call);
}

// Looks the rank up in the caller's own ladderField, filling it from the world's field or with a
// new computer club. The reference points into that object and lasts until the entry is erased, as
// ladderFinished does after a win.
json& Competitions::ladderClubAt(Call& call, long long rank) {
    auto& club = call.club();
    auto& field = club["ladderField"];
    if (!field.is_object()) field = json::object();
    const auto key = std::to_string(rank);
    // A place is held by a club of the world, whose card opens from the ladder; a place saved before the
    // ladder's clubs were real is filled anew.
    if (!field.contains(key) && rank >= 1 && rank <= Clubs::kFieldSize) {
        // Ranks start at 1 and the field's index at 0.
        const auto& t = Clubs::fieldClub(call.world, static_cast<int>(rank - 1));
        field[key] = {{"teamId", t.value("teamId", 0LL)},
                      {"teamName", t.value("teamName", "")},
                      {"logoId", t["logoId"]},
                      {"cap", t.value("cap", 0LL)}};
        call.world.changed();
    }
    // Also replaces an entry whose team id no longer names a club in the world. The order matters:
    // field[key] would insert an empty entry if it were read before contains.
    if (!field.contains(key) || !call.world.club(field[key].value("teamId", 0LL))) {
        // Near the club's own strength when first met, the higher ranks a little stronger.
        const long long mine = club["team"].value("cap", 0LL);
        // One per cent per place above the club, at most 4. At rank 5210 with strength 1000, rank
        // 5207 gets 1030 and rank 5200 gets 1040; places below get 1000. The strength is at least
        // 11.
        const long long above = std::clamp<long long>(club.value("ladderRank", 5210LL) - rank, 0, 4);
        long long cap = std::max<long long>(11, mine * (100 + above) / 100);
        // Never weaker than the club a place below.
        const auto below = std::to_string(rank + 1);
        // The step is one per cent of the club's own strength, at least 1: with 1000 and a club of
        // 1040 just below, this one gets at least 1050.
        if (field.contains(below)) cap = std::max(cap, field[below].value("cap", 0LL) + std::max(1LL, mine / 100));
        std::string account = "ladder-" + key;
        // Tries "ladder-5200", then "ladder-5200-2", "ladder-5200-3" and so on until the account
        // is free, since other callers' ladders draw on the same accounts.
        for (int n = 2; call.world.state()["accounts"].contains(account); ++n)
            account = "ladder-" + key + "-" + std::to_string(n);
        // A name no other club of the world holds: a club of the field met under the same name would be one
        // club in two places of the ladder at two strengths.
        const auto& other = Clubs::computerClub(call.world, account, Clubs::freshComputerName(call.world), cap,
                                                Clubs::computerLogo(rank), 1 + static_cast<int>(rank % 3));
        // `club` still refers to the caller: the world's clubs are kept by id in an ordered map.
        field[key] = {{"teamId", other.value("teamId", 0LL)},
                      {"teamName", other.value("teamName", "")},
                      {"logoId", other["logoId"]},
                      {"cap", other.value("cap", cap)}};
        call.world.changed();
    }
    return field[key];
}

json& Competitions::bossOfClub(Call& call) {
    auto& mine = call.club()["boss"];
    if (!mine.is_object()) mine = {{"chances", 5}, {"cdUntil", 0}};
    return mine;
}

// Only checks; the chance is spent in matchFinished. The order decides which refusal a club sees
// when several apply, and a cool-down ending exactly now no longer refuses.
void Competitions::beforeBossMatch(Call& call) {
    auto& mine = bossOfClub(call);
    const long long now = call.world.now();
    if (mine.value("cdUntil", 0LL) > now) throw ServiceError{kCoolingDown, "cooling down"};
    if (mine.value("chances", 5) < 1) throw ServiceError{kNoChance, "no chance left"};
    if (bossOf(call.world).value("blood", 0) <= 0) throw ServiceError{kBossBeaten, "the boss is beaten"};
}

json Competitions::bossState(World& world) {
    const auto& boss = bossOf(world);
    return {{"bossCurrBlood", std::max(0, boss.value("blood", 0))},
            {"bossMaxBlood", boss.value("maxBlood", 0)},
            {"bossIsDie", boss.value("blood", 0) <= 0},
            {"bossTeamId", kBossTeamId}};
}

json Competitions::bossRanks(World& world) {
    auto& boss = bossOf(world);
    json ranks = json::array();
    // Goals are keyed by team id as text, hence the stoll. A club the world no longer knows keeps
    // its goals under an empty name.
    for (const auto& [teamId, goals] : boss["goals"].items()) {
        const auto* club = world.club(std::stoll(teamId));
        ranks.push_back({{"teamName", club ? (*club)["team"].value("teamName", "") : ""}, {"goals", goals}});
    }
    // The clubs of other servers that play it too.
    const char* others[] = {"星河战队", "极地狼", "沙漠风暴"};
    for (int i = 0; i < 3; ++i) ranks.push_back({{"teamName", others[i]}, {"goals", 12 - 4 * i}});
    // Being stable, the sort leaves clubs of this world ahead of the three fixed ones on equal
    // goals, as they were added first. The cut to ten has to follow it, or high scorers could be
    // lost.
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const json& a, const json& b) { return a.value("goals", 0) > b.value("goals", 0); });
    if (ranks.size() > 10) ranks.erase(ranks.begin() + 10, ranks.end());
    for (std::size_t i = 0; i < ranks.size(); ++i) ranks[i]["rank"] = i + 1;
    return ranks;
}

json Competitions::bossLogs(World& world) {
    return bossOf(world)["logs"];
}

int Competitions::bossGoalsOf(World& world, long long teamId) {
    return bossOf(world)["goals"].value(std::to_string(teamId), 0);
}

// The club is the home side, so homeGoals are its own, and a draw is no win.
void Competitions::matchFinished(Call& call, const json& match, long long homeGoals, long long awayGoals) {
    const bool won = homeGoals > awayGoals;
    switch (match.value("gameType", 0)) {
        case kArena: return arenaFinished(call, match, won);
        case kLadder: return ladderFinished(call, match, won);
        case kBoss: {
            auto& club = call.club();
            auto& mine = bossOfClub(call);
            // A chance goes and the cool-down starts even when no goal was scored.
            mine["chances"] = std::max(0, mine.value("chances", 5) - 1);
            mine["cdUntil"] = call.world.now() + kCoolDownMs;
            auto& boss = bossOf(call.world);
            const auto teamId = std::to_string(club["team"].value("teamId", 0LL));
            boss["goals"][teamId] = boss["goals"].value(teamId, 0) + homeGoals;
            // Three goals take 7500, so 100000 becomes 92500; the blood stops at 0.
            boss["blood"] = std::max<long long>(0, boss.value("blood", 0) - homeGoals * kBloodPerGoal);
            json log = nullptr;
            if (homeGoals > 0) {
                log = {{"goalTime", call.world.now()},
                       {"teamName", club["team"].value("teamName", "")},
                       {"goals", homeGoals}};
                // Newest first, the order in which bossLogs returns them.
                boss["logs"].insert(boss["logs"].begin(), log);
            }
            // Built after the goals and blood are updated, so the push shows the standing with
            // this match in it. A goalless match still pushes, without `log`.
            json payload = {{"ranks", bossRanks(call.world)}, {"bossMsg", bossState(call.world)}};
            if (!log.is_null()) payload["log"] = log;
            call.push("PushService.battleBossUpdateInfo", payload);
            return;
        }
        default: return;
    }
}

}  // namespace sandbox
