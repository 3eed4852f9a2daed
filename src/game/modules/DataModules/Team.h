// The club record: identity, level, currencies, VIP, lineup choice, salary caps, bench sizes, union
// membership and status flags. The club state manager keeps the live one; club cards build their own for
// other clubs from whatever keys the server sends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Value.h"

namespace dugout::DataModules {

struct Team {
    static constexpr int MIN_CREATE_LEAGUE_GRADE = 10;
    static constexpr int LEAGUE_ROLE_NORMAL = 1, LEAGUE_ROLE_DEPUTY_LEADER = 2, LEAGUE_ROLE_LEADER = 3;
    static constexpr int PROPERTY_PASS_WORLD_CUP = 4, PROPERTY_RECHARGE_98 = 8, PROPERTY_RECHARGE_648 = 16;
    // Play-time limits for players who are not adults; the server applies them to every gain it sends.
    static constexpr std::int64_t NOT_ADULT_REDUCE_HALF_EXP_TIME = 10800000, NOT_ADULT_REDUCE_ALL_EXP_TIME = 18000000,
                                  NOT_ADULT_INTERVAL_TIME = 1800000;
    static constexpr int TEAM_INFO_LIMITED = 90;
    // How an entry of an update list changes an owned list.
    static constexpr int UPDATETYPE_ADD = 1, UPDATETYPE_REMOVE = 2, UPDATETYPE_UPDATE = 3;

    int teamId = 0;
    std::string openId;
    std::string teamName;
    int grade = 0, exp = 0, maxExp = 0;
    int fk = 0, fp = 0;
    int trainPoint = 0;
    int cap = 0, maxCap = 0;
    int appeal = 0, tacticalIntegral = 0, energy = 0;
    // The club's prestige, which rewards pay: kept so that the reward layer can name what one added.
    int prestige = 0;
    int vip = 0;
    bool saffraVip = false, saffraYearVip = false;
    int saffraVipLevel = 0;
    std::string nickName;
    bool adult = false;
    int property = 0;
    int logoId = 0;
    std::string figureurl;
    int pvpWinCount = 0, pvpLoseCount = 0;
    int coachMask = 0, searchTimes = 0, occupyTrain = 0;
    int currLineup = 0;
    int substituteCount = 0;
    int boostRate = 0;
    std::int64_t boostStopTime = 0;
    int bonusPoints = 0;
    int unionId = 0, unionRole = 0;
    std::string unionName;
    int unionContribution = 0, unionBadge = 0, unionGrade = 0;
    std::string unionAbbreviation;
    std::int64_t lastLoginTime = 0, offlineTime = 0, dailyFirstLoginTime = 0;
    bool isOnline = false;
    int chargeTotal = 0;
    int maxBonusPoints = 0;
    int isOldPlayer = 0;
    std::int64_t createTime = 0, updateTime = 0, unionEnterTime = 0;
    int achievePoint = 0, achieveCount = 0;
    int unionMaxContribution = 0, unionMaxBadge = 0;
    int totalSalaryCap = 0, playerSalary = 0, selfSalaryCapCount = 0, selfSalaryCap = 0, baseSalaryCap = 0;
    int autoBadge = 0;
    std::int64_t lastUpdateSkillTime = 0;
    std::int64_t beginPkTime = 0;
    int initPositionType = 0;
    bool BrioVip = false;
    int signStatus = 0, signAwardStatus = 0;
    int capRank = 0;
    int battleNetPoint = 0;
    int babyMaxCount = 0;
    int changeNameStatus = 0;
    int unionChargePoint = 0, unionChargeAwardStatus = 0;

    static std::shared_ptr<Team> getData(const Value& obj);
    // Copies every key of obj that names a field; other fields keep their values.
    static void reset(Team& team, const Value& obj);
    // Back to a new record, in place: a login starts from this, so nothing of the last club remains.
    static void clear(Team& team) { team = Team{}; }

    // Friendly challenges are open once the protection time has passed by the device clock.
    bool canChallenge(std::int64_t deviceNowMs) const { return beginPkTime < deviceNowMs; }
};

}  // namespace dugout::DataModules
