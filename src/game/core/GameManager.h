// The root object: it creates every manager once, in a fixed order, holds each in a public field through
// which every screen and manager reaches the others, enters the game when the session has loaded, and
// tears a session down so that a new login can run on the same managers.
//
// Managers are forward-declared here; include a manager's own header to use it.
#pragma once

#include <memory>

namespace dugout {

class ActiveCenterManager;
class ChatManager;
class ConfigManager;
class EquipManager;
class FriendManager;
class FunManager;
class Game;
class ItemManager;
class LineUpManager;
class LoginManager;
class NoticeManager;
class PlayerManager;
class SelectManager;
class SystemMessageManger;
class TaskManager;
class TeamPlayerBreakManager;
class TimerManager;
class ViewManager;

class GameManager {
public:
    static GameManager& getInstance();

    // The display root.
    Game* word = nullptr;

    // The managers, in the order initGameManager creates them.
    std::shared_ptr<ConfigManager> configManager;
    std::shared_ptr<LoginManager> loginManager;
    std::shared_ptr<ViewManager> viewManager;
    std::shared_ptr<TimerManager> timerManager;
    std::shared_ptr<PlayerManager> playerManager;
    std::shared_ptr<FunManager> funManager;
    std::shared_ptr<ItemManager> itemManager;
    std::shared_ptr<LineUpManager> lineupManager;
    std::shared_ptr<TaskManager> taskManager;
    std::shared_ptr<EquipManager> equipManager;
    std::shared_ptr<ActiveCenterManager> activeCenterManager;
    std::shared_ptr<ChatManager> chatManager;
    std::shared_ptr<TeamPlayerBreakManager> teamPlayerBreakManager;
    std::shared_ptr<SystemMessageManger> systemMessageManger;
    std::shared_ptr<FriendManager> friendManager;
    std::shared_ptr<SelectManager> selectManager;
    std::shared_ptr<NoticeManager> noticeManager;

    void initGameManager(Game* game);
    void startGame();
    void destroy();

    // Releases every manager; for the end of the process and for tests that start over.
    void shutdown();

private:
    GameManager() = default;
    void wireMerges();
    void wireRequests();
};

}  // namespace dugout
