// The sweep: a full-screen clip, then either the result of a stage won without playing or the caller's
// own step (a tower floor skipped).
#pragma once

#include <functional>

#include "game/core/BaseView.h"

namespace dugout {

class PKWipeOutView : public BaseView {
public:
    // Stores the step and the type (1 runs the step; anything else shows the result) and opens the sweep
    // over the open screens.
    static void open(std::function<void()> callback, int type);
    static inline std::function<void()> callback;
    static inline int type = 0;

    PKWipeOutView();
    void close() override;
    // The clip has played.
    void onClipEnd();

    using BaseView::open;

protected:
    void initView() override;
};

}  // namespace dugout
