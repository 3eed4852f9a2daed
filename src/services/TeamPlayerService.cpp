/*
 * Builds the requests about player cards and passes them to the inherited invoke, one request for
 * each call. Nothing is stored here and no record is changed: what the server answers goes to the
 * caller's callback. The field names in the objects are the contract with the server, and several
 * differ from the parameter names, so a renamed parameter must leave the text beside it alone.
 */
#include "services/TeamPlayerService.h"

namespace dugout {

void TeamPlayerService::queryPlayerConfig(Reply success) {
    invoke("TeamPlayerService.queryPlayerConfig", Value::object(), std::move(success));
}

// The card to upgrade goes as id and the second argument as ids, both exactly as given. This is
// one of two calls here, with replaceTeamPlayer, that let the caller handle an error.
void TeamPlayerService::upgradePlayer(const Value& id, const Value& ids, Reply success, Reply errorFun) {
    invoke("TeamPlayerService.upgradePlayer", Value::object({{"id", id}, {"ids", ids}}), std::move(success),
           std::move(errorFun));
}

void TeamPlayerService::breakTeamPlayer(const Value& id, const Value& idStr, Reply success) {
    invoke("TeamPlayerService.breakTeamPlayer", Value::object({{"id", id}, {"idStr", idStr}}), std::move(success));
}

void TeamPlayerService::queryBreakFp(Reply success) {
    invoke("TeamPlayerService.queryBreakFp", Value::object(), std::move(success));
}

// Only the player id goes into the request. The skill type stays on the client, so two calls for
// one player with different types send the same request.
void TeamPlayerService::upgradeSkill(const Value& playerId, const Value& /*skillType*/, Reply success) {
    invoke("TeamPlayerService.upgradeSkill", Value::object({{"playerId", playerId}}), std::move(success));
}

void TeamPlayerService::synthesizePlayerChip(const Value& playerId, const Value& useAllMatch, Reply success) {
    invoke("TeamPlayerService.synthesizePlayerChip",
           Value::object({{"playerId", playerId}, {"useAllMatch", useAllMatch}}), std::move(success));
}

void TeamPlayerService::disintegrationPlayer(const Value& id, Reply success) {
    invoke("TeamPlayerService.disintegrationPlayer", Value::object({{"id", id}}), std::move(success));
}

// The ids pass through bracketList first, so the server gets that helper's form of the list and
// not the caller's value. Callers hand over the plain list and must not format it themselves.
void TeamPlayerService::saleTeamPlayer(const Value& playerIds, Reply success) {
    invoke("TeamPlayerService.saleTeamPlayer", Value::object({{"playerIds", bracketList(playerIds)}}),
           std::move(success));
}

// Built with withTeamId instead of Value::object, because this request also has to name the own
// club beside id and babyIds.
void TeamPlayerService::replaceTeamPlayer(const Value& id, const Value& babyIds, Reply success, Reply errorFun) {
    invoke("TeamPlayerService.replaceTeamPlayer", withTeamId({{"id", id}, {"babyIds", babyIds}}), std::move(success),
           std::move(errorFun));
}

void TeamPlayerService::queryPlayerTrend(const Value& playerId, Reply success) {
    invoke("TeamPlayerService.queryPlayerTrend", Value::object({{"playerId", playerId}}), std::move(success));
}

void TeamPlayerService::copyTeamPlayer(const Value& type, const Value& id, Reply success) {
    invoke("TeamPlayerService.copyTeamPlayer", Value::object({{"type", type}, {"id", id}}), std::move(success));
}

void TeamPlayerService::copyTeamPlayerChips(const Value& id, const Value& count, Reply success) {
    invoke("TeamPlayerService.copyTeamPlayerChips", Value::object({{"id", id}, {"count", count}}), std::move(success));
}

void TeamPlayerService::drawChipCard(Reply success, const Value& isNew) {
    invoke("TeamPlayerService.drawChipCard", Value::object({{"isNew", isNew}}), std::move(success));
}

void TeamPlayerService::newNormalCard(Reply success, const Value& isNew) {
    invoke("TeamPlayerService.newNormalCard", Value::object({{"isNew", isNew}}), std::move(success));
}

void TeamPlayerService::newSutraCard(Reply success) {
    invoke("TeamPlayerService.newSutraCard", Value::object(), std::move(success));
}

void TeamPlayerService::newExtremeCard(Reply success) {
    invoke("TeamPlayerService.newExtremeCard", Value::object(), std::move(success));
}

// The one request here that goes to TeamService, since the name belongs to the club and not to a
// card.
void TeamPlayerService::changeTeamName(const Value& name, Reply success) {
    invoke("TeamService.changeTeamName", Value::object({{"name", name}}), std::move(success));
}

// The argument is called id but travels as playerId, unlike in upgradePlayer, which sends id under
// its own name.
void TeamPlayerService::upgrade(const Value& id, Reply success) {
    invoke("TeamPlayerService.upgrade", Value::object({{"playerId", id}}), std::move(success));
}

void TeamPlayerService::updateTeamPlayer(const Value& player, Reply success) {
    invoke("TeamPlayerService.updateTeamPlayer", Value::object({{"player", player}}), std::move(success));
}

void TeamPlayerService::dismiss(const Value& playerId, const Value& charge, Reply success) {
    invoke("TeamPlayerService.dismiss", Value::object({{"playerId", playerId}, {"charge", charge}}),
           std::move(success));
}

void TeamPlayerService::getFBTeamPlayer(const Value& playerId, Reply success) {
    invoke("TeamPlayerService.getFBTeamPlayer", Value::object({{"playerId", playerId}}), std::move(success));
}

}  // namespace dugout
