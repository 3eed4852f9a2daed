/*
 * Builds the message layer and the service proxies on it, then runs a session from connect to
 * teardown. connectToServer opens the socket and subscribes to its events; the connect event leads
 * to the login callback, and a lost connection or closeServer leads through the common teardown
 * back to the login. Two timestamps drive the heartbeat: heartTime says when the next beat is due,
 * lastHeartTime when the unanswered one left, and zero means none for both. init must run before
 * connectToServer or startHeartbeat, which use the message layer unguarded.
 */
#include "game/net/NetManager.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/core/Config.h"
#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/net/NetUi.h"
#include "net/ServiceManager.h"
#include "platform/core/Log.h"
#include "platform/io/IoReactor.h"
#include "services/ActivityCenterService.h"
#include "services/ActivityService.h"
#include "services/AthleticsService.h"
#include "services/AuctionService.h"
#include "services/BattleUnionService.h"
#include "services/BreakEggService.h"
#include "services/ChatService.h"
#include "services/CircuitService.h"
#include "services/CoachService.h"
#include "services/CommonService.h"
#include "services/CompetitionService.h"
#include "services/CustomerServiceService.h"
#include "services/EquipmentService.h"
#include "services/EuropeClubService.h"
#include "services/FanActivityService.h"
#include "services/FootballLotteryQuizService.h"
#include "services/FriendService.h"
#include "services/GessPicService.h"
#include "services/LineupService.h"
#include "services/LoginService.h"
#include "services/MailService.h"
#include "services/NoticeService.h"
#include "services/PKFriendService.h"
#include "services/PKService.h"
#include "services/PracticeService.h"
#include "services/PracticetService.h"
#include "services/PropService.h"
#include "services/QuizOverseasEditionService.h"
#include "services/RankService.h"
#include "services/SlotService.h"
#include "services/TaskService.h"
#include "services/TeamPlayerService.h"
#include "services/TeamService.h"
#include "services/TrainingBaseService.h"
#include "services/TrainingService.h"
#include "services/UnionService.h"
#include "services/WorldCupAnswerService.h"
#include "services/WorldCupContestQuizService.h"
#include "services/WorldCupService.h"

