#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"

#include "game/core/GameManager.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"

namespace dugout {

int EuropeanClubChallengeManager::maxLayer() const {
    return static_cast<int>(ConfigCofObj::getEuropeanClubCfg()["layerConfigs"].size());
}

std::shared_ptr<Circuit> EuropeanClubChallengeManager::getCircuitByLayer(int layer) {
    std::shared_ptr<Circuit> found;
    for (const auto& entry : ConfigCofObj::getEuropeanClubCfg()["layerConfigs"].elements()) {
        if (entry["layer"].asInt() == layer) found = Circuit::getCircuit(entry["circuitId"].asInt());
    }
    return found;
}

void EuropeanClubChallengeManager::startAutoPk(std::function<void()> failFun) {
    if (curLayer >= maxLayer()) {
        UpClew::addClew(TOP_FLOOR_TEXT);
        if (failFun) failFun();
        return;
    }
    ++curLayer;
    if (pending_) Juggler::main().remove(pending_.get());
    // On the display's clock, which stands still while the game is in the background.
    pending_ = Juggler::main().delayCall(Callback<>::bind(this,
                                                          [this, failFun = std::move(failFun)] {
                                                              pending_.reset();
                                                              autoPk(failFun);
                                                          }),
                                         AUTO_DELAY);
}

void EuropeanClubChallengeManager::autoPk(std::function<void()> failFun) {
    if (!isAuto) return;
    auto floor = getCircuitByLayer(curLayer);
    if (!floor) {
        // A floor the client does not know cannot be played: the climb ends here.
        cancelAuto();
        if (failFun) failFun();
        return;
    }
    auto& players = gm.playerManager;
    if (!players) return;
    std::weak_ptr<EuropeanClubChallengeManager> weak = weakFrom(this);
    // Short of stamina, the check offers its refill, whose end starts the floor.
    if (players->judgePower(floor->costPower, true, [weak](const Value& reply) {
            if (auto self = weak.lock()) self->powerSuccess(reply);
        }))
        start(*floor);
}

void EuropeanClubChallengeManager::powerSuccess(const Value&) {
    if (auto floor = getCircuitByLayer(curLayer)) start(*floor);
}

void EuropeanClubChallengeManager::cancelAuto() {
    isAuto = false;
}

void EuropeanClubChallengeManager::destroy() {
    isAuto = false;
    if (pending_) Juggler::main().remove(pending_.get());
    pending_.reset();
}

void EuropeanClubChallengeManager::start(const Circuit& floor) {
    if (gm.pkManager) gm.pkManager->pkCircuit(floor);
}

}  // namespace dugout
