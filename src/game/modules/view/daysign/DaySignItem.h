// One reward cell of a sign-in day: its frame, icon, name and amount.
#pragma once

#include <string>

#include "game/core/BaseView.h"

namespace dugout {

class DaySignItem : public BaseSprint {
public:
    enum class Kind { Fragments, Coupons, Coins };
    static constexpr double kWidth = 78, kHeight = 128;

    // `member` draws the frame of the messaging-service members' extras.
    DaySignItem(Kind kind, int amount, bool member);

    const std::string& frameName() const { return frame_; }
    const std::string& amountText() const { return amount_; }

private:
    std::string frame_;
    std::string amount_;
};

}  // namespace dugout
