// The share dialog of a circuit: a titled frame with a close button and two buttons of no action yet.
// Registered so that it can be opened by its id.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class ShareCircuitView : public BaseView {
public:
    ShareCircuitView();

protected:
    void initView() override;
};

}  // namespace dugout
