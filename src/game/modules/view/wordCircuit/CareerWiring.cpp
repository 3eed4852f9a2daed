#include "game/modules/view/wordCircuit/CareerWiring.h"

#include <functional>
#include <utility>
#include <vector>

#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/getPlayer/GetPlayerView.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"

namespace dugout {

namespace {
constexpr int kCompetitionHub = 161;

const TeamStat* teamStat() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->teamStat.get() : nullptr;
}
}  // namespace

void CareerWiring::wire(GameManager& gm) {
    if (gm.circuitManager) {
        auto& ports = gm.circuitManager->ports;
        ports.showFanPai = [](const Value& halfPass, int circuitId) {
            // The card flip keeps a pointer to the gifts until the next flip replaces them.
            static std::vector<HalfPassConfig> gifts;
            gifts.clear();
            for (const auto& e : halfPass.elements()) gifts.push_back(HalfPassConfig::getData(e));
            FanpaiView::showFanPai(&gifts, circuitId);
        };
        // The first league's reward players come as the player-received pop-up, its banner by reward kind.
        ports.showRewardPlayer = [](int playerId, int kind, std::function<void()> onClaim) {
            return GetPlayerView::showGetPlayerById(playerId, std::move(onClaim), kind);
        };
    }
    if (gm.legendManager) gm.legendManager->ports.teamStat = teamStat;
    // After a career match the match manager goes back through these.
    if (gm.pkManager) {
        auto& back = gm.pkManager->routes;
        back.isOpenNewCircuit = [] {
            auto& c = GameManager::getInstance().circuitManager;
            return c ? c->isOpenNewCircuit() : 0;
        };
        back.inCircuitByType = [](int type, int circuitId) {
            if (auto& c = GameManager::getInstance().circuitManager) c->inCircuitByType(type, circuitId);
        };
        back.inEctype = [](int copy) {
            if (auto& l = GameManager::getInstance().legendManager) l->inEctype(copy);
        };
        // The tower's automatic play, and the way back to the tower after one of its floors.
        back.europeAuto = [] {
            auto& tower = GameManager::getInstance().europeanClubChallengeManager;
            return tower && tower->isAuto;
        };
        back.setEuropeAuto = [](bool on) {
            if (auto& tower = GameManager::getInstance().europeanClubChallengeManager) tower->isAuto = on;
        };
        back.startEuropeAutoPk = [](std::function<void()> cannotGoOn) {
            if (auto& tower = GameManager::getInstance().europeanClubChallengeManager)
                tower->startAutoPk(std::move(cannotGoOn));
        };
        back.cancelEuropeAuto = [] {
            if (auto& tower = GameManager::getInstance().europeanClubChallengeManager) tower->cancelAuto();
        };
        back.showRefusal = [](const Value& reply) {
            if (auto& service = NetManager::serviceManager; service && service->globalExceptionHandler)
                service->globalExceptionHandler(reply);
        };
        // Refused, the tower leaves the player at the hub it is reached from rather than on a finished match.
        back.openEuropeanClub = [] {
            EuropeanClubChallengeView::open(Callback<>::unowned([] {
                if (auto& views = GameManager::getInstance().viewManager) views->openView(kCompetitionHub);
            }));
        };
    }
    if (gm.gameStarManager) {
        auto& ports = gm.gameStarManager->ports;
        ports.toast = [](const std::string& text) { UpClew::addClew(text); };
        ports.judgePower = [](int need) {
            auto& p = GameManager::getInstance().playerManager;
            return p && p->judgePower(need);
        };
    }
}

}  // namespace dugout
