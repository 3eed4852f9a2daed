// The European club tower's automatic play: switched on by the auto button of a floor's challenge, it
// climbs by itself, starting the next floor's match six seconds after each win, until a loss, the top
// floor or the player stops it. Matches run sped up while it is on.
#pragma once

#include <functional>
#include <memory>

#include "game/core/BaseManager.h"
#include "game/modules/DataModules/Circuit.h"
#include "platform/core/Callback.h"
#include "platform/data/Value.h"

namespace dugout {

class DelayedCall;

class EuropeanClubChallengeManager : public BaseManager {
public:
    static constexpr const char* TOP_FLOOR_TEXT = "已经达到最高层";
    // Seconds between a won floor and the next floor's match.
    static constexpr double AUTO_DELAY = 6;

    // The floor the automatic play plays next: the server's current floor whenever the tower's state is
    // shown, then one up after each win.
    int curLayer = 0;
    bool isAuto = false;

    // The number of floors of the tower's setting.
    int maxLayer() const;
    // The stage played on that floor; the last entry counts when the setting names the floor twice. Null
    // when no entry names it.
    static std::shared_ptr<Circuit> getCircuitByLayer(int layer);

    // After a won floor in automatic play: at the top floor the toast and `failFun` at once (it switches
    // the play off); otherwise one floor up and, AUTO_DELAY seconds later, that floor's match.
    void startAutoPk(std::function<void()> failFun);
    // Starts the floor of `curLayer` after the stamina check, unless the automatic play is off by now.
    void autoPk(std::function<void()> failFun);
    // The stamina refill is done: the floor of `curLayer` starts.
    void powerSuccess(const Value& obj);
    void cancelAuto();

    // The session has ended: the play is off and its pending start is dropped.
    void destroy() override;

private:
    void start(const Circuit& floor);

    std::shared_ptr<DelayedCall> pending_;
};

}  // namespace dugout
