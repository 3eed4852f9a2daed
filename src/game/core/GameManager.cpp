/*
 * Builds the game's managers, connects them to each other and to the network, opens the first
 * screen after a login, and takes everything down again. Control runs from initGameManager, which
 * creates the managers and fills their function hooks, to startGame once a session is loaded, then
 * to destroy when that session ends. The managers survive destroy, so startGame can follow again
 * with the same objects and hooks; shutdown releases them, and only initGameManager makes them
 * anew. The shared state is the manager fields, the hooks in entry and the global Core::status,
 * which tells startGame whether the session is still alive.
 */
#include "game/core/GameManager.h"

#include "game/core/BaseManager.h"
#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/CoreSeams.h"
#include "game/core/Game.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ConfigManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/load/InitManager.h"
#include "game/manager/ChatManager.h"
#include "game/manager/CircuitManager.h"
#include "game/manager/CursorManager.h"
#include "game/manager/DayRewardManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/FontManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/ItemManager.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/manager/PlayerMarketManager.h"
#include "game/manager/PlayersTrainingManager.h"
#include "game/manager/PracticeManager.h"
#include "game/manager/RewardCenterManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/StartViewManger.h"
#include "game/manager/SystemManager.h"
#include "game/manager/SystemUtil.h"
#include "game/manager/TaskManager.h"
#include "game/manager/TeamPlayerBreakManager.h"
#include "game/manager/TimerManager.h"
#include "game/manager/VersionManager.h"
#include "game/manager/WorldCupManager.h"
#include "game/modules/DataModules/ActivityConfig.h"
#include "game/modules/DataModules/Coach.h"
#include "game/modules/DataModules/Practice.h"
#include "game/modules/DataModules/TeamStat.h"
#include "game/modules/view/activities/OperatingActivitiesManger.h"
#include "game/modules/view/activities/RewardSeams.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/GuideSourceAlert.h"
#include "game/modules/view/arena/ArenaManager.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/modules/view/footballLotteryQuiz/FootballLotteryQuizManager.h"
#include "game/modules/view/friend/SocialWiring.h"
#include "game/modules/view/gamestar/GameStarManager.h"
#include "game/modules/view/gessPic/GessPicManger.h"
#include "game/modules/view/guide/FunManager.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/legend/LegendManager.h"
#include "game/modules/view/login/LoginManager.h"
#include "game/modules/view/login/RenameView.h"
#include "game/modules/view/login/SelectManager.h"
#include "game/modules/view/mainface/MainFaceBtnSp.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"
#include "game/modules/view/notice/NoticeManager.h"
#include "game/modules/view/notice/NoticeMoveFace.h"
#include "game/modules/view/pk/MatchWiring.h"
#include "game/modules/view/pk/PKLinks.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/modules/view/pkfriend/PKAddFriendView.h"
#include "game/modules/view/quizOverseasEdition/QuizOverseasEditionManager.h"
#include "game/modules/view/ranking/RankingManager.h"
#include "game/modules/view/slot/SlotManager.h"
#include "game/modules/view/store/StoreManager.h"
#include "game/modules/view/teamTraining/TeamTrainingManager.h"
#include "game/modules/view/teamplayerbreak/TeamPlayerBreakView.h"
#include "game/modules/view/teamplayercultivate/TeamPlayerCultivateView.h"
#include "game/modules/view/tips/TipsManager.h"
#include "game/modules/view/transfer/PlayerMarketView.h"
#include "game/modules/view/union/UnionManager.h"
#include "game/modules/view/wordCircuit/CareerWiring.h"
#include "game/modules/view/worldCupContestQuiz/WorldCupContestQuizManager.h"
#include "game/net/GameNetUi.h"
#include "game/net/NetManager.h"
#include "game/net/PushMerges.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "game/utils/GoViewUtil.h"
#include "net/ServiceManager.h"
#include "platform/anim/Clock.h"
#include "platform/app/App.h"
#include "services/BaseService.h"
#include "services/LoginService.h"
#include "services/RecordMerge.h"

