// The growth rules of each card quality: grade limits, equipment slots, break-through and training costs.
// A quality without a row reads as 0 in every lookup.
#pragma once

#include <map>
#include <memory>

#include "game/gameConfigData/BaseCofObj.h"
#include "game/modules/DataModules/PlayerConfigData.h"

namespace dugout {

class PlayerConfigCofobj : public BaseCofObj {
public:
    PlayerConfigCofobj() { fileName = "t_player_config"; }

    static inline std::map<int, std::shared_ptr<PlayerConfigData>> dataHash;

    static int getEquipOpenGridByQuality(int quality);
    static int getNeedBreakFpByQuality(int quality);
    static int getNeedChipCount(int quality);
    static int getGainChipCount(int quality);
    static int getBreakSalaryRatio(int quality);
    // Coupons per grade gained in training: one rate before any break-through, another after.
    static int getUpgradeFkRatio(int quality, int breakCount);
    static int getBreakColor(int quality);
    // chip_count, prop_count, player_exp and improve_rate of the replacement, as the table holds them.
    static std::vector<Value> getExchangeCondition(int quality);
    static int getLevelUpExpByBreakCount(int quality, int breakCountLvel);

    void recevie(const TableRow& row) override;

private:
    static const Value& baseData(int quality);
};

}  // namespace dugout
