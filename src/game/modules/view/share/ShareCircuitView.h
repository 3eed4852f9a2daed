// The share dialog of a circuit: a titled frame with the invitation to share a conquered league, a close
// button and two share buttons. Registered so that it can be opened by its id (the game guide does).
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class ShareCircuitView : public BaseView {
public:
    // The invitation the dialog writes in its frame.
    static constexpr const char* MESSAGE = "把称霸联赛的喜讯分享给好友！\n你也敢来挑战吗？";

    ShareCircuitView();

protected:
    void initView() override;
};

}  // namespace dugout
