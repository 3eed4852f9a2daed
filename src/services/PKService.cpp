/*
 * Sends the match requests and subscribes to the match pushes. Each call packs its arguments into
 * an object under fixed key names and moves its reply into invoke; where a method takes two
 * replies, the second goes in the error place. The requests don't all carry the PKService prefix:
 * several battle-net calls go to TeamService and two boss calls to BattleBossService. Of the five
 * subscribed pushes, only the world boss's is passed on, through the event bus.
 */
#include "services/PKService.h"

#include <cstdlib>

#include "game/events/EventDrive.h"

namespace dugout {

// This and the next three requests carry the same single circuitId, so only the request name tells
// the server which kind of match to start. Calling the wrong one still compiles and sends.
void PKService::startCircuit(const Value& circuitId, Reply success) {
    invoke("PKService.startCircuit", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void PKService::startCircuitFB(const Value& circuitId, Reply success) {
    invoke("PKService.startCircuitFB", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void PKService::startAllStarFB(const Value& circuitId, Reply success) {
    invoke("PKService.startAllStarFB", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void PKService::startEuropeMatch(const Value& circuitId, Reply success) {
    invoke("PKService.startEuropeMatch", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void PKService::startFriendPK(const Value& friendId, Reply success) {
    invoke("PKService.startFriendPK", Value::object({{"friendId", friendId}}), std::move(success));
}

void PKService::startAthletics(const Value& teamId, Reply success) {
    invoke("PKService.startAthletics", Value::object({{"teamId", teamId}}), std::move(success));
}

// ignore is last in the parameter list so that it can default to 0, yet it is sent with the rest.
// A caller who sets it must pass both replies first, with {} for one that isn't wanted.
void PKService::startBattleNetMatch(const Value& index, const Value& teamId, const Value& serverId, Reply callBack,
                                    Reply errorFun, const Value& ignore) {
    invoke("PKService.startBattleNetMatch",
           Value::object({{"index", index}, {"ignore", ignore}, {"teamId", teamId}, {"serverId", serverId}}),
           std::move(callBack), std::move(errorFun));
}

void PKService::startBattleUnionMatch(Reply callBack, Reply error) {
    invoke("PKService.startBattleUnionMatch", Value::object(), std::move(callBack), std::move(error));
}

// The opponent goes out under oppTeamId here, under teamId in startAthletics and under pkTeamId in
// startPkUnion, so check the key when copying one of these calls.
void PKService::startBattleBossMatch(const Value& oppTeamId, Reply callBack, Reply failFunc) {
    invoke("PKService.startBattleBossMatch", Value::object({{"oppTeamId", oppTeamId}}), std::move(callBack),
           std::move(failFunc));
}

void PKService::pkMain(Reply success, Reply error) {
    invoke("PKService.pkMain", Value::object(), std::move(success), std::move(error));
}

// The parameters run player then score, home before away, while the object lists the scores first;
// the keys pair them up, not the positions. All four are Values, so a swapped pair compiles:
// goal(7, 1, 9, 0) means home player 7, away player 9 and a score of 1 to 0.
void PKService::goal(const Value& homePlayerId, const Value& homeScore, const Value& awayPlayerId,
                     const Value& awayScore, Reply callBack) {
    // The error reply is empty and the last argument is false; getBattleNetAward is the one other
    // call here that passes these.
    invoke("PKService.goal",
           Value::object({{"homeScore", homeScore},
                          {"awayScore", awayScore},
                          {"homePlayerId", homePlayerId},
                          {"awayPlayerId", awayPlayerId}}),
           std::move(callBack), {}, false);
}

void PKService::finishPK(Reply callBack) {
    invoke("PKService.finishPK", Value::object(), std::move(callBack));
}

void PKService::quickFinished(Reply success, Reply errorSuccess, const Value& lastRound) {
    // The round is sent as decimal text without its sign: -3 and 3 both go out as "3", and 0 as
    // "0". A caller that uses a negative round to mark something loses the mark here.
    invoke("PKService.quickFinished", Value::object({{"lastRound", std::to_string(std::llabs(lastRound.asInt64()))}}),
           std::move(success), std::move(errorSuccess));
}

// Takes a gameId, as finishedCircuitSD does, whereas startCircuit and its neighbours take a
// circuitId. Both are plain Values, so a mix-up isn't caught at compile time.
void PKService::halfPass(const Value& gameId, Reply success) {
    invoke("PKService.halfPass", Value::object({{"gameId", gameId}}), std::move(success));
}

// A request of its own beside startCircuitSD: the argument is the same, but the server sees two
// different names.
void PKService::sdCircuit(const Value& circuitId, Reply callBack) {
    invoke("PKService.sdCircuit", Value::object({{"circuitId", circuitId}}), std::move(callBack));
}

void PKService::enterBattleNetMatch(Reply callBack, Reply errorFun) {
    invoke("PKService.enterBattleNetMatch", Value::object(), std::move(callBack), std::move(errorFun));
}

void PKService::refreshBattleNetMatch(Reply callBack) {
    invoke("PKService.refreshBattleNetMatch", Value::object(), std::move(callBack));
}

// From here to getBattleNetAward the requests carry the TeamService prefix, although
// enterBattleNetMatch and refreshBattleNetMatch go out under PKService.
void PKService::fillBattleNetCount(Reply callBack) {
    invoke("TeamService.fillBattleNetCount", Value::object(), std::move(callBack));
}

void PKService::getBattleNetTeamLogs(Reply callBack) {
    invoke("TeamService.getBattleNetTeamLogs", Value::object(), std::move(callBack));
}

void PKService::getBattleNetMarkets(Reply callBack) {
    invoke("TeamService.getBattleNetMarkets", Value::object(), std::move(callBack));
}

void PKService::exchangeBattleNetGoods(const Value& id, const Value& type, Reply callBack) {
    invoke("TeamService.exchangeBattleNetGoods", Value::object({{"id", id}, {"type", type}}), std::move(callBack));
}

void PKService::getBattleNetRank(Reply callBack) {
    invoke("TeamService.getBattleNetRank", Value::object(), std::move(callBack));
}

void PKService::getBattleNetLocalRank(Reply callBack) {
    invoke("TeamService.getBattleNetLocalRank", Value::object(), std::move(callBack));
}

void PKService::getBattleNetAward(Reply callBack) {
    invoke("TeamService.getBattleNetAward", Value::object(), std::move(callBack), {}, false);
}

// The request is spelt isOpen and the method isn't; the string stands apart from the method name,
// so renaming the method leaves the request as it is.
void PKService::battleBossIsopen(Reply callBack) {
    invoke("BattleBossService.isOpen", Value::object(), std::move(callBack));
}

void PKService::enterBattleBoss(Reply callBack) {
    invoke("BattleBossService.enterBattleBoss", Value::object(), std::move(callBack));
}

void PKService::startPracticetPK(const Value& type, const Value& index, Reply success) {
    invoke("PKService.startPracticetPK", Value::object({{"type", type}, {"index", index}}), std::move(success));
}

void PKService::startPkTrainingBase(const Value& baseId, Reply success) {
    invoke("PKService.startPkTrainingBase", Value::object({{"baseId", baseId}}), std::move(success));
}

void PKService::quickFinishedFirstCircuit(Reply success, Reply errorSuccess) {
    invoke("PKService.quickFinishedFirstCircuit", Value::object(), std::move(success), std::move(errorSuccess));
}

void PKService::startPkUnion(Reply success, const Value& pkTeamId) {
    invoke("PKService.startPkUnion", Value::object({{"pkTeamId", pkTeamId}}), std::move(success));
}

void PKService::startCrippleUnion(Reply success, const Value& pkTeamId, const Value& level) {
    invoke("PKService.startCrippleUnion", Value::object({{"pkTeamId", pkTeamId}, {"level", level}}),
           std::move(success));
}

// The caller supplies both scores along with the teams; nothing is looked up or checked against an
// earlier match here.
void PKService::seePkGameReplay(const Value& homeTeamId, const Value& awayTeamId, const Value& homeTeamScore,
                                const Value& awayTeamScore, Reply success) {
    invoke("PKService.seePkGameReplay",
           Value::object({{"homeTeamId", homeTeamId},
                          {"awayTeamId", awayTeamId},
                          {"homeTeamScore", homeTeamScore},
                          {"awayTeamScore", awayTeamScore}}),
           std::move(success));
}

void PKService::startPkCompetition(const Value& teamId, const Value& rank, Reply success, Reply error) {
    invoke("PKService.startPkCompetition", Value::object({{"teamId", teamId}, {"rank", rank}}), std::move(success),
           std::move(error));
}

void PKService::startCircuitSD(const Value& circuitId, Reply success) {
    invoke("PKService.startCircuitSD", Value::object({{"circuitId", circuitId}}), std::move(success));
}

void PKService::finishedCircuitSD(const Value& gameId, Reply success) {
    invoke("PKService.finishedCircuitSD", Value::object({{"gameId", gameId}}), std::move(success));
}

// Binds three names under the PushService prefix and two under PKService. The prefix is part of
// the string given to onPush, so it can't be evened out without changing what is subscribed to.
void PKService::registerPushes() {
    onPush("PushService.battleBossUpdateInfo", &PKService::onBattleBossUpdateInfo);
    onPush("PushService.pkInfo", &PKService::onPkInfo);
    onPush("PushService.pkMain", &PKService::onPkMain);
    onPush("PKService.finishPKGame", &PKService::onFinishPKGame);
    onPush("PKService.athleticsMsg", &PKService::onAthleticsMsg);
}

void PKService::onBattleBossUpdateInfo(const Value& message) {
    // Hands on the message itself, where the mail and quiz handlers pass only its payload, so a
    // listener has to read message["payload"] on its own.
    EventDrive::doEvent(EVENT_PUSH_WORLD_BOSS, message);
}

void PKService::onPkInfo(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

void PKService::onPkMain(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

void PKService::onFinishPKGame(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

void PKService::onAthleticsMsg(const Value& /*message*/) {
    // Registered so that the push is known; the client has nothing to do with it.
}

}  // namespace dugout
