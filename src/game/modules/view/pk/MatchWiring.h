// Connects the match manager to the rest of the game once every manager exists: the club's level-up
// after a match, the message boxes, the share and guest checks of the result screen, the friend lists
// of the friend-match message, and the club's state that the advice after a loss is picked from.
#pragma once

namespace dugout {

class GameManager;

class MatchWiring {
public:
    static void wire(GameManager& gm);
};

}  // namespace dugout
