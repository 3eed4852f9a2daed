// The question before skipping the rest of a match: what it costs in coupons, and a confirm that ends the
// match at once for the server to decide. The match plays on behind it.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class JumpAlertView : public BaseView {
public:
    JumpAlertView();
    // The cost, read when the dialog is built.
    int needFK = 0;
    void onButton(int id);

protected:
    void initView() override;
};

}  // namespace dugout
