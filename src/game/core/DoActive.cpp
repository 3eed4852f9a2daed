/*
 * Pauses display, ticks and sound when the application leaves and resumes them on return, with
 * wasRunning_ carrying the state between the two handlers.
 */
#include "game/core/DoActive.h"

#include "game/core/GameManager.h"
#include "game/manager/SoundManager.h"
#include "game/manager/TimerManager.h"
#include "platform/app/App.h"

namespace dugout {

DoActive::DoActive(App& app) : app_(app) {}

void DoActive::listen() {
    app_.onActivate.add(Callback<>(this, &DoActive::onActivate));
    app_.onDeactivate.add(Callback<>(this, &DoActive::onDeactivate));
}

void DoActive::onDeactivate() {
    // Remembered so that a display already stopped before leaving stays stopped: onActivate then
    // returns early too.
    wasRunning_ = app_.running();
    if (!wasRunning_) return;
    app_.setRunning(false);
    auto& gm = GameManager::getInstance();
    if (gm.timerManager) gm.timerManager->stop();
    if (gm.soundManager) gm.soundManager->onDeActivate();
}

void DoActive::onActivate() {
    if (!wasRunning_) return;
    app_.setRunning(true);
    auto& gm = GameManager::getInstance();
    if (gm.timerManager) gm.timerManager->start();
    if (gm.soundManager) gm.soundManager->onActivate();
    // Comes last, so display and ticks run again before the hook acts.
    if (gm.viewManager && onReturn) onReturn();
}

}  // namespace dugout
