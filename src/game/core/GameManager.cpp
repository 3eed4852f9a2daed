#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/pk/PKManager.h"
#include "platform/app/App.h"

namespace dugout {

BaseManager::BaseManager() : gm(GameManager::getInstance()) {}

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

void GameManager::initGameManager(Game* game) {
    word = game;
    configManager = std::make_shared<ConfigManager>();
    loginManager = std::make_shared<LoginManager>();
    loginManager->quitApp = Callback<>::bind(game, [game] { game->app().quit(); });
    viewManager = std::make_shared<ViewManager>();
    timerManager = std::make_shared<TimerManager>();
    timerManager->start();  // the ticks run from the moment the manager exists
    playerManager = std::make_shared<PlayerManager>();
    funManager = std::make_shared<FunManager>();
    selectManager = std::make_shared<SelectManager>();
    noticeManager = std::make_shared<NoticeManager>();
    pkManager = std::make_shared<PKManager>();
    pkManager->init();
    loginManager->startLoadInitResource();
}

void GameManager::startGame() {
    Core::status = GameStatus::NORMAL;
}

void GameManager::destroy() {
    EventDrive::destroy();
    if (pkManager) pkManager->destroy();
    Core::status = GameStatus::LOGIN;
    if (viewManager) viewManager->destroy();
    if (noticeManager) noticeManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    if (timerManager) timerManager->stop();
    timerManager.reset();
    if (pkManager) pkManager->destroy();
    pkManager.reset();
    noticeManager.reset();
    selectManager.reset();
    funManager.reset();
    playerManager.reset();
    loginManager.reset();
    configManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    word = nullptr;
}

}  // namespace dugout
