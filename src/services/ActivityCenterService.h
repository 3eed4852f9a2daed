// The server-run activities of the activity centre: charge rewards, friend tickets, talent, monopoly, shares, battles
// and packs.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Stateless proxy: it adds no fields to BaseService and inherits its constructor. It overrides no
// registerPushes, so create registers no handlers for it. Every Reply defaults to empty, which
// means a request can be sent without the caller looking at its answer.
class ActivityCenterService : public BaseService {
public:
    using BaseService::BaseService;

    void getActivitys(Reply success = {});
    // The discount packs the club has bought in the running pack activity, and a purchase of some.
    void getDiscountTeamFuPackage(const Value& teamId, Reply success = {});
    // With three values the first is the club. Dropping one by mistake still compiles, because the
    // overload below reads two values as id and count for the own club.
    void getDiscountPackageReward(const Value& teamId, const Value& id, const Value& count, Reply success = {});
    void queryChargeActivityInfo(Reply success = {});
    void getCharageReward(const Value& key, Reply success = {});
    void queryFriendActivityInfo(Reply success = {});
    void exchangeFriendActivityItem(const Value& itemId, Reply success = {});
    void giftFriendActivityTickets(const Value& friendId, Reply success = {});
    void onlineFriendActivityTickets(const Value& onlineId, Reply success = {});
    void queryGotTalentActivity(Reply success = {});
    void getGotTalentReward(const Value& missionDefineId, Reply success = {});
    void getGotTalentRank(const Value& type, Reply success = {});
    // The monopoly calls need the activityId each time, since the proxy remembers none.
    void queryMonopolyActivity(const Value& activityId, Reply success = {});
    void diceMonopoly(const Value& activityId, const Value& times, Reply success = {});
    void getMonopolyReward(const Value& activityId, Reply success = {});
    void exchangeMonopolyReward(const Value& activityId, Reply success = {});
    void queryFriendActivityTickets(Reply success = {});
    void getDeskActivitys(Reply success = {});
    void openShareActivity(const Value& activityId, Reply success = {});
    void getShareActivityRewards(const Value& id, const Value& activityId, Reply success = {});
    void shareActivity(const Value& id, const Value& activityId, Reply success = {});
    void openChargeCireActivity(Reply success = {});
    void test(const Value& charge, Reply success = {});
    // Leaving out error silences a refusal instead of leaving it to the message layer's default.
    void openBattleActivity(Reply success = {}, Reply error = {});
    void getBattleBet(const Value& count, const Value& type, const Value& battleId, Reply success = {});
    void getBattleWordList(const Value& battleId, Reply success = {});
    void getFirstChargeAward(const Value& rewardId, Reply success = {});
    void getOpenVipActivity(Reply success = {});
    void getVipReward(const Value& rewardId, Reply success = {});
    // Takes the club explicitly, unlike getChargeMoneyData and the methods after it, which fill in
    // the own club themselves.
    void getCostMoneyMyData(const Value& teamId, Reply success = {});
    void getCostMoneyFiveData(Reply success = {});
    void getCostPointReward(const Value& teamId, Reply success = {});
    void getChargeMoneyData(Reply success = {});
    void getSearchPlayersData(Reply success = {});
    void getChargeMoneyReward(Reply success = {});
    void getSearchPlayersReward(Reply success = {});
    void queryActivityCenterLegendary(Reply success = {});
    void getLegendaryConfig(Reply success = {});
    void costScore(const Value& id, Reply success = {});
    // Leaving out errorFun leaves a refusal to the message layer.
    void moveOfLegendary(Reply success = {}, Reply errorFun = {});
    void getActivityFupackageConfig(Reply success = {});
    void getFuPackageReward(const Value& id, Reply success = {});
    void getTeamFuPackage(Reply success = {});
    // A call without arguments can only mean this overload, as the other one requires a teamId.
    void getDiscountTeamFuPackage(Reply success = {});
    // The own club's form: (7, 3) means id 7 and count 3, not club 7.
    void getDiscountPackageReward(const Value& id, const Value& count, Reply success = {});
};

}  // namespace dugout
