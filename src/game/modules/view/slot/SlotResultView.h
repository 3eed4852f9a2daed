// The club's result on the last settled game of the score slot machine: the final score under both crests
// and the reward won, over the main screen.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class SlotResultView : public BaseView {
public:
    static constexpr double kW = 640, kH = 460;
    SlotResultView();

protected:
    void initView() override;
};

}  // namespace dugout
