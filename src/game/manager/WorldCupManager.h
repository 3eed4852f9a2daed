// The world-cup challenge's rules: the costs and time window of a run, the names of levels, difficulties,
// stages and matches, the stage prizes, how an opponent's difficulty shows while the player has won few
// titles with his national team, the names of the teams' pictures and the required-player lookups. The
// instance keeps the current run, as the world-cup screen last received it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/gameConfigData/TextId.h"
#include "platform/data/Value.h"

namespace dugout {

struct Player;
namespace DataModules {
class TeamPlayer;
}

class WorldCupManager : public BaseManager {
public:
    static constexpr int inspireMoney = 50;        // coupons of one cheer
    static constexpr int inspireadd = 20;          // percent of the run's strength that a cheer adds
    static constexpr double validTime = 43200000;  // a run's window, 12 hours in milliseconds
    static constexpr int ticketNum = 500;          // kept with the others; a bought entry costs the team's buyMoney
    static constexpr const char* source_wh = "wc_unknown";

    // Stage codes beside the stages 1 to 7: on the way to the third-place match, and to the final.
    static constexpr int CJ_THIRD_PLACE = 10, CJ_FINAL = 11, CJ_CHAMPION = 7;

    // A stage prize: its row, the coins, and a catalogue player with a count.
    struct StagePrize {
        int row = 0;
        int fp = 0;
        int playerId = 0;
        int count = 0;
    };
    static const std::vector<StagePrize>& award();

    // The name tables, text ids from the language table, filled by init().
    static inline std::vector<std::string> worldCuplevel, difficulty, ranks, pkCounts;

    // The current run: the reply of the run request, its time rewritten to the time left. Null until the
    // first run reply.
    Value curData;

    // Fills the name tables from the language table.
    static void init();
    // The title counts of the last open reply: national team id to titles won with it.
    static void setTeamWinNum(std::map<int, int> map);
    static const std::map<int, int>& teamWinNum() { return teamWinNum_; }

    static std::string getLevelName(int winNum);
    static std::optional<std::string> getRanks(int cj, bool next = false);
    // The stage the run's header names: the stage name, except on the paths of the two last matches,
    // which the header names by the match to come (the final, the third-place match) rather than by the
    // round already won.
    static std::optional<std::string> headerStage(int cj);
    static StagePrize getAward(int cj, bool next = false);
    static std::string getPkCounts(int count, int cj);
    static std::string getDifficultyStr(int dif);
    // The difficulty an opponent of table difficulty `curDifficulty` shows with in the current run.
    int getCurDifficulty(int curDifficulty) const;
    static bool is34(int cj) { return cj == CJ_THIRD_PLACE; }
    static bool isChampion(int cj, bool next = false);
    // The picture of a team: 0 its flag, 2 its large flag, 1 and 3 a club logo; none for any other kind.
    static std::optional<std::string> getSourcePath(int teamId, int type);

    static std::shared_ptr<Player> getPlayer(const std::map<int, std::shared_ptr<Player>>* pds, int pId);
    static std::vector<std::string> getPlayerName(const std::map<int, std::shared_ptr<Player>>* pds,
                                                  const std::vector<std::string>& pIds, bool isNeedTwo = true);
    static bool myTeamPlayerOnPitch(const std::vector<std::shared_ptr<DataModules::TeamPlayer>>& mtps,
                                    const std::vector<std::string>& pIds);

    // Holds every touch of the stage back while the draw plays, or gives them back; a teardown in the middle
    // of the draw gives them back too.
    void lockStage(bool locked);
    bool stageLocked() const { return locked_; }
    void destroy() override;

    // The time left of a run's window, from the milliseconds the server says have passed.
    static double timeLeft(double elapsed) { return validTime - elapsed; }
    // The cheer's bonus shown beside the strength: a fifth of the run's strength once cheered.
    static int cheerBonus(const Value& run);

private:
    static inline std::map<int, int> teamWinNum_;
    bool locked_ = false;
};

}  // namespace dugout
