/*
 * Sends the prop requests through invoke and can work out what a pushed prop list added to the one
 * before it. A pushed list goes through RecordMerge under the push's own name; the outcome is
 * raised as flay_prop_item, and update_userProp follows without a payload. propGains touches no
 * member state, so it can be called without a service object.
 */
#include "services/PropService.h"

#include "services/RecordMerge.h"

namespace dugout {

// Takes each pushed prop in turn and looks for the first previous entry with the same propId,
// comparing ids as integers. A prop whose count is unchanged or lower adds nothing, nor does one
// that is gone from the pushed list. With an empty previous list every pushed prop is a gain.
Value PropService::propGains(const Value& previous, const Value& pushed) {
    Value gains = Value::array();
    for (const Value& prop : pushed.elements()) {
        const Value* before = nullptr;
        for (const Value& p : previous.elements()) {
            if (p["propId"].asInt64() == prop["propId"].asInt64()) {
                before = &p;
                break;
            }
        }
        if (!before) {
            gains.push(prop);
        } else if (prop["count"].asInt64() > (*before)["count"].asInt64()) {
            // Copying the previous entry keeps its other fields as they were, and the count
            // becomes text: 3 before and 5 now gives "2". A new prop, by contrast, keeps its count
            // in the form it was pushed in.
            Value gain = *before;
            gain.set("count", std::to_string(prop["count"].asInt64() - (*before)["count"].asInt64()));
            gains.push(std::move(gain));
        }
    }
    return gains;
}

void PropService::showMyProp(Reply success) {
    invoke("PropService.showMyProp", Value::object(), std::move(success));
}

void PropService::buyProp(const Value& propId, const Value& count, const Value& buyType, Reply success) {
    invoke("PropService.buyProp", Value::object({{"propId", propId}, {"count", count}, {"buyType", buyType}}),
           std::move(success));
}

// playerId and coachId are both sent on each call; nothing here picks one of them by the kind of
// prop.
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
