// The root object: it creates every manager once, in a fixed order, holds each in a public field through
// which every screen and manager reaches the others, enters the game when the session has loaded, and
// tears a session down so that a new login can run on the same managers.
//
// Managers are forward-declared here; include a manager's own header to use it.
#pragma once

#include <functional>
#include <memory>

namespace dugout {

class ActiveCenterManager;
class ArenaManager;
class ChatManager;
class CircuitManager;
class ConfigManager;
class CursorManager;
class DayRewardManager;
class EquipManager;
class EuropeanClubChallengeManager;
class FlyManager;
class FootballLotteryQuizManager;
class FontManager;
class FriendManager;
class FunManager;
class GessPicManger;
class Game;
class GameStarManager;
class InitManager;
class GuideManager;
class ItemManager;
class KuaFuRanksManger;
class WorldCupManager;
class LegendManager;
class LineUpManager;
class LoginManager;
class NewPlayerInfoManager;
class NoticeManager;
class OperatingActivitiesManger;
class PackageCenterManager;
class PKManager;
class PlayerManager;
class PlayerMarketManager;
class PlayersTrainingManager;
class QuizOverseasEditionManager;
class PracticeManager;
class RankingManager;
class RewardCenterManager;
class SDKManger;
class SelectManager;
class SlotManager;
class SoundManager;
class StoreManager;
class StartViewManger;
class SystemManager;
class SystemMessageManger;
class TaskManager;
class TeamPlayerBreakManager;
class TeamTrainingManager;
class TipsManager;
class TimerManager;
class UnionManager;
class VersionManager;
class WorldCupContestQuizManager;
class ViewManager;

// What entering the game asks of the managers built on top of the core; each installs its part, and
// an entry not installed yet is skipped.
struct GameEntry {
    std::function<void()> destroyUrlImages;
    std::function<void()> startGuide;
    std::function<void()> startHeartbeat;
    // The first screen: a new club's first match, the rename screen, the main face or the day's sign-in.
    std::function<bool()> isFirstLogin;
    std::function<void()> startFirstPK;
    std::function<int()> changeNameStatus;
    std::function<void(int tab)> openRename;
    // False when no sign-in is due; otherwise it shows it once its gifts have arrived.
    std::function<bool()> showDayReward;
    std::function<void()> getLoginNotice;
};

class GameManager {
public:
    static GameManager& getInstance();

    // The display root.
    Game* word = nullptr;

    // The managers, in the order initGameManager creates them.
    std::shared_ptr<SDKManger> sdkManger;
    std::shared_ptr<VersionManager> versionManager;
    std::shared_ptr<SoundManager> soundManager;
    std::shared_ptr<FontManager> fontManager;
    std::shared_ptr<ConfigManager> configManager;
    std::shared_ptr<LoginManager> loginManager;
    std::shared_ptr<ViewManager> viewManager;
    std::shared_ptr<SystemManager> systemManager;
    std::shared_ptr<TimerManager> timerManager;
    std::shared_ptr<InitManager> initManager;
    std::shared_ptr<CircuitManager> circuitManager;
    std::shared_ptr<LegendManager> legendManager;
    std::shared_ptr<PlayerManager> playerManager;
    std::shared_ptr<FunManager> funManager;
    std::shared_ptr<ItemManager> itemManager;
    std::shared_ptr<PKManager> pkManager;
    std::shared_ptr<LineUpManager> lineupManager;
    std::shared_ptr<TaskManager> taskManager;
    std::shared_ptr<PracticeManager> practiceManager;
    std::shared_ptr<EquipManager> equipManager;
    std::shared_ptr<CursorManager> cursorManager;
    std::shared_ptr<ArenaManager> arenaManager;
    std::shared_ptr<StoreManager> storeManager;
    std::shared_ptr<RankingManager> rankingManager;
    std::shared_ptr<UnionManager> unionManager;
    std::shared_ptr<ActiveCenterManager> activeCenterManager;
    std::shared_ptr<PackageCenterManager> packageCenterManager;
    std::shared_ptr<DayRewardManager> dayRewardManager;
    std::shared_ptr<SlotManager> slotManager;
    std::shared_ptr<GessPicManger> gessPicManager;
    std::shared_ptr<TipsManager> tipsManager;
    std::shared_ptr<ChatManager> chatManager;
    std::shared_ptr<GuideManager> guideManager;
    std::shared_ptr<FlyManager> flyManager;
    std::shared_ptr<NewPlayerInfoManager> newPlayerInfoManager;
    std::shared_ptr<TeamPlayerBreakManager> teamPlayerBreakManager;
    std::shared_ptr<PlayersTrainingManager> playersTrainingManager;
    std::shared_ptr<SystemMessageManger> systemMessageManger;
    std::shared_ptr<RewardCenterManager> rewardCenterManager;
    std::shared_ptr<FootballLotteryQuizManager> footballLotteryQuizManager;
    std::shared_ptr<QuizOverseasEditionManager> quizOverseasEditionManager;
    std::shared_ptr<WorldCupContestQuizManager> worldCupContestQuizManager;
    std::shared_ptr<FriendManager> friendManager;
    std::shared_ptr<SelectManager> selectManager;
    std::shared_ptr<TeamTrainingManager> teamTrainingManager;
    std::shared_ptr<NoticeManager> noticeManager;
    std::shared_ptr<StartViewManger> startViewManger;
    std::shared_ptr<GameStarManager> gameStarManager;
    std::shared_ptr<OperatingActivitiesManger> operatingActivitiesManger;
    std::shared_ptr<PlayerMarketManager> playerMarketManager;
    std::shared_ptr<KuaFuRanksManger> kuaFuRanksManger;
    std::shared_ptr<EuropeanClubChallengeManager> europeanClubChallengeManager;
    std::shared_ptr<WorldCupManager> worldCupManager;

    GameEntry entry;

    void initGameManager(Game* game);
    void startGame();
    void destroy();

    // Releases every manager; for the end of the process and for tests that start over.
    void shutdown();

private:
    GameManager() = default;
    void wireMerges();
    void wireRequests();
    void wireEntry();
};

}  // namespace dugout
