// Every kind of match: starting it, reporting goals and the result, the cross-server ladder and the world boss.
#pragma once

#include "services/BaseService.h"

namespace dugout {

// Declares no fields for a running match, so ids and scores must come from the caller on each
// request. Replies named success or callBack take the answer; those named error, errorFun,
// failFunc and errorSuccess all land in the error place of invoke, whatever their spelling.
class PKService : public BaseService {
public:
    using BaseService::BaseService;

    // The bus event that carries the world boss's push on, the whole message unchanged.
    static constexpr const char* EVENT_PUSH_WORLD_BOSS = "PKService.worldBoss";

    void startCircuit(const Value& circuitId, Reply success = {});
    void startCircuitFB(const Value& circuitId, Reply success = {});
    void startAllStarFB(const Value& circuitId, Reply success = {});
    void startEuropeMatch(const Value& circuitId, Reply success = {});
    void startFriendPK(const Value& friendId, Reply success = {});
    void startAthletics(const Value& teamId, Reply success = {});
    void startBattleNetMatch(const Value& index, const Value& teamId, const Value& serverId, Reply callBack = {},
                             Reply errorFun = {}, const Value& ignore = 0);
    void startBattleUnionMatch(Reply callBack = {}, Reply error = {});
    void startBattleBossMatch(const Value& oppTeamId, Reply callBack = {}, Reply failFunc = {});
    void pkMain(Reply success = {}, Reply error = {});
    // The signature offers no error reply, so a caller can't ask to be told of a failed report.
    void goal(const Value& homePlayerId, const Value& homeScore, const Value& awayPlayerId, const Value& awayScore,
              Reply callBack = {});
    void finishPK(Reply callBack = {});
    // Neither reply has a default, because lastRound after them has none; pass {} for one that
    // isn't wanted.
    void quickFinished(Reply success, Reply errorSuccess, const Value& lastRound);
    void halfPass(const Value& gameId, Reply success = {});
    void sdCircuit(const Value& circuitId, Reply callBack = {});
    void enterBattleNetMatch(Reply callBack = {}, Reply errorFun = {});
    void refreshBattleNetMatch(Reply callBack = {});
    void fillBattleNetCount(Reply callBack = {});
    void getBattleNetTeamLogs(Reply callBack = {});
    void getBattleNetMarkets(Reply callBack = {});
    void exchangeBattleNetGoods(const Value& id, const Value& type, Reply callBack = {});
    void getBattleNetRank(Reply callBack = {});
    void getBattleNetLocalRank(Reply callBack = {});
    void getBattleNetAward(Reply callBack = {});
    void battleBossIsopen(Reply callBack = {});
    void enterBattleBoss(Reply callBack = {});
    void startPracticetPK(const Value& type, const Value& index, Reply success = {});
    void startPkTrainingBase(const Value& baseId, Reply success = {});
    // Unlike quickFinished, this sends no round, which is why both replies can be left out.
    void quickFinishedFirstCircuit(Reply success = {}, Reply errorSuccess = {});
    // Here and in startCrippleUnion the reply comes first and is required, the reverse of
    // startPkCompetition; a caller with no use for the answer still passes {}.
    void startPkUnion(Reply success, const Value& pkTeamId);
    void startCrippleUnion(Reply success, const Value& pkTeamId, const Value& level);
    void seePkGameReplay(const Value& homeTeamId, const Value& awayTeamId, const Value& homeTeamScore,
                         const Value& awayTeamScore, Reply success = {});
    void startPkCompetition(const Value& teamId, const Value& rank, Reply success = {}, Reply error = {});
    void startCircuitSD(const Value& circuitId, Reply success = {});
    // Keyed by gameId, not by the circuitId that startCircuitSD was given, so the caller must have
    // the game's id at hand by then.
    void finishedCircuitSD(const Value& gameId, Reply success = {});

    // A new push needs a line in this override as well as a handler below; the handler alone is
    // never called.
    void registerPushes() override;

private:
    // The only one of the five handlers that acts on its message; the other four have empty
    // bodies.
    void onBattleBossUpdateInfo(const Value& message);
    void onPkInfo(const Value& message);
    void onPkMain(const Value& message);
    void onFinishPKGame(const Value& message);
    void onAthleticsMsg(const Value& message);
};

}  // namespace dugout
