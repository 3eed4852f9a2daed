#include "game/modules/view/pk/MatchWiring.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/manager/EquipManager.h"
#include "game/manager/FriendManager.h"
#include "game/manager/KuaFuRanksManger.h"
#include "game/manager/LineUpManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamPlayer.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alertWithTallo/AlertWithTallo.h"
#include "game/modules/view/guide/GuideManager.h"
#include "game/modules/view/mainface/MainfaceView.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/utils/GoViewUtil.h"
#include "net/ServiceManager.h"
#include "services/FriendService.h"

namespace dugout {

namespace {
// The share type that tells a friend of a won match.
constexpr int kShareWonMatch = 2;

GameManager& game() {
    return GameManager::getInstance();
}
PlayerManager* players() {
    return game().playerManager.get();
}
}  // namespace

void MatchWiring::wire(GameManager& gm) {
    if (!gm.pkManager) return;
    auto& r = gm.pkManager->routes;
    // A club that went up a level in the match is taken to the main face for the announcement; the mark
    // is cleared as it is read.
    r.teamLevelledUp = [] {
        auto* p = players();
        if (!p || !p->upTeamFlag) return false;
        p->upTeamFlag = false;
        return true;
    };
    r.playLevelUpEffect = [] {
        if (auto* p = players())
            p->playLevelUpEffect([] {
                if (auto& guide = game().guideManager) guide->openFun();
            });
    };
    r.alert = [](const std::string& text, const std::string& ok, const std::string& cancel, std::function<void()> onOk,
                 std::function<void()> onCancel) {
        Alert::show(text, Callback<>::unowned(onOk ? std::move(onOk) : [] {}), ok, cancel, 0, true, "SimHei",
                    Callback<>::unowned(onCancel ? std::move(onCancel) : [] {}));
    };
    // A won friend match against a friend on the messaging service offers to tell him.
    r.shareAlert = [](const std::string& text, std::function<void()> onShare, std::function<void()> onOther) {
        AlertWithTallo::show(text, std::move(onShare), std::move(onOther));
    };
    r.shareBrio = [](int friendId, std::function<void()> done) {
        if (auto& friends = NetManager::friendService)
            friends->shareBrio(kShareWonMatch, friendId, ServiceManager::Reply::unowned([done](const Value&) {
                                   if (done) done();
                               }));
    };
    // Every way into the ladder asks for its page anew: the end of a ladder match, the main face's ladder
    // button (which plays its opening again when the ladder does not open), and a link in a server text.
    r.inKuafuRanks = [] {
        if (auto& ladder = game().kuaFuRanksManger) ladder->inKuafuRanks();
    };
    MainfaceView::services.enterLadder = [](std::function<void()> failed) {
        if (auto& ladder = game().kuaFuRanksManger) ladder->inKuafuRanks(Callback<>::unowned(std::move(failed)));
    };
    GoViewUtil::routes.inKuafuRanks = r.inKuafuRanks;
    r.isBrioFriend = [](int teamId) {
        auto& friends = game().friendManager;
        return friends && friends->isBrioFriend(teamId);
    };
    r.notGuest = [] {
        auto& sdk = game().sdkManger;
        return !sdk || sdk->notGuestState(false);
    };
    r.share = [] {
        if (auto& sdk = game().sdkManger) sdk->share(true, 1, true);
    };
    // The club's state that the advice after a loss is picked from.
    r.grade = [] {
        auto* p = players();
        return p ? p->team->grade : 0;
    };
    r.coupons = [] {
        auto* p = players();
        return p ? p->team->fk : 0;
    };
    r.lineupGrade = [] {
        auto* p = players();
        auto& lineups = game().lineupManager;
        return p && lineups ? lineups->getLineGrade(p->team->currLineup) : 0;
    };
    r.ownsEquipment = [] {
        auto& equips = game().equipManager;
        return equips && !equips->userEquipmentList.empty();
    };
    r.canBreakSomeCard = [] {
        auto* p = players();
        if (!p) return false;
        return std::any_of(p->teamPlayerList.begin(), p->teamPlayerList.end(),
                           [](const auto& card) { return card && card->canBreak(); });
    };
    r.hasCoach = [] {
        auto* p = players();
        return p && p->curCoach != nullptr;
    };
}

}  // namespace dugout
