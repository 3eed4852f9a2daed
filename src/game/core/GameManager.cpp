#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/pk/PKManager.h"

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
    pkManager = std::make_shared<PKManager>();
    pkManager->init();
}

void GameManager::startGame() {
    Core::status = GameStatus::NORMAL;
}

void GameManager::destroy() {
    EventDrive::destroy();
    if (pkManager) pkManager->destroy();
    Core::status = GameStatus::LOGIN;
    if (viewManager) viewManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    if (timerManager) timerManager->stop();
    timerManager.reset();
    if (pkManager) pkManager->destroy();
    pkManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    word = nullptr;
}

}  // namespace dugout
