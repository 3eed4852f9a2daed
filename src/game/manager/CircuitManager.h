// The single-player career: the stage table of every mode, the stars per league type, the first clears,
// the club's records in the league type being shown, the one stamina display of the career screens, the
// full-star card flips, the two reward players of the first league and the new-league check.
//
// It talks to the server and the screens only through its ports, which the client wires at start-up and
// tests replace.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/BaseManager.h"
#include "game/events/EventDrive.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/DataModules/FirstTeamCircuit.h"
#include "game/modules/DataModules/Friend.h"
#include "net/ServiceManager.h"
#include "platform/data/Value.h"

namespace dugout {

class TextField;
struct TeamStat;

// The payload of DARE_CIRCUIT: the stage offered, the club's record of it when it has one, and the stars
// it holds there.
struct DareCircuit {
    std::shared_ptr<Circuit> circuit;
    std::optional<TeamCircuit> teamCircuit;
    int star = 0;
};

class CircuitManager : public BaseManager {
public:
    static constexpr std::string_view UPDATE_DATA = "circuitManager_update";
    static constexpr std::string_view UPDATE_DATAINFO = "circuitManager_updateInfo";
    static constexpr std::string_view UPDATE_DATA_FIRST = "circuitManager_update_first";
    static constexpr std::string_view DARE_CIRCUIT = "circuitManager_dare_circuit";
    static constexpr std::string_view PKFRIEND_NEED_DATA = "pkfriend_need_data";
    static constexpr std::string_view DARE_CIRCUIT_START = "circuitManager_start_dare_circuit";
    static constexpr std::string_view SHOW_MAIN_TASKDETAIL = "show_main_taskdetail";

    static constexpr int VIEW_STAGE_LIST = 103;
    static constexpr int VIEW_NEW_CIRCUIT = 619;
    // The card-flip screen holds this many cards; a longer reward list is cut to it.
    static constexpr std::size_t MAX_FANPAI_CARDS = 5;
    // Reward kinds of the first league's reward players, as the claim names them.
    static constexpr int REWARD_CLEARING = 1, REWARD_DOMINATION = 2;

    using Reply = ServiceManager::Reply;
    struct Ports {
        std::function<void(std::string_view serviceId, Value params, Reply reply)> send;
        std::function<void(int viewId, bool closeOther)> openView;
        // The card flip over the stage's full-star reward, cards face down.
        std::function<void(const Value& halfPass, int circuitId)> showFanPai;
        // The reward-player dialog; false when the catalogue has no such card and nothing opened.
        // onClaim runs when the player taps the dialog's claim button.
        std::function<bool(int playerId, int kind, std::function<void()> onClaim)> showRewardPlayer;
        std::function<const TeamStat*()> teamStat;
        std::function<std::int64_t()> serverTime;
        // The recovery period of one stamina point, in minutes.
        std::function<int()> powerRecoverMinutes;
    };

    CircuitManager();

    // The ports that the career managers share: a request through the connection, and a screen opened
    // through the screen manager.
    using Send = std::function<void(std::string_view serviceId, Value params, Reply reply)>;
    using OpenView = std::function<void(int viewId, bool closeOther)>;
    static Send serverSend();
    static OpenView viewOpener();

    Ports ports;

    // Hands the stars and first-clear pushes to this manager; the proxy raises their events after.
    void registerMerges();

    // The stage table is the data model's, so the records and the manager read one table.
    std::map<int, std::shared_ptr<Circuit>>& circuitData = Circuit::circuitData;
    // Absent until the login snapshot; the stars push is ignored until then.
    std::optional<std::map<int, CircuitInfo>> circuitInfos;
    std::map<int, FirstTeamCircuit> firstCircuitData;
    int curCircuitType = 0;
    int curNeedShowCircuitId = 0;
    std::map<int, TeamCircuit> curCircuitData;
    int pkfriendBackViewID = 0;
    // The borrowed player's offer when his club is not a friend: read after the match for the befriend
    // offer, cleared when it closes and whenever a match starts or ends.
    std::optional<PKFriendVo> assistFriend;
    int showShareType = 0;
    int circuitScheduleType = 0;

    // Login: the stars per type from the snapshot's list, then the stage table and first clears from the
    // stage query's reply.
    void receiveCircuitInfos(const Value& list);
    void receiveCircuitData(const Value& rsp);
    // The stars push: refreshes or adds each type's record and raises UPDATE_DATAINFO.
    void circuitInfosUpdated(const Value& list);
    void firstCircuitUpdated(const Value& list);

    void inCircuitByType(int type, int circuitId = 0);
    // Lowers the id to the league frontier first, so a link past it lands on the frontier stage.
    void inCircuitById(int circuitId);
    void getCircuitData();
    void showCurCircuit();
    std::shared_ptr<Circuit> getCurrentCircuit(int circuitId) const;

    // Binds the career screens' stamina display; a display that another screen bound is taken off.
    void handlerPower(const std::shared_ptr<TextField>& powerText, const std::shared_ptr<TextField>& maxText,
                      const std::shared_ptr<TextField>& timeText);
    // Unbinds the display when the screen that owns powerText bound it; a successor's binding stays.
    void closeShowPower(const TextField* powerText);
    bool isShowingPower() const { return ticking_; }

    void getCircuitFanpaiReward(int type);
    void getFBFanpaiReward(int type);

    int isOpenNewCircuit();
    void openNewCircuit();
    void receiveReward();
    // Whether a reward player of the first league waits; kind as REWARD_CLEARING or REWARD_DOMINATION.
    bool isRewardDue(int kind) const;

    void destroy() override;

private:
    const TeamStat* stat() const { return ports.teamStat ? ports.teamStat() : nullptr; }
    void mergeCircuitInfos(const Value& list);
    void mergeFirsts(const Value& list);
    void send(std::string_view serviceId, Value params, std::function<void(const Value&)> onReply);
    void fanpai(int mode, int type);
    bool offerReward(int kind);
    void unbindPower();
    void startTicker();
    void stopTicker();
    void changeTime(const EventPayload&);
    // Fills the bound texts from the statistics now; false once the display has reached the maximum.
    bool refreshPower();

    std::weak_ptr<TextField> powerText_, timeText_;
    bool ticking_ = false;
};

}  // namespace dugout
