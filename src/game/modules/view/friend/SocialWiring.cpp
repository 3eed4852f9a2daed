/*
 * Fills the hooks through which the game core, the friends manager and the legend copy list reach
 * their screens, so those callers need not know the view classes. The friends manager must exist
 * before wire runs.
 */
#include "game/modules/view/friend/SocialWiring.h"

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/alertWithTallo/ShareLegendChengba.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/legend/LegendFBListView.h"
#include "game/sdk/HVSDKHandler.h"
#include "platform/anim/Clock.h"

namespace dugout {

void SocialWiring::wire(GameManager& gm) {
    Game::openChat = [](bool unionChannel) { ChatView::show(unionChannel); };
    gm.friendManager->ports.showBeyond = [](const Friend* first, const Friend* second) {
        CapRankChangeView::show(first, second);
    };
    // The friend list's age is measured on the loop's clock, as every other time of the game.
    gm.friendManager->clock = [] { return Clock::main().millis(); };
    // A guest test put in place before this call stays; only an empty port gets the SDK's answer.
    if (!gm.friendManager->ports.isGuest) gm.friendManager->ports.isGuest = [] { return HVSDKHandler::isGustUser(); };
    LegendFBListView::showShare = [](int copy) { ShareLegendChengba::show(copy); };
}

}  // namespace dugout
