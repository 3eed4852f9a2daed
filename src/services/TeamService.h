// The club area of the game server: teams, team login, the heartbeat, refills, gift packages, and the pushes about the
// own club.
#pragma once

#include <filesystem>
#include <functional>

#include "services/BaseService.h"

namespace dugout {

class TeamService : public BaseService {
public:
    using BaseService::BaseService;
    // What a team update gives the fly-in layer and the level-up effect, worked out against the record
    // as it was before the update.
    struct TeamGains {
        bool levelUp = false;
        int oldTotalSalaryCap = 0;  // the cap before a level-up
        bool flies = false;         // the amounts below apply only when the fly type is 2
        int expNum = 0;
        int moneyNum = 0;
        int cashNum = 0;
        int trainNum = 0;   // training points
        int tacticNum = 0;  // tactical points
        int prestigeNum = 0;
    };
    static constexpr int FLY_TYPE_GAINS = 2;
    // `before` is the own team as it stands, `pushed` the server's team object; a field that the push
    // lacks gives an amount of 0, and a push without a grade is never a level-up.
    static TeamGains teamGains(const Value& before, const Value& pushed, int flyType);

    // Empties the device's local key-value storage; set by the owner of the local settings.
    static inline std::function<void()> clearSharedStorage;
    // Deletes everything inside the storage directory, following no link; false when something stayed.
    static bool clearStorageDirectory(const std::filesystem::path& dir);

    void getTeams(Reply success = {});
    void createTeam(const Value& teamName, const Value& lineupId, const Value& gameVersion, Reply success = {});
    void teamLogin(const Value& pf, const Value& teamId, const Value& gameVersion, const Value& uuid,
                   Reply success = {});
    void heartbeat(Reply onHeartBeatData = {});
    void getUserTeam();
    void viewTeam(const Value& teamId, Reply success = {});
    void viewTeamPlayer(const Value& teamId, Reply callBack = {});
    void getTeamById(const Value& teamId, Reply success = {});
    void changeTeamLogo(const Value& logoId, Reply success = {});
    void checkTeamName(const Value& teamName, Reply success = {});
    // Marks the tutorial step in the own statistics at once, then tells the server.
    void updateGuideStep(const Value& step, Reply success = {});
    void getVersion(Reply success = {});
    void fillFullPower(Reply success = {});
    void fillFullEnergy(Reply success = {});
    void fillCircuitFBCount(Reply success = {});
    void fillFullPracticetGameCount(Reply success = {});
    void addSelfSalary(Reply success = {});
    void expandSubstitute(const Value& num, const Value& type, Reply success = {});
    void receivePackageCenterAward(const Value& id, const Value& codekey, Reply success = {}, Reply error = {});
    void receiveGiftPackageAward(const Value& id, Reply success = {});
    void exchangeItem(const Value& key, Reply success = {});
    void installSuccess(Reply success = {});
    void receiveInstallAward(Reply success = {});
    void getTalloAward(const Value& code, Reply success = {});
    void receiveOrderUserAward(Reply success = {}, Reply errorfun = {});
    void getBrioNickName(Reply success = {}, Reply errorfun = {});
    void getCountDownReward(Reply success = {}, Reply errorfun = {});
    void queryPlayerRank(Reply success = {});
    void exchangeBattleBossChanceNum(const Value& num, Reply success = {});
    void resetBattleBossCDSeconds(Reply success = {});

    void registerPushes() override;

    // A pushed gift package, appended to the gift list as one that can always be claimed.
    void addGiftsPack(const Value& message);

private:
    void onUserTeamUpdated(const Value& message);
    void onUserTeamStatUpdated(const Value& message);
    void onTeamPlayerPush(const Value& message);
    void onUserTeamPlayersUpdated(const Value& message);
    void updatePlayer(const Value& message);
    void updateInfo(const Value& message);
    void updateGameTip(const Value& message);
    void updateActivityConfig(const Value& message);
    void clearCache(const Value& message);
    void clearUser(const Value& message);
};

}  // namespace dugout
