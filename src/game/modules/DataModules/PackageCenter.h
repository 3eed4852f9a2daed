// A gift package: a bundle that the player claims in the gift centre, from the package table or sent by
// the server.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/modules/DataModules/Reward.h"
#include "game/modules/DataModules/Team.h"
#include "game/modules/DataModules/TeamStat.h"

namespace dugout {

struct PackageCenter {
    static constexpr int SERVER_PUSH = -1;
    static constexpr int TYPE_GRADE_PACKAGE = 1, TYPE_CODE_PACKAGE = 2, TYPE_FIRST_CHARGE_PACKAGE = 3,
                         TYPE_FIRST_WEEK_PACKAGE = 4, TYPE_VIP_PACKAGE = 5, TYPE_NEXTDAY_PACKAGE = 6,
                         TYPE_SAFFRA_DOMAIN = 7, TYPE_OLD_PLAYER = 8, TYPE_TILI_PACKAGE = 9, TYPE_BRIO_GIFTPACK = 10,
                         TYPE_DAY = 11, TYPE_BRIO_DAY = 12, TYPE_NEW_PLAYER = 13, TYPE_PASS_WORLD_CUP = 14,
                         TYPE_MONTH_CARD_30 = 15, TYPE_MONTH_CARD_100 = 16;
    static constexpr int STATUS_NOT_RECEIVE = 0, STATUS_BE_RECEIVE = 1, STATUS_RECEIVE = 2;
    static constexpr std::int64_t DAY_TIME = 86400000, WEEK_TIME = 604800000;
    // The stamina pack's hours, local time: from 12:00 until 14:00.
    static constexpr int TILI_FROM_HOUR = 12, TILI_TO_HOUR = 14;

    int id = 0;
    int type = 0;
    int limitValue = 0;
    bool isDaily = false;
    int limitGrade = 0;
    int limitCodeId = 0;
    std::string limitCodeName;
    int rewardId = 0;
    Reward reward;
    std::string description;
    std::string name;
    int iconIndex = 0;
    int receiveStatus = 0;

    // The level of the next club-level package as last worked out: 0 before any check, -1 when none lies
    // above the club's level.
    static inline int nextPackLv = 0;

    static std::shared_ptr<PackageCenter> getData(const Value& obj);
    static void reset(PackageCenter& pc, const Value& obj);
    // 0 shown but not yet claimable, 1 claimable, 2 claimed, expired or not offered.
    static int isCanReceive(const PackageCenter& pc, const DataModules::Team& team, const TeamStat& stat,
                            std::int64_t serverNowMs);
    // The first day-N package of the first week that can be claimed now.
    static std::shared_ptr<PackageCenter> isHaveNumDayPack(const DataModules::Team& team, const TeamStat& stat,
                                                           std::int64_t serverNowMs);
    static std::shared_ptr<PackageCenter> isHaveBrioPack(const TeamStat& stat);
    // Day number -> the table's day-N package.
    static std::map<int, std::shared_ptr<PackageCenter>> getWeekPack();
};

}  // namespace dugout
