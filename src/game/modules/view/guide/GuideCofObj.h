// The tutorial's built-in tables: the script of steps screen by screen, and the feature-unlock table by
// grade. They are part of the client, not a downloaded file, so the table reads no rows; init builds them
// (wording the texts and placing right-anchored rows for this screen) and fills the feature gate's grades.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/view/guide/GuideCofData.h"
#include "game/modules/view/guide/OpenFunCofData.h"

namespace dugout {

class GuideCofObj : public BaseCofObj {
public:
    GuideCofObj() { fileName = "t_guide"; }

    // Steps that other code tests for.
    static constexpr int GUIDE_TRANSFER = 14;
    static constexpr int GUIDE_TEAMPLAYER_UPDATELEVEL = 34;
    // The in-match hint groups.
    static constexpr int GUIDE_DEFEND = 2001;
    static constexpr int GUIDE_SHOOT = 2003;
    static constexpr int GUIDE_ADDSPEED = 2004;
    static constexpr int GUIDE_JUMP = 2005;

    // Step id to its step, in ascending id order (the order in which a screen's steps are tried).
    static inline std::map<int, std::shared_ptr<GuideCofData>> dataHash;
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
