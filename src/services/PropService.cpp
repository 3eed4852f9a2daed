#include "services/PropService.h"

#include "services/RecordMerge.h"

namespace dugout {

void PropService::showMyProp(Reply success) {
    invoke("PropService.showMyProp", Value::object(), std::move(success));
}

void PropService::buyProp(const Value& propId, const Value& count, const Value& buyType, Reply success) {
    invoke("PropService.buyProp", Value::object({{"propId", propId}, {"count", count}, {"buyType", buyType}}),
           std::move(success));
}

void PropService::buyAndUseProp(const Value& propId, const Value& count, const Value& buyType, const Value& playerId,
                                const Value& coachId, Reply success) {
    invoke(
        "PropService.buyAndUseProp",
        Value::object(
            {{"propId", propId}, {"count", count}, {"buyType", buyType}, {"playerId", playerId}, {"coachId", coachId}}),
        std::move(success));
}

void PropService::buyAndOpenPackageProp(const Value& propId, const Value& count, const Value& buyType, Reply success) {
    invoke("PropService.buyAndOpenPackageProp",
           Value::object({{"propId", propId}, {"count", count}, {"buyType", buyType}}), std::move(success));
}

void PropService::useProp(const Value& propId, const Value& playerId, const Value& coachId, Reply success,
                          const Value& count) {
    invoke("PropService.useProp",
           Value::object({{"propId", propId}, {"playerId", playerId}, {"coachId", coachId}, {"count", count}}),
           std::move(success));
}

void PropService::openSpree(const Value& propId, Reply success) {
    invoke("PropService.openSpree", Value::object({{"propId", propId}}), std::move(success));
}

void PropService::exchangeProp(const Value& propId, const Value& type, const Value& number, Reply success) {
    invoke("PropService.exchangeProp", Value::object({{"propId", propId}, {"type", type}, {"number", number}}),
           std::move(success));
}

void PropService::registerPushes() {
    onPush("PropService.userPropUpdated", &PropService::onUserPropUpdated);
}

void PropService::onUserPropUpdated(const Value& message) {
    // The merge replaces the prop list and returns the gains, which fly in before the bag redraws.
    RecordMerge::raise("PropService.userPropUpdated", "flay_prop_item", message["payload"]);
    EventDrive::doEvent("update_userProp");
}

}  // namespace dugout
