/*
 * Sends the requests about unions: founding, searching, joining, ranks, services and the mall.
 * Each method makes one call to invoke and stores nothing, so a screen that needs fresh data after
 * a change has to ask for it. The service ids start with TeamUnionService, not with the name of
 * this class. queryUnions is the only one that decides which fields to send; the others send a
 * fixed set.
 */
#include "services/UnionService.h"

namespace dugout {

void UnionService::addUnion(const Value& unionName, const Value& enounce, const Value& abbreviation, const Value& brio,
                            const Value& type, Reply success) {
    invoke("TeamUnionService.addUnion",
           Value::object({{"unionName", unionName},
                          {"enounce", enounce},
                          {"abbreviation", abbreviation},
                          {"brio", brio},
                          {"type", type}}),
           std::move(success));
}

void UnionService::myUnion(Reply success) {
    invoke("TeamUnionService.myUnion", Value::object(), std::move(success));
}

void UnionService::queryUnions(Reply success, const Value& pageIndex, const Value& pageSize, const Value& orderType,
                               const Value& name) {
    // Only the filters given are sent.
    Value params = Value::object();
    // Numbers above -1 are sent, so -1 means "not given" while 0 is a real value: a page index of
    // 0 goes out. The same test guards the page size and the order.
    if (pageIndex.asNumber() > -1) params.set("pageIndex", pageIndex);
    if (pageSize.asNumber() > -1) params.set("pageSize", pageSize);
    if (orderType.asNumber() > -1) params.set("orderType", orderType);
    // An empty name would be a filter of its own, so the field is left out altogether.
    if (!name.asString().empty()) params.set("name", name);
    // With no filter given, params is still an empty object, the same as the plain queries send.
    invoke("TeamUnionService.queryUnions", std::move(params), std::move(success));
}

void UnionService::changeUnionName(const Value& name, Reply success) {
    invoke("TeamUnionService.changeUnionName", Value::object({{"name", name}}), std::move(success));
}

void UnionService::getApplyTeamsByUnionId(const Value& unionId, Reply success) {
    invoke("TeamUnionService.getApplyTeamsByUnionId", Value::object({{"unionId", unionId}}), std::move(success));
}

void UnionService::queryTotal(Reply success) {
    invoke("TeamUnionService.queryTotal", Value::object(), std::move(success));
}

void UnionService::getUnionById(const Value& unionId, Reply success) {
    invoke("TeamUnionService.getUnionById", Value::object({{"unionId", unionId}}), std::move(success));
}

// Joining takes two sides: the applicant names the union here, and the union's side answers with
// approveJoin or rejectJoin, which name the applicant's club instead.
void UnionService::apply(const Value& unionId, Reply success) {
    invoke("TeamUnionService.apply", Value::object({{"unionId", unionId}}), std::move(success));
}

void UnionService::rejectJoin(const Value& teamId, Reply success) {
    invoke("TeamUnionService.rejectJoin", Value::object({{"teamId", teamId}}), std::move(success));
}

void UnionService::approveJoin(const Value& teamId, Reply success) {
    invoke("TeamUnionService.approveJoin", Value::object({{"teamId", teamId}}), std::move(success));
}

// The request carries only the club to remove. The union is not named, and the same goes for the
// calls on leader and deputies below.
void UnionService::kickOut(const Value& teamId, Reply success) {
    invoke("TeamUnionService.kickOut", Value::object({{"teamId", teamId}}), std::move(success));
}

void UnionService::changeLeader(const Value& teamId, Reply success) {
    invoke("TeamUnionService.changeLeader", Value::object({{"teamId", teamId}}), std::move(success));
}

void UnionService::setDeputyLeader(const Value& teamId, Reply success) {
    invoke("TeamUnionService.setDeputyLeader", Value::object({{"teamId", teamId}}), std::move(success));
}

void UnionService::cancelDeputyLeader(const Value& teamId, Reply success) {
    invoke("TeamUnionService.cancelDeputyLeader", Value::object({{"teamId", teamId}}), std::move(success));
}

// The three texts go out together on each call, so a caller that changes one must pass the current
// values of the other two as well.
void UnionService::changeUnionInfo(const Value& enounce, const Value& announcement, const Value& brio, Reply success) {
    invoke("TeamUnionService.changeUnionInfo",
           Value::object({{"enounce", enounce}, {"announcement", announcement}, {"brio", brio}}), std::move(success));
}

void UnionService::queryTeamUnionServices(Reply success) {
    invoke("TeamUnionService.queryTeamUnionServices", Value::object(), std::move(success));
}

void UnionService::getUnionMembersByUnionId(const Value& unionId, Reply success) {
    invoke("TeamUnionService.getUnionMembersByUnionId", Value::object({{"unionId", unionId}}), std::move(success));
}

void UnionService::upgradeUnionService(const Value& serviceId, Reply success) {
    invoke("TeamUnionService.upgradeUnionService", Value::object({{"serviceId", serviceId}}), std::move(success));
}

// Takes the same field as upgradeUnionService but calls a different server method, so the two
// can't stand in for each other.
void UnionService::upgradeUnionTeamService(const Value& serviceId, Reply success) {
    invoke("TeamUnionService.upgradeUnionTeamService", Value::object({{"serviceId", serviceId}}), std::move(success));
}

// Takes no callback, so the caller learns nothing of the outcome through this call; dismissUnion
// works the same way.
void UnionService::quit() {
    invoke("TeamUnionService.quit", Value::object());
}

void UnionService::dismissUnion() {
    invoke("TeamUnionService.dismissUnion", Value::object());
}

// Both amounts are sent in one request, even when one of them is 0. The field names belong to the
// request and must keep their spelling.
void UnionService::offerReputation(const Value& reputionFp, const Value& reputionProp, Reply success) {
    invoke("TeamUnionService.offerReputation",
           Value::object({{"reputionFp", reputionFp}, {"reputionProp", reputionProp}}), std::move(success));
}

void UnionService::queryUnionMall(Reply success) {
    invoke("TeamUnionService.queryUnionMall", Value::object(), std::move(success));
}

void UnionService::mallExchange(const Value& id, Reply success) {
    invoke("TeamUnionService.mallExchange", Value::object({{"id", id}}), std::move(success));
}

// The server's name for this differs from the method's: look for getUnionChargeInfo when following
// the request.
void UnionService::getAlliancePageData(Reply success) {
    invoke("TeamUnionService.getUnionChargeInfo", Value::object(), std::move(success));
}

// The argument called type travels as unionPoint, so the caller must pass the value that the
// server expects under that name.
void UnionService::getAllianceAwards(const Value& type, Reply success) {
    invoke("TeamUnionService.getUnionChargeReward", Value::object({{"unionPoint", type}}), std::move(success));
}

}  // namespace dugout
