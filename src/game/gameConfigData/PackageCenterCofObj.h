// The gift packages of the table, in file order.
#pragma once

#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/PackageCenter.h"

namespace dugout {

class PackageCenterCofObj : public BaseCofObj {
public:
    PackageCenterCofObj() { fileName = "t_package_center"; }

    static inline std::vector<std::shared_ptr<PackageCenter>> dataHash;

    void recevie(const TableRow& row) override;

protected:
    void beginFile() override { dataHash.clear(); }
};

}  // namespace dugout
