/*
 * Turns each call into one request: an operation name, an object of named parameters and the
 * caller's Reply go to invoke, which hands them to the shared ServiceManager. Nothing is returned
 * or kept here, so a caller sees the server's answer only through the Reply it passes. Some
 * operations take teamId from the caller, while those built on withTeamId read the own club's id
 * at the moment of the call. Values are forwarded unchecked, and openBattleActivity and
 * moveOfLegendary are the only ones that let the caller handle an error.
 */
#include "services/ActivityCenterService.h"

namespace dugout {

// The operation text is what the message layer receives, so its spelling is part of the request.
// Renaming the C++ method is harmless to the request, but changing the string names another
// operation.
void ActivityCenterService::getActivitys(Reply success) {
    invoke("ActivityCenterService.getActivitys", Value::object(), std::move(success));
}

// Asks about the club the caller names, which may be another than the own one. The overload
// without teamId sends the same operation for the own club.
void ActivityCenterService::getDiscountTeamFuPackage(const Value& teamId, Reply success) {
    invoke("ActivityCenterService.getDiscountTeamFuPackage", Value::object({{"teamId", teamId}}), std::move(success));
}

// All three parameters are Value, so swapped arguments still compile and go out under the wrong
// keys. In the right order, (42, 7, 3) becomes teamId 42, id 7 and count 3.
void ActivityCenterService::getDiscountPackageReward(const Value& teamId, const Value& id, const Value& count,
                                                     Reply success) {
    invoke("ActivityCenterService.getDiscountPackageReward",
           Value::object({{"teamId", teamId}, {"id", id}, {"count", count}}), std::move(success));
}

void ActivityCenterService::queryChargeActivityInfo(Reply success) {
    invoke("ActivityCenterService.queryChargeActivityInfo", Value::object(), std::move(success));
}

// The operation name repeats the method's spelling, and both must be searched for in that form.
void ActivityCenterService::getCharageReward(const Value& key, Reply success) {
    invoke("ActivityCenterService.getCharageReward", Value::object({{"key", key}}), std::move(success));
}

void ActivityCenterService::queryFriendActivityInfo(Reply success) {
    invoke("ActivityCenterService.queryFriendActivityInfo", Value::object(), std::move(success));
}

// Only the item id goes out; no quantity or price accompanies it.
void ActivityCenterService::exchangeFriendActivityItem(const Value& itemId, Reply success) {
    invoke("ActivityCenterService.exchangeFriendActivityItem", Value::object({{"itemId", itemId}}), std::move(success));
}

// Differs from onlineFriendActivityTickets in the operation and in the key of its one parameter:
// friendId here, onlineId there. The two ids are not interchangeable in the request.
void ActivityCenterService::giftFriendActivityTickets(const Value& friendId, Reply success) {
    invoke("ActivityCenterService.giftFriendActivityTickets", Value::object({{"friendId", friendId}}),
           std::move(success));
}

void ActivityCenterService::onlineFriendActivityTickets(const Value& onlineId, Reply success) {
    invoke("ActivityCenterService.onlineFriendActivityTickets", Value::object({{"onlineId", onlineId}}),
           std::move(success));
}

void ActivityCenterService::queryGotTalentActivity(Reply success) {
    invoke("ActivityCenterService.queryGotTalentActivity", Value::object(), std::move(success));
}

void ActivityCenterService::getGotTalentReward(const Value& missionDefineId, Reply success) {
    invoke("ActivityCenterService.getGotTalentReward", Value::object({{"missionDefineId", missionDefineId}}),
           std::move(success));
}

// The type is passed on as given, with no range check or default, so the caller must supply a
// value the server knows.
void ActivityCenterService::getGotTalentRank(const Value& type, Reply success) {
    invoke("ActivityCenterService.getGotTalentRank", Value::object({{"type", type}}), std::move(success));
}

// The four monopoly operations hold no current activity between them; the caller must pass the
// same activityId to each one.
void ActivityCenterService::queryMonopolyActivity(const Value& activityId, Reply success) {
    invoke("ActivityCenterService.queryMonopolyActivity", Value::object({{"activityId", activityId}}),
           std::move(success));
}

// One request covers the whole count: times 10 sends a single call carrying 10, not ten calls.
void ActivityCenterService::diceMonopoly(const Value& activityId, const Value& times, Reply success) {
    invoke("ActivityCenterService.diceMonopoly", Value::object({{"activityId", activityId}, {"times", times}}),
           std::move(success));
}

void ActivityCenterService::getMonopolyReward(const Value& activityId, Reply success) {
    invoke("ActivityCenterService.getMonopolyReward", Value::object({{"activityId", activityId}}), std::move(success));
}

// Sends the activity alone, so the caller has no way to name a particular reward through this
// call.
void ActivityCenterService::exchangeMonopolyReward(const Value& activityId, Reply success) {
    invoke("ActivityCenterService.exchangeMonopolyReward", Value::object({{"activityId", activityId}}),
           std::move(success));
}

void ActivityCenterService::queryFriendActivityTickets(Reply success) {
    invoke("ActivityCenterService.queryFriendActivityTickets", Value::object(), std::move(success));
}

void ActivityCenterService::getDeskActivitys(Reply success) {
    invoke("ActivityCenterService.getDeskActivitys", Value::object(), std::move(success));
}

void ActivityCenterService::openShareActivity(const Value& activityId, Reply success) {
    invoke("ActivityCenterService.openShareActivity", Value::object({{"activityId", activityId}}), std::move(success));
}

// Here and in shareActivity the id comes before activityId, and exchanging the two would still
// compile. openShareActivity takes the activityId only.
void ActivityCenterService::getShareActivityRewards(const Value& id, const Value& activityId, Reply success) {
    invoke("ActivityCenterService.getShareActivityRewards", Value::object({{"id", id}, {"activityId", activityId}}),
           std::move(success));
}

void ActivityCenterService::shareActivity(const Value& id, const Value& activityId, Reply success) {
    invoke("ActivityCenterService.shareActivity", Value::object({{"id", id}, {"activityId", activityId}}),
           std::move(success));
}

void ActivityCenterService::openChargeCireActivity(Reply success) {
    invoke("ActivityCenterService.openChargeCireActivity", Value::object(), std::move(success));
}

void ActivityCenterService::test(const Value& charge, Reply success) {
    invoke("ActivityCenterService.test", Value::object({{"charge", charge}}), std::move(success));
}

void ActivityCenterService::openBattleActivity(Reply success, Reply error) {
    // The request always carries an error handler of its own, so a refusal never reaches the global toast;
    // the caller's handler hears of it when there is one.
    invoke("ActivityCenterService.openBattleActivity", Value::object(), std::move(success),
           Reply::unowned([error](const Value& message) {
               // An empty Reply tests false, so without a caller's handler the refusal ends here
               // and nothing is shown or reported. The handler was copied into the lambda, so it
               // is still there when the message arrives.
               if (error) error(message);
           }));
}

// The parameters follow the order count, type, battleId; the battle comes last here although it is
// the sole parameter of getBattleWordList.
void ActivityCenterService::getBattleBet(const Value& count, const Value& type, const Value& battleId, Reply success) {
    invoke("ActivityCenterService.getBattleBet",
           Value::object({{"count", count}, {"type", type}, {"battleId", battleId}}), std::move(success));
}

void ActivityCenterService::getBattleWordList(const Value& battleId, Reply success) {
    invoke("ActivityCenterService.getBattleWordList", Value::object({{"battleId", battleId}}), std::move(success));
}

void ActivityCenterService::getFirstChargeAward(const Value& rewardId, Reply success) {
    invoke("ActivityCenterService.getFirstChargeAward", Value::object({{"rewardId", rewardId}}), std::move(success));
}

void ActivityCenterService::getOpenVipActivity(Reply success) {
    invoke("ActivityCenterService.getOpenVipActivity", Value::object(), std::move(success));
}

void ActivityCenterService::getVipReward(const Value& rewardId, Reply success) {
    invoke("ActivityCenterService.getVipReward", Value::object({{"rewardId", rewardId}}), std::move(success));
}

// The club comes from the caller here and in getCostPointReward, whereas getCostMoneyFiveData
// names no club at all.
void ActivityCenterService::getCostMoneyMyData(const Value& teamId, Reply success) {
    invoke("ActivityCenterService.getCostMoneyMyData", Value::object({{"teamId", teamId}}), std::move(success));
}

void ActivityCenterService::getCostMoneyFiveData(Reply success) {
    invoke("ActivityCenterService.getCostMoneyFiveData", Value::object(), std::move(success));
}

void ActivityCenterService::getCostPointReward(const Value& teamId, Reply success) {
    invoke("ActivityCenterService.getCostPointReward", Value::object({{"teamId", teamId}}), std::move(success));
}

// From here on the methods send the own club's id through withTeamId. It is read anew on each
// call, and is 0 as long as no reader of the own club's id has been set.
void ActivityCenterService::getChargeMoneyData(Reply success) {
    invoke("ActivityCenterService.getChargeMoneyData", withTeamId(), std::move(success));
}

void ActivityCenterService::getSearchPlayersData(Reply success) {
    invoke("ActivityCenterService.getSearchPlayersData", withTeamId(), std::move(success));
}

void ActivityCenterService::getChargeMoneyReward(Reply success) {
    invoke("ActivityCenterService.getChargeMoneyReward", withTeamId(), std::move(success));
}

void ActivityCenterService::getSearchPlayersReward(Reply success) {
    invoke("ActivityCenterService.getSearchPlayersReward", withTeamId(), std::move(success));
}

void ActivityCenterService::queryActivityCenterLegendary(Reply success) {
    invoke("ActivityCenterService.queryActivityCenterLegendary", withTeamId(), std::move(success));
}

void ActivityCenterService::getLegendaryConfig(Reply success) {
    invoke("ActivityCenterService.getLegendaryConfig", withTeamId(), std::move(success));
}

// The id is added after the own club's: with club 42 and id 7 the request holds teamId "42" and id
// 7.
void ActivityCenterService::costScore(const Value& id, Reply success) {
    invoke("ActivityCenterService.costScore", withTeamId({{"id", id}}), std::move(success));
}

// The error handler goes through as it came. Unlike in openBattleActivity, leaving it out gives
// the message layer an empty handler, so a refusal is not swallowed here.
void ActivityCenterService::moveOfLegendary(Reply success, Reply errorFun) {
    invoke("ActivityCenterService.moveOfLegendary", withTeamId(), std::move(success), std::move(errorFun));
}

void ActivityCenterService::getActivityFupackageConfig(Reply success) {
    invoke("ActivityCenterService.getActivityFupackageConfig", withTeamId(), std::move(success));
}

void ActivityCenterService::getFuPackageReward(const Value& id, Reply success) {
    invoke("ActivityCenterService.getFuPackageReward", withTeamId({{"id", id}}), std::move(success));
}

void ActivityCenterService::getTeamFuPackage(Reply success) {
    invoke("ActivityCenterService.getTeamFuPackage", withTeamId(), std::move(success));
}

// Same operation as the overload that takes a teamId; only the source of the club differs. Both
// must keep the same operation text and key.
void ActivityCenterService::getDiscountTeamFuPackage(Reply success) {
    invoke("ActivityCenterService.getDiscountTeamFuPackage", withTeamId(), std::move(success));
}

// Produces the same three keys as the longer overload, teamId, id and count, with the own club
// filled in.
void ActivityCenterService::getDiscountPackageReward(const Value& id, const Value& count, Reply success) {
    invoke("ActivityCenterService.getDiscountPackageReward", withTeamId({{"id", id}, {"count", count}}),
           std::move(success));
}

}  // namespace dugout
