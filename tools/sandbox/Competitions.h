// What the competitions keep of a finished match: the arena's rival beaten or not and its points, the
// ladder's ranks and fight log, the world boss's health and the club's goals against it. PKService's
// result calls in here once the score is final.
#pragma once

#include <nlohmann/json.hpp>

namespace sandbox {

class Call;
class World;

namespace Competitions {

inline constexpr int kArena = 3, kLadder = 15, kBoss = 16;

// Refuses an arena challenge when none is left today or the rival is already beaten.
void beforeArenaMatch(Call& call, long long rivalId);
// Refuses a boss match while the club cools down, has no chance left, or the boss is beaten.
void beforeBossMatch(Call& call);
// After the score of a match of one of these types is final.
void matchFinished(Call& call, const nlohmann::json& match, long long homeGoals, long long awayGoals);

// The arena's part of the club's state, made on first use with its rivals.
nlohmann::json& arenaOf(Call& call);
// The arena points a match pays: 30 for a win and 5 for a loss or a draw, twice as many while double points run.
int arenaPoints(Call& call, bool won);
// The arena's rank and points of a club, made at their start when the club has none; the rivals are left to
// arenaOf.
nlohmann::json& arenaRecord(nlohmann::json& club);

// The server the club plays on, as chosen at login ({"id", "name"}), and the other one the ladder meets.
nlohmann::json ownServer(Call& call);
nlohmann::json otherServer(Call& call);
// The server a club of the ladder plays on: every second club of the world's field on the other one, every
// other club on the caller's.
nlohmann::json serverOf(Call& call, long long teamId);
// A club's row in a ladder list: who it is, on which server, at what rank and strength, and its points.
nlohmann::json ladderTeam(long long teamId, const nlohmann::json& server, const std::string& name, long long rank,
                          long long cap, int logo, long long point = 0);
// The ladder's club at a rank: the world's field holds the first twelve, as the all-server ranking lists them;
// any other is made the first time the rank is shown and kept, so it keeps its name and strength until a
// challenge changes places. A won challenge swaps the two clubs.
nlohmann::json& ladderClubAt(Call& call, long long rank);

// The world boss, shared by every club: its health, the goal ranking, the goal log, a club's goals.
inline constexpr long long kBossTeamId = 730001;
nlohmann::json bossState(World& world);
nlohmann::json bossRanks(World& world);
nlohmann::json bossLogs(World& world);
int bossGoalsOf(World& world, long long teamId);
// The club's own part of the boss: its chances left and the end of its cool-down.
nlohmann::json& bossOfClub(Call& call);
inline constexpr int kBossResetCoupons = 10, kBossChanceCoupons = 20;

}  // namespace Competitions
}  // namespace sandbox
