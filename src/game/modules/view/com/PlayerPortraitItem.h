// A small portrait of a player: the quality background, the portrait, the position badge, the name in the
// quality's colour and the strength.
#pragma once

#include <memory>
#include <string>

#include "game/core/BaseView.h"
#include "game/uiComponent/imgTobren/ImageL.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace dugout {

class PlayerPortraitItem : public BaseSprint {
public:
    static std::shared_ptr<PlayerPortraitItem> create(bool isTouch = false);

    // A quality of -1 takes quality and position from the catalogue; a player it lacks empties the item.
    void update(int playerId, int quality = -1, int cap = -1, int position = -1, const std::string& name = "",
                int logId = 0);
    void clear();

    int playerId = 0;
    Image& background() { return *bg_; }
    Image& badge() { return *badge_; }
    TextField& nameText() { return *name_; }
    TextField& capText() { return *cap_; }
    TextField& positionText() { return *pos_; }
    ImageL& portrait() { return *portrait_; }
    Sprite& overlay() { return *overlay_; }

private:
    std::shared_ptr<Image> bg_, badge_;
    std::shared_ptr<ImageL> portrait_;
    std::shared_ptr<Sprite> overlay_;
    std::shared_ptr<TextField> pos_, name_, cap_;
};

}  // namespace dugout
