// The VIP level badge beside a club's name: gold with the level; at level 0 grey, its plate lettered VIP and no number.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class VipItemIcon : public BaseSprint {
public:
    static std::shared_ptr<VipItemIcon> create(bool enabled = true);
    void setVipLevel(int level);
    Image& background() { return *background_; }
    TextField& levelText() { return *text_; }

private:
    std::shared_ptr<Image> background_;
    std::shared_ptr<TextField> text_;
};

}  // namespace dugout
