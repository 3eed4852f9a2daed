/*
 * Stores the chosen card, then asks the view manager to open the matching detail page.
 */
#include "game/modules/view/newPlayerInfos/NewPlayerInfoManager.h"

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"

namespace dugout {

void NewPlayerInfoManager::showNewPlayerDetailsView(std::shared_ptr<DataModules::TeamPlayer> card, int lastView) {
    teamPlayer_ = std::move(card);
    // Set before the view opens, so the page finds both its card and its return target; without a
    // view manager they are only stored.
    lastViewId = lastView;
    if (gm.viewManager) gm.viewManager->openView(UIType::NEW_PLAYER_INFOS_VIEW);
}

void NewPlayerInfoManager::showSinglePlayerDetailsView(std::shared_ptr<DataModules::TeamPlayer> card) {
    singleTeamPlayer_ = std::move(card);
    if (gm.viewManager) gm.viewManager->openView(UIType::SINGLE_NEW_PLAYER_INFOS_VIEW, false);
}

}  // namespace dugout
