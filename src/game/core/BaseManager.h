// Base of the long-lived managers that GameManager creates once and keeps for the whole process.
#pragma once

#include "platform/core/Object.h"

namespace dugout {

class GameManager;

class BaseManager : public Object {
public:
    BaseManager();
    // Clears the manager's session state at a teardown. It must not fail on empty state: a teardown can
    // come before any session data has loaded.
    virtual void destroy() {}

protected:
    GameManager& gm;
};

}  // namespace dugout
