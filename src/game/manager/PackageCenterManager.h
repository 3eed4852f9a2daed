// The club's gift packages for this login: the server's gifts and the package table's rows, which of them
// can be claimed now or later, and the claim itself.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/PackageCenter.h"
#include "platform/core/Callback.h"

namespace dugout {

class PackageCenterManager : public BaseManager {
public:
    static constexpr const char* EVENT_GIFTS_UPDATE = "EVENT_GIFTS_UPDATE";

    std::vector<std::shared_ptr<PackageCenter>> packList;
    // The day-N login pack that can be claimed today, as the pop-ups after login last found it.
    std::shared_ptr<PackageCenter> weeekPack;

    // Hands the pushed server gifts to this manager.
    void registerMerges();
    // The login's server gifts, then every row of the package table, ordered by level.
    void receiveLogin(const Value& giftPackage);
    // One gift the server sent during the session.
    void addServerGift(const Value& obj);

    // 0 not yet, 1 claimable now, 2 received or not offered, for this club at the server's time.
    int receiveState(const PackageCenter& pack) const;
    std::vector<std::shared_ptr<PackageCenter>> getCanReceive() const;
    // What the gift centre lists: the packages claimable now or later.
    std::vector<std::shared_ptr<PackageCenter>> getAllData() const;
    static bool hadLvPack(int level);
    void remove(const std::shared_ptr<PackageCenter>& pack);

    // Sends the claim of one package with the fly-in armed; `done` runs after a granted claim has taken
    // the package off the list, `refused` instead of the common error toast when given.
    void claim(const std::shared_ptr<PackageCenter>& pack, Callback<> done, Callback<> refused = {});

    void destroy() override;
};

}  // namespace dugout
