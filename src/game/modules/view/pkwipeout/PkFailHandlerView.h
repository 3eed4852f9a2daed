// The advice after a lost match: one way to make the club stronger, picked among those that fit it, with a
// button straight to where it is done and one that simply leaves.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class PkFailHandlerView : public BaseView {
public:
    // The screen each advice leads to.
    static int targetOf(int adviceId);

    PkFailHandlerView();
    const int showBestId;
    void onButton(int id);

protected:
    void initView() override;
};

}  // namespace dugout
