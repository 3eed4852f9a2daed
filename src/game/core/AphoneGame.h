// The entry of the main game module: sets the stage up, shows the splash, and two seconds later computes
// the screen metrics, reads the configuration and starts the display root `Game`.
#pragma once

#include <memory>

#include "launcher/ModuleHost.h"
#include "platform/core/Object.h"

namespace dugout {

class App;
class DoActive;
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

private:
    void onKeyDown(Event& event);
    void onFrame(double seconds);
    void placeFrameBars();

    ModuleHost host_;
    App& app_;
    std::shared_ptr<Game> game_;
    std::shared_ptr<DoActive> doActive_;
};

}  // namespace dugout
