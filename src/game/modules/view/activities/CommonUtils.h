// Small helpers the activity screens share: emptying a display tree, and the coupon check before a spend.
#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace dugout {

class CommonUtils {
public:
    // Empties the container, nested containers first, disposing each child and an image's texture, then
    // takes it off its parent. The container itself stays usable.
    static void clearDs(DisplayObjectContainer* container);
    // Whether the club has `need` coupons; otherwise says so in a message box and answers false.
    static bool FkConditionCheck(int need);
};

}  // namespace dugout
