/*
 * Sends the ladder's requests through the shared PK service and keeps the replies for the screens.
 * The list requests replace their list first and run the caller's callback afterwards, so the
 * callback can read the new rows. A challenge stores its opponent before sending, which lets a
 * refused start be repeated without the caller. While there is no service, requests are dropped
 * and their callbacks do not run.
 */
#include "game/manager/KuaFuRanksManger.h"

#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/AlertSaveIDEnum.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/net/NetManager.h"
#include "services/PKService.h"

namespace dugout {

void KuaFuRanksManger::inKuafuRanks(const Callback<>& notOpened) {
    auto service = NetManager::pkService;
    if (!service) return;
    auto entered = PKService::Reply::bind(this, [this, notOpened](const Value& message) {
        // Stored before the view opens, so whatever the opening runs already finds the new page.
        myData = BattleNetIndex::getData(message["rsp"]["result"]);
        auto ladder = gm.viewManager ? gm.viewManager->openView(VIEW_ID) : nullptr;
        // The view manager can answer with a different view than the one asked for, so a non-null
        // result is not enough and the id is compared too.
        if (!ladder || ladder->viewId != VIEW_ID) notOpened();
    });
    // The refusal's callback stands in for the common handling: the player is told nothing.
    auto refused = PKService::Reply::bind(this, [this, notOpened](const Value&) {
        if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
        notOpened();
    });
    service->enterBattleNetMatch(entered, refused);
}

void KuaFuRanksManger::getBattleNetTeamLogs(const Callback<>& sfun) {
    if (auto service = NetManager::pkService)
        service->getBattleNetTeamLogs(PKService::Reply::bind(this, [this, sfun](const Value& message) {
            // Cleared on the reply, not on the request: the previous rows stay readable while the
            // server is asked.
            teamLogLsit.clear();
            for (const auto& e : message["rsp"]["result"].elements())
                teamLogLsit.push_back(BattleNetTeamLog::getData(e));
            sfun();
        }));
}

void KuaFuRanksManger::getBattleNetMarkets(const Callback<>& sucFun) {
    if (auto service = NetManager::pkService)
        service->getBattleNetMarkets(PKService::Reply::bind(this, [this, sucFun](const Value& message) {
            jifenMarketList.clear();
            for (const auto& e : message["rsp"]["result"].elements())
                jifenMarketList.push_back(BattleNetMarket::getData(e));
            sucFun();
        }));
}

void KuaFuRanksManger::getBattleNetRank(const Callback<>& sucf) {
    if (auto service = NetManager::pkService)
        service->getBattleNetRank(PKService::Reply::bind(this, [this, sucf](const Value& message) {
            ranks.clear();
            for (const auto& e : message["rsp"]["result"].elements()) ranks.push_back(BattleNetTeam::getData(e));
            sucf();
        }));
}

void KuaFuRanksManger::startBattleNetMatch(int rank, int opponent, const std::string& server) {
    index = rank;
    teamId = opponent;
    serverId = server;
    send(0);
}

// Reads the opponent from the members, so the first try (`ignore` 0) and the confirmed repeat
// (`ignore` 1) name the same place, club and server. A successful start only prompts the PK
// manager to fetch the match data.
void KuaFuRanksManger::send(int ignore) {
    auto service = NetManager::pkService;
    if (!service) return;
    service->startBattleNetMatch(Value(std::to_string(index)), Value(std::to_string(teamId)), Value(serverId),
                                 PKService::Reply::bind(this,
                                                        [this](const Value&) {
                                                            if (gm.pkManager) gm.pkManager->getPkData();
                                                        }),
                                 PKService::Reply(this, &KuaFuRanksManger::startRefused),
                                 Value(std::to_string(ignore)));
}

// The number 2700002 and the text "2700002" both come out as the same string, so the comparisons
// with the code constants hold for either form.
std::string KuaFuRanksManger::codeOf(const Value& reply) {
    const Value& code = reply["rsp"]["code"];
    if (code.isNumber()) return std::to_string(code.asInt64());
    return code.asString();
}

void KuaFuRanksManger::startRefused(const Value& reply) {
    // The code is looked at only when `sc` is 2; other refusals end here silently.
    if (reply["sc"].asInt() != 2) return;
    const std::string code = codeOf(reply);
    if (code == NO_CHALLENGE_CODE) {
        UpClew::addClew(LanguageBag::getWords(NO_CHALLENGE_TEXT));
        return;
    }
    if (code != RANK_MOVED_CODE) return;
    UpClew::addClew(LanguageBag::getWords(RANK_MOVED_TEXT));
    // Once answered with the reminder ticked, later moves resend at once.
    Alert::show(RANK_MOVED_QUESTION, Callback<>::bind(this, [this] { send(1); }), "继续比赛", "取消",
                AlertSaveIDEnum::KUAFU_BISAI);
}

}  // namespace dugout
