// Held by the root object for the system-wide settings a later edition may need; it has no behaviour.
#pragma once

#include "game/core/BaseManager.h"

namespace dugout {

class SystemManager : public BaseManager {};

}  // namespace dugout
