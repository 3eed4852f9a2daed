/*
 * Builds the membership gift screen and handles its two buttons, which share one handler and are
 * told apart by the id they carry. The left button's picture and id are settled once, in initView,
 * from the club's membership and the waiting package. A press closes the screen before it starts a
 * join or a claim, so the claim's reply works without the view and itself takes the claimed
 * package out of the package centre's shared list.
 */
#include "game/modules/view/briovip/BrioVIPView.h"

#include <algorithm>

#include "game/core/GameManager.h"
#include "game/core/UIType.h"
#include "game/core/ViewManager.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PackageCenterManager.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "game/modules/DataModules/Team.h"
#include "game/net/NetManager.h"
#include "game/sdk/SDKManger.h"
#include "game/uiComponent/ButtonL.h"
#include "game/uiComponent/UiFactory.h"
#include "net/ServiceManager.h"
#include "services/TeamService.h"

namespace dugout {

namespace {
constexpr double kBgX = 218, kBgY = 70;
constexpr int kRewardFly = 2;

// Null also covers a player manager or club statistics that are absent, so callers need a single
// test. The press asks again, so a claim uses the package waiting at that moment, not the one seen
// while drawing.
std::shared_ptr<PackageCenter> waitingPackage() {
    auto& players = GameManager::getInstance().playerManager;
    return players && players->teamStat ? PackageCenter::isHaveBrioPack(*players->teamStat) : nullptr;
}
}  // namespace

// The package flag counts for members alone: (false, true) still gives "nobriovip".
std::string BrioVIPView::leftPicture(bool member, bool packageWaiting) {
    if (!member) return "nobriovip";
    return packageWaiting ? "briovipgetbtn" : "brioviphad";
}

BrioVIPView::BrioVIPView() : BaseView(UIType::BRIO_VIP_VIEW) {
    setName("brioVip");
    addAtlas("briovipview");
    isDestroyAts = true;
}

void BrioVIPView::initView() {
    UiFactory::creatQuad(this, 0, 0, 1136, 640, 0.7, 0x000000, true);
    UiFactory::creatImage(this, kBgX, kBgY, UiFactory::texture("briovipbg"), true);
    // The membership's crown, its title and the gift over the picture.
    UiFactory::creatImage(this, kBgX + 265, kBgY + 40, UiFactory::texture("briovip_crown"));
    UiFactory::creatImage(this, kBgX + 115, kBgY + 200, UiFactory::texture("briovip_title"));
    UiFactory::creatImage(this, kBgX + 295, kBgY + 285, UiFactory::texture("briovip_gift"));
    auto& players = gm.playerManager;
    const bool member = players && players->team && players->team->BrioVip;
    const bool waiting = member && waitingPackage() != nullptr;
    leftPicture_ = leftPicture(member, waiting);
    // The id follows the same three cases as the picture: claim with a package waiting, plain
    // close for a member without one, join for a non-member.
    left_ = UiFactory::creatButton(this, kBgX + 150, kBgY + 400, UiFactory::texture(leftPicture_),
                                   Callback<const Value&>(this, &BrioVIPView::onButton), {},
                                   Value(waiting  ? kClaim
                                         : member ? kOther
                                                  : kJoin));
    left_->setName("brioVip.left");
    UiFactory::creatButton(this, kBgX + 390, kBgY + 400, UiFactory::texture("briovipcannel"),
                           Callback<const Value&>(this, &BrioVIPView::onButton), {}, Value(kOther))
        ->setName("brioVip.close");
}

void BrioVIPView::onButton(const Value& id) {
    // The package is taken before the screen goes; the reply works from it alone.
    auto package = id.asInt() == kClaim ? waitingPackage() : nullptr;
    const bool join = id.asInt() == kJoin;
    if (gm.viewManager) gm.viewManager->closeView(viewId);
    if (join && gm.sdkManger) gm.sdkManger->offerMembership();
    if (!package) return;
    auto& g = GameManager::getInstance();
    if (g.flyManager) g.flyManager->flyType = kRewardFly;
    auto& teams = NetManager::teamService;
    if (!teams) return;
    // The reply is bound to no owner and holds the package by shared pointer, so it still has its
    // package after the view is gone.
    teams->receivePackageCenterAward(
        Value(package->id), Value(""), ServiceManager::Reply::unowned([package](const Value&) {
            auto& centre = GameManager::getInstance().packageCenterManager;
            if (!centre) return;
            auto& list = centre->packList;
            // The same object is looked for first, then one with its id, which still finds the
            // package if the list was refilled with new objects while the request was under way.
            auto it = std::find(list.begin(), list.end(), package);
            if (it == list.end())
                it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p && p->id == package->id; });
            if (it != list.end()) list.erase(it);
        }));
}

}  // namespace dugout
