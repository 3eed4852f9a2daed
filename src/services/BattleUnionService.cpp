/*
 * Sends the union match requests, all of them for the own club through withTeamId, and hands each
 * answer to the caller's callback. Because the club id is read per call, no club needs to be
 * passed or remembered.
 */
#include "services/BattleUnionService.h"

namespace dugout {

void BattleUnionService::isOpen(Reply callback) {
    invoke("BattleUnionService.isOpen", withTeamId(), std::move(callback));
}

void BattleUnionService::enterBattleUnion(Reply callback) {
    invoke("BattleUnionService.enterBattleUnion", withTeamId(), std::move(callback));
}

void BattleUnionService::logs(Reply callback) {
    invoke("BattleUnionService.logs", withTeamId(), std::move(callback));
}

void BattleUnionService::ranks(Reply callback) {
    invoke("BattleUnionService.ranks", withTeamId(), std::move(callback));
}

void BattleUnionService::cheerRanks(Reply callback) {
    invoke("BattleUnionService.cheerRanks", withTeamId(), std::move(callback));
}

void BattleUnionService::isInCheerTime(Reply callback) {
    invoke("BattleUnionService.isInCheerTime", withTeamId(), std::move(callback));
}

// Adds unionId, num and type to the own club's id, so the request names both the cheering club and
// the union. Only this method takes an error handler.
void BattleUnionService::cheer(const Value& unionId, const Value& num, const Value& type, Reply callback, Reply error) {
    invoke("BattleUnionService.cheer", withTeamId({{"unionId", unionId}, {"num", num}, {"type", type}}),
           std::move(callback), std::move(error));
}

}  // namespace dugout
