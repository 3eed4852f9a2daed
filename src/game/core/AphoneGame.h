// The entry of the main game module: sets the stage up, shows the splash, and two seconds later computes
// the screen metrics, reads the configuration and starts the display root `Game`.
#pragma once

#include <memory>

#include "launcher/ModuleHost.h"
#include "platform/core/Object.h"
#include "platform/native/NativeExtension.h"

namespace dugout {

class App;
class DoActive;
class Game;
class Event;
class SimulatedPublisherExtension;
class SimulatedRegionalExtension;

class AphoneGame : public Object {
public:
    explicit AphoneGame(const ModuleHost& host);
    // The SDK wrappers let go of this run's extensions.
    ~AphoneGame() override;

    // Runs the start-up; the game then lives on the host's loop.
    void start();
    // The initialisation that follows the first splash picture; public so tests need not wait for it.
    void init();

    std::shared_ptr<Game> game() const { return game_; }

    // The stand-ins for the platforms' native extensions that this edition uses; null where it uses none.
    std::shared_ptr<SimulatedPublisherExtension> publisherExtension() const { return publisher_; }
    std::shared_ptr<SimulatedRegionalExtension> regionalExtension() const { return regional_; }

private:
    void onKeyDown(Event& event);
    void onFrame(double seconds);
    void placeFrameBars();
    void installExtensions();

    ModuleHost host_;
    App& app_;
    std::shared_ptr<Game> game_;
    std::shared_ptr<DoActive> doActive_;
    NativeExtensions extensions_;
    std::shared_ptr<SimulatedPublisherExtension> publisher_;
    std::shared_ptr<SimulatedRegionalExtension> regional_;
};

}  // namespace dugout
