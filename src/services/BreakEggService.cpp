/*
 * Sends the egg activity's requests under HitEggService names that differ from the method names,
 * plus one guest binding under TeamService. Look up an operation by its string, since the method
 * name does not reveal it.
 */
#include "services/BreakEggService.h"

namespace dugout {

void BreakEggService::getInfoOnBrokenEggsView(Reply callback) {
    invoke("HitEggService.initPage", Value::object(), std::move(callback));
}

// Sends no egg number, so the caller cannot choose which egg is hit. breakAllEggInterface differs
// only in the operation.
void BreakEggService::breakOneEggInterface(Reply callback, Reply error) {
    invoke("HitEggService.hitOneEgg", Value::object(), std::move(callback), std::move(error));
}

void BreakEggService::breakAllEggInterface(Reply callback, Reply error) {
    invoke("HitEggService.hitAllEgg", Value::object(), std::move(callback), std::move(error));
}

// Only the page index is sent; the number of entries in a page is not set here.
void BreakEggService::getLotteryRecordInfo(const Value& pageIndex, Reply callback) {
    invoke("HitEggService.rewardLog", Value::object({{"pageIndex", pageIndex}}), std::move(callback));
}

void BreakEggService::openBoxInterface(const Value& boxId, Reply callback) {
    invoke("HitEggService.openBox", Value::object({{"boxId", boxId}}), std::move(callback));
}

// Both the chosen player and the box must be named, as no box is remembered from openBoxInterface.
void BreakEggService::selectBoxAwardInterface(const Value& playerId, const Value& boxId, Reply callback) {
    invoke("HitEggService.selectBoxReward", Value::object({{"playerId", playerId}, {"boxId", boxId}}),
           std::move(callback));
}

void BreakEggService::setNoticeAfterBreaken(Reply callback) {
    invoke("HitEggService.setNoTip", Value::object(), std::move(callback));
}

void BreakEggService::guestBingFunc(const Value& data, Reply callFunc, Reply errorBack) {
    // The platform handler builds the binding request itself; it goes out as given.
    invoke("TeamService.bindGuest", data, std::move(callFunc), std::move(errorBack));
}

}  // namespace dugout