namespace dugout {

// The singleton's own constructor creates no manager, so it is complete before the first one is
// built and can be taken here even from inside initGameManager. At that moment the fields of
// managers created later are still null, so a manager's constructor must not reach for them.
BaseManager::BaseManager() : gm(GameManager::getInstance()) {}

// The function-local static is built on the first call and lives until the process ends, which is
// why the hooks below may capture this without owning anything.
GameManager& GameManager::getInstance() {
    static GameManager instance;
    return instance;
}

// The order matters: some constructors and connect calls are handed an earlier manager, and the
// wiring at the end uses the fields without testing them. Most hooks capture this rather than a
// manager, so they read the field at the time of the call and follow a manager that has been
// replaced.
void GameManager::initGameManager(Game* game) {
    word = game;
    // The platform bridge comes first: its handler initialises the edition's SDK.
    sdkManger = std::make_shared<SDKManger>();
    versionManager = std::make_shared<VersionManager>();
    // A test may have put in a sound manager that records instead of playing.
    if (!soundManager) {
        // init is called only on the manager made here; one put in beforehand must already be
        // ready for use, and it stays in place.
        soundManager = std::make_shared<SoundManager>();
        soundManager->init();
    }
    fontManager = std::make_shared<FontManager>();
    configManager = std::make_shared<ConfigManager>();
    loginManager = std::make_shared<LoginManager>();
    // The hook keeps the pointer passed in, not the word field, so the Game object has to be alive
    // whenever the login asks to quit.
    loginManager->quitApp = Callback<>::bind(game, [game] { game->app().quit(); });
    // What the login asks of the platform account: which service it came through, a fresh login, and
    // the logout after a refused login.
    loginManager->platform.isGuest = [this] { return !sdkManger->notGuestState(false); };
    loginManager->platform.isBrio = [this] { return sdkManger->isBrioPlatform(); };
    loginManager->platform.isTallo = [this] { return sdkManger->isTalloPlatform(); };
    loginManager->platform.relogin = [this] { sdkManger->brioLogin(); };
    loginManager->platform.logout = [this] { sdkManger->logout(); };
    LoginService::platformLogout = [this] { sdkManger->logout(); };
    // A guest is offered the binding on the first main face of each login (a logout asks again).
    MainfaceView::services.guestNotice = [this] {
        // The flag works as a one-time ticket: it is cleared before the notice is requested, so a
        // main face opened again in the same login returns at this test.
        if (!sdkManger->isAlertGuessTip) return;
        sdkManger->isAlertGuessTip = false;
        sdkManger->notGuestState(true, LanguageBag::getWords("guessTips"));
    };
    viewManager = std::make_shared<ViewManager>();
    systemManager = std::make_shared<SystemManager>();
    timerManager = std::make_shared<TimerManager>();
    timerManager->start();  // the ticks run from the moment the manager exists
    // After every connection to a game server the login authenticates and asks for the teams.
    NetManager::init(Callback<>(loginManager, &LoginManager::sendUseName), std::make_shared<GameNetUi>(),
                     [] { return Clock::main().millis(); });
    initManager = std::make_shared<InitManager>();
    // The handover from login to loading: the chosen team's id goes to initManager, which is
    // looked up when the hook runs.
    loginManager->enterGame = [this](int teamId) { initManager->initData(teamId); };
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
    practiceManager = std::make_shared<PracticeManager>();
    equipManager = std::make_shared<EquipManager>();
    cursorManager = std::make_shared<CursorManager>();
    arenaManager = std::make_shared<ArenaManager>();
    storeManager = std::make_shared<StoreManager>();
    rankingManager = std::make_shared<RankingManager>();
    unionManager = std::make_shared<UnionManager>();
    // This hook sits in a static of the view and can outlast the manager, so it fetches the field
    // afresh and does nothing once shutdown has emptied it.
    MainfaceView::services.openUnion = [] {
        if (auto& um = GameManager::getInstance().unionManager) um->openUnion();
    };
    activeCenterManager = std::make_shared<ActiveCenterManager>();
    packageCenterManager = std::make_shared<PackageCenterManager>();
    packageCenterManager->registerMerges();
    dayRewardManager = std::make_shared<DayRewardManager>();
    // The result steers startGame: false sends the player to the main face, true to the login
    // notice.
    entry.showDayReward = [this] { return dayRewardManager->showDayReward(); };
    slotManager = std::make_shared<SlotManager>();
    gessPicManager = std::make_shared<GessPicManger>();
    tipsManager = std::make_shared<TipsManager>();
    chatManager = std::make_shared<ChatManager>();
    chatManager->listen();
    guideManager = std::make_shared<GuideManager>();
    guideManager->install();
    // A feature the club has not opened yet explains itself in the toast band.
    funManager->toast = [](const std::string& text) { UpClew::addClew(text); };
    entry.startGuide = [this] { guideManager->startGuide(); };
    flyManager = std::make_shared<FlyManager>();
    newPlayerInfoManager = std::make_shared<NewPlayerInfoManager>();
    teamPlayerBreakManager = std::make_shared<TeamPlayerBreakManager>();
    // The calculation is a static function, so the hook needs no teamPlayerBreakManager. The card
    // arrives by reference, which means the pointer passed on is never null.
    playerManager->ports.breakNeedCards = [](const DataModules::TeamPlayer& card) {
        return TeamPlayerBreakManager::getBreakNeedCardsByTeamPlayer(&card);
    };
    // The constructor takes the player manager by dereferencing the field, so playerManager must
    // exist by now; playerMarketManager below has the same need. shutdown releases both of them
    // before playerManager.
    playersTrainingManager = std::make_shared<PlayersTrainingManager>(*playerManager);
    // A training that succeeds completes the training lesson.
    playersTrainingManager->setGuideStep = [this](int group) { guideManager->setCurrentStep(group); };
    systemMessageManger = std::make_shared<SystemMessageManger>();
    rewardCenterManager = std::make_shared<RewardCenterManager>();
    footballLotteryQuizManager = std::make_shared<FootballLotteryQuizManager>();
    quizOverseasEditionManager = std::make_shared<QuizOverseasEditionManager>();
    worldCupContestQuizManager = std::make_shared<WorldCupContestQuizManager>();
    friendManager = std::make_shared<FriendManager>();
    selectManager = std::make_shared<SelectManager>();
    teamTrainingManager = std::make_shared<TeamTrainingManager>();
    teamTrainingManager->listen();
    // The flag is read at each call, not copied now, so the view sees its current value. With the
    // manager gone the answer is false.
    TeamPlayerCultivateView::isShowTrainingCompleted = [this] {
        return teamTrainingManager && teamTrainingManager->isShowTrainingCompleted;
    };
    MainFaceBtnSp::trainingCompleted = [this] {
        return teamTrainingManager && teamTrainingManager->isShowTrainingCompleted;
    };
    // The loaded list is assigned whole, so a later load replaces the previous entries instead of
    // adding to them. The map holds shared pointers, so the Practice objects themselves are not
    // duplicated.
    initManager->ports.practiceList = [this](const std::map<int, std::shared_ptr<Practice>>& list) {
        if (practiceManager) practiceManager->practiceList = list;
    };
    noticeManager = std::make_shared<NoticeManager>();
    noticeManager->moveNoticeFace->listen();
    startViewManger = std::make_shared<StartViewManger>();
    gameStarManager = std::make_shared<GameStarManager>();
    operatingActivitiesManger = std::make_shared<OperatingActivitiesManger>();
    playerMarketManager = std::make_shared<PlayerMarketManager>(*playerManager);
    kuaFuRanksManger = std::make_shared<KuaFuRanksManger>();
    europeanClubChallengeManager = std::make_shared<EuropeanClubChallengeManager>();
    worldCupManager = std::make_shared<WorldCupManager>();
    // From here on only wiring is left. It comes after the last manager is created because these
    // calls receive the whole GameManager, and wireMerges, wireRequests and wireEntry rely on
    // finished fields.
    CareerWiring::wire(*this);
    MatchWiring::wire(*this);
    SocialWiring::wire(*this);
    PlayerMarketView::connect(*this);
    RewardSeams::install();
    wireMerges();
    PushMerges::install(*this);
    wireRequests();
    wireEntry();
    CoreSeams::install(*this);
    // Loading starts last, so that whatever it sets off finds the managers, merges and hooks in
    // place.
    loginManager->startLoadInitResource();
}

namespace {

using Handler = std::function<void(const Value& rsp)>;

// A request through the connection, whichever game server it is on by then; the handlers get the body of
// the reply. An error without a handler of its own goes to the connection's common handler.
void request(std::string_view serviceId, Value params, Handler reply, Handler onError = {}) {
    // Without a connection the request is dropped silently: neither reply nor onError is called. A
    // caller must not put itself into a waiting state that only a handler can end.
    if (!NetManager::serviceManager) return;
    // Wraps a handler so that it sees only the body: for a message {"rsp": {"x": 1}} it receives
    // {"x": 1}. An empty handler becomes an empty Reply rather than a wrapper round nothing,
    // because a wrapper would count as a handler and keep an error from reaching the common one.
    auto body = [](Handler h) {
        return h ? ServiceManager::Reply::unowned([h = std::move(h)](const Value& m) { h(m["rsp"]); })
                 : ServiceManager::Reply();
    };
    NetManager::serviceManager->invoke(serviceId, std::move(params), body(std::move(reply)), body(std::move(onError)));
}

}  // namespace

// Gives the managers their way out to the server without their knowing the connection. The hooks
// go through request, which looks up NetManager::serviceManager at each call, so they need no new
// wiring after a reconnect. Those that pass no error handler leave errors to the common one.
void GameManager::wireRequests() {
    // Requests that name the own club send its id.
    BaseService::ownTeamId = [this]() -> std::int64_t {
        // Until a team is loaded the id is 0, so a request that names the own club and is sent too
        // early carries 0.
        return playerManager && playerManager->team ? playerManager->team->teamId : 0;
    };
    playerManager->ports.send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    // This hook has no reply parameter: the manager gets no answer through it, and changes have to
    // reach it by another route, such as a push.
    itemManager->send = [](std::string_view id, Value params) { request(id, std::move(params), {}); };
    lineupManager->send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    // The body of the reply is discarded; only its arrival counts. granted runs on a successful
    // reply and not on an error, so nothing is marked as received for a refused request.
    taskManager->ports.send = [](std::string_view id, Value params, std::function<void()> granted) {
        request(id, std::move(params), [granted = std::move(granted)](const Value&) {
            if (granted) granted();
        });
    };
    taskManager->ports.elevenGainedExp = [this](int experience) {
        if (flyManager) flyManager->elevenGainedExp(experience);
    };
    taskManager->ports.setFlyType = [this](int type) { flyManager->flyType = type; };
    taskManager->ports.exec = [](const std::string& navigation) { GoViewUtil::exec(navigation); };
    // The function is assigned directly, so equipManager can supply its own error handler. A
    // default argument is not carried along with a function, so this hook is called with all four
    // arguments.
    equipManager->ports.send = request;
    chatManager->ports.send = [](std::string_view id, Value params, Handler reply) {
        request(id, std::move(params), std::move(reply));
    };
    // Takes a copy of the chat hook, as do the two assignments of it further down. They must
    // follow the line that sets it, or they would copy an empty function; replacing the chat hook
    // later does not change the copies.
    teamPlayerBreakManager->send = chatManager->ports.send;
    teamTrainingManager->send = [](std::string_view id, Value params) { request(id, std::move(params), {}); };
    systemMessageManger->send = chatManager->ports.send;
    friendManager->ports.send = chatManager->ports.send;
}

// Handlers that store the record in a manager return an empty payload, while the mission, chat,
// notice and mail handlers return the object built from it. The registrations stay through
// destroy, since the managers they use stay too.
void GameManager::wireMerges() {
    // The proxies hand each push or reply of these records to the manager that holds them.
    RecordMerge::set("LineupService.getLineups", [this](const Value& reply) {
        // Here the handler gets the whole reply and has to step into "rsp" itself, unlike the
        // handlers of request, which receive the body already unwrapped.
        lineupManager->mergeLineups(reply["rsp"]["lineups"]);
        return EventPayload();
    });
    RecordMerge::set("CoachService.getUsedCoach", [this](const Value& reply) {
        const Value& coach = reply["rsp"]["coach"];
        // Anything but an object, such as a null or absent coach, means that no coach is in use,
        // so the held one is dropped.
        if (!coach.isObject()) {
            playerManager->curCoach.reset();
        } else if (playerManager->curCoach) {
            // The existing object is refilled in place, so whoever shares the pointer sees the new
            // values without fetching it again.
            coach::Coach::reset(*playerManager->curCoach, coach);
        } else {
            playerManager->curCoach = coach::Coach::getData(coach);
        }
        // Sent in all three cases, after the field has its final value. Listeners must therefore
        // expect curCoach to be null.
        EventDrive::doEvent(PlayerManager::UPDATE_CURCOACH);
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

// Fills the entry hooks apart from startGuide and showDayReward, which initGameManager sets beside
// their managers.
void GameManager::wireEntry() {
    entry.destroyUrlImages = [] { ImageLAssets::destroy(); };
    entry.startHeartbeat = [] { NetManager::startHeartbeat(); };
    entry.isFirstLogin = [] { return TeamStat::isFirstLogin; };
    entry.startFirstPK = [this] {
        // A new club's first match is stage 1 of the career.
        auto first = circuitManager ? circuitManager->getCurrentCircuit(1) : nullptr;
        // The fallback when stage 1 is not found: a default Circuit with only its id set, so the
        // first match can still be started. It is a local object and ends with this call.
        Circuit stage;
        stage.circuitId = 1;
        pkManager->startFirstPK(first ? *first : stage);
    };
    // Reads through playerManager and its team without a test, so the team data must be loaded
    // before startGame runs.
    entry.changeNameStatus = [this] { return playerManager->team->changeNameStatus; };
    entry.openRename = [](int tab) { RenameView::openView(tab); };
    entry.getLoginNotice = [this] { noticeManager->getLoginNotice(); };
}

void GameManager::startGame() {
    if (entry.destroyUrlImages) entry.destroyUrlImages();
    // Set before the heartbeat starts, because the check after it compares against this value.
    // Setting it later would overwrite the sign that the session had ended.
    Core::status = GameStatus::NORMAL;
    SystemUtil::GC();
    if (Game::waitContainer) Game::waitContainer->hide();
    if (entry.startGuide) entry.startGuide();
    if (flyManager) flyManager->init();
    if (entry.startHeartbeat) entry.startHeartbeat();
    // The heartbeat found the connection dead and ended the session: no screen of the game may open behind
    // the message that says so.
    if (Core::status != GameStatus::NORMAL) return;

    // The first case that fits wins, and later ones are not even asked. With isFirstLogin false
    // and changeNameStatus 1, the rename screen opens on tab 1 and showDayReward is not called.
    // With changeNameStatus 0, showDayReward is called and may itself show the sign-in: false
    // opens the main face, true asks for the login notice.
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

// Ends a session but keeps the manager objects and their hooks for the next login. The event bus
// is emptied first, so events raised during the teardown reach no listener of the old session; a
// listener needed beyond it has to register again, as the notice banner does below.
void GameManager::destroy() {
    EventDrive::destroy();
    // Leaving NORMAL early is what stops startGame when the heartbeat it has just started ends the
    // session: on return it finds LOGIN and opens no screen.
    Core::status = GameStatus::LOGIN;
    // The managers' own teardown, in its fixed order.
    if (viewManager) viewManager->destroy();
    if (playerManager) playerManager->destroy();
    if (startViewManger) startViewManger->destroy();
    if (circuitManager) circuitManager->destroy();
    GuideSourceAlert::shutdown();
    if (itemManager) itemManager->destroy();
    if (packageCenterManager) packageCenterManager->destroy();
    if (equipManager) equipManager->destroy();
    if (taskManager) taskManager->destroy();
    if (practiceManager) practiceManager->destroy();
    if (lineupManager) lineupManager->destroy();
    if (friendManager) friendManager->destroy();
    if (legendManager) legendManager->destroy();
    if (pkManager) pkManager->destroy();
    // A tower climb waiting for its next floor would start it over the login screen.
    if (europeanClubChallengeManager) europeanClubChallengeManager->destroy();
    // The next club to log in must not see the last one's union.
    if (unionManager) unionManager->destroy();
    if (tipsManager) tipsManager->destroy();
    if (playersTrainingManager) playersTrainingManager->destroy();
    TeamPlayerBreakView::presetCardId = 0;  // a card of this session is no card of the next
    // The field's completion flag serves every session: it starts clear and listens again on the new bus.
    if (teamTrainingManager) teamTrainingManager->sessionEnded();
    if (guideManager) guideManager->teardown();
    // The features announced are this session's: the club that logs in next has its own to be told of.
    GuideManager::COMPLETE_OPENFUN.clear();
    if (worldCupManager) worldCupManager->destroy();  // a draw cut short gives the touches back
    if (sdkManger) sdkManger->destroy();              // the handler and its SDK listeners stay
    if (flyManager) flyManager->destroy();
    if (footballLotteryQuizManager) footballLotteryQuizManager->destroy();
    if (quizOverseasEditionManager) quizOverseasEditionManager->destroy();
    if (worldCupContestQuizManager) worldCupContestQuizManager->destroy();
    if (operatingActivitiesManger) operatingActivitiesManger->destroy();
    if (chatManager) chatManager->destroy();
    if (noticeManager) {
        noticeManager->destroy();
        // The banner's close switch was registered at start-up and went with the bus.
        noticeManager->moveNoticeFace->listen();
    }
    if (soundManager) soundManager->destroy();
    // Otherwise an established club logging in next could be sent into the first match of a new
    // one.
    TeamStat::isFirstLogin = false;
    // The layers are emptied after the managers' teardown, so a manager can still reach its views
    // on the stage while it cleans up.
    if (word) word->destroy();
    Config::last_code_version.clear();
}

// Does not run destroy; only the guide, match and view managers get their teardown here. Since a
// session may have ended just before, those teardowns must bear being run twice. Each reset gives
// up this object's share alone, so a manager held elsewhere lives on. The hooks in entry remain
// but read fields that are now null, so startGame must wait for the next initGameManager.
void GameManager::shutdown() {
    // The merge handlers use the manager fields without testing them, so they are removed before
    // the first manager goes.
    RecordMerge::clear();
    // The message box outlives a session on purpose (the disconnect message is shown as one ends), but not
    // the game: a box left up, or a "don't remind me" tick, would greet a game started after this one.
    Alert::shutdown();
    // The ticks are stopped explicitly, because reset ends them only if no one else holds the
    // timer manager, and a tick must not run into managers already released.
    if (timerManager) timerManager->stop();
    timerManager.reset();
    worldCupManager.reset();
    europeanClubChallengeManager.reset();
    kuaFuRanksManger.reset();
    playerMarketManager.reset();
    operatingActivitiesManger.reset();
    gameStarManager.reset();
    startViewManger.reset();
    noticeManager.reset();
    teamTrainingManager.reset();
    selectManager.reset();
    friendManager.reset();
    worldCupContestQuizManager.reset();
    quizOverseasEditionManager.reset();
    footballLotteryQuizManager.reset();
    rewardCenterManager.reset();
    systemMessageManger.reset();
    playersTrainingManager.reset();
    teamPlayerBreakManager.reset();
    if (guideManager) guideManager->teardown();
    guideManager.reset();
    newPlayerInfoManager.reset();
    chatManager.reset();
    tipsManager.reset();
    gessPicManager.reset();
    slotManager.reset();
    dayRewardManager.reset();
    packageCenterManager.reset();
    activeCenterManager.reset();
    equipManager.reset();
    practiceManager.reset();
    taskManager.reset();
    lineupManager.reset();
    if (pkManager) pkManager->destroy();
    pkManager.reset();
    itemManager.reset();
    funManager.reset();
    playerManager.reset();
    loginManager.reset();
    initManager.reset();
    flyManager.reset();
    unionManager.reset();
    rankingManager.reset();
    storeManager.reset();
    arenaManager.reset();
    cursorManager.reset();
    systemManager.reset();
    legendManager.reset();
    circuitManager.reset();
    // By now fields such as playerManager are null, so a view's teardown reached from here has to
    // manage without them.
    if (viewManager) viewManager->destroy();
    viewManager.reset();
    versionManager.reset();
    soundManager.reset();
    fontManager.reset();
    configManager.reset();
    // Released last of the managers, after loginManager, whose platform hooks call it without a
    // test.
    sdkManger.reset();
    // The pointer never owned the display root, so it is only forgotten here; the Game object is
    // released by its owner.
    word = nullptr;
}

}  // namespace dugout
