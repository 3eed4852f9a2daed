// The round upgrade button of training: two rings, a slowly turning block and the button on top.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"

namespace dugout {

class TraningButtonAdvance : public BaseSprint {
public:
    static std::shared_ptr<TraningButtonAdvance> create(Callback<> click);
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);
    Image& block() { return *block_; }

private:
    void startTurning();
    void onTap();
    Callback<> click_;
    std::shared_ptr<Image> block_, button_;
    bool enabled_ = true;
};

}  // namespace dugout
