/*
 * Forwards each world-cup call to invoke with a method name and the caller's reply, keeping no
 * state between calls. Most requests send an empty object; only xiangxi and add carry arguments.
 * The string names and argument keys are what the receiver sees, so they must not follow a rename
 * on the C++ side.
 */
#include "services/WorldCupService.h"

namespace dugout {

void WorldCupService::open(Reply success) {
    invoke("WorldCupService.open", Value::object(), std::move(success));
}

// The tid parameter is sent under the key teamId, as it is in add.
void WorldCupService::xiangxi(const Value& tid, Reply success) {
    invoke("WorldCupService.xiangxi", Value::object({{"teamId", tid}}), std::move(success));
}

void WorldCupService::pkInfo(Reply success) {
    invoke("WorldCupService.pkInfo", Value::object(), std::move(success));
}

void WorldCupService::scoreGroup(Reply success) {
    invoke("WorldCupService.scoreGroup", Value::object(), std::move(success));
}

void WorldCupService::treeMap(Reply success) {
    invoke("WorldCupService.treeMap", Value::object(), std::move(success));
}

void WorldCupService::add(const Value& type, const Value& tid, Reply success) {
    invoke("WorldCupService.add", Value::object({{"type", type}, {"teamId", tid}}), std::move(success));
}

void WorldCupService::guwu(Reply success) {
    invoke("WorldCupService.guwu", Value::object(), std::move(success));
}

// Unlike the other requests here, this one goes to PKService.
void WorldCupService::startMyWorldCup(Reply success) {
    invoke("PKService.startMyWorldCup", Value::object(), std::move(success));
}

void WorldCupService::zhunPk(Reply success) {
    invoke("WorldCupService.zhunPk", Value::object(), std::move(success));
}

void WorldCupService::getGift(Reply success) {
    invoke("WorldCupService.getGift", Value::object(), std::move(success));
}

}  // namespace dugout
