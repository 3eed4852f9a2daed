/*
 * Sends the equipment requests and keeps the shared equipment list current from the server's push.
 * A request packs its arguments under fixed key names and moves the caller's replies into invoke;
 * no answer is merged here, so a caller that needs the answer must read it in its reply. The list
 * itself changes along one path: registerPushes binds the push, and onUserEquipmentUpdated merges
 * the payload and then raises the bag event.
 */
#include "services/EquipmentService.h"

#include "services/RecordMerge.h"

namespace dugout {

void EquipmentService::getAllUserEquipments(Reply success) {
    invoke("EquipmentService.getAllUserEquipments", Value::object(), std::move(success));
}

// Fitting and removing send the same pair of ids; only the request name tells them apart.
void EquipmentService::addEquipment(const Value& playerId, const Value& equipmentId, Reply success) {
    invoke("EquipmentService.addEquipment", Value::object({{"playerId", playerId}, {"equipmentId", equipmentId}}),
           std::move(success));
}

void EquipmentService::removeEquipment(const Value& playerId, const Value& equipmentId, Reply success) {
    invoke("EquipmentService.removeEquipment", Value::object({{"playerId", playerId}, {"equipmentId", equipmentId}}),
           std::move(success));
}

// A caller can handle a refusal itself through error, for example to stop a run of gathering;
// attainAll offers the same, attainSingleEquipment does not.
void EquipmentService::attainEquipment(const Value& providerId, Reply success, Reply error) {
    invoke("EquipmentService.attainEquipment", Value::object({{"providerId", providerId}}), std::move(success),
           std::move(error));
}

void EquipmentService::transnationalProvide(Reply success) {
    invoke("EquipmentService.transnationalProvide", Value::object(), std::move(success));
}

void EquipmentService::attainAll(Reply success, Reply error) {
    invoke("EquipmentService.attainAll", Value::object(), std::move(success), std::move(error));
}

void EquipmentService::saleAll(Reply success) {
    invoke("EquipmentService.saleAll", Value::object(), std::move(success));
}

// The success slot is filled with an empty reply, so a caller hears through error alone.
void EquipmentService::extendStorage(const Value& size, Reply error) {
    invoke("EquipmentService.extendStorage", Value::object({{"size", size}}), {}, std::move(error));
}

// activeId names one piece and inActiveIds carries the others as a single value, passed on as
// given, under a plural key; combineEquipments uses the singular key inActiveId for its one
// partner.
void EquipmentService::combineBatch(const Value& activeId, const Value& inActiveIds, Reply success, Reply errorBack) {
    invoke("EquipmentService.combineBatch", Value::object({{"activeId", activeId}, {"inActiveIds", inActiveIds}}),
           std::move(success), std::move(errorBack));
}

// The request is named combExclusiveEquipment, shorter than the method, and id travels as
// activeId. Deriving either string from the C++ names would send something else.
void EquipmentService::composeExclusiveEquipment(const Value& id, Reply success, Reply errorCallback) {
    invoke("EquipmentService.combExclusiveEquipment", Value::object({{"activeId", id}}), std::move(success),
           std::move(errorCallback));
}

void EquipmentService::combineEquipments(const Value& activeId, const Value& inActiveId, Reply success, Reply error) {
    invoke("EquipmentService.combineEquipments", Value::object({{"activeId", activeId}, {"inActiveId", inActiveId}}),
           std::move(success), std::move(error));
}

void EquipmentService::combineAll(Reply success) {
    invoke("EquipmentService.combineAll", Value::object(), std::move(success));
}

// Takes a team as well as a player, whereas the calls that fit and remove equipment send no team.
void EquipmentService::getEquipments(const Value& teamId, const Value& playerId, Reply success) {
    invoke("EquipmentService.getEquipments", Value::object({{"teamId", teamId}, {"playerId", playerId}}),
           std::move(success));
}

void EquipmentService::getUnEquipments(Reply success) {
    invoke("EquipmentService.getUnEquipments", Value::object(), std::move(success));
}

void EquipmentService::getAllEquipments(Reply success) {
    invoke("EquipmentService.getAllEquipments", Value::object(), std::move(success));
}

// The three values go out untouched: no range or stock check is made here on number.
void EquipmentService::exchangeEquipment(const Value& equipId, const Value& type, const Value& number, Reply success) {
    invoke("EquipmentService.exchangeEquipment",
           Value::object({{"equipId", equipId}, {"type", type}, {"number", number}}), std::move(success));
}

void EquipmentService::buyEquipment(const Value& equipId, Reply success) {
    invoke("EquipmentService.buyEquipment", Value::object({{"equipId", equipId}}), std::move(success));
}

// Here id is sent as id, while exchangeEquipment and buyEquipment send theirs as equipId.
void EquipmentService::saleSingleEquipment(const Value& id, Reply success) {
    invoke("EquipmentService.saleSingleEquipment", Value::object({{"id", id}}), std::move(success));
}

void EquipmentService::attainSingleEquipment(const Value& id, Reply success) {
    invoke("EquipmentService.attainSingleEquipment", Value::object({{"id", id}}), std::move(success));
}

// One request serves both directions: isLock carries the wanted state, so the caller passes the
// new value, not the current one.
void EquipmentService::equipmentLock(const Value& id, const Value& isLock, Reply success) {
    invoke("EquipmentService.equipmentLock", Value::object({{"id", id}, {"isLock", isLock}}), std::move(success));
}

void EquipmentService::registerPushes() {
    onPush("EquipmentService.userEquipmentUpdated", &EquipmentService::onUserEquipmentUpdated);
}

void EquipmentService::onUserEquipmentUpdated(const Value& message) {
    // A push without its list changes nothing and raises nothing; with one, the merge replaces the equipment
    // list whole (an empty list empties it) and the bag redraws from it.
    if (!message["payload"].isArray()) return;
    // The merge must come before the event, because the event carries no payload and its listeners
    // can only read the stored list.
    RecordMerge::apply("EquipmentService.userEquipmentUpdated", message["payload"]);
    EventDrive::doEvent("equipManager_update_equipList");
}

}  // namespace dugout
