// The score slot machine's state: the current real match (the game), its prize pool and entry log, the
// club's last settled result, and the club's own entries on the game. Each draw costs a gold ball; the
// server draws the score, keeps the pool and settles the game. The feature is entered through
// getGameInfo, which reads the game and opens the main screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/BaseManager.h"
#include "platform/data/Value.h"

namespace dugout {

class SlotManager : public BaseManager {
public:
    static constexpr int PROP_GODBALL = 152;
    static constexpr const char* TEAM_LOG_INFO_CHANGED = "TEAM_LOG_INFO_CHANGED";
    static constexpr const char* SLOT_TRIGGERED = "SLOT_TRIGGERED";
    static constexpr const char* SLOT_MACHIN_VIEW_REFLESH = "SLOT_MACHIN_VIEW_REFLESH";
    static constexpr const char* SLOT_MY_HISTORY_INFO = "SLOT_MY_HISTORY_INFO";
    static constexpr const char* SLOT_WORLD_HISTORY = "SLOT_WORLD_HISTORY";

    // The game: id, both clubs' ids and names, quizStartTime in seconds.
    Value currentSchedule;
    int currentGameId = 0;
    // totalPool and quizTeamLogList ({teamName, homeScore, awayScore}).
    Value teamLogInfo;
    // The club's result on the last settled game, or null.
    Value quizLastResult;
    // The reply of the club's entries; its quizTeamList holds {homeScore, awayScore, num}.
    Value myBetInfo;

    // The screen the main screen's close button goes back to: the one it was entered from (the game
    // guide), or the activity centre.
    int backViewId = 139;

    // Reads the game and opens the main screen over nothing else. A reply without a game opens nothing;
    // asked from the machine screen, it goes back to the activity centre. `failed` runs when the request
    // is refused, after the error's toast.
    void getGameInfo(std::function<void()> failed = {});
    // Reads the pool and the log again and raises TEAM_LOG_INFO_CHANGED.
    void getSlotMainInfo();
    // Reads the club's entries and opens the machine screen over the main screen.
    void getMyBetInfo();
    // The club's entries, or null before the first reply.
    const Value* getMyBetInfoList() const;
    // Puts a freshly drawn entry first, in place of the entry of the same score, and returns the list.
    const Value& refleshBetInfo(const Value& info);
    // The same merge on a given list.
    static Value mergeEntry(const Value& list, const Value& info);

    // The kick-off of a game in milliseconds, from its quizStartTime in seconds; a time beyond what
    // milliseconds can hold is held at the end of that range.
    static std::int64_t startMs(const Value& schedule);
    // The address of a club's logo, or empty (the placeholder) when the game names no club.
    static std::string logoUrl(const Value& teamId);

    // Applies a reply of the game's reading; false when it holds no game.
    bool applyGameInfo(const Value& rsp);
};

}  // namespace dugout
