// The game's answer to going to the background and coming back: the display, the shared ticks and the
// sound stop while it is away and start again on its return, when the connection may end the session.
#pragma once

#include <functional>

#include "platform/core/Object.h"

namespace dugout {

class App;

class DoActive : public Object {
public:
    explicit DoActive(App& app);
    // Listens to the application's life; needs the handler held by a shared pointer.
    void listen();

    void onDeactivate();
    void onActivate();

    // Run at every return once the game was running: the connection uses it to end a session whose
    // socket closed while the game was away.
    static inline std::function<void()> onReturn;

private:
    App& app_;
    // Whether the display was running when the application went away.
    bool wasRunning_ = true;
};

}  // namespace dugout
