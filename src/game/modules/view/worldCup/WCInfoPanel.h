// The title prizes of a national team: its large logo and name, its required players, and the four prizes
// of the first, second, third and every later title, each stamped once won.
#pragma once

#include <memory>
#include <vector>

#include "game/core/BaseView.h"
#include "game/modules/DataModules/WCTeamInfo.h"

namespace dugout {

class Image;
class ImageL;
class TextField;

class WCInfoPanel : public BaseSprint {
public:
    WCInfoPanel();
    // `max`: the titles already won with the team.
    void show(const WCTeamInfo& c, int max);

    const std::vector<std::shared_ptr<Image>>& stamps() const { return stamps_; }
    DisplayObjectContainer& items() { return *items_; }

private:
    std::shared_ptr<Sprite> items_;
    std::vector<std::shared_ptr<Image>> stamps_;
};

}  // namespace dugout
