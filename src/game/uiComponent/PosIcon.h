// A player's position badge: a plate in the card's quality colour with the position letters.
#pragma once

#include <memory>

#include "game/core/BaseView.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PosIcon : public BaseSprint {
public:
    static std::shared_ptr<PosIcon> create();
    // The plate in the card's quality colour and the position letters.
    void setPosAndColor(int position, int colorIndex);
    Image& plate() { return *plate_; }
    TextField& letters() { return *text_; }

private:
    std::shared_ptr<Image> plate_;
    std::shared_ptr<TextField> text_;
};

}  // namespace dugout
