// The rules of the guess-the-player quiz, over the quiz screen.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class GessPicSpecView : public BaseView {
public:
    static constexpr double kW = 700, kH = 480;
    GessPicSpecView();

protected:
    void initView() override;
};

}  // namespace dugout
