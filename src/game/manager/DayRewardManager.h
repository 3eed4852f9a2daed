// The seven-day sign-in: when its screen must appear, the day gifts last fetched, and whether the screen
// shows today's gift being taken or only lets the player look back.
#pragma once

#include <optional>
#include <vector>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/DayRewardVo.h"
#include "game/modules/DataModules/Team.h"

namespace dugout {

class DayRewardManager : public BaseManager {
public:
    static constexpr int kSignGrade = 6;

    // Null until the first fetch; both fields outlive a logout.
    std::optional<std::vector<DayRewardVo>> dayGifts;
    bool finshFlag = true;

    // Due: fetches the day gifts, opens the screen when they arrive and answers true. Otherwise sends
    // nothing and answers false.
    bool showDayReward();
    static bool isDue(const DataModules::Team& team);
    static std::vector<DayRewardVo> createSignActivity(const Value& gifts);

    // The streak mask of a day of the cycle (1, 3, 7, ... 127), 0 outside days 1 to 7.
    static int dayMask(int day);
    enum class DayState { Done, Today, Ahead };
    static DayState dayState(int day, int signStatus, bool finshFlag);

    // The gift list's answer on the due path.
    void onLoginGift(const Value& message);
    // A refused gift list at start-up: the player is told and lands on the main face.
    void onLoginGiftError(const Value& message);
};

}  // namespace dugout
