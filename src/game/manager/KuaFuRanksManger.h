// The cross-server ladder: the way into it, and the ladder page the player last entered on. Every way in
// from outside (the main face's ladder button, a link in a server text, the end of a ladder match) asks
// the server for the page anew.
#pragma once

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/BattleNet.h"
#include "platform/core/Callback.h"

namespace dugout {

class KuaFuRanksManger : public BaseManager {
public:
    static constexpr int VIEW_ID = 1054;

    // The player's ladder page: his own entry, and the clubs he may challenge with his own among them.
    BattleNetIndex myData;

    // Asks for the page; on the reply keeps it and opens the ladder. A refusal opens the main face
    // without a word. `notOpened` runs when the ladder did not open: refused, or its screen not in the
    // client, whose place the view manager gives the main face.
    void inKuafuRanks(const Callback<>& notOpened = {});
};

}  // namespace dugout
