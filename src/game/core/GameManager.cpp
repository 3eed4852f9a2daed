#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/TaskManager.h"
#include "game/manager/TeamPlayerBreakManager.h"
#include "game/manager/TimerManager.h"
#include "game/modules/DataModules/ActivityConfig.h"

namespace dugout {

BaseManager::BaseManager() : gm(GameManager::getInstance()) {}

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

void GameManager::initGameManager(Game* game) {
    word = game;
    configManager = std::make_shared<ConfigManager>();
    viewManager = std::make_shared<ViewManager>();
    timerManager = std::make_shared<TimerManager>();
    timerManager->start();  // the ticks run from the moment the manager exists
    playerManager = std::make_shared<PlayerManager>();
    itemManager = std::make_shared<ItemManager>();
    lineupManager = std::make_shared<LineUpManager>();
    taskManager = std::make_shared<TaskManager>();
    taskManager->listen();
    equipManager = std::make_shared<EquipManager>();
    activeCenterManager = std::make_shared<ActiveCenterManager>();
    chatManager = std::make_shared<ChatManager>();
    chatManager->listen();
    teamPlayerBreakManager = std::make_shared<TeamPlayerBreakManager>();
    playerManager->ports.breakNeedCards = [](const DataModules::TeamPlayer& card) {
        return TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(&card);
    };
    systemMessageManger = std::make_shared<SystemMessageManger>();
    friendManager = std::make_shared<FriendManager>();
}

void GameManager::startGame() {
    Core::status = GameStatus::NORMAL;
}

void GameManager::destroy() {
    EventDrive::destroy();
    Core::status = GameStatus::LOGIN;
    if (viewManager) viewManager->destroy();
    if (playerManager) playerManager->destroy();
    if (itemManager) itemManager->destroy();
    if (equipManager) equipManager->destroy();
    if (taskManager) taskManager->destroy();
    if (lineupManager) lineupManager->destroy();
    if (friendManager) friendManager->destroy();
    if (chatManager) chatManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    if (timerManager) timerManager->stop();
    timerManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    friendManager.reset();
    systemMessageManger.reset();
    teamPlayerBreakManager.reset();
    chatManager.reset();
    activeCenterManager.reset();
    equipManager.reset();
    taskManager.reset();
    lineupManager.reset();
    itemManager.reset();
    playerManager.reset();
    configManager.reset();
    word = nullptr;
}

}  // namespace dugout
