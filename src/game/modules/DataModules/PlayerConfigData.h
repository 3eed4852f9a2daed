// The growth rules of one card quality: grade limits, break-through costs and the replacement terms,
// as the per-quality table gives them.
#pragma once

#include "platform/data/Value.h"

namespace dugout {

struct PlayerConfigData {
    int quality = 0;
    Value baseData;
    Value breakUpgradeExp;
    Value exchangeData;
};

}  // namespace dugout
