// Plugs the game's own dialogs, sounds, screens and managers into the seams that the core and the
// managers leave open (their `ports`, Dialogs, GoViewUtil::routes, DoActive::onReturn, ...), once every
// manager exists. A seam whose owner is not part of the game yet stays empty and is skipped where used.
#pragma once

namespace dugout {

class GameManager;

class CoreSeams {
public:
    static void install(GameManager& gm);
    // The shared top bar's part of install: it shows the player manager's club record.
    static void installTeamBar();
};

}  // namespace dugout
