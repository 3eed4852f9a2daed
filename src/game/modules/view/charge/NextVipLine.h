// The line of a recharge screen that says how much more the club must charge for its next VIP level, with
// the coupon icon in the blanks after its first word; at the last level it says that instead. Written once,
// when the screen opens.
#pragma once

#include <string>

namespace dugout {

class DisplayObjectContainer;

class NextVipLine {
public:
    // The line for a club of this VIP level and charge total.
    static std::string text(int vip, int chargeTotal);
    // Adds the line for the logged-in club across the screen at height y, named "nextVip".
    static void add(DisplayObjectContainer& screen, double y);
};

}  // namespace dugout
