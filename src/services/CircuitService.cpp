/*
 * Sends the career requests to the server and turns its career pushes into merges and events. A
 * query wraps its arguments in a named object and moves the caller's reply into invoke, so nothing
 * is kept here between calls. registerPushes ties three push names to the handlers below, and each
 * handler gives the payload to RecordMerge under the name of its push. What follows the merge
 * differs: a conditional event, an event raised by RecordMerge, or none.
 */
#include "services/CircuitService.h"

#include "services/RecordMerge.h"

namespace dugout {

void CircuitService::queryCircuitData(Reply success) {
    invoke("CircuitService.queryCircuitData", Value::object(), std::move(success));
}

void CircuitService::queryListByType(const Value& leagueType, Reply success) {
    invoke("CircuitService.queryListByType", Value::object({{"leagueType", leagueType}}), std::move(success));
}

void CircuitService::queryCircuitFBListByStart(const Value& start, Reply success) {
    invoke("CircuitService.queryCircuitFBListByStart", Value::object({{"start", start}}), std::move(success));
}

void CircuitService::queryAllStarData(Reply success) {
    invoke("CircuitService.queryAllStarData", Value::object(), std::move(success));
}

// Takes the same argument as getFullStarAward and differs in the request name alone, so swapping
// the two compiles and sends the other request.
void CircuitService::queryFullStarAward(const Value& circuitId, Reply success) {
    invoke("CircuitService.queryFullStarAward", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void CircuitService::getFullStarAward(const Value& circuitId, Reply success) {
    invoke("CircuitService.getFullStarAward", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void CircuitService::getCircuitReward(const Value& circuitId, const Value& type, Reply success) {
    invoke("CircuitService.getCircuitReward", Value::object({{"circuitId", circuitId}, {"type", type}}),
           std::move(success));
}

// This request goes out under the ActivityService name, unlike the other calls here.
void CircuitService::queryActivityConfigs(Reply success) {
    invoke("ActivityService.queryActivityConfigs", Value::object(), std::move(success));
}

// Each handler repeats its push name as the merge name, so the two strings must change together.
void CircuitService::registerPushes() {
    onPush("CircuitService.circuitInfosUpdated", &CircuitService::onCircuitInfosUpdated);
    onPush("CircuitService.circuitFirstsUpdated", &CircuitService::onCircuitFirstsUpdated);
    onPush("CircuitService.circuitUpdated", &CircuitService::onCircuitUpdated);
}

void CircuitService::onCircuitInfosUpdated(const Value& message) {
    // The merge answers false when the career has no summaries to merge into (before login): the push is then
    // ignored and raises nothing.
    EventPayload merged = RecordMerge::apply("CircuitService.circuitInfosUpdated", message["payload"]);
    // An empty result passes this test and the event still goes out; a held false ends the handler
    // here.
    if (merged.has_value() && !payloadAs<bool>(merged, true)) return;
    EventDrive::doEvent("circuitManager_updateInfo", merged);
}

void CircuitService::onCircuitFirstsUpdated(const Value& message) {
    RecordMerge::raise("CircuitService.circuitFirstsUpdated", "circuitManager_update_first", message["payload"]);
}

void CircuitService::onCircuitUpdated(const Value& message) {
    // A legend stage record; the legend screens read it at their next query.
    RecordMerge::apply("CircuitService.circuitUpdated", message["payload"]);
}

}  // namespace dugout
