#include "game/modules/view/wordCircuit/CareerWiring.h"

#include <vector>

#include "game/core/GameManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/DataModules/pk/HalfPassConfig.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkover/fanpai/FanpaiView.h"
#include "game/utils/GoViewUtil.h"

namespace dugout {

namespace {
const TeamStat* teamStat() {
    auto& p = GameManager::getInstance().playerManager;
    return p ? p->teamStat.get() : nullptr;
}
}  // namespace

void CareerWiring::wire(GameManager& gm) {
    if (gm.circuitManager) {
        auto& ports = gm.circuitManager->ports;
        ports.teamStat = teamStat;
        ports.showFanPai = [](const Value& halfPass, int circuitId) {
            // The card flip keeps a pointer to the gifts until the next flip replaces them.
            static std::vector<HalfPassConfig> gifts;
            gifts.clear();
            for (const auto& e : halfPass.elements()) gifts.push_back(HalfPassConfig::getData(e));
            FanpaiView::showFanPai(&gifts, circuitId);
        };
    }
    if (gm.legendManager) gm.legendManager->ports.teamStat = teamStat;
    // Links in texts and the where-to-get dialogs reach the career through these.
    auto& routes = GoViewUtil::routes;
    routes.showCurCircuit = [] {
        if (auto& c = GameManager::getInstance().circuitManager) c->showCurCircuit();
    };
    routes.inCircuitByType = [](int type) {
        if (auto& c = GameManager::getInstance().circuitManager) c->inCircuitByType(type);
    };
    routes.inEctype = [](int copy) {
        if (auto& l = GameManager::getInstance().legendManager) l->inEctype(copy);
    };
    routes.setStopFbIndex = [](int stage) {
        if (auto& l = GameManager::getInstance().legendManager) l->stopFbIndex = stage;
    };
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
    }
    routes.circuitFBSchedule = [] {
        const TeamStat* s = teamStat();
        return s ? s->circuitFBSchedule : 0;
    };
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
