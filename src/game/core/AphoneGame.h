// The entry of the main game module: sets the stage up, shows the splash, and two seconds later computes
// the screen metrics, reads the configuration and starts the display root `Game`.
#pragma once

#include <functional>
#include <memory>

#include "launcher/ModuleHost.h"
#include "platform/core/Object.h"

namespace dugout {

class App;
class Game;
class Event;

class AphoneGame : public Object {
public:
    explicit AphoneGame(const ModuleHost& host);

    // Runs the start-up; the game then lives on the host's loop.
    void start();
    // The initialisation that follows the first splash picture; public so tests need not wait for it.
    void init();

    std::shared_ptr<Game> game() const { return game_; }

    // Run on every return from the background once the game runs: the connection uses it to end a
    // session whose socket closed while the game was away.
    static inline std::function<void()> onReturn;

private:
    void onKeyDown(Event& event);
    void onActivate();
    void onDeactivate();
    void onFrame(double seconds);
    void placeFrameBars();

    ModuleHost host_;
    App& app_;
    std::shared_ptr<Game> game_;
    // Whether the display was running when the application went to the background.
    bool wasRunning_ = true;
};

}  // namespace dugout
