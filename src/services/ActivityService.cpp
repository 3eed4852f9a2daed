/*
 * Sends the requests for sign-in, online rewards, invitations, gift codes, the mystery shop and
 * the wheel, each as one invoke with named parameters and the caller's Reply. No request here
 * carries a club id, and no answer is stored. The wheel methods address ActivityCenterService
 * operations, so the class name does not tell which server area is called.
 */
#include "services/ActivityService.h"

namespace dugout {

void ActivityService::getExtremeCardAward(Reply success) {
    invoke("ActivityService.getExtremeCardAward", Value::object(), std::move(success));
}

void ActivityService::getSignInfo(Reply success) {
    invoke("ActivityService.getSignInfo", Value::object(), std::move(success));
}

void ActivityService::sign(Reply success) {
    invoke("ActivityService.sign", Value::object(), std::move(success));
}

// Shares its shape with contSignActivityAward; the same type value sent to the other operation
// makes a different request, so the two must not be mixed up.
void ActivityService::signActivityAward(const Value& type, Reply success) {
    invoke("ActivityService.signActivityAward", Value::object({{"type", type}}), std::move(success));
}

void ActivityService::contSignActivityAward(const Value& type, Reply success) {
    invoke("ActivityService.contSignActivityAward", Value::object({{"type", type}}), std::move(success));
}

// The day is forwarded as given; no check is made here that it lies in the past or is still
// unsigned.
void ActivityService::patchSign(const Value& day, Reply success) {
    invoke("ActivityService.patchSign", Value::object({{"day", day}}), std::move(success));
}

void ActivityService::queryOnlineActivityReward(Reply success) {
    invoke("ActivityService.queryOnlineActivityReward", Value::object(), std::move(success));
}

void ActivityService::getOnlineActivityReward(Reply success) {
    invoke("ActivityService.getOnlineActivityReward", Value::object(), std::move(success));
}

void ActivityService::queryActivityInvite(Reply success) {
    invoke("ActivityService.queryActivityInvite", Value::object(), std::move(success));
}

void ActivityService::getInviteActivityReward(const Value& id, Reply success) {
    invoke("ActivityService.getInviteActivityReward", Value::object({{"id", id}}), std::move(success));
}

void ActivityService::getCodeGift(const Value& cdKey, Reply success) {
    invoke("ActivityService.getCodeGift", Value::object({{"cdKey", cdKey}}), std::move(success));
}

void ActivityService::getActivityMysteryShops(Reply success) {
    invoke("ActivityService.getActivityMysteryShops", Value::object(), std::move(success));
}

void ActivityService::refreshActivityMysteryShops(Reply success) {
    invoke("ActivityService.refreshActivityMysteryShops", Value::object(), std::move(success));
}

// The arguments come as id, then type, while the object lists type first. The keys pair them
// correctly, so (7, 2) goes out as type 2 and id 7.
void ActivityService::buyActivityMysteryShop(const Value& id, const Value& type, Reply success) {
    invoke("ActivityService.buyActivityMysteryShop", Value::object({{"type", type}, {"id", id}}), std::move(success));
}

// The prefix is ActivityCenterService on purpose of addressing: changing it to match this class
// would name another operation. A refusal goes to error when the caller gives one.
void ActivityService::revolveWheel(const Value& times, Reply success, Reply error) {
    invoke("ActivityCenterService.revolveWheel", Value::object({{"times", times}}), std::move(success),
           std::move(error));
}

// The caller chooses only the page; the page size is fixed here and sent as text. A view that lays
// out another number of rows needs this value changed with it.
void ActivityService::getWheelLogs(const Value& pageIndex, Reply callback) {
    // The log shows eight entries a page.
    invoke("ActivityCenterService.getWheelLogs", Value::object({{"pageIndex", pageIndex}, {"pageSize", "8"}}),
           std::move(callback));
}

}  // namespace dugout
