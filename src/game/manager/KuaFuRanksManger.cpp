#include "game/manager/KuaFuRanksManger.h"

#include "game/core/BaseView.h"
#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/net/NetManager.h"
#include "services/PKService.h"

namespace dugout {

void KuaFuRanksManger::inKuafuRanks(const Callback<>& notOpened) {
    auto service = NetManager::pkService;
    if (!service) return;
    auto entered = PKService::Reply::bind(this, [this, notOpened](const Value& message) {
        myData = BattleNetIndex::getData(message["rsp"]["result"]);
        auto ladder = gm.viewManager ? gm.viewManager->openView(VIEW_ID) : nullptr;
        if (!ladder || ladder->viewId != VIEW_ID) notOpened();
    });
    // The refusal's callback stands in for the common handling: the player is told nothing.
    auto refused = PKService::Reply::bind(this, [this, notOpened](const Value&) {
        if (gm.viewManager) gm.viewManager->openView(UIType::MAIN_FACE);
        notOpened();
    });
    service->enterBattleNetMatch(entered, refused);
}

}  // namespace dugout
