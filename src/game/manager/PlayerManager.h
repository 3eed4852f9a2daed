// Holds the club's state for the logged-in game: the club record, statistics, cards, fragment stacks,
// coaches, away report and timed services. Merges the server's update lists and raises the change events;
// answers the squad and bench questions; and runs the checks before a request that costs coins, coupons,
// stamina or tactical points, offering the way to get what is missing when a check fails.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/FanActivity.h"
#include "game/modules/DataModules/GameTip.h"
#include "game/modules/DataModules/Player.h"
#include "game/modules/DataModules/PlayerChip.h"
#include "game/modules/DataModules/Practice.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/DataModules/TeamTimerService.h"
#include "platform/data/Value.h"

namespace dugout {

class PlayerManager : public BaseManager {
public:
    static constexpr int MAX_SUBSTITUTE = 200;
    static constexpr std::string_view UPDATE_Player = "playerManager_update_player";
    static constexpr std::string_view UPDATE_CHIP = "playerManager_update_chip";
    static constexpr std::string_view UPDATE_CHIPS = "playerManager_update_chips";
    static constexpr std::string_view FLAY_CHIPS = "flay_chips";
    static constexpr std::string_view SHOW_TEAM_INFO = "SHOW_TEAM_INFO";
    static constexpr std::string_view UPDATE_TEAM = "playerManager_update_team";
    static constexpr std::string_view UPDATE_TEAMSTAT = "playerManager_update_teamstat";
    static constexpr std::string_view UPDATE_Players = "playerManager_update_players";
    static constexpr std::string_view UPDATE_PlayerList = "playerManager_update_playerList";
    static constexpr std::string_view UPDATE_CURCOACH = "playerManager_update_coach";
    static constexpr std::string_view UPDATE_CURCOACH_LIST = "playerManager_update_coachList";
    static constexpr std::string_view SHOW_COACH_UP_EFFECT = "SHOW_COACH_UP_EFFECT";
    // The message kind of the coin prompt, which the player can mute.
    static constexpr int ALERT_KIND_COINS = 13;
    static constexpr int PROP_COIN_PACK = 192;

    // A message box as a check or an offer asks for it; the dialogs show it.
    struct Offer {
        std::string text;
        std::string okText;      // empty: the box's own label
        std::string cancelText;  // empty: the box's own label
        int kind = 0;            // 0, or a kind the player may mute
        std::function<void()> onOk;
    };
    // How the checks reach the player and the server. Set by the dialogs and the connection.
    struct Ports {
        std::function<void(const std::string& text)> toast;
        std::function<void(Offer offer)> alert;
        std::function<bool(int kind)> isMuted;
        std::function<void(std::string_view serviceId, Value params, std::function<void(const Value&)> reply)> send;
        std::function<void()> recharge;            // the coupon recharge of the publisher's SDK
        std::function<void(int propId)> openShop;  // the shop, showing that item
        std::function<void(int viewId)> openView;
        std::function<int()> lastOpenViewId;  // the screen in front before the last one opened
        // The club level-up overlay with its sound, calling back when it has finished.
        std::function<void(std::function<void()> onFinish)> playLevelUp;
        // Material cards that a card's next break-through needs.
        std::function<int(const DataModules::TeamPlayer&)> breakNeedCards;
    };
    static constexpr int VIEW_TEAM_INFO = 133;

    PlayerManager();

    Ports ports;

    std::shared_ptr<DataModules::Team> team = std::make_shared<DataModules::Team>();
    std::shared_ptr<TeamStat> teamStat = std::make_shared<TeamStat>();
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> teamPlayerList;
    std::vector<std::shared_ptr<PlayerChip>> playerChipList;
    std::vector<std::shared_ptr<coach::Coach>> coachList;
    std::shared_ptr<coach::Coach> curCoach;
    std::shared_ptr<coach::Coach> levelUpCoach;
    GameTip gameTip;
    const std::map<int, std::shared_ptr<Player>>* playerBaseData = nullptr;
    std::map<int, TeamTimerService> teamTimeServices;
    const std::map<int, std::shared_ptr<FanActivity>>* fanActivityList = nullptr;
    const std::map<int, std::shared_ptr<Practice>>* practiceList = nullptr;
    bool isFirst = false;
    bool isPking = false;
    std::string trainingAndBreakMaskmsg;
    bool userAllMatch = false;
    int oldTotalSalaryCap = 0;
    bool upTeamFlag = false;
    int backViewId = 100;
    std::vector<int> wcLogos;

    // The login snapshot: club and statistics are emptied in place and refilled, so nothing of the last
    // club remains; cards, fragments, away report and timed services are replaced.
    void receiveLogin(const Value& info, const Value& timerServices);

    // Checks before a request; on failure (and with clew) they tell the player or offer what is missing.
    bool judgeFP(int need, bool clew = true);
    bool judgeFK(int need, bool clew = true);
    bool judgePower(int need, bool clew = true, std::function<void(const Value&)> buySucess = {});
    bool judgeTacticalIntegral(int need, bool clew = true);

    void buyPower(int need, std::function<void(const Value&)> buySucess = {});
    bool buySalaryCap(const std::string& preTips = "");
    void buySubPostion(int type, int buynum);

    std::shared_ptr<DataModules::TeamPlayer> updateTeamPlayer(const Value& teamPlayer);
    void updatePlayerChips(const Value& chips);
    void updatePlayerChip(const Value& chip);

    std::shared_ptr<DataModules::TeamPlayer> getTeamPlayerById(int id) const;
    std::shared_ptr<DataModules::TeamPlayer> getTeamPlayerByPlayerId(int playerId) const;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> getCommonTeamPlayers() const;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> getTeamPlayerListByQuality(int quality) const;
    std::vector<std::shared_ptr<DataModules::TeamPlayer>> getPitchPlayers() const;
    std::shared_ptr<DataModules::TeamPlayer> getMainShowPlayer() const;
    int getTeamShootSkill() const;
    int getPlayerNullSubstitute() const;
    int getBabyNullSubstitute() const;
    std::vector<int> getNullSubstituteArr() const;
    int getNullSubstitute() const;
    // Whether some card can be broken through now: coins enough and the material cards at hand.
    bool getCanBreakAndSatisfyCondtions() const;
    std::shared_ptr<Practice> getPractice(int id) const;
    std::shared_ptr<FanActivity> getFanActivity(int id) const;
    // Asks for another club's card data, opens the club card and hands it the reply.
    void lookTeamInfo(int teamId, int viewId = -1);
    // Plays the club level-up overlay, then calls callBak.
    void playLevelUpEffect(std::function<void()> callBak);

    std::shared_ptr<PlayerChip> getAllMatchChip() const;
    int getAllMatchChipCount() const;
    std::vector<std::shared_ptr<PlayerChip>> getExitsAllChipsExceptAllMatchChip() const;
    int getPlayerChipNum(int playerId) const;
    bool isHaveCanCompositionChip() const;
    std::vector<std::shared_ptr<PlayerChip>> getAllChips() const;

    void destroy() override;

private:
    void toast(const std::string& text) const;
    void alert(Offer offer) const;
    void send(std::string_view serviceId, Value params, std::function<void(const Value&)> reply = {}) const;
    bool isExperienceCard(const DataModules::TeamPlayer& card) const;
};

}  // namespace dugout
