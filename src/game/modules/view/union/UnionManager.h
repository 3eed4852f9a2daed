// The player's own union: its record and its member list as the server last sent them, the membership
// operations (apply, quit, dismiss, expel, appoint and dismiss deputies, hand over the leadership) and the
// choice of which union screen a player sees. The club's own membership lives on its club record
// (unionId, unionRole), which the server's team pushes keep current; this manager never writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/Union.h"
#include "platform/data/Value.h"

namespace dugout {

class UnionManager : public BaseManager {
public:
    static constexpr std::string_view UPDATE_UNION = "update_union";
    static constexpr std::string_view UPDATE_UNION_TEAMS = "update_union_teams";
    static constexpr std::string_view UPDATE_REPUTATION = "update_reputation";
    static constexpr std::string_view REMOVE_APPLYJOIN_TEAM = "remove_applyjoin_team";
    static constexpr std::string_view UPDATE_MANGER_BTN = "UPDATE_MANGER_BTN";

    // The union of the last myUnion reply that carried one.
    std::optional<Union> myUnion;
    // Its members, in reply order, then changed by the operations below. The vector is only ever cleared
    // and refilled: the member lists read it directly and the contribution list sorts it in place.
    std::shared_ptr<std::vector<std::shared_ptr<DataModules::Team>>> unionTeams =
        std::make_shared<std::vector<std::shared_ptr<DataModules::Team>>>();

    // The text colour of a role name: gold for the leader, orange for everybody else.
    static std::uint32_t getRoleColor(int role);

    // Opens the club's union when it has one, else the list of unions to join.
    void openUnion();
    void getMyUnion();
    int getUnionNumber() const { return static_cast<int>(unionTeams->size()); }
    // A club already in a union is shown it instead; nothing is sent and the callback stays silent.
    void applyUnion(int unionId, std::function<void()> callBack = {});
    // Both ask first and go to the main face at once on OK, without waiting for the reply.
    void dismissUnion();
    void quitUnion();
    // A freshly approved applicant joins as a member.
    void addTeamToUnion(const std::shared_ptr<DataModules::Team>& team);
    // Applies a confirmed role change: -1 removes the member; 3 makes it the only leader.
    void setUnionTeam(int teamId, int position);
    void kickOutUnion(int teamId);
    void changeLeader(int teamId);
    void setDeputyLeader(int teamId);
    void cancelDeputyLeader(int teamId);
    void destroy() override;

    // Reply handling, also reached by the tests.
    void onMyUnion(const Value& reply);

private:
    bool hasUnion() const;
};

}  // namespace dugout
