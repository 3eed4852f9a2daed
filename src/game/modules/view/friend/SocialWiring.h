// Links the chat button, the friends manager's overtaken check and the legend copy's share prompt to
// the social screens that answer them.
#pragma once

namespace dugout {

class GameManager;

struct SocialWiring {
    static void wire(GameManager& gm);
};

}  // namespace dugout