namespace dugout {
namespace {

constexpr std::string_view kTag = "NetManager";
constexpr TextId kDisconnected{100320};
constexpr TextId kBackToLogin{100321};
constexpr TextId kServerError{100322};
constexpr TextId kErrorCode{100323};

// Released by shutdown, never at exit: the loop's I/O registry may already be gone by then.
IoReactor::Registration*& heartbeatPoll() {
    // A plain pointer has no destructor to run at exit, so init and shutdown must delete the
    // registration themselves.
    static IoReactor::Registration* registration = nullptr;
    return registration;
}

// The connection's handler, made once so that listening twice counts once.
Callback<const ServiceEvent&>& eventHandler() {
    static Callback<const ServiceEvent&> handler;
    return handler;
}

void openLogin() {
    // ui is null before init and after shutdown; the request is then dropped.
    if (NetManager::ui) NetManager::ui->openLogin();
}

// The login opens only from the message's button here, so without a ui neither the message nor the
// login appears.
void showDisconnected() {
    if (!NetManager::ui) return;
    NetManager::ui->alert(LanguageBag::getWords(kDisconnected), LanguageBag::getWords(kBackToLogin),
                          Callback<>::unowned(openLogin));
}

// The session's teardown: the root object clears the bus and every manager; the pending calls go with it,
// and so does the wait overlay, whoever put it up: nothing of the ended session can take it down later, and
// it would swallow the touches of the login screen that follows.
void tearDownSession() {
    GameManager::getInstance().destroy();
    if (NetManager::serviceManager) NetManager::serviceManager->destroy();
    if (NetManager::ui) NetManager::ui->hideWait();
}

}  // namespace

// The ui and clock are stored before the message layer is created, because it receives both.
// Sharing one clock means that a test's clock moves the layer's timers and the heartbeat together.
void NetManager::init(Callback<> connect, std::shared_ptr<NetUi> netUi, TimeSource clock) {
    connectCallBack = std::move(connect);
    ui = std::move(netUi);
    clock_ = clock ? std::move(clock) : TimeSource(ServiceManager::loopMillis);
    serviceManager = ServiceManager::create(Config::message_type, ui, clock_);

    // Each proxy is handed the message layer on creation, so serviceManager has to exist by now. A
    // new proxy also needs its reset in shutdown.
    loginService = BaseService::create<LoginService>(serviceManager);
    teamService = BaseService::create<TeamService>(serviceManager);
    chatService = BaseService::create<ChatService>(serviceManager);
    propService = BaseService::create<PropService>(serviceManager);
    rankServic = BaseService::create<RankService>(serviceManager);
    circuitService = BaseService::create<CircuitService>(serviceManager);
    pkService = BaseService::create<PKService>(serviceManager);
    mailService = BaseService::create<MailService>(serviceManager);
    trainingService = BaseService::create<TrainingService>(serviceManager);
    activityService = BaseService::create<ActivityService>(serviceManager);
    lineupService = BaseService::create<LineupService>(serviceManager);
    coachService = BaseService::create<CoachService>(serviceManager);
    friendService = BaseService::create<FriendService>(serviceManager);
    taskService = BaseService::create<TaskService>(serviceManager);
    unionService = BaseService::create<UnionService>(serviceManager);
    auctionService = BaseService::create<AuctionService>(serviceManager);
    noticeService = BaseService::create<NoticeService>(serviceManager);
    practiceService = BaseService::create<PracticeService>(serviceManager);
    slotSrrvice = BaseService::create<SlotService>(serviceManager);
    gessPicService = BaseService::create<GessPicService>(serviceManager);
    pkFriendService = BaseService::create<PKFriendService>(serviceManager);
    fanActivityService = BaseService::create<FanActivityService>(serviceManager);
    activityCenterService = BaseService::create<ActivityCenterService>(serviceManager);
    competitionService = BaseService::create<CompetitionService>(serviceManager);
    gamePracticetService = BaseService::create<PracticetService>(serviceManager);
    athleticsService = BaseService::create<AthleticsService>(serviceManager);
    trainingBaseService = BaseService::create<TrainingBaseService>(serviceManager);
    teamPlayerService = BaseService::create<TeamPlayerService>(serviceManager);
    customerServiceService = BaseService::create<CustomerServiceService>(serviceManager);
    equipmentService = BaseService::create<EquipmentService>(serviceManager);
    footballLotteryQuizService = BaseService::create<FootballLotteryQuizService>(serviceManager);
    quizOverseasEditionService = BaseService::create<QuizOverseasEditionService>(serviceManager);
    worldCupService = BaseService::create<WorldCupService>(serviceManager);
    worldCupContestQuizService = BaseService::create<WorldCupContestQuizService>(serviceManager);
    commonService = BaseService::create<CommonService>(serviceManager);
    worldCupAnswerService = BaseService::create<WorldCupAnswerService>(serviceManager);
    battleUnionService = BaseService::create<BattleUnionService>(serviceManager);
    europeClubService = BaseService::create<EuropeClubService>(serviceManager);
    breakEggService = BaseService::create<BreakEggService>(serviceManager);

    // These handlers hold no object and work on static state alone, so there is no owner whose
    // lifetime they depend on.
    serviceManager->globalExceptionHandler = ServiceManager::Reply::unowned(&NetManager::globalExceptionHandler);
    // When the message layer itself reports the connection as gone, the session ends with the
    // disconnect message, as it does for an unanswered heartbeat.
    serviceManager->disconnectHandler = Callback<>::unowned([] { closeServer(true); });
    LoginService::openLogin = openLogin;
    // This only fills the handler; events reach it once listen(true) subscribes it.
    eventHandler() = Callback<const ServiceEvent&>::unowned([](const ServiceEvent& e) {
        if (e.type == ServiceEvent::EVENT_CONNECT) onConnect();
        if (e.type == ServiceEvent::EVENT_CLOSE) onClose();
    });
    // Deleting the old registration first keeps a second init from leaving two polls running. On
    // the first init the pointer is null and the delete does nothing.
    delete heartbeatPoll();
    heartbeatPoll() = new IoReactor::Registration(&NetManager::pollHeartbeat);
    // The socket must go before the loop's I/O registry does at exit.
    static const bool releasedAtExit = std::atexit([] { shutdown(); }) == 0;
    (void)releasedAtExit;
}

// Can run twice, once by hand and again at exit, so each step tolerates being repeated: deleting
// null, the guarded close and resetting an empty pointer do nothing.
void NetManager::shutdown() {
    delete heartbeatPoll();
    // Without the null, the next init or shutdown would delete the same registration again.
    heartbeatPoll() = nullptr;
    if (serviceManager) serviceManager->close();
    loginService.reset();
    teamService.reset();
    chatService.reset();
    propService.reset();
    rankServic.reset();
    circuitService.reset();
    pkService.reset();
    mailService.reset();
    trainingService.reset();
    activityService.reset();
    lineupService.reset();
    coachService.reset();
    friendService.reset();
    taskService.reset();
    unionService.reset();
    auctionService.reset();
    noticeService.reset();
    practiceService.reset();
    slotSrrvice.reset();
    gessPicService.reset();
    pkFriendService.reset();
    fanActivityService.reset();
    activityCenterService.reset();
    competitionService.reset();
    gamePracticetService.reset();
    athleticsService.reset();
    trainingBaseService.reset();
    teamPlayerService.reset();
    customerServiceService.reset();
    equipmentService.reset();
    footballLotteryQuizService.reset();
    quizOverseasEditionService.reset();
    worldCupService.reset();
    worldCupContestQuizService.reset();
    commonService.reset();
    worldCupAnswerService.reset();
    battleUnionService.reset();
    europeClubService.reset();
    breakEggService.reset();
    // Released after the proxies that were built on it, and after the close above.
    serviceManager.reset();
    ui.reset();
    connectCallBack.reset();
    eventHandler().reset();
    LoginService::openLogin = nullptr;
    // With the flag and both times cleared, a later init starts as a fresh process would.
    connectStatus = false;
    lastHeartTime = 0;
    heartTime = 0;
}

void NetManager::listen(bool on) {
    if (!serviceManager) return;
    if (on) {
        // Adding and removing pass the same stored callback, which is what lets the removal find
        // the subscription.
        serviceManager->serviceEvent.add(eventHandler());
    } else {
        serviceManager->serviceEvent.remove(eventHandler());
    }
}

void NetManager::connectToServer() {
    // Set before the socket work, because onClose ignores a close while this flag is false.
    connectStatus = true;
    Core::status = GameStatus::LOGIN;
    serviceManager->close();
    serviceManager->connect(Config::login_ip, Config::login_port);
    listen(true);
}

// Compares with the configuration as it is now, so choosing another server turns the answer false
// while the old socket is still up. Before init it is false too.
bool NetManager::connectedToChosenServer() {
    return serviceManager && serviceManager->connectedTo(Config::login_ip, Config::login_port);
}

void NetManager::closeServer(bool alert) {
    if (serviceManager) serviceManager->close();
    connectStatus = false;
    listen(false);
    heartTime = 0;
    lastHeartTime = 0;
    // Teardown comes before the message or the login, so that what is shown next is not cleared
    // along with the old session.
    tearDownSession();
    if (alert) {
        showDisconnected();
    } else {
        openLogin();
    }
}

void NetManager::onConnect() {
    log::info(kTag, "服务器连接成功: IP:{} port:{}", serviceManager->serverAddr(), serviceManager->serverPort());
    if (connectCallBack) connectCallBack();
    // connectToServer leaves the heartbeat times alone, so a beat left from the previous socket is
    // forgotten here and can't count against the new one. This runs after the callback, so a
    // heartbeat started directly inside the callback would be unscheduled again.
    lastHeartTime = 0;
    heartTime = 0;
}

void NetManager::onClose() {
    if (!connectStatus) return;  // the session was already ended from this side
    log::info(kTag, "收到关闭SOCKET事件，处理后重新登录");
    // Cleared first, so another close event for the same session returns at the check above and
    // the player sees one message.
    connectStatus = false;
    listen(false);
    heartTime = 0;
    lastHeartTime = 0;
    tearDownSession();
    showDisconnected();
}

// Sends one beat and schedules the next. With a beat sent at 1000000 and no answer, the call due
// at 1180000 finds an age of 180000 and ends the session. A second start at 1005000 finds an age
// of 5000, sends another beat and measures from 1005000.
void NetManager::startHeartbeat() {
    // Unscheduled until the end of the method, so the early return below leaves no beat due.
    heartTime = 0;
    std::int64_t now = clock_();
    // A beat a whole period old and still unanswered: the connection is dead even if the socket has not
    // noticed, and the beat's wait overlay would block every call that could end the session, so it ends
    // here. A beat sent moments ago (a second start of the game on the same connection) is only waited for.
    if (lastHeartTime > 0 && now - lastHeartTime >= kHeartbeatIntervalMs) {
        log::info(kTag, "heartbeat unanswered; ending the session");
        closeServer(true);
        return;
    }
    // Zero is reserved for no outstanding beat, so a clock reading of 0 is stored as 1. The time
    // is noted before the send, so that the reply's reset always comes after it.
    lastHeartTime = std::max<std::int64_t>(now, 1);
    teamService->heartbeat(ServiceManager::Reply::unowned(&NetManager::onHeartBeatData));
    // If the session ended during the send, neither condition holds and no further beat is
    // scheduled.
    if (connectStatus || serviceManager->connected()) heartTime = now + kHeartbeatIntervalMs;
}

void NetManager::pollHeartbeat() {
    // The next due time counts from the actual send, so a late poll shifts the schedule and missed
    // beats are not made up.
    if (heartTime > 0 && clock_ && clock_() >= heartTime) startHeartbeat();
}

void NetManager::onHeartBeatData(const Value& message) {
    Core::updateServerTime(message["d"].asInt64());
    // Marks the beat as answered; otherwise the next one due would end the session.
    lastHeartTime = 0;
}

// A message without a usable rsp is ignored. One without a code shows the server's own text from
// sm, and one with a code shows the text looked up for it.
void NetManager::globalExceptionHandler(const Value& message) {
    const Value& rsp = message["rsp"];
    if (!message.has("rsp") || rsp.isNull()) return;
    if (!ui) return;
    if (!rsp.has("code")) {
        log::info(kTag, "服务器返回错误消息");
        std::string sm = message["sm"].asString();
        // Texts starting with "bad format" are kept from the player; only the log line above
        // records that an error came.
        if (!sm.starts_with("bad format")) ui->toast(LanguageBag::getWords(kServerError, {Value(sm)}));
        return;
    }
    std::int64_t code = rsp["code"].asInt64();
    // This code also asks for the club's data again, and the toast still follows.
    if (code == kExceptionReloadTeam) teamService->getUserTeam();
    std::optional<std::string> text = LanguageBag::getExceptionDesc(code);
    // A code without a description is shown by number, so an unknown 1000007 gives the general
    // error text with 1000007 passed into it.
    ui->toast(text ? *text : LanguageBag::getWords(kErrorCode, {Value(code)}));
}

// Unlike shutdown, this keeps the proxies, handlers and message layer, so connectToServer can
// start another session without a new init.
void NetManager::destroy() {
    if (serviceManager) serviceManager->destroy();
}

}  // namespace dugout
