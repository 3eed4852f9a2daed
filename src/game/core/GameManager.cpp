#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/legend/LegendManager.h"

namespace dugout {

BaseManager::BaseManager() : gm(GameManager::getInstance()) {}

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

void GameManager::initGameManager(Game* game) {
    word = game;
    viewManager = std::make_shared<ViewManager>();
    timerManager = std::make_shared<TimerManager>();
    timerManager->start();  // the ticks run from the moment the manager exists
    circuitManager = std::make_shared<CircuitManager>();
    circuitManager->registerMerges();
    legendManager = std::make_shared<LegendManager>();
    legendManager->registerMerges();
    gameStarManager = std::make_shared<GameStarManager>();
}

void GameManager::startGame() {
    Core::status = GameStatus::NORMAL;
}

void GameManager::destroy() {
    EventDrive::destroy();
    Core::status = GameStatus::LOGIN;
    if (viewManager) viewManager->destroy();
    if (circuitManager) circuitManager->destroy();
    if (legendManager) legendManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    if (timerManager) timerManager->stop();
    timerManager.reset();
    circuitManager.reset();
    legendManager.reset();
    gameStarManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    word = nullptr;
}

}  // namespace dugout
