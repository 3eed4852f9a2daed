/*
 * Turns the arena screen's actions into server requests, with a question in front of those that
 * cost coupons. The state request ends in an UPDATE_DATA event instead of a return value, and a
 * reset asks for the state again once its own reply arrives, so the screen refreshes through that
 * same event. Paid actions fix the price when the question opens and check the coupons only after
 * the player confirms.
 */
#include "game/modules/view/arena/ArenaManager.h"

#include <cmath>

#include "game/core/Core.h"
#include "game/core/GameManager.h"
#include "game/events/EventDrive.h"
#include "game/gameConfigData/ActivityConfigCofObj.h"
#include "game/gameConfigData/ConfigCofObj.h"
#include "game/gameConfigData/LanguageBag.h"
#include "game/manager/PlayerManager.h"
#include "game/modules/view/alert/Alert.h"
#include "game/modules/view/alert/AlertSaveIDEnum.h"
#include "game/modules/view/clew/UpClew.h"
#include "game/modules/view/pk/PKManager.h"
#include "game/net/NetManager.h"
#include "services/AthleticsService.h"

namespace dugout {

namespace {
constexpr int kAlreadyBeaten = 101500, kRefillAsk = 50000080, kResetAsk = 50000081, kDoubleAsk = 101505;
constexpr int kOk = 100451, kCancel = 100355, kResetOk = 101504, kDoubleOk = 101506;

bool hasCoupons(GameManager& gm, int price) {
    return gm.playerManager && gm.playerManager->judgeFK(price);
}
}  // namespace

void ArenaManager::getArenaInfo(const Value&) {
    auto service = NetManager::athleticsService;
    if (!service) return;
    service->getAthleticsInfo(ServiceManager::Reply::unowned([](const Value& message) {
        EventDrive::doEvent(UPDATE_DATA, AthleticsInfo::getData(message["rsp"]["info"]));
    }));
}

void ArenaManager::startPK(const Rival& value) {
    if (value.result == Rival::RIVAL_RESULT_WIN) {
        Alert::show(LanguageBag::getWords(kAlreadyBeaten), {}, LanguageBag::getWords(kOk), "");
        return;
    }
    // With none of the day's challenges left, the tap offers the refill that would let it go on, rather
    // than send a challenge that the server can only refuse. What remains is the server's to count: it
    // refuses a challenge it does not allow.
    auto& players = gm.playerManager;
    // This test follows the beaten check, so a beaten rival never leads to a refill question.
    // Without a player manager or team statistics the count is unknown and the challenge goes
    // ahead.
    if (players && players->teamStat && players->teamStat->challengeTimes < 1) {
        addPkCount();
        return;
    }
    if (gm.pkManager) gm.pkManager->startAthletics(value.teamId);
}

void ArenaManager::addPkCount() {
    auto& players = gm.playerManager;
    if (!players) return;
    // challengeCount limits the refills, while challengeTimes in startPK counts the challenges
    // themselves. With no refill left a tip appears and no question is asked.
    if (players->teamStat->challengeCount < 1) {
        UpClew::addClew(NO_REFILL_LEFT);
        return;
    }
    const int times = ConfigCofObj::arenaMaxCount();
    // The price covers the full day's number, however many are still unused: at 10 challenges and
    // 2 coupons each, the question names 20.
    const int price = times * ConfigCofObj::arenaBuyCountExpend();
    Alert::show(LanguageBag::getWords(kRefillAsk, {Value(price), Value(times)}),
                Callback<>::bind(this,
                                 [this, price] {
                                     if (!hasCoupons(gm, price)) return;
                                     if (auto service = NetManager::athleticsService) service->resetChallengeTimes();
                                 }),
                LanguageBag::getWords(kOk), LanguageBag::getWords(kCancel), AlertSaveIDEnum::ARENA_FULLTIMES);
}

void ArenaManager::resetTeam(bool needFk) {
    // The question's callback keeps its own copy of this lambda, since it runs after resetTeam has
    // returned. The reply looks the manager up again instead of capturing this.
    auto send = [] {
        if (auto service = NetManager::athleticsService)
            service->resetAthletics(ServiceManager::Reply::unowned([](const Value&) {
                if (auto& arena = GameManager::getInstance().arenaManager) arena->getArenaInfo();
            }));
    };
    if (!needFk) {
        send();
        return;
    }
    const int price = ConfigCofObj::arenaResetExpend();
    Alert::show(LanguageBag::getWords(kResetAsk, {Value(price)}),
                Callback<>::bind(this,
                                 [this, price, send] {
                                     if (hasCoupons(gm, price)) send();
                                 }),
                LanguageBag::getWords(kResetOk), LanguageBag::getWords(kCancel), AlertSaveIDEnum::ARENA_RESETTEAM);
}

// Both lambdas hold callBack by value, so the caller's reference need not outlive this call. It
// runs only when a reply comes, not on a cancel or a lack of coupons.
void ArenaManager::doubleIntegral(const Callback<double>& callBack) {
    const int price = doublePrice(Core::getServerTime());
    Alert::show(LanguageBag::getWords(kDoubleAsk, {Value(price)}),
                Callback<>::bind(this,
                                 [this, price, callBack] {
                                     if (!hasCoupons(gm, price)) return;
                                     auto service = NetManager::athleticsService;
                                     if (!service) return;
                                     service->startDoubleValues(
                                         ServiceManager::Reply::unowned([callBack](const Value& message) {
                                             callBack(message["rsp"]["doubleEndTime"].asNumber());
                                         }));
                                 }),
                LanguageBag::getWords(kDoubleOk), LanguageBag::getWords(kCancel), AlertSaveIDEnum::ARENA_DOUBLEJIFEN);
}

int ArenaManager::doublePrice(std::int64_t serverNowMs) {
    auto activity = ActivityConfigCofObj::getActiveConfig(ARENA_ACTIVITY);
    // Both bounds are exclusive, so a time equal to openStartTime or openEndTime takes the
    // setting's price.
    if (activity && serverNowMs > activity->openStartTime && serverNowMs < activity->openEndTime)
        return activity->activityConfig["activity"].asInt();
    return ConfigCofObj::arenaExpend();
}

// Rank 1 earns 11000, rank 2 gives 5424.28 cut to 5424, and rank 10 gives 1050. Rank 100 also
// comes to 100, so the flat 100 beyond it continues the curve without a step. Zero or a negative
// rank earns nothing.
int ArenaManager::rewardOf(int rank) {
    if (rank <= 0) return 0;
    if (rank > 100) return 100;
    return static_cast<int>(std::trunc(11000.0 * std::pow(1.0 / rank, 1.02)));
}

}  // namespace dugout
