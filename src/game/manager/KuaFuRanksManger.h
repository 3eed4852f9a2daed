// The cross-server ladder: the way into it, the ladder page the player last entered on, the lists the
// side screens show, and the start of a ladder match with its retry when the ranks moved meanwhile. Every
// way in from outside (the main face's ladder button, a link in a server text, the end of a ladder match)
// asks the server for the page anew.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/BattleNet.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class KuaFuRanksManger : public BaseManager {
public:
    static constexpr int VIEW_ID = 1054;
    // The refusals of a match start that have their own answer.
    static constexpr const char* NO_CHALLENGE_CODE = "10008";
    static constexpr const char* RANK_MOVED_CODE = "2700002";
    static constexpr int NO_CHALLENGE_TEXT = 21600042, RANK_MOVED_TEXT = 21600043;
    static constexpr const char* RANK_MOVED_QUESTION = "排名发生变化，您所挑战的球队已自动更换为其他球队";

    // The player's ladder page: his own entry, and the clubs he may challenge with his own among them.
    BattleNetIndex myData;
    std::vector<std::shared_ptr<BattleNetTeam>> ranks;
    std::vector<BattleNetTeamLog> teamLogLsit;
    std::vector<BattleNetMarket> jifenMarketList;
    // The opponent of the last match request, kept for its retry.
    int index = 0;
    int teamId = 0;
    std::string serverId;

    // Asks for the page; on the reply keeps it and opens the ladder. A refusal opens the main face
    // without a word. `notOpened` runs when the ladder did not open: refused, or its screen not in the
    // client, whose place the view manager gives the main face.
    void inKuafuRanks(const Callback<>& notOpened = {});
    void getBattleNetTeamLogs(const Callback<>& sfun);
    void getBattleNetMarkets(const Callback<>& sucFun);
    void getBattleNetRank(const Callback<>& sucf = {});
    // Challenges the club at ladder rank `index`; see startRefused for the refusals.
    void startBattleNetMatch(int index, int teamId, const std::string& serverId);

    // A refused start: 10008 toasts, 2700002 toasts and asks whether to play the club now at that place,
    // anything else says nothing.
    void startRefused(const Value& reply);
    // The refusal's code as text, whether it came as a number or as text.
    static std::string codeOf(const Value& reply);

private:
    void send(int ignore);
};

}  // namespace dugout
