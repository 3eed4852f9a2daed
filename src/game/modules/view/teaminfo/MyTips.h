// The tip that names a logo and tells its story, shown near the finger on a long press; a touch anywhere
// closes it.
#pragma once

#include <memory>

#include "game/gameConfigData/TeamLogoCofObj.h"
#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class MyTips {
public:
    // x and y in stage pixels. At most one tip shows at a time.
    static void show(double x, double y, const TeamLogoCofObj& logo);
    static void hide();
    static DisplayObjectContainer* current();
};

}  // namespace dugout
