// The card of one legend copy: its picture, and for an open copy its stars and crown badge, with the
// mark of a full-star reward that waits. A locked copy stands in greys and takes no press.
#pragma once

#include <memory>

#include "game/core/BaseView.h"

namespace dugout {

class Image;
class TextField;

class LegendBaseItem : public BaseSprint {
public:
    int id = 0;
    bool isHasReward = false;
    bool isLocked() const { return locked_; }
    TextField* starText() const { return stars_.get(); }
    const std::string& badge() const { return badge_; }

    void update(int copy, bool showReward = true);

protected:
    void onDispose() override;

private:
    std::shared_ptr<TextField> stars_;
    std::string badge_;
    bool locked_ = false;
};

}  // namespace dugout
