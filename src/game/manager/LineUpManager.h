// The club's three formations: the records the server stores, the slot maps the lineup editor changes, the
// automatic fill under the salary cap, and the requests that save, switch and upgrade a formation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Lineup.h"
#include "game/modules/DataModules/PlayerUtile.h"
#include "platform/data/Value.h"

namespace dugout {

class PlayerManager;
namespace DataModules {
class TeamPlayer;
}

class LineUpManager : public BaseManager {
public:
    static constexpr std::string_view UPDATE_LINEUP = "update_lineup";
    static constexpr std::string_view UPDATE_CUR_LINEUP = "update_cur_lineup";
    static constexpr std::string_view UPLEVEL_LINEUP = "uplevel_lineup";

    using Reply = std::function<void(const Value& rsp)>;
    // How the manager reaches the server; set by the connection.
    std::function<void(std::string_view serviceId, Value params, Reply reply)> send;

    std::map<int, std::shared_ptr<Lineup>> lineupList;  // type -> the record the server stores
    std::map<int, std::map<int, int>> lineupPostions;   // type -> slot -> card id, the working copy
    std::map<int, int> curLineUpPostion;                // card id -> slot last sent with a borrowed player

    LineUpManager();
    ~LineUpManager() override;

    // Asks for the club's formations; the loading chain after login goes on without waiting for them.
    void getLineups();
    // The records of a getLineups or save reply: only the club's own are taken, by type.
    void mergeLineups(const Value& lineups);
    // The record of an upgrade reply; raises "uplevel_lineup" when it refreshes an existing one.
    void mergeUpgrade(const Value& lineup);

    void openLineUpView();
    int getCurrentSalary() const;
    int getLineupSalaryByType(int type) const;
    void autoSetPostion();
    void updatePlayerPostion(int cardId, int slot);
    // Empties a slot of the formation in use in the slot map.
    void removePlayerPostion(int slot);
    bool isAtCurrentLineUp(int cardId) const;
    void updateLineUpPostions();
    void changLineup(int type);
    void upLevelLineup(int type);
    int getLineGrade(int type) const;
    // Whether the server's record of the formation in use has come.
    bool hasLineups() const;
    void updateLineupPosition(int frmTmId = 0, int frId = 0);
    // Combination id -> the cards of the formation (0: the one in use) whose footballer belongs to it.
    std::map<int, std::vector<int>> getGropPlayer(int type = 0) const;
    // The same, judged on the slot map of the formation (0: the one in use), so that the pitch marks what
    // the player has just placed, as the strength does.
    std::map<int, std::vector<int>> getGropPlayerOnPitch(int type = 0) const;

    // The club's strength on the slot map of the formation in use, unsent edits included; stored in the club
    // record as well.
    int getTeamCap() const;
    // What that strength would be with card `cardId` in slot `slot` of the formation in use; nothing is stored.
    int teamCapWith(int slot, int cardId) const;
    // Whether a card may be placed on the pitch at all: experience and coin cards never stand in a lineup.
    bool isFieldCard(const DataModules::TeamPlayer& card) const;

    // Tactical points that raising a formation from `grade` needs; the top entry above the table.
    static int upgradeNeed(int grade);

    void destroy() override;

private:
    PlayerManager& players() const;
    int currentType() const;
    int salaryOf(int cardId) const;
    DataModules::PlayerUtile::Squad currentSquad() const;
    void updatePlayersPostion(int type = 0);
    void request(std::string_view serviceId, Value params, Reply reply = {});
};

}  // namespace dugout
