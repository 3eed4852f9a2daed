// The match session: it starts a match of any mode with the server, keeps the match description and
// the result, asks for the result when the match has been played, plays the win or loss flash, leads to
// the result screens, and routes the player back to the screen of the kind of match.
//
// One instance lives for the whole process; its driver too. Every way out of a match ends in quitPK or
// destroy, which end the session and silence every reply still on its way.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "game/modules/DataModules/pk/PKMain.h"
#include "game/modules/DataModules/pk/PKResult.h"
#include "game/modules/view/pk/PKLinks.h"

namespace dugout {

class PKCenter;

class PKManager : public BaseManager {
public:
    PKManager();
    ~PKManager() override;
    // Creates the driver; call once the manager is held by a shared pointer.
    void init();

    std::shared_ptr<PKCenter> pkCenter;
    std::optional<PKMain> pkMain;
    std::optional<PKResult> pkResult;
    int fanpaiNum = 0;
    std::optional<Circuit> curCircuit;
    int jumpRound = 850;
    int bossTeamId = 0;

    // What the routes after a match need of the career, the tower, the ladder and the club; each is
    // set by the feature that owns it, and does nothing until then.
    struct Routes {
        std::function<bool()> teamLevelledUp;  // and clears the mark
        std::function<void()> playLevelUpEffect;
        std::function<int()> isOpenNewCircuit;
        std::function<void(int circuitType, int circuitId)> inCircuitByType;
        std::function<void(int ectypeId)> inEctype;
        std::function<void()> inKuafuRanks;
        std::function<void()> openEuropeanClub;
        std::function<bool()> europeAuto;
        std::function<void(bool)> setEuropeAuto;
        // Plays the tower's next floor on its own; `cannotGoOn` runs when it stops by itself.
        std::function<void(std::function<void()> cannotGoOn)> startEuropeAutoPk;
        std::function<void()> cancelEuropeAuto;
        // Tells the player why the server refused a match start that had its own refusal handling.
        std::function<void(const Value&)> showRefusal;
        // The befriend offer: true when the match had an assist friend who is not yet a friend.
        std::function<bool()> hasNewAssistFriend;
        std::function<void()> clearAssistFriend;
        std::function<bool(int teamId)> isBrioFriend;
        // The result's share button: false for a guest, who may not share; and the share itself.
        std::function<bool()> notGuest;
        std::function<void()> share;
        // The share box: text, then its share and other button.
        std::function<void(const std::string&, std::function<void()>, std::function<void()>)> shareAlert;
        // Has the server tell a friend on the messaging service of the won match; `done` runs on the reply.
        std::function<void(int friendId, std::function<void()> done)> shareBrio;
        // A message box: text, ok label, cancel label, and what each button does after closing it.
        std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()> onOk,
                           std::function<void()> onCancel)>
            alert;
        // The club's state for the advice after a loss.
        std::function<int()> grade;
        std::function<int()> coupons;
        std::function<int()> lineupGrade;
        std::function<bool()> ownsEquipment;
        std::function<bool()> canBreakSomeCard;
        std::function<bool()> hasCoach;
        // The win and loss flashes over the live match screen; each calls its argument when it has gone.
        std::function<void(std::function<void()>)> winFlash;
        std::function<void(std::function<void()>)> loseFlash;
    } routes;

    // The first match of a new club: career stage 1.
    void startFirstPK(const Circuit& first);
    void pkCircuit(const Circuit& circuit);
    // The other modes: their start request, then the match description.
    void startAthletics(int teamId);
    void startFriendPK(int friendId);
    void startBattleNetMatch(int index, int ignore, int teamId, const std::string& serverId);
    void startBattleUnionMatch(std::function<void()> onError = {});
    void startMyWorldCup();
    void startBattleBossMatch(int oppTeamId);
    void bosswipeout();

    void getPkData();
    void showResult(bool quickFinished = false);
    void updatePKResult(const Value& reply);
    bool hasFanPai() const;
    void pkOverFanPai();
    void addFriend();
    void quitPK();
    int getUpCapBest();
    void destroy() override;

    // The win message after a won friend match.
    std::string friendWinText() const;

private:
    // Sends a request whose reply counts only while this session lasts.
    void send(const std::string& serviceId, const Value& params, std::function<void(const Value&)> ok,
              std::function<void(const Value&)> error = {}, bool wait = true);
    void flash();
    void route();
    int session_ = 0;
    bool isbossFight = false;
};

}  // namespace dugout
