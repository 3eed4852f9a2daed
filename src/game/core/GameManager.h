// The root object: it creates every manager once, in a fixed order, holds each in a public field through
// which every screen and manager reaches the others, enters the game when the session has loaded, and
// tears a session down so that a new login can run on the same managers.
//
// Managers are forward-declared here; include a manager's own header to use it.
#pragma once

#include <memory>

namespace dugout {

class ConfigManager;
class FunManager;
class Game;
class LoginManager;
class NoticeManager;
class PKManager;
class PlayerManager;
class SelectManager;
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
    std::shared_ptr<SelectManager> selectManager;
    std::shared_ptr<NoticeManager> noticeManager;
    std::shared_ptr<PKManager> pkManager;

    void initGameManager(Game* game);
    void startGame();
    void destroy();

    // Releases every manager; for the end of the process and for tests that start over.
    void shutdown();

private:
    GameManager() = default;
};

}  // namespace dugout
