// The prop catalogue, keyed by prop id.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/Prop.h"

namespace dugout {

class PropCofObj : public BaseCofObj {
public:
    PropCofObj() { fileName = "t_prop"; }

    static inline std::map<int, std::shared_ptr<Prop>> dataHash;

    void recevie(const TableRow& row) override;
};

}  // namespace dugout
