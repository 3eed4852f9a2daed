#include "game/modules/view/friend/SocialWiring.h"

#include "game/core/Game.h"
#include "game/core/GameManager.h"
#include "game/manager/FriendManager.h"
#include "game/modules/view/alertWithTallo/ShareLegendChengba.h"
#include "game/modules/view/capRankChange/CapRankChangeView.h"
#include "game/modules/view/chat/ChatView.h"
#include "game/modules/view/legend/LegendFBListView.h"
#include "game/sdk/HVSDKHandler.h"

namespace dugout {

void SocialWiring::wire(GameManager& gm) {
    Game::openChat = [](bool unionChannel) { ChatView::show(unionChannel); };
    gm.friendManager->ports.showBeyond = [](const Friend* first, const Friend* second) {
        CapRankChangeView::show(first, second);
    };
    if (!gm.friendManager->ports.isGuest) gm.friendManager->ports.isGuest = [] { return HVSDKHandler::isGustUser(); };
    LegendFBListView::showShare = [](int copy) { ShareLegendChengba::show(copy); };
}

}  // namespace dugout
