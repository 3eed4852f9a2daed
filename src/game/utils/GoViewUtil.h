// Links in configuration texts ("href='event:command_arg'>") that take the player somewhere: a screen
// by view id, a career circuit, a legend copy, the own team card, the cross-server ladder, or a notice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dugout {

class GoViewUtil {
public:
    static constexpr const char* EXEC_START_CIRCUIT = "startCircuit";
    static constexpr const char* EXEC_SEE_LEAGUE = "seeLeague";
    static constexpr const char* EXEC_START_LEAGUE = "startLeague";
    static constexpr const char* EXEC_START_TRAIN_PK = "startTrainPK";
    static constexpr const char* EXEC_FILL_TRAIN_PK = "fillTrainPK";
    static constexpr const char* EXEC_FILL_TRAIN = "fillTrain";
    static constexpr const char* EXEC_START_SEACH = "startSeach";
    static constexpr const char* EXEC_FILL_SEACH = "fillSeach";
    static constexpr const char* EXEC_OPENPANEL_SHOP = "openShopPanel";
    static constexpr const char* EXEC_OPENPANEL_BAG = "openBagPanel";
    static constexpr const char* EXEC_OPENPANEL_EXCHANGE = "openExchangePanel";
    static constexpr const char* EXEC_OPENPANEL_LINEUP = "openLineupPanel";
    static constexpr const char* EXEC_OPENPANEL_PLAYER = "openPlayerPanel";
    static constexpr const char* EXEC_OPENPANEL_FAN = "openFanPanel";
    static constexpr const char* EXEC_OPENPANEL_RODEO = "openRodeoPanel";
    static constexpr const char* EXEC_OPENPANEL_FRIEND = "openFriendPanel";
    static constexpr const char* EXEC_OPEN_INVITE = "openFriendPanel";
    static constexpr const char* EXEC_OPENPANEL_COACH = "openCoachPanel";
    static constexpr const char* EXEC_OPENPANEL_TRAINMISSION = "openTrainMissionPanel";
    static constexpr const char* EXEC_OPENPANEL_UNION = "openUnionPanel";
    static constexpr const char* EXEC_OPENPANEL_UNIONPK = "openUnionPKPanel";
    static constexpr const char* EXEC_OPENPANEL_REWARDCENTER = "openRewardCenterPanel";
    static constexpr const char* EXEC_OPENPANEL_SIGN = "openSignPanel";
    static constexpr const char* EXEC_OPEN_VIP = "openVip";
    static constexpr const char* EXEC_RECHARGE_FK = "rechargeFK";
    static constexpr const char* EXEC_RECHARGE_FP = "rechargeFP";
    static constexpr const char* EXEC_OPEN_AUCTION = "openAuction";
    static constexpr const char* EXEC_OPEN_SUPERLEAGUE = "openSuperLeague";
    static constexpr const char* EXEC_OPEN_PEAKEDNESS = "openPeakedness";
    static constexpr const char* EXEC_OPEN_TEAMINFO = "openTeamInfo";
    static constexpr const char* EXE_OPEN_GETCARD = "getCard";
    static constexpr const char* EXE_OPEN_UPGRADE = "upgrade";
    static constexpr const char* EXE_OPEN_STARTCIRCUITFB_1 = "startCircuitFB";
    static constexpr const char* EXE_OPEN_SENIOR = "Senior";
    static constexpr const char* EXE_OPEN_OPENFRIENDPKPANEL = "openFriendPKPanel";
    static constexpr const char* EXE_OPEN_PLAYERPROMTION = "playerPromtion";
    static constexpr const char* EXE_OPEN_COMPETITIONPANEL = "competitionPanel";
    static constexpr const char* OPENTRAININGPANEL = "openTrainingPanel";
    static constexpr const char* OPEN_WORLD_PK = "openWorldPK";

    // What the links ask of the career, legend, team and ladder managers, which install them.
    struct Routes {
        std::function<void()> showCurCircuit;
        std::function<void(int type)> inCircuitByType;
        std::function<void(int copy)> inEctype;
        std::function<void(int stage)> setStopFbIndex;
        // The player's legend progress: copy x 1000 + stage.
        std::function<int()> circuitFBSchedule;
        // The own team's card, whose way back leads to the main face.
        std::function<void()> lookOwnTeamInfo;
        std::function<void()> inKuafuRanks;
    };
    static inline Routes routes;

    static bool canExec(std::string_view txt);
    // Runs the first link of the text; `rest` comes before the link's own arguments.
    static void exec(std::string_view txt, std::vector<std::string> rest = {});
    // A legend stage by copy x 1000 + stage.
    static void gotoFbById(int fbid);
    static void openworldPKpanel(const std::vector<std::string>& params);
};

}  // namespace dugout
