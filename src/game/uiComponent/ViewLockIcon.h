// The padlock laid over a feature button that the club has not reached the level for, with that level.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class ViewLockIcon : public BaseSprint {
public:
    static std::shared_ptr<ViewLockIcon> create();
    // The club level at which the feature opens.
    void setLevel(int level);
    TextField& levelText() { return *text_; }

private:
    std::shared_ptr<TextField> text_;
};

}  // namespace dugout
