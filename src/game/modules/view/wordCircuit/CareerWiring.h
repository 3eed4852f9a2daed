// Connects the career managers to the club's statistics, the stamina check, the toast and the card flip,
// and gives the links in texts and the match's way back their routes into the career, once every manager
// of the game exists.
#pragma once

namespace dugout {

class GameManager;

class CareerWiring {
public:
    static void wire(GameManager& gm);
};

}  // namespace dugout
