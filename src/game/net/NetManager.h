// The owner of the connection to the game server and of every service proxy: it connects to the chosen
// server and hands over to the login, keeps the heartbeat that sets the server clock, ends the session
// when the connection is lost or the player leaves, and turns server errors that no caller handles
// into toasts.
//
// Its state is static and lives for the process; the root object's instance only tears down a session.
#pragma once

#include <cstdint>
#include <memory>

#include "game/core/BaseManager.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"
#include "platform/io/Clock.h"

namespace dugout {

class NetUi;
class ServiceManager;
class ActivityCenterService;
class ActivityService;
class AthleticsService;
class AuctionService;
class BattleUnionService;
class BreakEggService;
class ChatService;
class CircuitService;
class CoachService;
class CommonService;
class CompetitionService;
class CustomerServiceService;
class EquipmentService;
class EuropeClubService;
class FanActivityService;
class FootballLotteryQuizService;
class FriendService;
class GessPicService;
class LineupService;
class LoginService;
class MailService;
class NoticeService;
class PKFriendService;
class PKService;
class PracticeService;
class PracticetService;
class PropService;
class QuizOverseasEditionService;
class RankService;
class SlotService;
class TaskService;
class TeamPlayerService;
class TeamService;
class TrainingBaseService;
class TrainingService;
class UnionService;
class WorldCupAnswerService;
class WorldCupContestQuizService;
class WorldCupService;

class NetManager : public BaseManager {
public:
    static constexpr std::int64_t kHeartbeatIntervalMs = 180000;
    static constexpr std::int64_t kExceptionReloadTeam = 1000006;

    static inline std::shared_ptr<ServiceManager> serviceManager;
    // The proxies, in the order init creates them (some names are spelled so on purpose).
    static inline std::shared_ptr<LoginService> loginService;
    static inline std::shared_ptr<TeamService> teamService;
    static inline std::shared_ptr<ChatService> chatService;
    static inline std::shared_ptr<PropService> propService;
    static inline std::shared_ptr<RankService> rankServic;
    static inline std::shared_ptr<CircuitService> circuitService;
    static inline std::shared_ptr<PKService> pkService;
    static inline std::shared_ptr<MailService> mailService;
    static inline std::shared_ptr<TrainingService> trainingService;
    static inline std::shared_ptr<ActivityService> activityService;
    static inline std::shared_ptr<LineupService> lineupService;
    static inline std::shared_ptr<CoachService> coachService;
    static inline std::shared_ptr<FriendService> friendService;
    static inline std::shared_ptr<TaskService> taskService;
    static inline std::shared_ptr<UnionService> unionService;
    static inline std::shared_ptr<AuctionService> auctionService;
    static inline std::shared_ptr<NoticeService> noticeService;
    static inline std::shared_ptr<PracticeService> practiceService;
    static inline std::shared_ptr<SlotService> slotSrrvice;
    static inline std::shared_ptr<GessPicService> gessPicService;
    static inline std::shared_ptr<PKFriendService> pkFriendService;
    static inline std::shared_ptr<FanActivityService> fanActivityService;
    static inline std::shared_ptr<ActivityCenterService> activityCenterService;
    static inline std::shared_ptr<CompetitionService> competitionService;
    static inline std::shared_ptr<PracticetService> gamePracticetService;
    static inline std::shared_ptr<AthleticsService> athleticsService;
    static inline std::shared_ptr<TrainingBaseService> trainingBaseService;
    static inline std::shared_ptr<TeamPlayerService> teamPlayerService;
    static inline std::shared_ptr<CustomerServiceService> customerServiceService;
    static inline std::shared_ptr<EquipmentService> equipmentService;
    static inline std::shared_ptr<FootballLotteryQuizService> footballLotteryQuizService;
    static inline std::shared_ptr<QuizOverseasEditionService> quizOverseasEditionService;
    static inline std::shared_ptr<WorldCupService> worldCupService;
    static inline std::shared_ptr<WorldCupContestQuizService> worldCupContestQuizService;
    static inline std::shared_ptr<CommonService> commonService;
    static inline std::shared_ptr<WorldCupAnswerService> worldCupAnswerService;
    static inline std::shared_ptr<BattleUnionService> battleUnionService;
    static inline std::shared_ptr<EuropeClubService> europeClubService;
    static inline std::shared_ptr<BreakEggService> breakEggService;

    static inline std::shared_ptr<NetUi> ui;
    // Run after every successful connect: the login manager's login.
    static inline Callback<> connectCallBack;
    // A connection is wanted: from connectToServer until closeServer or a handled close.
    static inline bool connectStatus = false;
    // When the heartbeat still unanswered went out, by the process clock; 0 when none is outstanding.
    static inline std::int64_t lastHeartTime = 0;

    // Creates the message layer with the configured message type and the 39 proxies. `clock` drives the
    // retry and heartbeat timers (the loop's clock unless a test gives its own).
    static void init(Callback<> connect, std::shared_ptr<NetUi> netUi, TimeSource clock = {});
    // Releases everything init made; for the end of the process and for tests that start over.
    static void shutdown();

    // Connects to the configured server, dropping any earlier connection.
    static void connectToServer();
    // Whether the socket stands to the configured server: after a choice of another server, or a
    // refused login, the login must connect again instead of sending on the old socket.
    static bool connectedToChosenServer();
    // Ends the session from this side: teardown, then the disconnect message (with alert) or the login.
    static void closeServer(bool alert = false);
    static void startHeartbeat();
    static void globalExceptionHandler(const Value& message);
    // Runs the heartbeat when it is due; the loop polls it.
    static void pollHeartbeat();
    static bool heartbeatScheduled() { return heartTime > 0; }

    void destroy() override;

private:
    static void onConnect();
    static void onClose();
    static void onHeartBeatData(const Value& message);
    static void listen(bool on);

    static inline TimeSource clock_;
    // When the next heartbeat falls due, by the process clock; 0 when none is scheduled.
    static inline std::int64_t heartTime = 0;
};

}  // namespace dugout
