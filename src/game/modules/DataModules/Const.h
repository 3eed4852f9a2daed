// The buy-type codes of purchase requests.
#pragma once

namespace dugout {

struct Const {
    static constexpr int BUY_TYPE_FP = 1;  // pay with coins
    static constexpr int BUY_TYPE_FK = 2;  // pay with coupons
};

}  // namespace dugout
