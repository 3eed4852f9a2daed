// The arena: the club's rank and points against other players' clubs, its rivals, the day's challenges
// and three paid actions (a refill of the challenges, a new set of rivals, a spell of double points). The
// server decides every rule; the manager asks for the state, checks the coupons before a paid action and
// hands a challenge to the match presentation.
#pragma once

#include <cstdint>
#include <functional>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/AthleticsInfo.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class ArenaManager : public BaseManager {
public:
    // Raised with the AthleticsInfo of each state reply.
    static constexpr const char* UPDATE_DATA = "arenaManager_update_data";
    static constexpr const char* NO_REFILL_LEFT = "今日被充次数已用光";
    static constexpr int ARENA_ACTIVITY = 128;

    // Asks for the arena's state; its reply raises UPDATE_DATA.
    void getArenaInfo(const Value& obj = {});
    // Challenges a rival; a beaten one is refused with a message and nothing is sent.
    void startPK(const Rival& value);
    // Buys back the day's challenges after a question; the counts come with the team statistics push.
    void addPkCount();
    // A new set of rivals: free when `needFk` is false, else asked and paid in coupons.
    void resetTeam(bool needFk = false);
    // Double points after a question and the coupon check; `callBack` gets the reply's end time.
    void doubleIntegral(const Callback<double>& callBack);

    // The coupons a spell of double points costs: the arena activity's price while it runs, else the
    // setting's.
    static int doublePrice(std::int64_t serverNowMs);
    // The daily reward of a rank.
    static int rewardOf(int rank);
};

}  // namespace dugout
