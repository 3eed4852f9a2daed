// The way into the European club tower: its state is asked for, kept, and the tower opens on it. The
// competition hub's tower tile and the way back from a tower floor both come in here. The state outlives
// the tower's screen; the screen itself is not in the client yet, so opening it by id gives what the view
// manager gives for every screen it lacks.
#pragma once

#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class EuropeanClubChallengeView {
public:
    static constexpr int VIEW_ID = 4008;

    // The tower's state as the server last sent it: currentLayer, highestLayer, refreshTimes, buyTimesFlag.
    static inline Value teamEuropeClubStat;

    // Asks for the state; on the reply keeps it, sets the automatic play's floor to the current floor and
    // opens the tower. A refusal opens nothing: the server's reason is shown and `failed` runs.
    static void open(const Callback<>& failed = {});
};

}  // namespace dugout
