#include "game/manager/PackageCenterManager.h"

#include <algorithm>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/PackageCenterCofObj.h"
#include "game/manager/FlyManager.h"
#include "game/manager/PlayerManager.h"
#include "game/net/NetManager.h"
#include "services/RecordMerge.h"
#include "services/TeamService.h"

namespace dugout {

void PackageCenterManager::registerMerges() {
    std::weak_ptr<PackageCenterManager> self = sharedFrom(this);
    RecordMerge::set("TeamService.giftPackageUpdated", [self](const Value& pack) {
        if (auto m = self.lock()) m->addServerGift(pack);
        return EventPayload{};
    });
}

void PackageCenterManager::receiveLogin(const Value& giftPackage) {
    packList.clear();
    for (const auto& obj : giftPackage.elements()) {
        auto pack = PackageCenter::getData(obj);
        pack->type = PackageCenter::SERVER_PUSH;
        packList.push_back(pack);
    }
    // Copies, so that the list's claimed and sorted state never reaches the table.
    for (const auto& row : PackageCenterCofObj::dataHash) packList.push_back(std::make_shared<PackageCenter>(*row));
    std::stable_sort(packList.begin(), packList.end(),
                     [](const auto& a, const auto& b) { return a->limitGrade < b->limitGrade; });
}

void PackageCenterManager::addServerGift(const Value& obj) {
    auto pack = PackageCenter::getData(obj);
    pack->type = PackageCenter::SERVER_PUSH;
    packList.push_back(pack);
}

int PackageCenterManager::receiveState(const PackageCenter& pack) const {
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
    return std::any_of(PackageCenterCofObj::dataHash.begin(), PackageCenterCofObj::dataHash.end(), [&](const auto& p) {
        return p->type == PackageCenter::TYPE_GRADE_PACKAGE && p->limitGrade == level;
    });
}

void PackageCenterManager::remove(const std::shared_ptr<PackageCenter>& pack) {
    // The pop-ups find their packs in the table, the list holds its own copies: the same package is the
    // same id of the same kind.
    std::erase_if(packList, [&](const auto& p) {
        return p == pack || (p->id == pack->id &&
                             (p->type == PackageCenter::SERVER_PUSH) == (pack->type == PackageCenter::SERVER_PUSH));
    });
}

void PackageCenterManager::claim(const std::shared_ptr<PackageCenter>& pack, Callback<> done, Callback<> refused) {
    auto& team = NetManager::teamService;
    if (!pack || !team) return;
    if (gm.flyManager) gm.flyManager->flyType = 2;
    std::weak_ptr<PackageCenterManager> self = sharedFrom(this);
    auto granted = ServiceManager::Reply::unowned([self, pack, done](const Value&) {
        if (auto m = self.lock()) m->remove(pack);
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
