// A development screen (view 2000): a close button that does nothing and a button to the main face.
// Nothing in the game opens it; an id from data can.
#pragma once

#include "game/core/BaseView.h"

namespace dugout {

class TestView : public BaseView {
public:
    TestView();
    void closeBtnHandler(int id) override;

protected:
    void initView() override;

private:
    void onMainFace();
};

}  // namespace dugout
