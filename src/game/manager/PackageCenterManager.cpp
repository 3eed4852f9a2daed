/*
 * Keeps the gift packages on offer to the club and carries a claim from the request to the reply.
 * Pushed gifts enter the list through the merge handler, and a claimed package leaves it once the
 * server grants the claim. Claim states are not stored here: the list getters work them out anew
 * from the club record, its statistics and the server's time, so two calls can give different
 * answers as the clock moves.
 */
#include "game/manager/PackageCenterManager.h"

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/gameConfigData/RewardCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/net/NetManager.h"
#include "services/RecordMerge.h"
#include "services/TeamService.h"

namespace dugout {

void PackageCenterManager::registerMerges() {
    // The handler holds a weak pointer, so its registration does not keep the manager alive and a
    // gift pushed after the manager is gone is dropped.
    std::weak_ptr<PackageCenterManager> self = sharedFrom(this);
    RecordMerge::set("TeamService.giftPackageUpdated", [self](const Value& pack) {
        if (auto m = self.lock()) m->addServerGift(pack);
        return EventPayload{};
    });
}

void PackageCenterManager::addServerGift(const Value& obj) {
    auto pack = PackageCenter::getData(obj);
    // claim() picks the service by this type, so it is set here whatever the pushed record says.
    pack->type = PackageCenter::SERVER_PUSH;
    packList.push_back(pack);
}

int PackageCenterManager::receiveState(const PackageCenter& pack) const {
    // Without a player manager there is no club to judge; answering "received" leaves both list
    // getters empty.
    if (!gm.playerManager) return PackageCenter::STATUS_RECEIVE;
    return PackageCenter::isCanReceive(pack, *gm.playerManager->team, *gm.playerManager->teamStat,
                                       Core::getServerTime());
}

std::vector<std::shared_ptr<PackageCenter>> PackageCenterManager::getCanReceive() const {
    std::vector<std::shared_ptr<PackageCenter>> found;
    for (const auto& p : packList) {
        if (receiveState(*p) == PackageCenter::STATUS_BE_RECEIVE) found.push_back(p);
    }
    return found;
}

std::vector<std::shared_ptr<PackageCenter>> PackageCenterManager::getAllData() const {
    std::vector<std::shared_ptr<PackageCenter>> found;
    for (const auto& p : packList) {
        if (receiveState(*p) != PackageCenter::STATUS_RECEIVE) found.push_back(p);
    }
    return found;
}

bool PackageCenterManager::hadLvPack(int level) {
    // Searches the package table, not packList, so a level whose package has already been claimed
    // still answers true.
    return std::any_of(PackageCenterCofObj::dataHash.begin(), PackageCenterCofObj::dataHash.end(), [&](const auto& p) {
        return p->type == PackageCenter::TYPE_GRADE_PACKAGE && p->limitGrade == level;
    });
}

void PackageCenterManager::remove(const std::shared_ptr<PackageCenter>& pack) {
    std::erase(packList, pack);
}

void PackageCenterManager::claim(const std::shared_ptr<PackageCenter>& pack, Callback<> done, Callback<> refused) {
    auto& team = NetManager::teamService;
    if (!pack || !team) return;
    if (gm.flyManager) gm.flyManager->flyType = 2;
    std::weak_ptr<PackageCenterManager> self = sharedFrom(this);
    // The experience a package gives each card of the eleven comes as the cards' own updates, which the
    // reward window does not count: it is named from the package's bundle once the claim is granted.
    const auto table = pack->type == PackageCenter::SERVER_PUSH ? nullptr : RewardCofObj::get(pack->rewardId);
    // A pushed gift, or a package whose reward id has no table row, takes the figure from its own
    // bundle.
    const int playerExp = table ? table->playerExp : pack->reward.playerExp;
    // The callback shares ownership of the package until the reply comes. The package leaves the
    // list before `done` runs, so a view refreshed there no longer finds it.
    auto granted = ServiceManager::Reply::unowned([self, pack, done, playerExp](const Value&) {
        if (auto m = self.lock()) m->remove(pack);
        auto& fly = GameManager::getInstance().flyManager;
        if (fly && playerExp > 0) fly->elevenGainedExp(playerExp);
        done();
    });
    if (pack->type == PackageCenter::SERVER_PUSH) {
        team->receiveGiftPackageAward(Value(pack->id), granted);
    } else {
        ServiceManager::Reply error;
        if (refused) error = ServiceManager::Reply::unowned([refused](const Value&) { refused(); });
        team->receivePackageCenterAward(Value(pack->id), Value(""), granted, error);
    }
}

void PackageCenterManager::destroy() {
    packList.clear();
    weeekPack.reset();
}

}  // namespace dugout
