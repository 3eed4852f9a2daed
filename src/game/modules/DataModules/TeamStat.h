// The club statistics: career progress, daily counters, stamina, arena, ladder and world-cup counts.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Value.h"

namespace dugout {

struct TeamStat {
    static constexpr int MAX_FRIEND_COUNT = 20;
    static constexpr int MAX_FREE_MAKEEQUIP_COUNT = 1;
    static constexpr int MAX_WORLD_CUP_PK_FK_NUM = 5;
    static constexpr int MAX_WORLD_CUP_PK_NUM = 1;
    static constexpr int MAX_QUICK_FINISHED_COUNT = 30;
    static constexpr int QUICK_FINISHED_NEED_FK = 5;
    static constexpr int QUICK_FINISHED_FIRST_CIRCUIT_NEED_FK = 50;
    static constexpr int STATE_UNINSTALL = 0, STATE_UNGETREWARD = 1, STATE_ENDACTIVITY = 2;
    static constexpr int STATE_TALLO_ING = 0, STATE_TALLO_OVER = 1;
    static constexpr int FILL_CIRCUIT_FB_COUNT_FK = 20, FILL_CIRCUIT_FB_MAX_COUNT = 15;
    static constexpr int FILL_PRACTICET_COUNT_FK = 15, FILL_PRACTICET_MAX_COUNT = 6;
    static constexpr int UNION_STATE_NOT_SIGNED_UP = 0, UNION_STATE_SIGNED_UP = 1;
    static constexpr int FIRST_CHARGE_NOREWARD = 0, FIRST_CHARGE_REWARDED = 9;

    // Set when the club was created at this login; the first match opens at game start. Cleared at teardown.
    static inline bool isFirstLogin = false;

    int unionPKState = 0;
    int teamId = 0;
    int circuitSchedule = 0, circuitWorldSchedule = 0, circuitSuperSchedule = 0, circuitFBSchedule = 0;
    int friendContWinGameCount = 0, dailyMissionCount = 0, dailyQuickFinishedCount = 0;
    double totalOnlineTime = 0;
    int dailyFriendGameCount = 0;
    int challengeTimes = 0, challengeCount = 0;
    Value upgradeAward;       // package id -> claim mark
    Value dailyPackageAward;  // package id -> claimed today
    Value exchangeItems;
    int guideStep = 0;  // the client's own tutorial step; the server's copy is not taken
    int leagueState = 0, leagueWinTimes = 0, topLeagueWinTimes = 0;
    std::int64_t nextRecoverFBTime = 0;
    int equipProviderState = 0;
    int storageSize = 5;
    int freeAttainEquip = 0;
    int dailyOnlineCount = 0, dailyCompeteTimes = 0, competeGroup = 0, winGameTotal = 0, firstChargeState = 0,
        sponsorCount = 0;
    std::int64_t dailyOnlineRewardtime = 0, dailyUpdateTime = 0;
    int dailyNormalCard = 0;
    double normalCardTime = 0;  // not a number when no draw is pending
    int extremeCardTimes = 0;
    int maxPower = 0, power = 0;
    int dailyFillPowerCount = 0;
    std::int64_t nextRecoverPowertime = 0;
    int circuitDominate = 0, circuitFBDominate = 0, circuitRewardStatus = 0;
    Value logoIds;
    int worldCupPkFkNum = 0, worldCupPkNum = 0;
    int battleNetChallengeCount = 0;
    Value unionExchangeStatus;  // ids of exchanged union goods, as texts
    int refreshMysteryShopCount = 0;
    int guessPoints = 0;

    static std::shared_ptr<TeamStat> getData(const Value& obj);
    // Copies every key of obj that names a field, except the tutorial step.
    static void reset(TeamStat& stat, const Value& obj);
    static void clear(TeamStat& stat) { stat = TeamStat{}; }

    // Stamina now: the stored points and those regained since, up to the maximum. The first point comes
    // back at nextRecoverPowertime and one more every period after; without a period nothing comes back.
    int currentPower(std::int64_t serverNowMs) const;
    int leftWorldCupPkFkNum() const { return MAX_WORLD_CUP_PK_FK_NUM - worldCupPkFkNum; }
    int leftWorldPkNum() const { return MAX_WORLD_CUP_PK_NUM - worldCupPkNum; }
    // Whether the union good was exchanged: its id stands in the list as text.
    bool unionExchangedBy(int id) const;
    std::vector<int> logoIdList() const;
};

}  // namespace dugout
