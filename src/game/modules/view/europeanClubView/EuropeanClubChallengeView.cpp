#include "game/modules/view/europeanClubView/EuropeanClubChallengeView.h"

#include "game/core/GameManager.h"
#include "game/core/ViewManager.h"
#include "game/modules/view/europeanClubView/EuropeanClubChallengeManager.h"
#include "game/net/NetManager.h"
#include "net/ServiceManager.h"
#include "services/EuropeClubService.h"

namespace dugout {

void EuropeanClubChallengeView::open(const Callback<>& failed) {
    auto service = NetManager::europeClubService;
    if (!service) return;
    auto reply = ServiceManager::Reply::unowned([](const Value& message) {
        teamEuropeClubStat = message["rsp"]["teamEuropeClubStat"];
        auto& gm = GameManager::getInstance();
        if (gm.europeanClubChallengeManager)
            gm.europeanClubChallengeManager->curLayer = teamEuropeClubStat["currentLayer"].asInt();
        if (gm.viewManager) gm.viewManager->openView(VIEW_ID);
    });
    auto refused = ServiceManager::Reply::unowned([failed](const Value& message) {
        // The refusal's own callback stands in for the common handling, which would have told the reason.
        if (auto& manager = NetManager::serviceManager; manager && manager->globalExceptionHandler)
            manager->globalExceptionHandler(message);
        failed();
    });
    service->getTeamEuropeClubStat(reply, refused);
}

}  // namespace dugout
