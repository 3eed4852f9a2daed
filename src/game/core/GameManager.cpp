#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Core.h"
#include "game/core/Game.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/CursorManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FontManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/SystemManager.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/TaskManager.h"
#include "game/manager/TeamPlayerBreakManager.h"
#include "game/manager/TimerManager.h"
#include "game/manager/VersionManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/net/GameNetUi.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"
#include "platform/anim/Clock.h"
#include "platform/app/App.h"
#include "services/RecordMerge.h"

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
    // After every connection to a game server the login authenticates and asks for the teams.
    NetManager::init(Callback<>(loginManager, &LoginManager::sendUseName), std::make_shared<GameNetUi>(),
                     [] { return Clock::main().millis(); });
    circuitManager = std::make_shared<CircuitManager>();
    circuitManager->registerMerges();
    legendManager = std::make_shared<LegendManager>();
    legendManager->registerMerges();
    playerManager = std::make_shared<PlayerManager>();
    funManager = std::make_shared<FunManager>();
    itemManager = std::make_shared<ItemManager>();
    pkManager = std::make_shared<PKManager>();
    pkManager->init();
    PKLinks::connect();
    PKAddFriendView::connect(*pkManager);
    lineupManager = std::make_shared<LineUpManager>();
    taskManager = std::make_shared<TaskManager>();
    taskManager->listen();
    equipManager = std::make_shared<EquipManager>();
    cursorManager = std::make_shared<CursorManager>();
    activeCenterManager = std::make_shared<ActiveCenterManager>();
    chatManager = std::make_shared<ChatManager>();
    chatManager->listen();
    flyManager = std::make_shared<FlyManager>();
    teamPlayerBreakManager = std::make_shared<TeamPlayerBreakManager>();
    playerManager->ports.breakNeedCards = [](const DataModules::TeamPlayer& card) {
        return TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(&card);
    };
    systemMessageManger = std::make_shared<SystemMessageManger>();
    friendManager = std::make_shared<FriendManager>();
    selectManager = std::make_shared<SelectManager>();
    noticeManager = std::make_shared<NoticeManager>();
    gameStarManager = std::make_shared<GameStarManager>();
    wireMerges();
    wireRequests();
    loginManager->startLoadInitResource();
}

namespace {

using Handler = std::function<void(const Value& rsp)>;

// A request through the connection, whichever game server it is on by then; the handlers get the body of
// the reply. An error without a handler of its own goes to the connection's common handler.
void request(std::string_view serviceId, Value params, Handler reply, Handler onError = {}) {
    if (!NetManager::serviceManager) return;
    auto body = [](Handler h) {
        return h ? ServiceManager::Reply::unowned([h = std::move(h)](const Value& m) { h(m["rsp"]); })
                 : ServiceManager::Reply();
    };
    NetManager::serviceManager->invoke(serviceId, std::move(params), body(std::move(reply)), body(std::move(onError)));
}

}  // namespace

void GameManager::wireRequests() {
    playerManager->ports.send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    itemManager->send = [](std::string_view id, Value params) { request(id, std::move(params), {}); };
    lineupManager->send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    taskManager->ports.send = [](std::string_view id, Value params) { request(id, std::move(params), {}); };
    equipManager->ports.send = request;
    chatManager->ports.send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    teamPlayerBreakManager->send = chatManager->ports.send;
    systemMessageManger->send = chatManager->ports.send;
    friendManager->ports.send = chatManager->ports.send;
}

void GameManager::wireMerges() {
    // The proxies hand each push or reply of these records to the manager that holds them.
    RecordMerge::set("LineupService.getLineups", [this](const Value& reply) {
        lineupManager->mergeLineups(reply["rsp"]["lineups"]);
        return EventPayload();
    });
    RecordMerge::set("PushService.updateInfo.equipments", [this](const Value& list) {
        equipManager->updateEquip(list);
        return EventPayload();
    });
    RecordMerge::set("EquipmentService.userEquipmentUpdated", [this](const Value& list) {
        equipManager->replaceUnworn(list);
        return EventPayload();
    });
    RecordMerge::set("PushService.updateInfo.friends", [this](const Value& list) {
        friendManager->updateFriendList(list);
        return EventPayload();
    });
    RecordMerge::set("MissionService.missionMsg",
                     [this](const Value& mission) { return EventPayload(taskManager->missionMsg(mission)); });
    RecordMerge::set("ChatService.chat", [](const Value& chat) { return EventPayload(ChatInfo::getData(chat)); });
    RecordMerge::set("ChatService.leagueChat", [](const Value& chat) { return EventPayload(ChatInfo::getData(chat)); });
    RecordMerge::set("NoticeService.systemMessage",
                     [](const Value& message) { return EventPayload(ChatManager::createsSystemMessage(message)); });
    RecordMerge::set("MailService.noReadMail",
                     [](const Value& mail) { return EventPayload(ChatManager::createMail(mail)); });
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
    if (playerManager) playerManager->destroy();
    if (circuitManager) circuitManager->destroy();
    if (itemManager) itemManager->destroy();
    if (equipManager) equipManager->destroy();
    if (taskManager) taskManager->destroy();
    if (lineupManager) lineupManager->destroy();
    if (friendManager) friendManager->destroy();
    if (legendManager) legendManager->destroy();
    if (pkManager) pkManager->destroy();
    if (flyManager) flyManager->destroy();
    if (chatManager) chatManager->destroy();
    if (noticeManager) noticeManager->destroy();
    if (soundManager) soundManager->destroy();
    if (word) word->destroy();
}

void GameManager::shutdown() {
    RecordMerge::clear();
    if (timerManager) timerManager->stop();
    timerManager.reset();
    gameStarManager.reset();
    noticeManager.reset();
    selectManager.reset();
    friendManager.reset();
    systemMessageManger.reset();
    teamPlayerBreakManager.reset();
    chatManager.reset();
    activeCenterManager.reset();
    equipManager.reset();
    taskManager.reset();
    lineupManager.reset();
    if (pkManager) pkManager->destroy();
    pkManager.reset();
    itemManager.reset();
    funManager.reset();
    playerManager.reset();
    loginManager.reset();
    flyManager.reset();
    cursorManager.reset();
    systemManager.reset();
    legendManager.reset();
    circuitManager.reset();
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    versionManager.reset();
    soundManager.reset();
    fontManager.reset();
    configManager.reset();
    word = nullptr;
}

}  // namespace dugout
