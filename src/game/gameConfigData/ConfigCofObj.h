// The settings that the server sends at team login (prices, daily limits, schedules and rates), with one
// typed accessor for each. A setting the server did not send reads as the neutral value: 0, an empty list
// or null; the accessors that name another default say so.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "game/gameConfigData/ConfigData.h"
#include "platform/data/Value.h"

namespace dugout {

class ConfigCofObj {
public:
    static constexpr int KUAFU_ID = 2001;
    static constexpr int POWER = 1;
    static constexpr int NEVER_KEPT = 1005;

    static inline std::map<int, ConfigData> dataHash;

    // Keeps every row {id, value} whose value text parses, replacing a setting of the same id.
    static void recevie(const Value& rows);
    // The value of a setting, or null when it was not sent.
    static const Value& get(int id);

    static int getPowerRecoverTime();
    static int getFreeTimes();
    // The coupon price of the `times`-th refill of the day; -1 when not listed (0 means free).
    static int getBuyPowerFK(int times);
    static std::vector<int> getTranferPriceList();
    static int extremeCardCount();
    static int getSkillUpgradePoint(int level);
    static int getMaxSkillPoint();
    static int getNeedSkillBookCount(int level);
    static int getNeedSkillPercent(int level);
    // Training time in milliseconds after `times` trainings; past the list's end the last entry.
    static std::int64_t getTariningTime(int times);
    static int getTariningAddPropertyType(int id);
    static int getTariningOpenLevel(int id, int initType);
    static int getTariningTimes(int position, int propertyType);
    static int getTariningExpend(int times);
    static const Value& getBuySalaryCap();
    static int getBuySalaryCapMaxTimes();
    static int peakHegemonyMaxCount();
    static int peakHegemonyBuyExpend();
    static int arenaExpend();
    static int arenaMaxCount();
    static int arenaBuyCountExpend();
    static int arenaResetExpend();
    static int getJumpPKExpend(int teamLevel);
    static int wipeOutExpend(int circuit);
    static int contributionFpExchangeRate();
    static int contributionPropExchangeRate();
    static int getCostContributionByPostion(int postion);
    static int copyPlayerexpend(int playerId, int quality);
    static int copyChipexpend(int playerId, int quality);
    static int getExclusiveRate();
    static const Value& getGreenLegendData();
    static const Value& getEuropeanClubCfg();
    static const Value& getCircuitExtend(int type);
    static const Value& getTeamLogo();
    // The player whose legend copy lies in the same thousand-block of circuit ids; 0 when none.
    static int getCircuitEctypePlayer(int circuitId);
    static std::string getImageUrl();
    static const Value& getEquipTipsByEquipType(int type);
    // Percentages of a shot's timing grade: type 1 good, 2 great, 3 perfect; level from 1.
    static int getSkillShootProbability(int type, int level);
    static const Value& getGameGuid();
    static int getKuafuTimeHourse();
    static int getKuafumax_times();
    static int getKuafufkPerTime();
};

}  // namespace dugout
