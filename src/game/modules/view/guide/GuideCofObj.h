// The tutorial's built-in tables: the feature-unlock table by grade. They are part of the client, not a
// downloaded file, so the table reads no rows; init builds them and fills the feature gate's grades.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/view/guide/OpenFunCofData.h"

namespace dugout {

class GuideCofObj : public BaseCofObj {
public:
    GuideCofObj() { fileName = "t_guide"; }

    // Feature view id to its unlock.
    static inline std::map<int, std::shared_ptr<OpenFunCofData>> funOpenData;
    // Grade to the features it opens, in table order (which decides the announcement order).
    static inline std::map<int, std::vector<int>> funOpenLevel;
    // The highest grade that opens a feature.
    static inline int lastOpenLevel = 0;

    // Builds the tables anew and writes every unlock grade into FunManager::openLevel. Safe to run at
    // every login.
    static void init();
};

}  // namespace dugout
