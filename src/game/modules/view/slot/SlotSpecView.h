// The rules of the score slot machine, over its main screen.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class SlotSpecView : public BaseView {
public:
    static constexpr double kW = 700, kH = 460;
    SlotSpecView();

protected:
    void initView() override;
};

}  // namespace dugout
