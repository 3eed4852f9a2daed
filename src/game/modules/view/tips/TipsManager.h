// Opens the tips (an item's or a piece of equipment's details, the club's or the union's level) where the
// player touched, and closes every open tip together, taking each off the interface layer.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Equipment.h"
#include "game/modules/DataModules/ItemData.h"
#include "platform/display/Geometry.h"

namespace dugout {

class BaseTips;

// The level and experience that the club and union tips show.
struct LevelExp {
    int grade = 0;
    int exp = 0;     // the union's reputation
    int maxExp = 0;  // the union's reputation needed for the next level
};

// A piece of equipment the player owns: the record and the experience gathered on it.
struct OwnedEquipment {
    Equipment equipment;
    int exp = 0;
};

class TipsManager : public BaseManager {
public:
    static constexpr int PROP_SKILL_BOOK = 190;

    // The equipment catalogue by catalogue id; set by the equipment manager.
    static inline std::function<const Equipment*(int)> equipmentCatalogue;

    static std::shared_ptr<BaseTips> showBaseItemTips(const ItemData& vo, Point point);
    static std::shared_ptr<BaseTips> showEquipmentTips(const OwnedEquipment& vo, Point point);
    // Without a club or union record the tip shows only the time. `clearBelow` (design pixels) is the bottom of
    // what the tip explains: the panel's top stands no higher.
    static std::shared_ptr<BaseTips> showTeamExpTips(const std::optional<LevelExp>& team, double mx = 625,
                                                     double my = 128, double clearBelow = 0);
    static std::shared_ptr<BaseTips> showUnionExpTips(const std::optional<LevelExp>& myUnion, double mx = 625,
                                                      double my = 128, double clearBelow = 0);

    static void destroyAll();
    static const std::vector<std::shared_ptr<BaseTips>>& openTips();
    void destroy() override { destroyAll(); }
};

}  // namespace dugout
