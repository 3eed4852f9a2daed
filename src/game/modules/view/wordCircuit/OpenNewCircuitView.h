// The greeting of a newly opened league: over a dim shade the sign turns in, growing, and once it has
// landed a touch anywhere closes it.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class Image;

class OpenNewCircuitView : public BaseView {
public:
    OpenNewCircuitView();
    bool landed() const { return landed_; }

protected:
    void initView() override;

private:
    void onTouch(Event& event);
    std::shared_ptr<Sprite> sign_;
    bool landed_ = false;
};

}  // namespace dugout
