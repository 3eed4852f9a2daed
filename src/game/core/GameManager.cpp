#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/manager/CursorManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FontManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/SystemManager.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/TimerManager.h"
#include "game/manager/VersionManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "platform/app/App.h"

namespace dugout {

BaseManager::BaseManager() : gm(GameManager::getInstance()) {}

GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

void GameManager::initGameManager(Game* game) {
    word = game;
    versionManager = std::make_shared<VersionManager>();
    // A test may have put in a sound manager that records instead of playing.
    if (!soundManager) {
        soundManager = std::make_shared<SoundManager>();
        soundManager->init();
    }
    fontManager = std::make_shared<FontManager>();
    configManager = std::make_shared<ConfigManager>();
    loginManager = std::make_shared<LoginManager>();
    loginManager->quitApp = Callback<>::bind(game, [game] { game->app().quit(); });
    viewManager = std::make_shared<ViewManager>();
    systemManager = std::make_shared<SystemManager>();
    timerManager = std::make_shared<TimerManager>();
    timerManager->start();  // the ticks run from the moment the manager exists
    playerManager = std::make_shared<PlayerManager>();
    funManager = std::make_shared<FunManager>();
    cursorManager = std::make_shared<CursorManager>();
    flyManager = std::make_shared<FlyManager>();
    selectManager = std::make_shared<SelectManager>();
    noticeManager = std::make_shared<NoticeManager>();
    loginManager->startLoadInitResource();
}

void GameManager::startGame() {
    if (entry.destroyUrlImages) entry.destroyUrlImages();
    Core::status = GameStatus::NORMAL;
    SystemUtil::GC();
    if (Game::waitContainer) Game::waitContainer->hide();
    if (entry.startGuide) entry.startGuide();
    if (flyManager) flyManager->init();
    if (entry.startHeartbeat) entry.startHeartbeat();

    if (entry.isFirstLogin && entry.isFirstLogin()) {
        if (entry.startFirstPK) entry.startFirstPK();
    } else if (entry.changeNameStatus && entry.changeNameStatus() > 0) {
        if (entry.openRename) entry.openRename(1);
    } else if (!entry.showDayReward || !entry.showDayReward()) {
        if (viewManager) viewManager->openView(UIType::MAIN_FACE);
    } else if (entry.getLoginNotice) {
        entry.getLoginNotice();
    }
}

void GameManager::destroy() {
    EventDrive::destroy();
    Core::status = GameStatus::LOGIN;
    // The managers' own teardown, in its fixed order.
    if (viewManager) viewManager->destroy();
    if (flyManager) flyManager->destroy();
    if (noticeManager) noticeManager->destroy();
    if (soundManager) soundManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    if (timerManager) timerManager->stop();
    timerManager.reset();
    noticeManager.reset();
    selectManager.reset();
    funManager.reset();
    playerManager.reset();
    loginManager.reset();
    flyManager.reset();
    cursorManager.reset();
    systemManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    versionManager.reset();
    soundManager.reset();
    fontManager.reset();
    configManager.reset();
    word = nullptr;
}

}  // namespace dugout
