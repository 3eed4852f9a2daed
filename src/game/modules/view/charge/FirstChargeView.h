// The publisher's Android edition's recharge screen: the first-charge offer, a button that starts the
// edition's payment, the way to the VIP screen and back to the main face, and how far the next VIP level is.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class FirstChargeView : public BaseView {
public:
    FirstChargeView();

protected:
    void initView() override;
};

}  // namespace dugout
